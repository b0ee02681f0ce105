// Tavern clicks and hero selection.

#include "ui/Unit1.h"

void TForm1::bbtnPubXClick(QObject*) {}

void TForm1::imgHeroFaceXClick(QObject*) {}
