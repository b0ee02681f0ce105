#include "ui/analysis/OptimizerRun.h"

#include <QThread>
#include <exception>

OptimizerRun::OptimizerRun(BuildEvaluator evaluator, OptimizerRequest request,
                           std::function<void()> finished, QObject* parent)
    : QObject(parent), m_evaluator(std::move(evaluator)), m_request(std::move(request)) {
    m_thread = QThread::create([this] { search(); });
    m_thread->setParent(this);
    // Queued to this object's thread, after the worker has returned.
    connect(m_thread, &QThread::finished, this, [this, finished = std::move(finished)] {
        m_thread->wait();  // the worker's writes are visible from here on
        finished();
    });
    m_thread->start(QThread::LowPriority);
}

OptimizerRun::~OptimizerRun() {
    cancel();
    m_thread->wait();
}

void OptimizerRun::search() {
    try {
        m_result = OptimizeBuild(m_evaluator, m_request, [this](double done) {
            m_progress.store(done, std::memory_order_relaxed);
            return !cancelled();
        });
    } catch (const OptimizerError& refused) {
        m_refusal = refused;
    } catch (const std::exception& failed) {
        m_failure = failed.what();
    }
}
