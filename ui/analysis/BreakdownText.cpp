/*
 * Turns exact breakdown numbers and step texts into the form the page shows. ShownNumber and
 * ReadableStep both round through shown. ReadableStep rewrites a step in three passes over its
 * text: rounding, collapsing a storing step that changes nothing, and naming items.
 * LineContributes decides which lines stay hidden unless show-all is on.
 */
#include "ui/analysis/BreakdownText.h"

#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kShownDecimals = 2;

QString shown(double value) {
    // Fixed two decimals, then trailing zeros and a bare point are dropped: 12.250 gives "12.25"
    // and 87.00 gives "87". A value such as -0.001 prints "-0.00", which trims to "-0" and is
    // reported as "0".
    QString text = QString::number(value, 'f', kShownDecimals);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}  // namespace

QString ShownNumber(Extended value) {
    // Infinities and NaN skip the trimming.
    if (!ExtendedMath::isFinite(value)) return QString::number(static_cast<double>(value));
    return shown(static_cast<double>(value));
}

QString ReadableStep(const QString& exact, const ItemNamer& itemName) {
    QString text;
    // Numbers with more decimals than shown.
    static const QRegularExpression longNumber(QStringLiteral("-?\\d+\\.\\d{3,}"));
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = longNumber.globalMatch(exact); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only numbers with three or more decimals are replaced; shorter ones stay as written.
        text += exact.mid(from, m.capturedStart() - from) + shown(m.captured().toDouble());
        from = m.capturedEnd();
    }
    text += exact.mid(from);

    // "= A → A，存为单精度": stored as it was computed, as far as shown.
    static const QRegularExpression sameStored(QStringLiteral("= (\\S+) → (\\S+?)(，[^→]*)?$"));
    // Runs on the already rounded text. For example, "= 1.6000001 → 1.6" first becomes "= 1.6 →
    // 1.6"; both captures then match, and everything from "= " to the end becomes "= 1.6". The $
    // and the [^→] tail mean only the last arrow is tested.
    if (const QRegularExpressionMatch m = sameStored.match(text);
        m.hasMatch() && m.captured(1) == m.captured(2))
        text.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("= ") + m.captured(1));

    static const QRegularExpression item(QStringLiteral("物品(\\d+)"));
    QString named;
    from = 0;
    for (QRegularExpressionMatchIterator it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = itemName(m.captured(1).toInt());
        named += text.mid(from, m.capturedStart() - from) + (name.isEmpty() ? m.captured() : name);
        from = m.capturedEnd();
    }
    return named + text.mid(from);
}

bool LineContributes(const FieldBreakdown& field, std::size_t line) {
    const FieldBreakdown::Line& here = field.lines.at(line);
    // The rfind at position 0 tests whether the text starts with the field's label followed by the
    // full-width colon. Such a note line always counts.
    const bool note = here.text.rfind(field.label + "：", 0) == 0;
    // The first line is compared with 0.
    const Extended before = line == 0 ? 0 : field.lines[line - 1].value;
    return note || here.value != before;
}
