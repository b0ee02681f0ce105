// The level buttons and the extra-bonus inputs.

#include "ui/Unit1.h"

void TForm1::bbtnHeroLvlClick(QObject*) {}

void TForm1::editExtraChange(QObject*) {}

void TForm1::editExtraClick(QObject*) {}
