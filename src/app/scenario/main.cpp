// scenario-run FILE...: drives the window headless as a pupil would and
// checks what it shows; exits 0 only when every file passed.
#include "Headless.h"
#include "QtPlatform.h"
#include "Runner.h"

#include <QApplication>
#include <QStyleHints>
#include <cstdio>

int main(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    // Clicks in quick succession are separate clicks, never double clicks.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: scenario-run FILE...\n");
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
