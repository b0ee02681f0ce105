#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "model/optimizer/BuildOptimizer.h"

class QThread;

// One best-build search on a worker thread. The search gets its own copies
// of the evaluator (and with it the immutable records) and of the request,
// so it reads nothing the window's thread may change. The window's thread
// asks for the progress, may cancel, and hears of the end through
// `finished`, run on its own thread.
class OptimizerRun : public QObject {
public:
    // Starts the search at once.
    OptimizerRun(BuildEvaluator evaluator, OptimizerRequest request, std::function<void()> finished,
                 QObject* parent = nullptr);
    // Cancels and waits for the worker: the search never outlives its page.
    ~OptimizerRun() override;

    // The share done, 0 … 1.
    double progress() const { return m_progress.load(std::memory_order_relaxed); }
    // Asks the search to stop; it does at its next look at the progress.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    // Once finished: the result; or, with the result empty, why the request
    // was not searched (the optimizer's refusal), or the message of a data
    // failure the evaluator did not turn into a rejection.
    const OptimizerResult& result() const { return m_result; }
    const std::optional<OptimizerError>& refusal() const { return m_refusal; }
    const std::string& failure() const { return m_failure; }

private:
    void search();

    const BuildEvaluator m_evaluator;
    const OptimizerRequest m_request;
    std::atomic<double> m_progress{0};
    std::atomic<bool> m_cancelled{false};
    // Written by the worker only, read after it has ended.
    OptimizerResult m_result;
    std::optional<OptimizerError> m_refusal;
    std::string m_failure;
    QThread* m_thread;
};
