#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

// Opens a companion window where the user last left it on this screen, or
// else beside the main window (CompanionPlacement.h), and remembers where
// the user leaves it, and whether in the compact layout. Only what the user
// chose is written: a window left where and as it was put writes nothing.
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

    // The compact layout as the user last left it, on any screen: a choice
    // for a small screen that a player makes once. False without a store.
    bool compactLayout() const;
    // When the window is hidden, with its layout then.
    void rememberCompactLayout(bool compact);

    // The settings file below the user's configuration folder.
    static QString DefaultStorePath();

private:
    QString m_storePath;
    QSize m_preferred;
    std::optional<QRect> m_placed;  // the frame it was given, until the user moves it
    QString m_screenKey;            // the screen it was placed on
};
