#pragma once

// Qt's own texts in the interface's language, Chinese: the buttons of file
// dialogs and message boxes, the text fields' context menu, the tooltips of
// the dialogs' tools. They come from Qt's translations as the system has
// them installed (Debian: qt6-translations-l10n). Installed once per
// process, after the application object exists; later calls only answer.
// False when the translations are not installed: Qt's texts stay English.
bool InstallQtTranslations();
