#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the game-data layer: a database that does not
// open, a data set that is not open, a missing column, a Null or a value that
// does not convert. The message is the text a user sees in the standard error
// report, so it names what failed (table, column, file) in plain words.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};
