/*
 * Holds one process-wide Settings, built from DefaultSettings on first use. SetSettings replaces
 * it whole, and CurrentSettings returns a reference to it.
 */
#include "data/Settings.h"

namespace {

Settings& Current() {
    static Settings settings = DefaultSettings();
    return settings;
}

}  // namespace

const Settings& CurrentSettings() {
    return Current();
}

void SetSettings(const Settings& settings) {
    Current() = settings;
}

Settings DefaultSettings() {
    return Settings{VEXLO_DB_PASSWORD, VEXLO_DOWNLOAD_URL, VEXLO_FORUM_URL, VEXLO_MAP_URL};
}
