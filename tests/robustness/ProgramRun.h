#pragma once

// The program started in-process, as its entry does, on the program
// directory that is current (a FixtureDataTree sets it), with a fixed random
// seed and a platform that records message boxes, error reports and the quit
// request instead of showing them. The model's globals start as in a fresh
// process. Makes the process's QApplication if there is none yet.

#include <cstdint>
#include <memory>

#include "ui/windows/ProgramEntry.h"
#include "ui/driver/RecordingPlatformService.h"

class ProgramRun {
public:
    explicit ProgramRun(std::uint64_t seed);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    TForm1& form() { return *m_program->form1; }
    TForm2& skillList() { return *m_program->form2; }
    const RecordingPlatformService& platform() const { return m_platform; }

private:
    RecordingPlatformService m_platform;
    std::unique_ptr<Program> m_program;
};

// What the random first selection of this seed draws: the tavern 1–9, the
// portrait 1–9 and the shop 1–10.
struct FirstDraws {
    int tavern;
    int portrait;
    int shop;
};
FirstDraws DrawsOf(std::uint64_t seed);
