// Shop clicks, buying into and selling from the inventory.

#include "ui/Unit1.h"

void TForm1::bbtnShopXClick(QObject*) {}

void TForm1::imgItemFaceXClick(QObject*) {}

void TForm1::imgItemXClick(QObject*) {}
