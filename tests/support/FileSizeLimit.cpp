/*
 * Lowers the file-size limit for a process and runs a piece of work under that limit in a forked
 * child, which reports back through a pipe. The child ignores SIGXFSZ, sets the soft RLIMIT_FSIZE,
 * runs the work and writes its result string into the pipe. The parent reads until end of file,
 * waits for the child and returns that text. When the child did not exit with 0, it returns a
 * message carrying the wait status instead.
 */
#include "tests/support/FileSizeLimit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

void LimitFileSize(std::int64_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed; the hard limit read just above is passed back as it was.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

std::string RunUnderFileSizeLimit(std::int64_t bytes, const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no child process");
    if (child == 0) {
        ::close(channel[0]);
        LimitFileSize(bytes);
        const std::string result = work();
        const bool told = ::write(channel[1], result.data(), result.size()) ==
                          static_cast<ssize_t>(result.size());
        // Straight out: the parent's exit handlers and leak check are its own.
        ::_exit(told ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char chunk[4096];
    // read returns 0 only once the child's write end is closed, which happens at its exit; EINTR
    // retries the read, and any other error stops reading.
    for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            result.append(chunk, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process ended abnormally (status " + std::to_string(status) + ")";
    return result;
}
