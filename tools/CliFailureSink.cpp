/*
 * Turns a model failure into a CommandFailure that holds the context and the message, with
 * carriage returns replaced by spaces.
 */
#include "tools/CliFailureSink.h"

#include <algorithm>

void CliFailureSink::fail(std::string_view message) {
    std::string line(message);
    std::replace(line.begin(), line.end(), '\r', ' ');
    throw CommandFailure(m_context + ": " + line);
}
