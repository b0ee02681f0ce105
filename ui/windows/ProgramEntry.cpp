/*
 * Creates the program's objects in order: DataMo, then Form1, then Form2. It also sets the global
 * DataMo pointer that other code reads.
 */
#include "ui/windows/ProgramEntry.h"

#include "data/store/GameDatabase.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/GroupBoxFrameStyle.h"
#include "ui/platform/PlatformService.h"
#include "ui/platform/QtTranslations.h"

// The forms are destroyed before the data module, which the member destructor frees afterwards;
// the global is cleared only if it still points at this program's module.
Program::~Program() {
    form2.reset();
    form1.reset();
    if (DataMo == dataMo.get()) DataMo = nullptr;
}

std::unique_ptr<Program> StartProgram() {
    SetApplicationTitle(kApplicationTitle);
    GroupBoxFrameStyle::installOverFusion();
    InstallQtTranslations();
    auto program = std::make_unique<Program>();
    // Errors from opening the database are reported through the platform's standard error report.
    program->dataMo = std::make_unique<TDataMo>(
        [](const std::string& text) { Platform().reportError(text); }, OpenGameDatabase);
    // The global is set before the forms are built, so it is already in place when TForm1's
    // constructor runs FormCreate.
    DataMo = program->dataMo.get();
    program->form1 = std::make_unique<TForm1>();
    program->form2 = std::make_unique<TForm2>();
    return program;
}
