// Start-up to the first frame, and the memory that takes, measured in a
// process of its own: either the program's own entry (as app/Project1.cpp,
// on a Data tree given by --app-dir) or, for comparison, a bare Qt window
// holding one label: "VEXLO" in Qt's default font (--bare), or the window
// title in the program's own Chinese face (--bare-cjk), which loads a CJK
// font as the program must. The process quits as soon as the main window has
// painted once and prints one JSON object:
//   {"mode":"program","first_frame_ms":41.2,"peak_rss_kb":61234}
// Time counts from the launch time the caller passes in the environment
// variable VEXLO_PROBE_LAUNCH_NS (CLOCK_REALTIME nanoseconds, taken just
// before the launch), else from the entry of main.
//   vexlo-startup-probe --bare | --bare-cjk
//   vexlo-startup-probe --app-dir DIR
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data/ProgramLocation.h"
#include "ui/platform/Fonts.h"
#include "ui/windows/ProgramEntry.h"
#include "ui/platform/QtPlatformService.h"

namespace {

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Quits the application once its watched window has painted.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::int64_t start) : m_start(start) {}
    double elapsedMs() const { return m_elapsedMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_elapsedMs < 0) {
            const bool handled = QObject::eventFilter(watched, event);
            // Measured once the event is back from the painter, so the frame's
            // own drawing counts.
            QTimer::singleShot(0, [this] {
                m_elapsedMs = static_cast<double>(NowNs() - m_start) / 1e6;
                QCoreApplication::quit();
            });
            return handled;
        }
        return false;
    }

private:
    std::int64_t m_start;
    double m_elapsedMs = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
    const std::int64_t entered = NowNs();
    const char* launched = std::getenv("VEXLO_PROBE_LAUNCH_NS");
    const std::int64_t start = launched ? std::strtoll(launched, nullptr, 10) : entered;

    bool bare = false;
    bool chinese = false;
    std::string appDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0)
            bare = true;
        else if (std::strcmp(argv[i], "--bare-cjk") == 0)
            bare = chinese = true;
        else if (std::strcmp(argv[i], "--app-dir") == 0 && i + 1 < argc)
            appDir = argv[++i];
    }
    if (!bare && appDir.empty()) {
        std::fputs("usage: vexlo-startup-probe --bare | --bare-cjk | --app-dir DIR\n", stderr);
        return 2;
    }

    QApplication application(argc, argv);
    FirstFrame frame(start);
    std::unique_ptr<QLabel> label;
    std::unique_ptr<Program> program;
    QtPlatformService platform;
    if (bare) {
        label = std::make_unique<QLabel>(chinese ? QString::fromUtf8("VEXLO模拟器 V1.2") : "VEXLO");
        if (chinese) label->setFont(MakeFont({.face = Face::MsSansSerif, .pixelSize = 12}));
        label->installEventFilter(&frame);
        label->show();
    } else {
        SetProgramFilePath(appDir + "/vexlo-sim");
        SetPlatform(&platform);
        program = StartProgram();
        program->form1->installEventFilter(&frame);
        program->form1->show();
    }
    QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("{\"mode\":\"%s\",\"first_frame_ms\":%.3f,\"peak_rss_kb\":%ld}\n",
                chinese ? "bare-cjk"
                : bare  ? "bare"
                        : "program",
                frame.elapsedMs(), usage.ru_maxrss);
    program.reset();
    SetPlatform(nullptr);
    return frame.elapsedMs() < 0 ? 1 : 0;
}
