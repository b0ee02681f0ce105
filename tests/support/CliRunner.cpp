#include "tests/support/CliRunner.h"

#include <QProcess>

namespace {
// Building the whole sample data inside one call takes seconds on a busy machine.
constexpr int kTimeoutMs = 120000;
}  // namespace

CliRun RunVexloCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(VEXLO_CLI), args);
    process.waitForFinished(kTimeoutMs);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
