/*
 * Fills the analysis window with its tabs in a fixed order: four pages, two of them given the main
 * window, then whatever AddBuildPages appends.
 */
#include "ui/analysis/AnalysisPages.h"

#include "ui/analysis/AnalysisWindow.h"
#include "ui/analysis/BreakdownPage.h"
#include "ui/analysis/BuildPages.h"
#include "ui/analysis/GrowthPage.h"
#include "ui/analysis/HeroesPage.h"
#include "ui/analysis/OptimizerPage.h"

void AddAnalysisPages(AnalysisWindow& window, TForm1& mainWindow) {
    window.addPage(new GrowthPage);
    window.addPage(new BreakdownPage);
    window.addPage(new HeroesPage(mainWindow));
    window.addPage(new OptimizerPage(mainWindow));
    AddBuildPages(window, mainWindow);
}
