#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <string>

// Runs the built vexlo-cli or program as a separate process, the way
// scripts use them.
struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunVexloCli(const QStringList& args);
// `inChild` runs in the new process before the tool starts (to change its
// user, say).
CliRun RunVexloCli(const QStringList& args, const QProcessEnvironment& environment,
                   const std::function<void()>& inChild = {});
CliRun RunVexloSim(const QStringList& args, const QProcessEnvironment& environment);

// What a run printed, read as one JSON object; empty when it is not one.
QJsonObject JsonObjectOf(const CliRun& run);
