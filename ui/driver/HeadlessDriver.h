#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/analysis/AnalysisCompanion.h"
#include "ui/builds/BuildTools.h"
#include "ui/driver/RecordingPlatformService.h"
#include "ui/windows/ProgramEntry.h"

class QAbstractButton;
class QWidget;

// Runs the real start-up without a screen and then plays steps on the
// windows the way a user would: clicks, typing into inputs, the mouse over a
// link label. A step does only what a user can do: a control that is hidden,
// disabled, in a hidden window or on a tab sheet that is not in front, or a
// read-only text box typed into, refuses it unless the step is forced.
// Boxes, error reports, quit requests and opened pages are
// recorded instead of shown; the message loop never runs, so a quit request
// leaves the state in place to be inspected. Needs a QApplication.
class HeadlessDriver {
public:
    // The program's directory must be set (SetProgramFilePath) before.
    explicit HeadlessDriver(std::optional<std::uint64_t> seed);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // One step: "click:NAME" (a control of the main windows, or else a
    // button of the analysis window by its caption), "set:NAME=TEXT", "enter:NAME", "leave:NAME",
    // "hover:NAME" (the mouse moved onto the control's centre),
    // "key:SEQUENCE" (a key sequence such as F2, Ctrl+Z or Esc, pressed in
    // the window that has the focus), "clipboard:TEXT" (the text put on
    // the clipboard) or "file:PATH" (the answer to the next file dialog;
    // "file:" cancels it). A step ends when the work it started in the
    // background (a search of the analysis window) has ended, as a user
    // waits for it. Controls of the skill-list window are
    // named "Form2.NAME". Throws std::invalid_argument for a malformed step
    // or an unknown control or a step that opened a file dialog with no
    // answer given, and StepRefused, naming the control and why, for
    // a step no user could do unless `reach` is Forced.
    enum class Reach { AsUser, Forced };
    void step(const std::string& step, Reach reach = Reach::AsUser);

    TForm1& form1() { return *m_program->form1; }
    TForm2& form2() { return *m_program->form2; }
    AnalysisCompanion& analysis() { return *m_analysis; }
    // The companion windows shown now, in a fixed order, every tab brought
    // up to date so that all of them can be read.
    std::vector<QWidget*> openCompanionWindows() const;
    BuildTools& buildTools() { return *m_buildTools; }
    const RecordingPlatformService& platform() const { return m_platform; }
    // Files below the program's directory created or changed since start,
    // relative to it.
    std::vector<std::string> filesWritten() const;

private:
    Control* lookUp(const std::string& name);  // null when there is none
    Control& find(const std::string& name);
    // The analysis window's button with the caption, the one on the tab in
    // front first; null when the window is closed or has none, or when a
    // control of the main windows has that name.
    QAbstractButton* analysisButton(const std::string& caption);
    void pressKeys(const std::string& sequence);
    void hover(Control& control);
    void awaitBackgroundWork();

    RecordingPlatformService m_platform;
    std::map<std::string, std::int64_t> m_filesAtStart;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<AnalysisCompanion> m_analysis;
    std::unique_ptr<BuildTools> m_buildTools;
};

// A step on a control that a user could not reach.
class StepRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name a dump gives a control: "Form2." before the skill-list window's
// own controls, the plain name otherwise.
inline constexpr const char* kForm2Prefix = "Form2.";
