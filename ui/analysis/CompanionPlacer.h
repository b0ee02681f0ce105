#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

// Opens a companion window where the user last left it on this screen, or
// else beside the main window (CompanionPlacement.h), and remembers where
// the user leaves it. Only a place the user chose is written: a window left
// where it was put writes nothing.
class CompanionPlacer {
public:
    // storePath: the settings file of the places, one per screen; empty: a
    // window always opens beside the main window and nothing is written
    // (a headless run, whose results must not hang on an earlier one's).
    CompanionPlacer(QString storePath, QSize preferred);

    // Before the window is shown. May move the main window to make room.
    void place(QWidget& companion, QWidget& mainWindow);
    // When the window is hidden.
    void remember(const QWidget& companion);

    // The settings file below the user's configuration folder.
    static QString DefaultStorePath();

private:
    QString m_storePath;
    QSize m_preferred;
    std::optional<QRect> m_placed;  // the frame it was given, until the user moves it
    QString m_screenKey;            // the screen it was placed on
};
