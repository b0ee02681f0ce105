#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Runs `work` in a child process in which no file can grow beyond `bytes`:
// a write past the limit fails (EFBIG) as it would on a full disk, and the
// signal that would kill the process for it is ignored. Returns what `work`
// returned, or a text saying that the child ended otherwise. The limit and
// the signal stay out of the test's own process and its threads.
std::string RunUnderFileSizeLimit(std::int64_t bytes, const std::function<std::string()>& work);

// For a child process started some other way (QProcess's child modifier):
// the same limit on the calling process.
void LimitFileSize(std::int64_t bytes);
