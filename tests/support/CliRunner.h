#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <string>

// Runs the built vexlo-cli or program as a separate process, the way
// scripts use them.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunVexloCli(const QStringList& args);
CliRun RunVexloCli(const QStringList& args, const QProcessEnvironment& environment);
CliRun RunVexloSim(const QStringList& args, const QProcessEnvironment& environment);
