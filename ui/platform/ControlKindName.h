#pragma once

#include "ui/platform/Control.h"

// The kind's name as the headless driver's dump writes it.
const char* KindName(ControlKind kind);
