// scenario-run [--screen WxH] [--check-layout] [--check-state] FILE...: drives the window
// headless as a pupil would and checks what it shows; exits 0 only when
// every file passed.
// --screen runs on an offscreen screen of that size (the window then moves
// and scales to fit, as on a small laptop screen). --check-layout checks
// after every line that every caption on screen shows whole and that the
// commands of the strip lie apart. --check-state checks after every line
// the state that must always hold (Invariants.h), as the random-use test
// does.
#include "app/Headless.h"
#include "Runner.h"
#include "app/QtPlatform.h"

#include <QApplication>
#include <QStyleHints>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QSize screen(1600, 1000);
    bool checkLayout = false, checkState = false;
    int first = 1;
    for (;;) {
        if (argc > first + 1 && std::strcmp(argv[first], "--screen") == 0) {
            if (!parseScreenSize(QString::fromLocal8Bit(argv[first + 1]), screen)) {
                std::fprintf(stderr, "scenario-run: bad screen size %s (write it as 1366x768)\n", argv[first + 1]);
                return 2;
            }
            first += 2;
        } else if (argc > first && std::strcmp(argv[first], "--check-layout") == 0) {
            checkLayout = true;
            first += 1;
        } else if (argc > first && std::strcmp(argv[first], "--check-state") == 0) {
            checkState = true;
            first += 1;
        } else {
            break;
        }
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
        std::fprintf(stderr, "usage: scenario-run [--screen WxH] [--check-layout] [--check-state] FILE...\n");
        return 2;
    }
    int failed = 0;
    for (const QString& f : files) {
        Runner runner;
        runner.setCheckLayout(checkLayout);
        runner.setCheckState(checkState);
        if (!runner.runFile(f))
            ++failed;
    }
    if (failed)
        std::printf("%d of %d scenario files failed\n", failed, int(files.size()));
    return failed ? 1 : 0;
}
