// Saving the shown hero's information to a text file.

#include "ui/Unit1.h"

void TForm1::bbtnSaveClick(QObject*) {}
