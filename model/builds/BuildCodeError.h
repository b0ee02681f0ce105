#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Why a build code cannot be used. The window turns the problem into its own
// message; the command line prints what().
enum class BuildCodeProblem {
    Malformed,       // not the code's shape: prefix, letters, length
    CheckFailed,     // the check value does not match: a typo
    UnknownVersion,  // a format this program does not read
    LevelOutOfRange,
    ExtraOutOfRange,
    HeroNotOffered,  // value(): the hero's serial number
    ItemNotOffered,  // value(): the item's serial number
};

class BuildCodeError : public std::runtime_error {
public:
    BuildCodeError(BuildCodeProblem problem, const std::string& message, std::int64_t value = 0)
        : std::runtime_error(message), m_problem(problem), m_value(value) {}
    BuildCodeProblem problem() const { return m_problem; }
    std::int64_t value() const { return m_value; }

private:
    BuildCodeProblem m_problem;
    std::int64_t m_value;
};
