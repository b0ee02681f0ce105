#pragma once

#include <QTableWidget>
#include <optional>

struct Evaluation;

// Two evaluations of a build side by side, figure by figure
// (model/builds/FigureComparison.h), with the difference: better in green,
// worse in red.
class ComparisonTable : public QTableWidget {
public:
    inline static const QColor kBetter{0, 128, 0};
    inline static const QColor kWorse{192, 0, 0};

    // The captions of the two evaluations' columns.
    ComparisonTable(const QString& before, const QString& after, QWidget* parent = nullptr);
    void showFigures(const std::optional<Evaluation>& before,
                     const std::optional<Evaluation>& after);
    void clearFigures() { setRowCount(0); }
};
