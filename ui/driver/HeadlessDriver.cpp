#include "ui/driver/HeadlessDriver.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTabWidget>
#include <stdexcept>

#include "data/ProgramLocation.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/RandomSource.h"

namespace {

// Relative path → last change, of every file below the directory.
std::map<std::string, std::int64_t> ListFiles(const std::string& directory) {
    std::map<std::string, std::int64_t> files;
    const QDir root(ToQString(directory));
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[ToStd(root.relativeFilePath(info.filePath()))] =
            info.lastModified().toMSecsSinceEpoch() ^ info.size();
    }
    return files;
}

void SelectSheet(const Control& sheet) {
    for (QWidget* w = sheet.widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            pages->setCurrentWidget(sheet.widget);
            return;
        }
    }
}

}  // namespace

HeadlessDriver::HeadlessDriver(std::optional<std::uint64_t> seed) {
    m_filesAtStart = ListFiles(ProgramDirectory());
    SetPlatform(&m_platform);
    Randomness().fixSeed(seed);
    m_program = StartProgram();
    // The message loop shows the main window when it starts.
    m_program->form1->show();
    QApplication::processEvents();
}

HeadlessDriver::~HeadlessDriver() {
    m_program.reset();
    Randomness().fixSeed(std::nullopt);
    SetPlatform(nullptr);
}

Control& HeadlessDriver::find(const std::string& name) {
    const std::string prefix = kForm2Prefix;
    Control* control = name.starts_with(prefix)
                           ? form2().controls().find(name.substr(prefix.size()))
                           : form1().controls().find(name);
    if (control == nullptr) throw std::invalid_argument("no control named " + name);
    return *control;
}

void HeadlessDriver::step(const std::string& step) {
    const auto colon = step.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("not a step: " + step);
    const std::string action = step.substr(0, colon);
    std::string name = step.substr(colon + 1);
    ControlRegistry& registry =
        name.starts_with(kForm2Prefix) ? form2().controls() : form1().controls();
    if (action == "set") {
        const auto equals = name.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("set needs NAME=TEXT: " + step);
        const std::string text = name.substr(equals + 1);
        Control& input = find(name.substr(0, equals));
        if (input.kind != ControlKind::Edit && input.kind != ControlKind::Memo)
            throw std::invalid_argument(input.name + " takes no typing");
        ApplyCaption(input, text);  // the input's change event fires from here
    } else if (action == "click") {
        Control& target = find(name);
        if (target.kind == ControlKind::TabSheet)
            SelectSheet(target);  // a click on a tab brings its sheet to the front
        else
            registry.fire(target, ControlEvent::Click);
    } else if (action == "enter") {
        registry.fire(find(name), ControlEvent::MouseMove);
    } else if (action == "leave") {
        registry.fire(find(name), ControlEvent::MouseLeave);
    } else {
        throw std::invalid_argument("unknown step: " + step);
    }
    QApplication::processEvents();
}

std::vector<std::string> HeadlessDriver::filesWritten() const {
    std::vector<std::string> written;
    for (const auto& [path, stamp] : ListFiles(ProgramDirectory())) {
        const auto before = m_filesAtStart.find(path);
        if (before == m_filesAtStart.end() || before->second != stamp) written.push_back(path);
    }
    return written;
}
