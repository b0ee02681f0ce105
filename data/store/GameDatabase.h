#pragma once

#include <memory>

#include "data/TableSource.h"

// The game database beside the program (Data/hsdata.mdb): its path composed
// from the program's directory and the password setting at each call, the
// file opened read-only and shared. Throws DataError; a wrong password, a
// tampered, truncated or plain (unencrypted) file and a missing file fail
// alike. A table is read within TableRead's bounds.
std::unique_ptr<TableSource> OpenGameDatabase();
