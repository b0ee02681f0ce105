#pragma once

#include <string>

// Whether a hero name can be the plain name of an export file: not empty,
// not dots only, none of < > : " / \ | ? * nor a control character, not a
// device name (CON, PRN, AUX, NUL, COM1–9, LPT1–9, any case, with or without
// an extension), and with a GBK form. Anything else could land outside the
// export directory, or nowhere, on one of the systems the program runs on.
bool IsExportFileName(const std::string& heroName);
