#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/windows/ProgramEntry.h"
#include "ui/driver/RecordingPlatformService.h"

// Runs the real start-up without a screen and then plays steps on the
// windows the way a user would: clicks, typing into inputs, the mouse over a
// link label. Boxes, error reports, quit requests and opened pages are
// recorded instead of shown; the message loop never runs, so a quit request
// leaves the state in place to be inspected. Needs a QApplication.
class HeadlessDriver {
public:
    // The program's directory must be set (SetProgramFilePath) before.
    explicit HeadlessDriver(std::optional<std::uint64_t> seed);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // One step: "click:NAME", "set:NAME=TEXT", "enter:NAME" or "leave:NAME".
    // Controls of the skill-list window are named "Form2.NAME". Throws
    // std::invalid_argument for a malformed step or an unknown control.
    void step(const std::string& step);

    TForm1& form1() { return *m_program->form1; }
    TForm2& form2() { return *m_program->form2; }
    const RecordingPlatformService& platform() const { return m_platform; }
    // Files below the program's directory created or changed since start,
    // relative to it.
    std::vector<std::string> filesWritten() const;

private:
    Control& find(const std::string& name);

    RecordingPlatformService m_platform;
    std::map<std::string, std::int64_t> m_filesAtStart;
    std::unique_ptr<Program> m_program;
};

// The name a dump gives a control: "Form2." before the skill-list window's
// own controls, the plain name otherwise.
inline constexpr const char* kForm2Prefix = "Form2.";
