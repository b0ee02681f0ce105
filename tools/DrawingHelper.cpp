/*
 * Replaces this process with vexlo-cli-draw from the directory of the running executable, which it
 * finds through /proc/self/exe. The helper receives the command name first and then each argument.
 * Standard output is flushed first, because execv discards anything still buffered.
 */
#include "tools/DrawingHelper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

int RunInDrawingHelper(std::string_view command, const Arguments& args) {
    const std::string helper =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexlo-cli-draw").string();
    const std::string name(command);
    std::vector<char*> argv{const_cast<char*>(helper.c_str()), const_cast<char*>(name.c_str())};
    for (const std::string& word : args) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(helper.c_str(), argv.data());
    std::fprintf(stderr, "vexlo-cli %s: cannot start %s: %s\n", name.c_str(), helper.c_str(),
                 std::strerror(errno));
    return 2;
}
