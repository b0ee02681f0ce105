#pragma once

#include "model/HeroView.h"

// The main window's drawing of the hero (the design's CHero.ShowInfo and
// CHero.ShowStats): captions, tooltips and colours written into the named
// controls of MainWindow(). The statistics area's captions and tooltips are
// the model's (StatsAreaTextsOf), as the web page shows them; the attack
// tooltip reads back the range that the same hero's drawing wrote.
class MainWindowHeroView final : public HeroView {
public:
    void showInfo(const CHero& hero) override;
    void showStats(const CHero& hero) override;
};
