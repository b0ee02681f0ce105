#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the calculation sends a database failure it does not let escape (a
// Null or unconvertible cell in a protected read, a hero without a row).
// The caller decides what a failure means: the main window hides, shows the
// message and asks to quit; the command-line tool prints one line and exits
// with an error status; an evaluator of hypothetical builds records it and
// rejects the candidate. The calculation goes on after fail() returns, as
// the main window's recomputation always has; a sink may instead end it by
// throwing anything but a DataError, which the calculation would take for a
// failure of its own (the command-line tool's sink does).
class FailureSink {
public:
    virtual ~FailureSink() = default;
    // The message is the user's text.
    virtual void fail(std::string_view message) = 0;
};

// Keeps every message, for callers that judge afterwards.
class RecordingFailureSink final : public FailureSink {
public:
    void fail(std::string_view message) override { messages.emplace_back(message); }
    bool failed() const { return !messages.empty(); }

    std::vector<std::string> messages;
};

// Where the design's operations without a sink of their own
// (CHero::LoadHero(), CItem::SumInventory()) send a failure: the sink the
// main window installs for its form (hide, message, quit); until one is,
// and after nullptr, standard error.
FailureSink& ProcedureFailures();
void SetProcedureFailures(FailureSink* sink);
