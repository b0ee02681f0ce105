/*
 * Parses whole numbers and comma lists for command options, and wraps each command body so that a
 * thrown exception becomes one error line and exit code 2.
 */
#include "tools/CliArguments.h"

#include <charconv>
#include <cstdio>

#include "data/ValueForMessage.h"

std::int32_t ParseInt32(std::string_view text, std::string_view what) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes a leading minus but no plus sign or spaces; "12x" leaves stop short of end,
    // and an out-of-range value gives result_out_of_range, so both are rejected.
    if (text.empty() || error != std::errc() || stop != end) {
        throw UsageError(std::string(what) + " must be a whole number, not '" +
                         ValueForMessage(text) + "'");
    }
    return value;
}

std::vector<std::int32_t> ParseInt32List(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> values;
    // Empty text gives no values, but an empty piece between commas, as in "1,,2", fails in
    // ParseInt32.
    if (text.empty()) return values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // When comma is npos, comma - start wraps to a huge count, so substr takes the rest of the
        // text.
        values.push_back(ParseInt32(text.substr(start, comma - start), what));
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

int RunReportingFailures(std::string_view command, int (*body)(const Arguments&),
                         const Arguments& args) {
    try {
        return body(args);
    } catch (const std::exception& e) {  // UsageError, DataError, file-system errors
        std::fprintf(stderr, "vexlo-cli %.*s: %s\n", static_cast<int>(command.size()),
                     command.data(), e.what());
        // Only exceptions derived from std::exception map to 2; any other type propagates out of
        // the command.
        return 2;
    }
}
