// scenario-run [--screen WxH] FILE...: drives the window headless as a pupil
// would and checks what it shows; exits 0 only when every file passed.
// --screen runs on an offscreen screen of that size (the window then moves
// and scales to fit, as on a small laptop screen).
#include "Headless.h"
#include "Runner.h"
#include "QtPlatform.h"

#include <QApplication>
#include <QStyleHints>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QSize screen(1600, 1000);
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--screen") == 0) {
        if (!parseScreenSize(QString::fromLocal8Bit(argv[2]), screen)) {
            std::fprintf(stderr, "scenario-run: bad screen size %s (write it as 1366x768)\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    prepareHeadless(screen);
    QApplication app(argc, argv);
    setupApplication(app);
    // Clicks in quick succession are separate clicks, never double clicks.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    QStringList files;
    for (int i = first; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: scenario-run [--screen WxH] FILE...\n");
        return 2;
    }
    int failed = 0;
    for (const QString& f : files) {
        Runner runner;
        if (!runner.runFile(f))
            ++failed;
    }
    if (failed)
        std::printf("%d of %d scenario files failed\n", failed, int(files.size()));
    return failed ? 1 : 0;
}
