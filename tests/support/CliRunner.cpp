#include "tests/support/CliRunner.h"

#include <QJsonDocument>
#include <QProcess>

namespace {

// Building the whole sample data inside one call takes seconds on a busy machine.
constexpr int kTimeoutMs = 120000;

CliRun run(const QString& program, const QStringList& args, const QProcessEnvironment& environment,
           const std::function<void()>& inChild) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inChild) process.setChildProcessModifier(inChild);
    process.start(program, args);
    if (!process.waitForFinished(kTimeoutMs)) {
        // A run that never ended, or never started, is a failure: its exit
        // code would read 0 and its half-written output would pass for a result.
        const QString why = process.errorString();
        process.kill();
        process.waitForFinished();
        return {-1, {}, (program + ' ' + args.join(' ') + ": " + why).toStdString()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace

CliRun RunVexloCli(const QStringList& args) {
    return RunVexloCli(args, QProcessEnvironment::systemEnvironment());
}

CliRun RunVexloCli(const QStringList& args, const QProcessEnvironment& environment,
                   const std::function<void()>& inChild) {
    return run(QStringLiteral(VEXLO_CLI), args, environment, inChild);
}

CliRun RunVexloSim(const QStringList& args, const QProcessEnvironment& environment) {
    return run(QStringLiteral(VEXLO_SIM), args, environment, {});
}

QJsonObject JsonObjectOf(const CliRun& run) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}
