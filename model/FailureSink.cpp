#include "model/FailureSink.h"

#include "model/PlatformService.h"

void WindowFailureSink::fail(std::string_view message) {
    FailWithMessage(std::string(message));
}
