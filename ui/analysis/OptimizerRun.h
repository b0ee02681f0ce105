#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "model/optimizer/BudgetCurve.h"
#include "model/optimizer/BuildOptimizer.h"
#include "model/optimizer/Frontier.h"
#include "model/optimizer/PurchasePlan.h"

class QThread;

// What a run searches: the best few, the frontier of two figures, the best
// value at several budgets, or a buying plan over checkpoints.
struct SearchKind {
    enum class Mode { Best, Frontier, Curve, Plan };
    Mode mode = Mode::Best;
    Figure x = Figure::kDps, y = Figure::kEhp;  // the frontier's figures
    std::vector<std::int64_t> amounts;          // the curve's budgets, the plan's checkpoints
};

// One best-build search on a worker thread. The search gets its own copies
// of the evaluator (and with it the immutable records) and of the request,
// so it reads nothing the window's thread may change. The window's thread
// asks for the progress, may cancel, and hears of the end through
// `finished`, run on its own thread.
class OptimizerRun : public QObject {
public:
    // Starts the search at once.
    OptimizerRun(BuildEvaluator evaluator, OptimizerRequest request, std::function<void()> finished,
                 QObject* parent = nullptr, SearchKind kind = {});
    // Cancels and waits for the worker: the search never outlives its page.
    ~OptimizerRun() override;

    // The share done, 0 … 1.
    double progress() const { return m_progress.load(std::memory_order_relaxed); }
    // Asks the search to stop; it does at its next look at the progress.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    // Once finished: the result; or, with the result empty, why the request
    // was not searched (the optimizer's refusal), or the message of a data
    // failure the evaluator did not turn into a rejection. For a frontier,
    // a curve or a plan the result stands for the whole answer: its first
    // point, its last budget, its last step, proven when every part is,
    // with the evaluations of all.
    const OptimizerResult& result() const { return m_result; }
    const SearchKind& kind() const { return m_kind; }
    const FrontierResult& frontier() const { return m_frontier; }
    const CurveResult& curve() const { return m_curve; }
    const std::vector<PlanStep>& plan() const { return m_plan; }
    const std::optional<OptimizerError>& refusal() const { return m_refusal; }
    const std::string& failure() const { return m_failure; }

private:
    void search();
    void searchKind(const OptimizerProgress& progress);

    const BuildEvaluator m_evaluator;
    const OptimizerRequest m_request;
    const SearchKind m_kind;
    std::atomic<double> m_progress{0};
    std::atomic<bool> m_cancelled{false};
    // Written by the worker only, read after it has ended.
    OptimizerResult m_result;
    FrontierResult m_frontier;
    CurveResult m_curve;
    std::vector<PlanStep> m_plan;
    std::optional<OptimizerError> m_refusal;
    std::string m_failure;
    QThread* m_thread;
};
