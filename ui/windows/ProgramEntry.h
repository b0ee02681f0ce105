#pragma once

#include <memory>

#include "data/DataAccess.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

// What the program entry creates, in creation order; destroyed in reverse.
struct Program {
    std::unique_ptr<TDataMo> dataMo;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    ~Program();
};

// The program entry after the application object exists and the program's
// file name is known: the application title, Qt's own texts in Chinese,
// DataMo (an open failure goes to the standard error report), Form1 with
// FormCreate, Form2 hidden. The caller shows Form1 and runs the message loop.
std::unique_ptr<Program> StartProgram();
