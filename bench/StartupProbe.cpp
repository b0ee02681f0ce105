// Start-up to the first frame, and the memory that takes, measured in a
// process of its own: either the program's own entry (as app/Project1.cpp:
// the two windows, the build shortcuts and the way to the analysis window,
// on a Data tree given by --app-dir) or, for comparison, a bare Qt window:
//   --bare    one label, "VEXLO" in Qt's default font;
//   --fonts   a window of the main window's size with a label of Chinese
//             text in each of its font settings, so that every face the
//             window names is loaded;
//   --anchor  the same window, after opening the database of the Data tree
//             given by --app-dir and reading both tables whole: the least
//             any program showing this window over this data must do.
// The process quits as soon as the window has painted once and prints one
// JSON object with the processor time it took, user and system, which a
// machine busy with other work disturbs less than the time on the clock:
//   {"mode":"program","first_frame_ms":41.2,"cpu_ms":38.5,"peak_rss_kb":61234}
// Time counts from the launch time the caller passes in the environment
// variable VEXLO_PROBE_LAUNCH_NS (CLOCK_REALTIME nanoseconds, taken just
// before the launch), else from the entry of main.
//   vexlo-startup-probe --bare | --fonts
//   vexlo-startup-probe [--anchor] --app-dir DIR
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/DataAccess.h"
#include "data/ProgramLocation.h"
#include "data/store/GameDatabase.h"
#include "ui/analysis/AnalysisCompanion.h"
#include "ui/builds/BuildTools.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/QtPlatformService.h"
#include "ui/windows/ProgramEntry.h"
#include "ui/windows/Unit1Layout.h"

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

enum class Mode { Bare, Fonts, Anchor, Program };

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Bare:
            return "bare";
        case Mode::Fonts:
            return "fonts";
        case Mode::Anchor:
            return "anchor";
        case Mode::Program:
            break;
    }
    return "program";
}

// The window's own font and every distinct one its controls name, read from
// the layout so that a new setting there is measured here too.
std::vector<FontSpec> Form1FontSettings() {
    std::vector<FontSpec> settings{Form1Look::kFont};
    for (const ControlSpec& row : Form1Layout()) {
        if (row.font.face != Face::Inherit &&
            std::find(settings.begin(), settings.end(), row.font) == settings.end())
            settings.push_back(row.font);
    }
    return settings;
}

// The size of the main window, whose backing store any program showing it
// must hold (1.7 MB).
std::unique_ptr<QWidget> FontsWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(Form1Look::kClientWidth, Form1Look::kClientHeight);
    auto* layout = new QVBoxLayout(window.get());
    for (const FontSpec& setting : Form1FontSettings()) {
        auto* label = new QLabel(QString::fromUtf8(Form1Look::kCaption), window.get());
        label->setFont(MakeFont(setting));
        layout->addWidget(label);
    }
    return window;
}

// Opening the database and reading both tables whole, as start-up does.
void ReadAllRows() {
    Connection connection{OpenGameDatabase};
    DataSet heroes(connection, "HeroData", "HeroSN");
    DataSet items(connection, "ItemData", "ItemSN");
    heroes.Open();
    items.Open();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::int64_t entered = NowNs();
    const char* launched = std::getenv("VEXLO_PROBE_LAUNCH_NS");
    const std::int64_t start = launched ? std::strtoll(launched, nullptr, 10) : entered;

    Mode mode = Mode::Program;
    std::string appDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0)
            mode = Mode::Bare;
        else if (std::strcmp(argv[i], "--fonts") == 0)
            mode = Mode::Fonts;
        else if (std::strcmp(argv[i], "--anchor") == 0)
            mode = Mode::Anchor;
        else if (std::strcmp(argv[i], "--app-dir") == 0 && i + 1 < argc)
            appDir = argv[++i];
    }
    const bool needsData = mode == Mode::Anchor || mode == Mode::Program;
    if (needsData && appDir.empty()) {
        std::fputs("usage: vexlo-startup-probe --bare | --fonts | [--anchor] --app-dir DIR\n",
                   stderr);
        return 2;
    }

    QApplication application(argc, argv);
    if (needsData) SetProgramFilePath(appDir + "/vexlo-sim");
    FirstFrame frame(start);
    std::unique_ptr<QWidget> bareWindow;
    std::unique_ptr<Program> program;
    std::unique_ptr<BuildTools> buildTools;
    std::unique_ptr<AnalysisCompanion> analysis;
    QtPlatformService platform;
    switch (mode) {
        case Mode::Bare:
            bareWindow = std::make_unique<QLabel>("VEXLO");
            break;
        case Mode::Anchor:
            ReadAllRows();
            [[fallthrough]];
        case Mode::Fonts:
            bareWindow = FontsWindow();
            break;
        case Mode::Program:
            SetPlatform(&platform);
            program = StartProgram();
            buildTools = std::make_unique<BuildTools>(*program->form1);
            analysis = std::make_unique<AnalysisCompanion>(*program->form1, QString());
            break;
    }
    QWidget* window = program ? program->form1.get() : bareWindow.get();
    window->installEventFilter(&frame);
    window->show();
    QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::printf("{\"mode\":\"%s\",\"first_frame_ms\":%.3f,\"cpu_ms\":%.3f,\"peak_rss_kb\":%ld}\n",
                ModeName(mode), frame.elapsedMs(), ms(usage.ru_utime) + ms(usage.ru_stime),
                usage.ru_maxrss);
    analysis.reset();
    buildTools.reset();
    program.reset();
    SetPlatform(nullptr);
    return frame.elapsedMs() < 0 ? 1 : 0;
}
