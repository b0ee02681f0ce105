#pragma once

#include <QWidget>

#include "ui/platform/ControlRegistry.h"

// The skill-list window of hero 15 (Unit1 = main window, Unit2 = skill-list
// window): ten skill icons and a text box that shows the text of the icon
// clicked. Created hidden at start-up; closing it only hides it. Its layout
// is Unit2Layout.cpp, its click Unit2SkillText.cpp.
class TForm2 : public QWidget {
public:
    TForm2();
    ~TForm2() override;

    Control& control(std::string_view name) { return m_controls.get(name); }
    const ControlRegistry& controls() const { return m_controls; }
    ControlRegistry& controls() { return m_controls; }

    // The ten icons' click (body in Unit2SkillText.cpp).
    void Image2Click(QObject* sender);

private:
    ControlRegistry m_controls;
};

extern TForm2* Form2;
