#pragma once

// The main window (Unit1 = main window, Unit2 = skill-list window). A short
// tour:
//  - Unit1Layout.cpp: every control as one row of a table (place, texts,
//    font, tag, tooltip switch); ControlFactory builds them in stacking order.
//  - Unit1.cpp: construction, the event bindings and the control surface the
//    model writes through.
//  - Unit1Startup.cpp: FormCreate, the creation event.
//  - One file per group of handlers: Unit1Taverns.cpp (taverns, portraits),
//    Unit1Shops.cpp (shops, buying, selling), Unit1Extras.cpp (level and
//    extra-bonus inputs), Unit1SessionView.cpp (a change the session made
//    at once: a pasted code, a loaded build, an undo), Unit1Export.cpp (saving the hero's information),
//    Unit1Links.cpp (skill list and link labels), Unit1FirstSelection.cpp.
// Handlers receive the control that raised the event as sender and tell
// group members apart by TagOf(sender). A handler sends its change to the
// window's session (model/session/ShownSession.h), which writes the globals
// the drawing reads, then draws. Companion windows do not reach in here:
// they subscribe to the model's build changes (model/BuildChanges.h).

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "data/store/IniFile.h"
#include "model/CommonSub.h"
#include "model/session/Session.h"
#include "ui/platform/ControlRegistry.h"
#include "ui/platform/ControlSurface.h"
#include "ui/platform/ControlTable.h"

class TForm1 : public QWidget, public ControlSurface {
public:
    // Builds the controls, makes itself the model's main window and runs
    // FormCreate; a failure escaping FormCreate goes to the standard error
    // report and ends FormCreate there.
    TForm1();
    ~TForm1() override;

    // ControlSurface
    void setCaption(std::string_view control, const std::string& text) override;
    std::string caption(std::string_view control) const override;
    void setHint(std::string_view control, const std::string& text) override;
    void setShowHint(std::string_view control, bool on) override;
    void setFontColor(std::string_view control, Rgb color) override;
    void setVisible(std::string_view control, bool visible) override;
    void setLines(std::string_view control, const std::vector<std::string>& lines) override;
    using QWidget::setVisible;

    // For the handlers.
    Control& control(std::string_view name) { return m_controls.get(name); }
    const ControlRegistry& controls() const { return m_controls; }
    ControlRegistry& controls() { return m_controls; }
    // Loads a picture file into a picture control; throws DataError naming
    // the file when it is missing or cannot be decoded.
    void setPicture(std::string_view control, const std::string& filePath);
    void copyPicture(std::string_view from, std::string_view to);
    void setStatusText(int panel, const std::string& text);
    std::string statusText(int panel) const;
    // A simulated click: the bound handler runs with the control as sender
    // and its failures reach the caller.
    void click(Control& control);

    // Events (bodies in the files named in the tour above).
    void FormCreate(QObject* sender);
    void bbtnPubXClick(QObject* sender);
    void imgHeroFaceXClick(QObject* sender);
    void bbtnHeroLvlClick(QObject* sender);
    void bbtnShopXClick(QObject* sender);
    void imgItemFaceXClick(QObject* sender);
    void imgItemXClick(QObject* sender);
    void editExtraChange(QObject* sender);
    void editExtraClick(QObject* sender);
    void bbtnSaveClick(QObject* sender);
    void bbtnInvokeClick(QObject* sender);
    void labelMeClick(QObject* sender);
    void labelMeMouseMove(QObject* sender);
    void labelMeMouseLeave(QObject* sender);
    void Label2Click(QObject* sender);
    void Label2MouseMove(QObject* sender);
    void Label2MouseLeave(QObject* sender);

    // Block C of FormCreate: a random tavern, portrait and shop, with its
    // own failure handling.
    void RandomFirstSelection();

    // What the handlers draw after their session command: a tavern's
    // portraits, the session's hero, a shop's goods.
    void showTavern(int tavern);
    void showHero();
    void showShop(int shop);
    // Draws a change the session made at once (a build applied, a snapshot
    // restored), given the session as it was before, exactly as a player's
    // clicks making the same change would have left the window, hidden
    // pictures included; the extra-bonus inputs show the texts given.
    void showSessionChange(const Session::Snapshot& before,
                           const std::array<std::string, 6>& extraTexts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bindHandlers();
    void setBuiltinPictures();
    void fillControlTables();
    void applyConfig();
    void loadFixedPictures();
    // The item of a shop's face bought into slot 0 … 5.
    void showBought(std::size_t slot, const std::string& face);

    ControlRegistry m_controls;
};

extern TForm1* Form1;

// The control tables, filled at the start of FormCreate.
extern ControlTable<12> HeroFaces;
extern ControlTable<9> Pubs;
extern ControlTable<12> ItemFaces;
extern ControlTable<6> ItemSlots;
extern ControlTable<11> Shops;  // bbtnShop12 is not in the table

// The extra-bonus inputs in tag order 1 … 6.
inline constexpr const char* kExtraInputs[] = {"editExtraStre", "editExtraAgil", "editExtraInte",
                                               "editExtraArmr", "editExtraAtak", "editExtraAtakB"};

// The reader of Data/Config.ini, made at start-up, kept to the end.
extern std::unique_ptr<IniFile> ConfigIni;
