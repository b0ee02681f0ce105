#include "ui/driver/HeadlessDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>

#include "data/ProgramLocation.h"
#include "ui/analysis/AnalysisPage.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/RandomSource.h"

namespace {

// Far beyond any search of the sample data; a step that waits longer fails.
constexpr int kBackgroundWorkMs = 120'000;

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

// The page control that shows a tab sheet, or null.
QTabWidget* PagesOf(const QWidget* sheet) {
    for (QWidget* w = sheet->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) return pages;
    return nullptr;
}

// Why a user could not reach the widget with the mouse, or "" when they
// could: it or a parent is hidden or disabled, or it lies on a tab sheet that
// is not in front.
std::string WhyOutOfReach(const QWidget* widget) {
    if (widget->isHidden()) return "is hidden";
    for (const QWidget* outer = widget->parentWidget(); outer != nullptr;
         outer = outer->parentWidget()) {
        const std::string name = ToStd(outer->objectName());
        const auto* stack = qobject_cast<const QStackedWidget*>(outer->parentWidget());
        if (stack && stack->currentWidget() != outer)
            return "is on the tab sheet " + name + ", which is not in front";
        if (outer->isHidden())
            return outer->isWindow() ? "is in the hidden window " + name
                                     : "is inside " + name + ", which is hidden";
    }
    if (!widget->isEnabled()) return "is disabled";
    return {};
}

bool IsReadOnly(const QWidget* widget) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->isReadOnly();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
    return false;
}

void SelectSheet(const Control& sheet) {
    if (QTabWidget* pages = PagesOf(sheet.widget)) pages->setCurrentWidget(sheet.widget);
}

}  // namespace

HeadlessDriver::HeadlessDriver(std::optional<std::uint64_t> seed) {
    m_filesAtStart = ListFiles(ProgramDirectory());
    SetPlatform(&m_platform);
    Randomness().fixSeed(seed);
    m_program = StartProgram();
    m_buildTools = std::make_unique<BuildTools>(form1());
    // No remembered places: a run shows the same whatever ran before it.
    m_analysis = std::make_unique<AnalysisCompanion>(form1(), QString());
    // The message loop shows the main window when it starts.
    m_program->form1->show();
    QApplication::processEvents();
}

HeadlessDriver::~HeadlessDriver() {
    m_analysis.reset();
    m_buildTools.reset();
    m_program.reset();
    Randomness().fixSeed(std::nullopt);
    SetPlatform(nullptr);
}

Control* HeadlessDriver::lookUp(const std::string& name) {
    const std::string prefix = kForm2Prefix;
    return name.starts_with(prefix) ? form2().controls().find(name.substr(prefix.size()))
                                    : form1().controls().find(name);
}

Control& HeadlessDriver::find(const std::string& name) {
    Control* control = lookUp(name);
    if (control == nullptr) throw std::invalid_argument("no control named " + name);
    return *control;
}

void HeadlessDriver::step(const std::string& step, Reach reach) {
    const auto colon = step.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("not a step: " + step);
    const std::string action = step.substr(0, colon);
    std::string name = step.substr(colon + 1);
    if (action == "clipboard") {
        QGuiApplication::clipboard()->setText(ToQString(name));
        return;
    }
    if (action == "file") {
        m_platform.answerFileDialog(name);
        return;
    }
    const std::size_t unanswered = m_platform.unansweredDialogs().size();
    ControlRegistry& registry =
        name.starts_with(kForm2Prefix) ? form2().controls() : form1().controls();
    const auto refuseOutOfReach = [&](const std::string& target, const QWidget* widget) {
        if (reach == Reach::Forced) return;
        if (const std::string why = WhyOutOfReach(widget); !why.empty())
            throw StepRefused(step + " refused: " + target + " " + why);
    };
    if (action == "set") {
        const auto equals = name.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("set needs NAME=TEXT: " + step);
        const std::string text = name.substr(equals + 1);
        Control& input = find(name.substr(0, equals));
        if (input.kind != ControlKind::Edit && input.kind != ControlKind::Memo)
            throw std::invalid_argument(input.name + " takes no typing");
        refuseOutOfReach(input.name, input.widget);
        if (reach == Reach::AsUser && IsReadOnly(input.widget))
            throw StepRefused(step + " refused: " + input.name + " is read-only");
        ApplyCaption(input, text);  // the input's change event fires from here
    } else if (action == "click" && analysisButton(name) != nullptr) {
        QAbstractButton* button = analysisButton(name);
        refuseOutOfReach(name, button);
        button->click();
    } else if (action == "click") {
        Control& target = find(name);
        if (target.kind == ControlKind::TabSheet) {
            // A click on a tab brings its sheet to the front; the tab itself
            // shows while its page control does.
            const QTabWidget* pages = PagesOf(target.widget);
            refuseOutOfReach(target.name,
                             pages ? static_cast<const QWidget*>(pages) : target.widget);
            SelectSheet(target);
        } else {
            refuseOutOfReach(target.name, target.widget);
            registry.fire(target, ControlEvent::Click);
        }
    } else if (action == "enter") {
        Control& target = find(name);
        refuseOutOfReach(target.name, target.widget);
        registry.fire(target, ControlEvent::MouseMove);
    } else if (action == "leave") {
        registry.fire(find(name), ControlEvent::MouseLeave);  // the mouse may leave anything
    } else if (action == "hover") {
        Control& target = find(name);
        refuseOutOfReach(target.name, target.widget);
        hover(target);
    } else if (action == "key") {
        pressKeys(name);
    } else {
        throw std::invalid_argument("unknown step: " + step);
    }
    QApplication::processEvents();
    awaitBackgroundWork();
    // The dialog was cancelled so that the run goes on no further than here.
    if (m_platform.unansweredDialogs().size() > unanswered)
        throw std::invalid_argument(step + " opened the file dialog " +
                                    m_platform.unansweredDialogs().back() +
                                    " with no file:PATH step before it to answer it");
}

QAbstractButton* HeadlessDriver::analysisButton(const std::string& caption) {
    if (!m_analysis->isOpen() || lookUp(caption) != nullptr) return nullptr;
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : m_analysis->window()->findChildren<QAbstractButton*>()) {
        if (ToStd(button->text()) != caption) continue;
        // Of buttons with one caption on several tabs, the one in front.
        if (button->isVisible()) return button;
        if (found == nullptr) found = button;
    }
    return found;
}

void HeadlessDriver::awaitBackgroundWork() {
    const AnalysisWindow* window = m_analysis->window();
    if (window == nullptr) return;
    const auto idle = [window] {
        for (const AnalysisPage* page : window->pages())
            if (page->busy()) return false;
        return true;
    };
    if (!QTest::qWaitFor(idle, kBackgroundWorkMs))
        throw std::runtime_error("the analysis window's background work did not end");
}

void HeadlessDriver::pressKeys(const std::string& sequence) {
    const QKeySequence keys = QKeySequence::fromString(ToQString(sequence));
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
        throw std::invalid_argument("not a key sequence: " + sequence);
    for (int k = 0; k < keys.count(); ++k) {
        // Each key goes where a keyboard would send it: the focused widget,
        // or else the active window, or else the main window, whichever of
        // them is shown first (offscreen, nothing hands the activation back
        // when a window closes, as a desktop does).
        QWidget* target = &form1();
        for (QWidget* candidate : {QApplication::focusWidget(), QApplication::activeWindow()}) {
            if (candidate != nullptr && candidate->isVisible()) {
                target = candidate;
                break;
            }
        }
        if (QApplication::activeWindow() != target->window()) {
            target->window()->activateWindow();
            QApplication::processEvents();
        }
        QTest::keyClick(target, keys[k].key(), keys[k].keyboardModifiers());
        QApplication::processEvents();
    }
}

void HeadlessDriver::hover(Control& control) {
    QWidget* widget = control.widget;
    if (!widget->isVisible()) throw std::invalid_argument(control.name + " is not shown");
    QTest::mouseMove(widget, widget->rect().center());
}

std::vector<QWidget*> HeadlessDriver::openCompanionWindows() const {
    std::vector<QWidget*> open;
    if (m_analysis->isOpen()) {
        m_analysis->window()->bringAllPagesUpToDate();
        open.push_back(m_analysis->window());
    }
    return open;
}

std::vector<std::string> HeadlessDriver::filesWritten() const {
    std::vector<std::string> written;
    for (const auto& [path, stamp] : ListFiles(ProgramDirectory())) {
        const auto before = m_filesAtStart.find(path);
        if (before == m_filesAtStart.end() || before->second != stamp) written.push_back(path);
    }
    return written;
}
