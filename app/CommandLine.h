#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QCommandLineParser;

// A wrong command line: the message is the one line the user sees.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The options of the program or of one vexlo-cli command, read by Qt's
// QCommandLineParser, with the answers every entry shares: --help prints the
// usage and --version the version on standard output; a misspelt option or
// a missing value throws a UsageError. A command declares, parses, reads:
//
//   CommandLine line("vexlo-cli hero", "SN [--data DIR] [--json]",
//                    "Prints a hero's database values.");
//   line.addOption("data", "DIR", "the Data directory");
//   line.addFlag("json", "JSON instead of a listing");
//   if (!line.parse(args)) return 0;  // --help or --version answered
//   if (line.positional().size() != 1) throw line.usageError();
//
// Options may be written --name VALUE or --name=VALUE, before or after the
// other words; "--" ends them. An option with a value is given at most once.
class CommandLine {
public:
    // `program` names the entry as the user types it ("vexlo-cli hero"),
    // `synopsis` the words after it in the usage line.
    CommandLine(std::string program, std::string synopsis, const std::string& description);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // --name VALUE.
    void addOption(const std::string& name, const std::string& valueName,
                   const std::string& description);
    // --name alone.
    void addFlag(const std::string& name, const std::string& description);
    // Qt's own options for a window program (-platform NAME, -style NAME, …),
    // accepted so that they reach QApplication untouched; not in the usage.
    void acceptQtWindowOptions();

    // False when --help or --version has been answered and the entry should
    // end with exit code 0. Throws UsageError for an unknown option.
    [[nodiscard]] bool parse(const std::vector<std::string>& words);

    std::optional<std::string> value(const std::string& name) const;
    // Every value of an option given more than once, in order.
    std::vector<std::string> values(const std::string& name) const;
    bool isSet(const std::string& name) const;
    // The words that are not options, in order.
    std::vector<std::string> positional() const;

    // "usage: PROGRAM SYNOPSIS", to throw when the words do not fit.
    UsageError usageError() const;
    // The usage line, the description and every option, as --help prints it.
    std::string helpText() const;

private:
    std::string m_program;
    std::string m_synopsis;
    std::unique_ptr<QCommandLineParser> m_parser;
};

// The version of the program and its tools, from the project's one version.
const char* ProgramVersion();
