/*
 * Builds the skill-list window. The constructor first sets the global Form2 to this window and
 * keeps closing it from quitting the application. It then sizes the window from Form2Look and
 * creates the controls of Form2Layout into m_controls. After that, Image1 gets its built-in
 * portrait, and each tagged picture gets the icon for its tag and a click routed to Image2Click.
 * The destructor clears Form2 only while it still points at this window.
 */
#include "ui/windows/Unit2.h"

#include "ui/platform/BuiltinPictures.h"
#include "ui/platform/ControlFactory.h"
#include "ui/platform/ControlOps.h"
#include "ui/windows/Unit1Layout.h"
#include "ui/windows/Unit2Layout.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    Form2 = this;
    setObjectName(QStringLiteral("Form2"));
    // Closing the skill list must not end the program while it is the last
    // window shown; only the main window does that.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(MakeFont(Form1Look::kFont));
    move(Form2Look::kLeft, Form2Look::kTop);
    resize(Form2Look::kClientWidth, Form2Look::kClientHeight);

    Control& form = m_controls.add(Control{
        .name = "Form2", .kind = ControlKind::Form, .widget = this, .showHint = HintSwitch::Off});
    ApplyCaption(form, Form2Look::kCaption);
    CreateControls(this, Form2Layout(), m_controls);
    SetBuiltinPicture(control("Image1"), BuiltinPictures::SkillListPortrait());
    for (const Control& c : m_controls.all()) {
        // Pictures with tag 0 are skipped, so they keep their picture and get no click; the layout
        // gives the ten icons tags 1 to 10.
        if (c.kind != ControlKind::Picture || c.tag == 0) continue;
        // The loop's element is const, so the mutable control is fetched again by name to install
        // its picture and handler.
        Control& icon = control(c.name);
        SetBuiltinPicture(icon, BuiltinPictures::SkillIcon(icon.tag));
        icon.handlers[static_cast<int>(ControlEvent::Click)] = [this](QObject* sender) {
            Image2Click(sender);
        };
    }
}

TForm2::~TForm2() {
    if (Form2 == this) Form2 = nullptr;
}
