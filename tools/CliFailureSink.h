#pragma once

#include <stdexcept>
#include <string>

#include "model/FailureSink.h"

// A model failure met by a command. It is no DataError, so that the model's
// own handlers of data errors let it pass.
class CommandFailure : public std::runtime_error {
public:
    explicit CommandFailure(const std::string& message) : std::runtime_error(message) {}
};

// Ends a command at the model's first failure, with one line on standard
// error and exit status 2 (through RunReportingFailures): the context, then
// the message with its line breaks turned into spaces.
class CliFailureSink final : public FailureSink {
public:
    // context: what failed, e.g. "hero 7 does not load".
    explicit CliFailureSink(std::string context) : m_context(std::move(context)) {}

    // Throws CommandFailure.
    [[noreturn]] void fail(std::string_view message) override;

private:
    std::string m_context;
};
