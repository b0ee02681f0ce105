#pragma once

class CHero;

// Where the design's display operations (CHero::ShowInfo, CHero::ShowStats)
// show the hero. The model draws nothing: the main window installs its
// drawing, and until it does (the command line, the benchmarks, the
// WebAssembly core) the operations show nothing.
class HeroView {
public:
    virtual ~HeroView() = default;
    // The information tabs: values that do not depend on level, items or
    // extra bonuses.
    virtual void showInfo(const CHero& hero) = 0;
    // The live statistics; TotalArmor is already derived.
    virtual void showStats(const CHero& hero) = 0;
};

// Installs a view (not owned); nullptr shows nothing again.
void SetHeroView(HeroView* view);
