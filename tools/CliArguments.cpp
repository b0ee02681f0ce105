#include "tools/CliArguments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

std::optional<std::string> ArgumentReader::option(std::string_view name) {
    const auto it = std::find(m_args.begin(), m_args.end(), name);
    if (it == m_args.end()) return std::nullopt;
    if (it + 1 == m_args.end()) throw UsageError(std::string(name) + " needs a value");
    std::string value = *(it + 1);
    m_args.erase(it, it + 2);
    return value;
}

bool ArgumentReader::flag(std::string_view name) {
    const auto it = std::find(m_args.begin(), m_args.end(), name);
    if (it == m_args.end()) return false;
    m_args.erase(it);
    return true;
}

std::vector<std::string> ArgumentReader::finish() {
    for (const std::string& word : m_args) {
        if (word.size() > 1 && word[0] == '-' && (word[1] < '0' || word[1] > '9')) {
            throw UsageError("unexpected argument '" + word + "'");
        }
    }
    return std::move(m_args);
}

std::int32_t ParseInt32(std::string_view text, std::string_view what) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw UsageError(std::string(what) + " must be a whole number, not '" + std::string(text) +
                         "'");
    }
    return value;
}

std::vector<std::int32_t> ParseInt32List(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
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
        return 2;
    }
}
