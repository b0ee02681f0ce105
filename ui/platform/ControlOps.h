#pragma once

#include <optional>
#include <string>

#include "data/DataError.h"
#include "ui/platform/Control.h"

// Operations on a control that depend on its kind: the caption (a label's
// text, a button's caption, a group box's or a tab's title, a window's
// caption, an input's or a text box's text), the font colour, visibility and
// the picture. Texts are system texts: "\r" is shown as a line break.
void ApplyCaption(Control& control, const std::string& text);
// The caption as the system sees it; inputs and text boxes give what they
// hold now, typed text included (a text box's lines joined by CR LF).
std::string CaptionOf(const Control& control);
void ApplyColor(Control& control, std::optional<Rgb> color);
// The font colour in effect, the window-text colour when none is set.
Rgb ColorOf(const Control& control);
void ApplyLines(Control& control, const std::vector<std::string>& lines);

// A picture file that did not load; the message names the file and why.
class PictureLoadError : public DataError {
public:
    PictureLoadError(const std::string& message, std::string filePath)
        : DataError(message), m_filePath(std::move(filePath)) {}
    const std::string& filePath() const { return m_filePath; }

private:
    std::string m_filePath;
};

// Loads a picture file, the decoder chosen by its extension, decoded at the
// control's size when it is at least twice as large (PictureFile); a missing,
// refused or undecodable file throws PictureLoadError. The control keeps the
// picture it had when loading fails.
void LoadPicture(Control& control, const std::string& filePath);
// Gives the target the source's picture (and its file name).
void CopyPicture(const Control& source, Control& target);
// Sets a picture that comes with the program, not from a file.
void SetBuiltinPicture(Control& control, const class QImage& image);
