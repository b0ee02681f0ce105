// Block C of start-up: a random tavern, portrait and shop, shown as if the
// user had chosen them.

#include "ui/Unit1.h"

void TForm1::RandomFirstSelection() {}
