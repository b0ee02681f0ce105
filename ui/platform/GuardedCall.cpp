/*
 * Runs the work inside a try block and hands any std::exception's text to the installed platform's
 * reportError.
 */
#include "ui/platform/GuardedCall.h"

#include <exception>

#include "ui/platform/PlatformService.h"

void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Platform().reportError(failure.what());
    }
}
