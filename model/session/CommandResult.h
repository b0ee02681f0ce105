#pragma once

#include <optional>
#include <string>
#include <utility>

// What a session command answers: done, or refused with the text a user is
// shown. A refused command changed nothing.
class CommandResult {
public:
    static CommandResult done() { return CommandResult(std::nullopt); }
    static CommandResult refused(std::string text) { return CommandResult(std::move(text)); }

    explicit operator bool() const { return !m_refusal; }
    // The user's text; empty when the command was done.
    const std::string& refusal() const {
        static const std::string none;
        return m_refusal ? *m_refusal : none;
    }

private:
    explicit CommandResult(std::optional<std::string> refusal) : m_refusal(std::move(refusal)) {}
    std::optional<std::string> m_refusal;
};
