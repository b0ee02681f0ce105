#pragma once

#include <string_view>

#include "model/bundle/GameBundle.h"
#include "model/session/SessionRecords.h"

// A data bundle read and judged: its content and the records a session
// computes from, built from the tables exactly as from the opened database.
struct LoadedBundle {
    GameBundle content;
    SessionRecords records;
};

// Throws BundleError, and so computes nothing, for a bundle that does not
// decode (BundleFormat::Decode) or that the model cannot use: tables other
// than HeroData and ItemData, or an offered hero or item with a value that
// does not convert or that the model has no sensible figure for
// (UnusableValues) — the first such value is named, with how many more
// there are.
LoadedBundle LoadBundle(std::string_view bytes);
