#include "model/FailureSink.h"

#include <cstdio>

namespace {

// Where there is no window to show a failure in, the text goes to standard
// error.
class StandardErrorSink final : public FailureSink {
public:
    void fail(std::string_view message) override {
        // "\r" breaks lines in a box; on a terminal it would overwrite them.
        for (char c : message) std::fputc(c == '\r' ? '\n' : c, stderr);
        std::fputc('\n', stderr);
    }
};

StandardErrorSink g_standardError;
FailureSink* g_installed = nullptr;

}  // namespace

FailureSink& ProcedureFailures() {
    return g_installed != nullptr ? *g_installed : g_standardError;
}

void SetProcedureFailures(FailureSink* sink) {
    g_installed = sink;
}
