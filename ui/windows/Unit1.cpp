/*
 * Builds the main window from the Form1Layout table and serves as the ControlSurface the model
 * writes through, each write being looked up by control name in m_controls. The constructor runs
 * in a fixed order: it registers the form itself, creates the controls, sets the status text and
 * built-in pictures, binds the handlers from kBindings, makes itself the model's main window, and
 * only then runs FormCreate under RunGuarded. The destructor undoes the main-window registration.
 * The global control tables declared here are filled later, during FormCreate.
 */
#include "ui/windows/Unit1.h"

#include <QApplication>
#include <QCloseEvent>

#include "ui/platform/BuiltinPictures.h"
#include "ui/platform/ControlFactory.h"
#include "ui/platform/ControlOps.h"
#include "ui/platform/DisplayText.h"
#include "ui/platform/GuardedCall.h"
#include "ui/platform/ShownText.h"
#include "ui/platform/StatusPanels.h"
#include "ui/windows/MainWindowSurface.h"
#include "ui/windows/Unit1Layout.h"

// Set by the constructor and cleared by the destructor only while it still points at this window.
TForm1* Form1 = nullptr;
ControlTable<12> HeroFaces;
ControlTable<9> Pubs;
ControlTable<12> ItemFaces;
ControlTable<6> ItemSlots;
ControlTable<11> Shops;
std::unique_ptr<IniFile> ConfigIni;

namespace {

using Member = void (TForm1::*)(QObject*);

// count 0 binds the named control itself; a count n binds name1 to nameN instead.
struct Binding {
    const char* name;  // a control, or a group's prefix when count > 0
    int count;
    ControlEvent event;
    Member handler;
};

// Which event of which control runs which handler.
const Binding kBindings[] = {
    {"bbtnPub", 9, ControlEvent::Click, &TForm1::bbtnPubXClick},
    {"imgHeroFace", 12, ControlEvent::Click, &TForm1::imgHeroFaceXClick},
    {"bbtnHeroLvl", 2, ControlEvent::Click, &TForm1::bbtnHeroLvlClick},
    {"bbtnShop", 12, ControlEvent::Click, &TForm1::bbtnShopXClick},
    {"imgItemFace", 12, ControlEvent::Click, &TForm1::imgItemFaceXClick},
    {"imgItem", 6, ControlEvent::Click, &TForm1::imgItemXClick},
    {"bbtnSave", 0, ControlEvent::Click, &TForm1::bbtnSaveClick},
    {"bbtnInvoke", 0, ControlEvent::Click, &TForm1::bbtnInvokeClick},
    {"labelMe", 0, ControlEvent::Click, &TForm1::labelMeClick},
    {"labelMe", 0, ControlEvent::MouseMove, &TForm1::labelMeMouseMove},
    {"labelMe", 0, ControlEvent::MouseLeave, &TForm1::labelMeMouseLeave},
    {"Label2", 0, ControlEvent::Click, &TForm1::Label2Click},
    {"Label2", 0, ControlEvent::MouseMove, &TForm1::Label2MouseMove},
    {"Label2", 0, ControlEvent::MouseLeave, &TForm1::Label2MouseLeave},
};

}  // namespace

// The window hints give a title, a system menu, and minimise and close buttons, but no maximise
// button, so the fixed size below cannot be changed that way.
TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(Form1Look::kClientWidth, Form1Look::kClientHeight);
    setFont(MakeFont(Form1Look::kFont));
    // The button-face colour fills the background because auto-fill is switched on below.
    QPalette face = palette();
    face.setColor(QPalette::Window,
                  QColor(Colors::kButtonFace.r, Colors::kButtonFace.g, Colors::kButtonFace.b));
    setPalette(face);
    setAutoFillBackground(true);

    // Registering the form as a control lets code address it by name, as FailWithMessage does when
    // it hides "Form1".
    Control& form = m_controls.add(Control{
        .name = "Form1", .kind = ControlKind::Form, .widget = this, .showHint = HintSwitch::Off});
    ApplyCaption(form, Form1Look::kCaption);
    // Each layout row becomes a widget here, so the bindings and picture lookups below can find
    // every name they use.
    CreateControls(this, Form1Layout(), m_controls);
    setStatusText(1, Form1Look::kStatusCredit);
    setBuiltinPictures();
    bindHandlers();
    // The window is installed before FormCreate runs, so the model's drawing during start-up
    // reaches this window and not the null surface.
    SetMainWindow(this);
    RunGuarded([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    // This removes the hero view and failure sink as well, so nothing draws into the window while
    // it is being destroyed.
    SetMainWindow(nullptr);
    if (Form1 == this) Form1 = nullptr;
}

// Each handler is stored in the control's slot for its event, and the closure keeps the window
// pointer and the member to call.
void TForm1::bindHandlers() {
    auto bind = [this](const std::string& name, ControlEvent event, Member handler) {
        m_controls.get(name).handlers[static_cast<int>(event)] = [this, handler](QObject* sender) {
            (this->*handler)(sender);
        };
    };
    for (const Binding& b : kBindings) {
        if (b.count == 0) bind(b.name, b.event, b.handler);
        // For example, {"bbtnPub", 9} binds bbtnPub1 to bbtnPub9 to the same handler, which tells
        // the buttons apart by their tags.
        for (int i = 1; i <= b.count; ++i) bind(b.name + std::to_string(i), b.event, b.handler);
    }
    // Each extra-bonus input gets two handlers: Change stores the value, and Click selects the
    // text.
    for (const char* input : kExtraInputs) {
        bind(input, ControlEvent::Change, &TForm1::editExtraChange);
        bind(input, ControlEvent::Click, &TForm1::editExtraClick);
    }
}

void TForm1::setBuiltinPictures() {
    SetBuiltinPicture(control("imgMyFace"), BuiltinPictures::AuthorPortrait());
    SetBuiltinPicture(control("imgGongjili"), BuiltinPictures::AttackIcon());
    SetBuiltinPicture(control("imgHujia"), BuiltinPictures::ArmorIcon());
}

void TForm1::setCaption(std::string_view name, const std::string& text) {
    ApplyCaption(control(name), text);
}

std::string TForm1::caption(std::string_view name) const {
    return CaptionOf(m_controls.get(name));
}

void TForm1::setHint(std::string_view name, const std::string& text) {
    control(name).hint = text;
}

void TForm1::setShowHint(std::string_view name, bool on) {
    control(name).showHint = on ? HintSwitch::On : HintSwitch::Off;
}

void TForm1::setFontColor(std::string_view name, Rgb color) {
    ApplyColor(control(name), color);
}

void TForm1::setVisible(std::string_view name, bool visible) {
    // Writes straight to the widget; this is how the form itself is hidden.
    control(name).widget->setVisible(visible);
}

void TForm1::setLines(std::string_view name, const std::vector<std::string>& lines) {
    ApplyLines(control(name), lines);
}

void TForm1::setPicture(std::string_view name, const std::string& filePath) {
    LoadPicture(control(name), filePath);
}

void TForm1::copyPicture(std::string_view from, std::string_view to) {
    CopyPicture(control(from), control(to));
}

void TForm1::setStatusText(int panel, const std::string& text) {
    static_cast<StatusPanels*>(control("StatusBar1").widget)->setPanelText(panel, ShownText(text));
}

std::string TForm1::statusText(int panel) const {
    return ToStd(static_cast<StatusPanels*>(m_controls.get("StatusBar1").widget)->panelText(panel));
}

// Runs the handler bound to Click through the registry, the same path a real click takes.
void TForm1::click(Control& target) {
    m_controls.invoke(target, ControlEvent::Click);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The main window: closing it ends the program, the skill list included.
    QWidget::closeEvent(event);
    // Ends the whole application, not just this window, so the skill-list window closes as well.
    QCoreApplication::quit();
}
