#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt's command-line options for window programs, documented with
// QGuiApplication and QApplication.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme",
    "plugin",      "qmljsdebugger",      "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",
    "display",     "geometry",           "style",
    "stylesheet",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The word the user typed for an option that Qt reports by name alone.
std::string typedWord(const std::vector<std::string>& words, const QString& name) {
    for (const std::string& word : words) {
        const QString option = qt(word).section('=', 0, 0);
        if (option == "-" + name || option == "--" + name) return word;
    }
    return "-" + name.toStdString();
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string synopsis, const std::string& description)
    : m_program(std::move(program)),
      m_synopsis(std::move(synopsis)),
      m_parser(std::make_unique<QCommandLineParser>()) {
    // -platform is one option, not -p -l -a …, as Qt's own options are written.
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser->setApplicationDescription(qt(description));
    m_parser->addOption({{"h", "help"}, "print this usage and exit"});
    m_parser->addOption({"version", "print the version and exit"});
}

CommandLine::~CommandLine() = default;

void CommandLine::addOption(const std::string& name, const std::string& valueName,
                            const std::string& description) {
    m_parser->addOption({qt(name), qt(description), qt(valueName)});
}

void CommandLine::addFlag(const std::string& name, const std::string& description) {
    m_parser->addOption({qt(name), qt(description)});
}

void CommandLine::acceptQtWindowOptions() {
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(name, {}, "VALUE");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser->addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser->addOption(option);
    }
}

bool CommandLine::parse(const std::vector<std::string>& words) {
    QStringList arguments{qt(m_program)};  // Qt skips the first word, the program's name
    for (const std::string& word : words) arguments << qt(word);
    if (!m_parser->parse(arguments)) {
        const QStringList unknown = m_parser->unknownOptionNames();
        if (!unknown.isEmpty())
            throw UsageError("unexpected argument '" + typedWord(words, unknown.first()) + "'");
        throw UsageError(m_parser->errorText().toStdString());
    }
    // Every option takes one value: Qt would keep the last of two quietly,
    // and the user would not learn which one counted.
    for (const QString& name : m_parser->optionNames()) {
        if (m_parser->values(name).size() > 1)
            throw UsageError("--" + name.toStdString() + " given more than once");
    }
    if (m_parser->isSet("help")) {
        std::fputs(helpText().c_str(), stdout);
        return false;
    }
    if (m_parser->isSet("version")) {
        const std::string name = m_program.substr(0, m_program.find(' '));
        std::printf("%s %s\n", name.c_str(), ProgramVersion());
        return false;
    }
    return true;
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    if (!m_parser->isSet(qt(name))) return std::nullopt;
    return m_parser->value(qt(name)).toStdString();
}

std::vector<std::string> CommandLine::values(const std::string& name) const {
    std::vector<std::string> all;
    for (const QString& value : m_parser->values(qt(name))) all.push_back(value.toStdString());
    return all;
}

bool CommandLine::isSet(const std::string& name) const {
    return m_parser->isSet(qt(name));
}

std::vector<std::string> CommandLine::positional() const {
    std::vector<std::string> words;
    for (const QString& word : m_parser->positionalArguments()) words.push_back(word.toStdString());
    return words;
}

UsageError CommandLine::usageError() const {
    return UsageError("usage: " + m_program + (m_synopsis.empty() ? "" : " " + m_synopsis));
}

std::string CommandLine::helpText() const {
    // Qt's text begins with a usage line of its own making, which knows
    // neither the command's name nor how its options combine.
    const std::string text = m_parser->helpText().toStdString();
    return usageError().what() + text.substr(text.find('\n'));
}

const char* ProgramVersion() {
    return VEXLO_VERSION;
}
