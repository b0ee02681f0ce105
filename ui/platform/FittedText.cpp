#include "ui/platform/FittedText.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace {

// The paragraph's lines at the given width: at word boundaries where there
// are any, else anywhere between characters (Chinese breaks between any two).
QStringList BreakParagraph(const QString& paragraph, const QFont& font, int width) {
    if (paragraph.isEmpty()) return {QString()};
    QStringList lines;
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QString FittedText(const QString& text, const QFont& font, QSize box) {
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n'))
        lines << BreakParagraph(paragraph, font, box.width());
    // The first line needs its height; each further one its line spacing.
    const int room =
        1 + std::max(0, (box.height() - metrics.height()) / std::max(1, metrics.lineSpacing()));
    if (lines.size() > room) {
        const QString rest = lines.mid(room - 1).join(u' ');
        lines = lines.mid(0, room - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, box.width());
    }
    const QString fitted = lines.join(u'\n');
    return fitted == text ? text : fitted;
}
