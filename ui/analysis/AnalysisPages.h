#pragma once

class AnalysisWindow;
class TForm1;

// The analysis window's tabs, in order: one line per tab.
void AddAnalysisPages(AnalysisWindow& window, TForm1& mainWindow);
