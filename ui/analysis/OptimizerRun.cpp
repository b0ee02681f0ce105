/*
 * Runs one optimizer search of the chosen kind on a low-priority worker thread. It keeps the
 * answer, the refusal or the failure for the window's thread to read once the worker has ended.
 * The progress callback both publishes the share done and polls the cancel flag. The end is
 * reported by a queued call on the run's own thread, and a frontier, curve or plan is also folded
 * into one OptimizerResult.
 */
#include "ui/analysis/OptimizerRun.h"

#include <QThread>
#include <exception>

namespace {

// A plan in one result: the last step's inventory, proven and found when
// every step is, the evaluations of all.
OptimizerResult standingFor(const std::vector<PlanStep>& plan) {
    // An empty plan gives the default-constructed result.
    OptimizerResult whole;
    if (plan.empty()) return whole;
    whole = plan.back().best;
    // The count restarts at zero because the loop adds the last step again: steps of 100, 250 and
    // 400 evaluations total 750.
    whole.evaluations = 0;
    for (const PlanStep& step : plan) {
        whole.evaluations += step.best.evaluations;
        // proven and found start from the last step and stay true only if every step has them;
        // cancelled turns true if any step was cancelled.
        whole.proven = whole.proven && step.best.proven;
        whole.found = whole.found && step.best.found;
        whole.cancelled = whole.cancelled || step.best.cancelled;
    }
    return whole;
}

}  // namespace

OptimizerRun::OptimizerRun(BuildEvaluator evaluator, OptimizerRequest request,
                           std::function<void()> finished, QObject* parent, SearchKind kind)
    : QObject(parent),
      m_evaluator(std::move(evaluator)),
      m_request(std::move(request)),
      m_kind(std::move(kind)) {
    // Every member the worker reads is set in the initializer list above, before the thread
    // exists.
    m_thread = QThread::create([this] { search(); });
    m_thread->setParent(this);
    // Queued to this object's thread, after the worker has returned.
    connect(m_thread, &QThread::finished, this, [this, finished = std::move(finished)] {
        m_thread->wait();  // the worker's writes are visible from here on
        finished();
    });
    // Started only after the finished connection is made, so even an immediate end is reported.
    m_thread->start(QThread::LowPriority);
}

OptimizerRun::~OptimizerRun() {
    cancel();
    // With the flag set, the progress callback returns false and the search stops at its next
    // report; the wait keeps the worker off members being destroyed.
    m_thread->wait();
}

void OptimizerRun::searchKind(const OptimizerProgress& progress) {
    using Mode = SearchKind::Mode;
    switch (m_kind.mode) {
        case Mode::Best:
            m_result = OptimizeBuild(m_evaluator, m_request, progress);
            return;
        case Mode::Frontier: {
            m_frontier = FindFrontier(m_evaluator, m_request, m_kind.x, m_kind.y, progress);
            // A frontier stands for its first point; with no points the result stays not found.
            m_result.found = !m_frontier.points.empty();
            if (m_result.found) {
                m_result.inventory = m_frontier.points[0].inventory;
                m_result.price = m_frontier.points[0].price;
            }
            m_result.proven = m_frontier.proven;
            m_result.cancelled = m_frontier.cancelled;
            m_result.evaluations = m_frontier.evaluations;
            return;
        }
        case Mode::Curve: {
            m_curve = BestValueCurve(m_evaluator, m_request, m_kind.amounts, progress);
            // The curve's last budget stands for it.
            const CurvePoint* last = m_curve.points.empty() ? nullptr : &m_curve.points.back();
            // Not found when the curve is empty or its last budget found nothing, even if lower
            // budgets did.
            m_result.found = last && last->found;
            if (m_result.found) {
                m_result.inventory = last->best.inventory;
                m_result.price = last->best.price;
                m_result.value = last->best.value;
            }
            m_result.proven = m_curve.proven;
            m_result.cancelled = m_curve.cancelled;
            m_result.evaluations = m_curve.evaluations;
            return;
        }
        case Mode::Plan:
            m_plan = PlanPurchases(m_evaluator, m_request, m_kind.amounts, progress);
            m_result = standingFor(m_plan);
            return;
    }
}

void OptimizerRun::search() {
    try {
        searchKind([this](double done) {
            m_progress.store(done, std::memory_order_relaxed);
            // The return tells the optimizer whether to go on: true until cancel is called.
            return !cancelled();
        });
    } catch (const OptimizerError& refused) {
        // On a refusal or a failure m_result keeps its default, so an empty result sends the
        // window to refusal() or failure().
        m_refusal = refused;
    } catch (const std::exception& failed) {
        m_failure = failed.what();
    }
}
