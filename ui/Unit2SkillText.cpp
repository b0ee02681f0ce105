// Loading a combined skill's text into the skill list.

#include "ui/Unit2.h"

void TForm2::Image2Click(QObject*) {}
