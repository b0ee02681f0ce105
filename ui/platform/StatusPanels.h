#pragma once

#include <QStringList>
#include <QWidget>

// A status bar of two sunken panels: the first has a fixed width, the
// second fills the rest.
class StatusPanels : public QWidget {
public:
    StatusPanels(QWidget* parent, int firstPanelWidth);
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const { return m_texts.value(panel); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_firstPanelWidth;
    QStringList m_texts{QString(), QString()};
};
