#pragma once

class TForm1;

// Build codes through the clipboard, for the main window's shortcuts.
namespace BuildClipboard {

// Puts the code of the build the window shows on the clipboard.
void CopyCode(TForm1& form);
// Applies the code on the clipboard (see ShowApplied.h). A code that cannot be applied is refused in a box that
// says why, and nothing changes; a code made with other game data is applied
// with a warning in the status bar. Returns whether it was applied.
bool PasteCode(TForm1& form);

}  // namespace BuildClipboard
