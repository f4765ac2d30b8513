// monkey [--seed N] [--actions N] [--out FILE] [--hang SECONDS] [--slow SECONDS] [--keep] [--stats]
//        [--roads CHANCE] [--check-layout] [--nest CHANCE] [--deep-roads] [--inject box|line|hang@N] [--real-loop]
//        [--start FILE]
// The random-use test of the whole window (see Monkey.h). Prints one line
// with the count of actions and the rate; exits 0 when the run passed, 1 on
// a failure (the scenario file then holds the actions up to it), 3 when a
// handler hung. Without --keep the file is removed after a run that passed.
// --stats then prints how often each handler ran and how the roads went
// (see MonkeyResult::stats); --roads sets the chance that a road begins
// after a random action (0: random actions only); --check-layout fails the
// run when a caption on screen is cut or commands of the strip overlap
// (replay with scenario-run --check-layout). --nest sets the chance that an
// action is queued into the pumps of the next one (0: none); --deep-roads
// fails a run in which a kind of road never reached its last step;
// --real-loop lets Qt's event loop deliver the actions, posted to the
// application (see MonkeyOptions::realLoop); --inject makes the run meet a foreign error box, a line the runner
// rejects, or a hanging handler at action N (the tests of the judgement);
// --start plays the actions of a scenario file first (its `during` lines
// queued as they are), each judged as a random action is.
#include "app/Headless.h"
#include "Monkey.h"
#include "app/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStyleHints>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    MonkeyOptions options;
    bool keep = false, stats = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seed") && more)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--actions") && more)
            options.actions = std::strtol(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--out") && more)
            options.scenarioPath = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--hang") && more)
            options.hangSeconds = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--slow") && more)
            options.slowSeconds = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--roads") && more)
            options.roadChance = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--keep"))
            keep = true;
        else if (!std::strcmp(argv[i], "--stats"))
            stats = true;
        else if (!std::strcmp(argv[i], "--check-layout"))
            options.checkLayout = true;
        else if (!std::strcmp(argv[i], "--nest") && more)
            options.nestChance = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--real-loop"))
            options.realLoop = true;
        else if (!std::strcmp(argv[i], "--start") && more) {
            // the actions of a scenario file played first (comments and
            // checks left out), then the random ones
            QFile in(QString::fromLocal8Bit(argv[++i]));
            if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
                std::fprintf(stderr, "monkey: cannot read %s\n", argv[i]);
                return 2;
            }
            for (const QString& l : QString::fromUtf8(in.readAll()).split(u'\n')) {
                const QString t = l.trimmed();
                if (!t.isEmpty() && !t.startsWith(u'#') && !t.startsWith(QLatin1String("expect ")))
                    options.start << t;
            }
        }
        else if (!std::strcmp(argv[i], "--deep-roads"))
            options.requireDeepRoads = true;
        else if (!std::strcmp(argv[i], "--inject") && more) {
            const QString fault = QString::fromLocal8Bit(argv[++i]);
            const QString kind = fault.section('@', 0, 0);
            options.injectAt = fault.section('@', 1).toLong();
            options.inject = kind == QLatin1String("box")    ? MonkeyOptions::Fault::ForeignBox
                             : kind == QLatin1String("line") ? MonkeyOptions::Fault::RejectedLine
                             : kind == QLatin1String("hang") ? MonkeyOptions::Fault::Hang
                                                             : MonkeyOptions::Fault::None;
            if (options.inject == MonkeyOptions::Fault::None || options.injectAt <= 0) {
                std::fprintf(stderr, "monkey: --inject box|line|hang@N\n");
                return 2;
            }
        }
        else {
            std::fprintf(stderr, "usage: monkey [--seed N] [--actions N] [--out FILE] [--hang SECONDS] [--slow SECONDS] [--keep] "
                                 "[--stats] [--roads CHANCE] [--check-layout] [--nest CHANCE] [--deep-roads] "
                                 "[--inject box|line|hang@N] [--real-loop] [--start FILE]\n");
            return 2;
        }
    }
    if (options.scenarioPath.isEmpty())
        options.scenarioPath = QStringLiteral("monkey-seed-%1.scn").arg(options.seed);
    options.workFolder = QFileInfo(options.scenarioPath).absolutePath();

    // The offscreen platform says at every popup that it cannot grab the
    // keyboard; thousands of actions need no such line.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtWarningMsg && msg.startsWith(QLatin1String("This plugin does not support")))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(msg));
        if (type == QtFatalMsg)
            std::abort();
    });
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    // Clicks in quick succession are separate clicks, never double clicks.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);

    QElapsedTimer clock;
    clock.start();
    const MonkeyResult result = Monkey(options).run();
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("monkey: seed %llu: %ld actions in %.1f s (%.0f actions/s), %d failure%s\n",
                (unsigned long long)options.seed, result.actions, seconds, seconds > 0 ? result.actions / seconds : 0.0,
                result.failure.isEmpty() ? 0 : 1, result.failure.isEmpty() ? "s" : "");
    if (stats) {
        std::printf("monkey: seed %llu: %ld of the actions were steps of roads, %ld were queued into the pumps of the next\n",
                    (unsigned long long)options.seed, result.roadActions, result.nestedActions);
        std::printf("monkey: seed %llu: the work saved and opened again %ld times\n", (unsigned long long)options.seed,
                    result.workRoundTrips);
        for (const QString& line : result.stats)
            std::printf("monkey: %s\n", qPrintable(line));
    }
    std::fflush(stdout);
    if (!result.failure.isEmpty()) {
        std::printf("monkey: seed %llu: failure after %ld actions: %s\nmonkey: the actions are in %s\n",
                    (unsigned long long)options.seed, result.actions, qPrintable(result.failure),
                    qPrintable(options.scenarioPath));
        return 1;
    }
    if (!keep) {
        QFile::remove(options.scenarioPath);
        QFile::remove(QDir(options.workFolder).filePath(QStringLiteral("monkey-work-%1.ploshad").arg(options.seed)));
    }
    return 0;
}
