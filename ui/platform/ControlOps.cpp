/*
 * Makes kind-dependent changes to a registered Control while keeping the record and its widget in
 * step. Each setter stores the system value in the Control (caption, colour, picture file) and
 * casts the widget to the class ControlFactory created for that kind, so the kind and the widget
 * must match. Captions pass through DisplayText, which turns "\r" breaks into "\n". CaptionOf
 * reads inputs and text boxes back from their widgets, so typed text is included.
 */
#include "ui/platform/ControlOps.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ui/platform/DisplayText.h"
#include "ui/platform/PictureBox.h"
#include "ui/platform/PictureFile.h"
#include "ui/platform/ShownText.h"
#include "ui/platform/StatusPanels.h"
#include "ui/platform/TextLabel.h"

namespace {

// Walks upwards rather than taking the direct parent, because addTab places the sheet inside the
// tab widget's own page stack. Returns nullptr while the sheet is not in any tab widget.
QTabWidget* PagesOf(QWidget* sheet) {
    // A sheet sits in the tab widget's page stack, one level below it.
    for (QWidget* w = sheet->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) return pages;
    return nullptr;
}

// Picks the palette role each kind draws its text with, so that setting and reading a colour use
// the same role.
QPalette::ColorRole TextRole(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::BitButton:
            return QPalette::ButtonText;
        case ControlKind::Edit:
        case ControlKind::Memo:
            return QPalette::Text;
        default:
            return QPalette::WindowText;
    }
}

}  // namespace

void ApplyCaption(Control& control, const std::string& text) {
    control.caption = text;
    QWidget* w = control.widget;
    switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::StaticText:
            static_cast<TextLabel*>(w)->setCaption(DisplayText(text));
            break;
        case ControlKind::Button:
        case ControlKind::BitButton:
            static_cast<QPushButton*>(w)->setText(DisplayText(text));
            break;
        case ControlKind::GroupBox:
            // A frame's title has one line: a second would be drawn under
            // the frame's contents. The lines of a caption (a shop button's)
            // stand side by side instead.
            static_cast<QGroupBox*>(w)->setTitle(DisplayText(text).replace(u'\n', u' '));
            break;
        case ControlKind::TabSheet:
            if (QTabWidget* pages = PagesOf(w))
                pages->setTabText(pages->indexOf(w), DisplayText(text));
            break;
        case ControlKind::Form:
            w->setWindowTitle(DisplayText(text));
            break;
        case ControlKind::Edit:
            // An input skips DisplayText: a "\r" is not turned into a break and the text's length
            // is not bounded.
            static_cast<QLineEdit*>(w)->setText(ToQString(text));
            break;
        case ControlKind::Memo:
            static_cast<QPlainTextEdit*>(w)->setPlainText(DisplayText(text));
            break;
        case ControlKind::StatusBar:
            // Only panel 0 follows the caption. ShownText bounds the length but does not convert
            // line breaks.
            static_cast<StatusPanels*>(w)->setPanelText(0, ShownText(text));
            break;
        case ControlKind::Picture:
        case ControlKind::PageControl:
        // These kinds show no caption; the text is still kept in control.caption.
        case ControlKind::Shape:
            break;
    }
}

std::string CaptionOf(const Control& control) {
    switch (control.kind) {
        case ControlKind::Edit:
            return ToStd(static_cast<const QLineEdit*>(control.widget)->text());
        case ControlKind::Memo: {
            QString text = static_cast<const QPlainTextEdit*>(control.widget)->toPlainText();
            // Qt separates lines with "\n", and each one becomes CR LF, so "a\nb" reads back as
            // "a\r\nb".
            return ToStd(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
        }
        // Every other kind returns the stored system text with its "\r" breaks, not the text shown
        // on screen.
        default:
            return control.caption;
    }
}

void ApplyColor(Control& control, std::optional<Rgb> color) {
    control.color = color;
    QWidget* w = control.widget;
    QPalette palette = w->palette();
    const QColor qcolor =
        color ? QColor(color->r, color->g, color->b) : QPalette().color(TextRole(control.kind));
    palette.setColor(TextRole(control.kind), qcolor);
    w->setPalette(palette);
}

Rgb ColorOf(const Control& control) {
    // A set colour is returned as stored; otherwise the widget's current palette colour for the
    // kind's role is returned.
    if (control.color) return *control.color;
    const QColor c = control.widget->palette().color(TextRole(control.kind));
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

// Each line is bounded by ShownText and the lines are joined with "\n". The caption is cleared
// because it no longer matches the box. A widget that is not a text box is left unchanged.
void ApplyLines(Control& control, const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << ShownText(line);
    control.caption.clear();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control.widget))
        memo->setPlainText(text.join(QLatin1Char('\n')));
}

void LoadPicture(Control& control, const std::string& filePath) {
    auto* box = static_cast<PictureBox*>(control.widget);
    const DecodedPicture picture = DecodePictureFile(filePath, box->shownSize());
    // Nothing has been changed yet at this point, so a failed load keeps the old image and file
    // name.
    if (picture.image.isNull())
        throw PictureLoadError("图片无法载入: " + filePath + " (" + DescribeForUser(picture) + ")",
                               filePath);
    box->setImage(picture.image);
    control.picture = filePath;
}

void CopyPicture(const Control& source, Control& target) {
    static_cast<PictureBox*>(target.widget)
        ->setImage(static_cast<const PictureBox*>(source.widget)->image());
    target.picture = source.picture;
}

void SetBuiltinPicture(Control& control, const QImage& image) {
    static_cast<PictureBox*>(control.widget)->setImage(image);
    // An empty file name marks the picture as built in.
    control.picture.clear();
}
