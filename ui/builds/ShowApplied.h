#pragma once

#include <array>
#include <string>

#include "model/Build.h"
#include "model/session/CommandResult.h"

class TForm1;

// Applies a whole build to the window's session, one command (and one undo
// step of the session), and has the main window draw the change
// (TForm1::showSessionChange). The extra-bonus inputs show the given texts,
// or else the build's extras as plain numbers. A build the session refuses
// changes nothing; the refusal is returned.
CommandResult ShowApplied(TForm1& form, const Build& build);
CommandResult ShowApplied(TForm1& form, const Build& build,
                          const std::array<std::string, 6>& extraTexts);
