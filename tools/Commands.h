#pragma once

#include <string>
#include <vector>

// The sub-commands of vexlo-cli that draw nothing (those that draw are in
// DrawingCommands.h). Each takes the words after its name and
// returns the process exit code: 0 success, 1 a finding (check-data), 2 bad
// arguments or a failure to do the job. Errors go to standard error.
using Arguments = std::vector<std::string>;

int RunCheckBundle(const Arguments& args);
int RunCode(const Arguments& args);
int RunExportBundle(const Arguments& args);
int RunHero(const Arguments& args);
int RunOptimize(const Arguments& args);
int RunFrontier(const Arguments& args);
int RunCurve(const Arguments& args);
int RunPlan(const Arguments& args);
int RunStats(const Arguments& args);
int RunHeroes(const Arguments& args);
