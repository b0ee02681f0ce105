#include "model/CommonSub.h"

std::string AppPath;
