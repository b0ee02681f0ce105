#include "ui/platform/FittedText.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <functional>

namespace {

// Hands the paragraph's lines at the given width to `take`, one by one, while
// it returns true: at word boundaries where there are any, else anywhere
// between characters (Chinese breaks between any two). False when `take`
// stopped it.
bool BreakParagraph(const QString& paragraph, const QFont& font, int width,
                    const std::function<bool(const QString&)>& take) {
    if (paragraph.isEmpty()) return take(QString());
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    bool goOn = true;
    for (QTextLine line = layout.createLine(); goOn && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        goOn = take(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return goOn;
}

}  // namespace

QString FittedText(const QString& text, const QFont& font, QSize box) {
    const QFontMetrics metrics(font);
    // The first line needs its height; each further one its line spacing.
    const int room =
        1 + std::max(0, (box.height() - metrics.height()) / std::max(1, metrics.lineSpacing()));
    // The lines past the room only feed the last one, cut to the box's width:
    // breaking stops one line after they are wider than that. Each line is
    // looked for from its start to the end of its word, so breaking a long
    // run without a space to its end would take time in the square of its
    // length.
    QStringList lines;
    bool restIsWide = false;
    const auto take = [&](const QString& line) {
        lines << line;
        if (restIsWide) return false;
        if (lines.size() >= room)
            restIsWide = metrics.horizontalAdvance(lines.mid(room - 1).join(u' ')) > box.width();
        return true;
    };
    for (const QString& paragraph : text.split(u'\n'))
        if (!BreakParagraph(paragraph, font, box.width(), take)) break;
    if (lines.size() > room) {
        const QString rest = lines.mid(room - 1).join(u' ');
        lines = lines.mid(0, room - 1);
        lines << metrics.elidedText(rest, Qt::ElideRight, box.width());
    }
    const QString fitted = lines.join(u'\n');
    return fitted == text ? text : fitted;
}
