/*
 * Keeps the application title in one file-local string, empty until set.
 */
#include "ui/platform/ApplicationTitle.h"

namespace {
std::string g_title;
}

const std::string& ApplicationTitle() {
    return g_title;
}

void SetApplicationTitle(const std::string& title) {
    g_title = title;
}
