/*
 * Owns the main window's build history, key handling and full-inventory hint, and binds the
 * shortcut keys to its actions. Each shortcut is a QShortcut parented to the main window, and its
 * activation runs the action through RunGuarded. Pasting and applying a build go through recordAs,
 * so each becomes one named undo step. Pinning stores a build and calls the observers whose
 * context object still lives. A file-level pointer exposes the instance while it exists.
 */
#include "ui/builds/BuildTools.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

#include "model/builds/BuildCheck.h"
#include "model/builds/BuildCodeError.h"
#include "model/session/ShownSession.h"
#include "ui/builds/BuildClipboard.h"
#include "ui/builds/BuildMessages.h"
#include "ui/builds/Confirmation.h"
#include "ui/builds/ShortcutList.h"
#include "ui/builds/ShowApplied.h"
#include "ui/platform/GuardedCall.h"
#include "ui/platform/PlatformService.h"
#include "ui/windows/Unit1.h"

namespace {

const char* const kPasteStep = "粘贴配装代码";
const char* const kCopied = "已复制配装代码";
const char* const kPinned = "已固定当前配装，可在分析窗口的“对比”页与之对比";
// Set at the end of the constructor and cleared by the destructor only if it still points to this
// instance.
BuildTools* g_mainWindowTools = nullptr;

// Over the window the user works in.
void confirm(const char* text, QWidget& fallback) {
    // With none of the application's windows active, the tip goes over the fallback.
    QWidget* window = QApplication::activeWindow();
    ShowConfirmation(window != nullptr ? *window : fallback, QString::fromUtf8(text));
}

}  // namespace

BuildTools* MainWindowBuildTools() {
    return g_mainWindowTools;
}

BuildTools::BuildTools(TForm1& mainWindow)
    : m_mainWindow(mainWindow),
      m_history(mainWindow),
      m_keys(mainWindow),
      m_fullInventory(mainWindow) {
    addShortcut("Ctrl+Shift+C", &BuildTools::copyCode);
    addShortcut("Ctrl+Shift+V", &BuildTools::pasteCode);
    addShortcut("Ctrl+Z", &BuildTools::undo);
    addShortcut("Ctrl+Y", &BuildTools::redo);
    // Two keys reach redo, so both usual conventions work.
    addShortcut("Ctrl+Shift+Z", &BuildTools::redo);
    addShortcut("Ctrl+P", &BuildTools::pinCurrent);
    addShortcut("F1", &BuildTools::showShortcuts);
    watchExtraInputs();
    g_mainWindowTools = this;
}

BuildTools::~BuildTools() {
    if (g_mainWindowTools == this) g_mainWindowTools = nullptr;
    // The shortcuts are children of the main window, which can outlive the tools. A QPointer that
    // is already null makes the delete do nothing.
    for (const QPointer<QShortcut>& shortcut : m_shortcuts) delete shortcut.data();
    // Removes the filters installed by watchExtraInputs.
    for (const char* name : kExtraInputs)
        m_mainWindow.control(name).widget->removeEventFilter(this);
}

void BuildTools::addShortcut(const char* keys, void (BuildTools::*action)()) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), &m_mainWindow);
    m_shortcuts.emplace_back(shortcut);
    connect(shortcut, &QShortcut::activated, this,
            [this, action] { RunGuarded([&] { (this->*action)(); }); });
}

void BuildTools::watchExtraInputs() {
    for (const char* name : kExtraInputs) {
        // The cast takes each named extra input to be a QLineEdit.
        auto* input = static_cast<QLineEdit*>(m_mainWindow.control(name).widget);
        // Enter or leaving the input commits what was typed: one step.
        connect(input, &QLineEdit::editingFinished, this, [this] { m_history.commitTyping(); });
        input->installEventFilter(this);
    }
}

bool BuildTools::eventFilter(QObject* watched, QEvent* event) {
    // An input would take Ctrl+Z for its own undo of the letters typed and
    // hide the build's undo, which puts the input's text back as well.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ignoring ShortcutOverride keeps the line edit from claiming the key, so the window's
        // QShortcut fires. Returning true stops the input from seeing the override at all.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void BuildTools::copyCode() {
    BuildClipboard::CopyCode(m_mainWindow);
    confirm(kCopied, m_mainWindow);
}

void BuildTools::pasteCode() {
    // recordAs silences the per-change recording during the paste and pushes a step only if the
    // choices changed. A refused code therefore leaves no step.
    m_history.recordAs(kPasteStep, [this] { BuildClipboard::PasteCode(m_mainWindow); });
}

void BuildTools::undo() {
    m_history.stack().undo();
}

void BuildTools::redo() {
    m_history.stack().redo();
}

void BuildTools::pinCurrent() {
    pin(ShownSession().build());
    confirm(kPinned, m_mainWindow);
}

void BuildTools::showShortcuts() {
    Platform().showMessage(ShortcutList());
}

void BuildTools::onPinned(QObject* context, std::function<void()> observer) {
    m_pinObservers.emplace_back(context, std::move(observer));
}

void BuildTools::pin(const Build& build) {
    m_pinned = build;
    // Observers whose context object was destroyed are dropped first, so only live ones run.
    std::erase_if(m_pinObservers, [](const auto& observer) { return observer.first.isNull(); });
    for (const auto& observer : m_pinObservers) observer.second();
}

void BuildTools::applyBuild(const Build& build, const std::string& text,
                            const std::string& source) {
    try {
        // Throws BuildCodeError for a build this data does not offer; the message names the
        // source.
        CheckOffered(build);
    } catch (const BuildCodeError& refused) {
        Platform().showMessage(BuildMessages::Refusal(refused, source));
        return;
    }
    // The lambda captures build by reference, which holds because recordAs runs the change before
    // returning.
    m_history.recordAs(text, [&] { ShowApplied(m_mainWindow, build); });
}
