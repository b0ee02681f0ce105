/*
 * Places the companion window and stores its frame in an INI file through QSettings, under one key
 * per screen in a group. place must run before remember: it records the screen key and the frame
 * it set in m_placed, and remember compares against that frame so that an unmoved window writes
 * nothing. The compact-layout flag is a single key shared by all screens.
 */
#include "ui/analysis/CompanionPlacer.h"

#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include "ui/analysis/CompanionPlacement.h"

namespace {

const char* const kStoreName = "analysis-window.ini";
const char* const kGroup = "placement";
const char* const kCompactKey = "layout/compact";

// Screens are told apart by name and size: a laptop's panel and the monitor
// beside it, or the same port at another resolution, each keep their own.
QString screenKey(const QScreen& screen) {
    const QSize size = screen.geometry().size();
    QString name = screen.name();
    name.replace('/', '_');  // a group separator in the settings file
    // A screen named "A" at 1920 by 1080 gives the key "A 1920x1080".
    return QStringLiteral("%1 %2x%3").arg(name).arg(size.width()).arg(size.height());
}

// The frame a window manager puts round a window, as the main window has it.
QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

}  // namespace

CompanionPlacer::CompanionPlacer(QString storePath, QSize preferred)
    : m_storePath(std::move(storePath)), m_preferred(preferred) {}

QString CompanionPlacer::DefaultStorePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(kStoreName);
}

void CompanionPlacer::place(QWidget& companion, QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    // Without a screen nothing is placed, and the screen key and m_placed keep any earlier values.
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = frameMargins(mainWindow);
    // The larger of the size hint and the set minimum, grown to frame size, because the placement
    // works on frames.
    const QSize minimum =
        companion.minimumSizeHint().expandedTo(companion.minimumSize()).grownBy(margins);
    m_screenKey = screenKey(*screen);

    QRect remembered;
    if (!m_storePath.isEmpty()) {
        const QSettings store(m_storePath, QSettings::IniFormat);
        // A missing entry reads as an invalid QRect, so the window falls back to opening beside
        // the main window.
        remembered = store.value(QString("%1/%2").arg(kGroup, m_screenKey)).toRect();
    }
    QRect frame;
    if (remembered.isValid()) {
        frame = KeepOnScreen(remembered, available, minimum);
    } else {
        const Placement placement = PlaceBeside(mainWindow.frameGeometry(), available,
                                                m_preferred.grownBy(margins), minimum);
        // The main window moves only when PlaceBeside changed its frame. QWidget::move takes the
        // frame's top-left corner.
        if (placement.mainFrame != mainWindow.frameGeometry())
            mainWindow.move(placement.mainFrame.topLeft());
        frame = placement.companion;
    }
    // Converts the frame back to client geometry, which is what setGeometry takes.
    companion.setGeometry(frame.marginsRemoved(margins));
    m_placed = frame;
}

void CompanionPlacer::remember(const QWidget& companion) {
    const QRect frame = companion.frameGeometry();
    // Writes nothing without a store, before any place call, without a screen key, or when the
    // frame is unchanged.
    if (m_storePath.isEmpty() || !m_placed || frame == *m_placed || m_screenKey.isEmpty()) return;
    QSettings store(m_storePath, QSettings::IniFormat);
    store.setValue(QString("%1/%2").arg(kGroup, m_screenKey), frame);
    // Updated so that a later hide with no movement writes nothing again.
    m_placed = frame;
}

bool CompanionPlacer::compactLayout() const {
    if (m_storePath.isEmpty()) return false;
    return QSettings(m_storePath, QSettings::IniFormat).value(kCompactKey, false).toBool();
}

void CompanionPlacer::rememberCompactLayout(bool compact) {
    // Only a changed value is written.
    if (m_storePath.isEmpty() || compact == compactLayout()) return;
    QSettings(m_storePath, QSettings::IniFormat).setValue(kCompactKey, compact);
}
