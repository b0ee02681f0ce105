#pragma once

#include <stdexcept>
#include <string>

// The one failure type of the data builder: a malformed source file, a text
// with no GBK form, a picture or a file that cannot be written. The message
// names the file (and the line, for source files) and is printed as it is.
class SampleDataError : public std::runtime_error {
public:
    explicit SampleDataError(const std::string& message) : std::runtime_error(message) {}
};
