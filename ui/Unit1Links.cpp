// The skill-list button and the two link labels of the header.

#include "ui/Unit1.h"

void TForm1::bbtnInvokeClick(QObject*) {}

void TForm1::labelMeClick(QObject*) {}

void TForm1::labelMeMouseMove(QObject*) {}

void TForm1::labelMeMouseLeave(QObject*) {}

void TForm1::Label2Click(QObject*) {}

void TForm1::Label2MouseMove(QObject*) {}

void TForm1::Label2MouseLeave(QObject*) {}
