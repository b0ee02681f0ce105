#pragma once

#include <QDateTime>
#include <string>
#include <vector>

#include "model/CommonHero.h"
#include "ui/platform/ControlSurface.h"

// The text of a hero information file, one entry per file line: a banner
// with the map version and the time of the export, the detail tab's figures
// and the four skills. The captions come from the window (Label2 and the
// detail tab, as the last selection wrote them), everything else from the
// hero. A value holding line breaks (CR LF, CR or LF) spreads over several
// entries, so there are 42 only when no value holds one.
std::vector<std::string> HeroExportLines(const CHero& hero, const ControlSurface& window,
                                         const QDateTime& now);
