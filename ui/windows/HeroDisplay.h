#pragma once

#include "model/HeroView.h"

// The main window's drawing of the hero (the design's CHero.ShowInfo and
// CHero.ShowStats): captions, tooltips and colours written into the named
// controls of MainWindow(). The statistics' tooltips read back captions
// that the same hero's drawing wrote.
class MainWindowHeroView final : public HeroView {
public:
    void showInfo(const CHero& hero) override;
    void showStats(const CHero& hero) override;
};
