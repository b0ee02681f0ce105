#pragma once

class AnalysisWindow;
class TForm1;

// The analysis window's build tabs (配装, 对比, 历史, 预览), its keys for
// the build (undo, redo, pin, as in the main window) and F1, the list of
// every shortcut. Needs the main window's BuildTools; without them it adds
// nothing.
void AddBuildPages(AnalysisWindow& window, TForm1& mainWindow);
