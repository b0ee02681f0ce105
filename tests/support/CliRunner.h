#pragma once

#include <QStringList>
#include <string>

// Runs the built vexlo-cli as a separate process, the way scripts use it.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunVexloCli(const QStringList& args);
