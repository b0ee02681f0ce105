#pragma once

#include <functional>

// Runs one event's work the way the event loop does: a failure that escapes
// it (DataError or any std::exception) becomes the platform's standard error
// report and the program goes on. Nothing ever crosses Qt's event loop.
void RunGuarded(const std::function<void()>& work);
