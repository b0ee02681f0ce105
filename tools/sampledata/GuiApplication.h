#pragma once

// Drawing text needs a QGuiApplication (fonts live in the platform layer).
// Creates one on the offscreen platform when the process has none; the
// display is never touched. Throws SampleDataError when a non-GUI
// application object is already there.
void EnsureGuiApplication();
