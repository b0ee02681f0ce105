#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/Commands.h"

// A wrong command line: the message is the one line the user sees.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Takes options out of the words after a command's name. Whatever is left
// when finish() runs is an error, so a misspelt option never passes quietly.
class ArgumentReader {
public:
    explicit ArgumentReader(Arguments args) : m_args(std::move(args)) {}

    // "--name VALUE"; nullopt when absent.
    std::optional<std::string> option(std::string_view name);
    // "--name" alone.
    bool flag(std::string_view name);
    // The words not taken, which must not look like options.
    std::vector<std::string> finish();

private:
    Arguments m_args;
};

// A whole decimal 32-bit integer, or a UsageError naming `what`.
std::int32_t ParseInt32(std::string_view text, std::string_view what);
// Comma-separated integers ("" is no value at all).
std::vector<std::int32_t> ParseInt32List(std::string_view text, std::string_view what);

// Runs a command's body and turns its failures into the command contract:
// one line "vexlo-cli NAME: message" on standard error and exit code 2 for a
// UsageError or a DataError; the body's own code otherwise.
int RunReportingFailures(std::string_view command, int (*body)(const Arguments&),
                         const Arguments& args);
