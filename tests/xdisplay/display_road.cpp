// display_road AREAMETER FOLDER: a short road of the real program, started
// from its own main on a real X display (run it through on-xvfb.sh, which
// gives it a display of its own), driven by synthesized X input (xdotool)
// and checked by what its window shows on that display.
//
// The road: the circle, its size 3 typed on the keyboard, the base slid away,
// the point matrix. The same road runs first on the offscreen platform in
// this process, where the readouts are checked against the counts worked out
// from the geometry of the two discs; then the real window must show, pixel
// for pixel, what the offscreen window shows in the rectangles of the
// figure, the base and the readouts.
//
// display_road --grab FILE: a picture of the whole X screen (a client of the
// display like any other; the road calls it).
#include "Form.h"
#include "Headless.h"
#include "QtPlatform.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

int fail(const QString& what)
{
    std::fprintf(stderr, "display_road: %s\n", qPrintable(what));
    return 1;
}

// The window's number text of 4 significant digits with 3 decimals and the
// decimal comma (a value below 10 000), worked out here on its own.
QString threeDecimals(double v)
{
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 3).ptr;
    double four = 0;
    std::from_chars(buffer, end, four);
    end = std::to_chars(buffer, buffer + sizeof buffer, four, std::chars_format::fixed, 3).ptr;
    return QString::fromLatin1(buffer, end - buffer).replace(u'.', u',');
}

// The grid points of the point matrix (spacing 7 pixels about the plane
// centre (914, 278), pixel (914 + 7i, 278 - 7r)) whose pixel centres lie in a
// disc of radius 150 pixels about (914, 278 + drop): the disc of the circle of
// size 3 (300 pixels across), the base the same disc slid `drop` pixels down.
// In doubled pixels: (14i + 1)^2 + (14r - 1 + 2 drop)^2 <= 300^2.
long discPoints(int drop)
{
    long n = 0;
    for (int i = -60; i <= 60; ++i)
        for (int r = -120; r <= 60; ++r) {
            const long dx = 14L * i + 1, dy = 14L * r - 1 + 2L * drop;
            if (dx * dx + dy * dy <= 300L * 300L)
                ++n;
        }
    return n;
}

// A part of the road: its lines of the scenario language, played on the
// offscreen window; on the real one each `click C` is a click of the X
// pointer at the centre of C (where C is just before that line) and each
// `type C "text"` the keys of the text; the other lines (timer ticks and
// checks) have no part there. Then the real window must show what the
// offscreen one shows in the rectangles of the compared controls.
struct Stage {
    QString name;
    QStringList lines;
    QStringList compared;
    QImage picture;                 // the offscreen window after the lines
    std::vector<QRect> rectangles;  // the compared controls' then
    // The X input: xdotool's arguments, with the points of the window as
    // offsets from its origin ("+X", "+Y") until it is found on the screen.
    std::vector<QStringList> xdotool;
};

// One X client command; its standard output.
std::optional<QString> run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                           int timeoutMs = 30000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "display_road: %s %s failed: %s\n", qPrintable(program), qPrintable(args.join(' ')),
                     p.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

int grab(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QImage screen = app.primaryScreen()->grabWindow(0).toImage();
    return !screen.isNull() && screen.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--grab")
        return grab(argc, argv);
    if (argc != 3 || qEnvironmentVariableIsEmpty("DISPLAY"))
        return fail("usage: on-xvfb.sh display_road AREAMETER FOLDER");
    const QString areameter = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(folder.path());

    // The real program and the X clients get the display's environment; this
    // process plays the road offscreen first.
    const QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);

    // What the readouts must say, from the geometry: the figure disc about
    // the plane centre, the base disc on its stop line 300 pixels lower, the
    // base area 3,1415 * 3^2 as the window takes pi.
    const long figurePoints = discPoints(0), basePoints = discPoints(300);
    const double baseArea = 3.1415 * 9;
    const double area = double(figurePoints) / double(basePoints) * baseArea;
    const QString areaCaption = QStringLiteral("Площадь фигуры - Круг - Sф=") + threeDecimals(area);
    const QString ratioCaption = QStringLiteral("Коэффициент    Nф / Nо = %1 / %2= %3")
                                     .arg(figurePoints)
                                     .arg(basePoints)
                                     .arg(threeDecimals(double(figurePoints) / double(basePoints)));
    std::printf("display_road: the geometry gives Nф = %ld, Nо = %ld: \"%s\"\n", figurePoints, basePoints,
                qPrintable(areaCaption));

    std::vector<Stage> stages(4);
    stages[0].name = QStringLiteral("the window opened");
    stages[0].lines = QStringList{"tick Timer1 3"};
    stages[0].compared = QStringList{"Image12", "Label25"};
    stages[1].name = QStringLiteral("the circle of size 3");
    stages[1].lines = QStringList{"click Image12", "click LabeledEdit1", "type LabeledEdit1 \"3\"",
                                  "expect text LabeledEdit1 \"03\"", "expect bounds Shape3 764 128 300 300"};
    stages[1].compared = QStringList{"Shape3", "Label19"};
    stages[2].name = QStringLiteral("the base slid away");
    stages[2].lines = QStringList{"click Label19", "tick Timer5 43", "expect bounds Shape5 764 428 300 300"};
    stages[2].compared = QStringList{"Shape3", "Shape5"};
    stages[3].name = QStringLiteral("the point matrix");
    stages[3].lines = QStringList{"click Label51",
                                  QStringLiteral("expect state FigurePoints %1").arg(figurePoints),
                                  QStringLiteral("expect state BasePoints %1").arg(basePoints),
                                  QStringLiteral("expect caption Label37 \"%1\"").arg(areaCaption),
                                  QStringLiteral("expect caption Label1 \"%1\"").arg(ratioCaption),
                                  "expect caption Label55 \"Площадь основы  Sо=28,270\"", "expect noboxes"};
    stages[3].compared = QStringList{"Label37", "Label1", "Label55", "Shape3", "Shape5"};

    Runner runner;
    runner.open();
    TForm1& form = runner.form();
    // Where a control is in the window (the part on the window).
    const QRect window(QPoint(0, 0), form.screenWindow().size());
    auto rectOf = [&](const QString& name) {
        Control* c = form.findControl(name);
        const QPoint at = c->isGraphic() ? form.client().mapTo(&form.screenWindow(), c->windowRect().topLeft())
                                         : c->widget()->mapTo(&form.screenWindow(), QPoint(0, 0));
        return QRect(at, c->windowRect().size()).intersected(window);
    };
    for (Stage& stage : stages) {
        for (const QString& line : stage.lines) {
            QString error;
            const QStringList words = splitLine(line, 0, error).value_or(ScriptLine{}).words;
            if (words.value(0) == QLatin1String("click")) {
                const QPoint at = rectOf(words.value(1)).center();
                stage.xdotool.push_back({"mousemove", "--sync", QStringLiteral("+X%1").arg(at.x()),
                                         QStringLiteral("+Y%1").arg(at.y()), "click", "1"});
            } else if (words.value(0) == QLatin1String("type")) {
                stage.xdotool.push_back({"type", "--delay", "100", words.value(2)});
            }
            if (const QString failure = runner.runLine(line); !failure.isEmpty())
                return fail(QStringLiteral("offscreen, %1: %2: %3").arg(stage.name, line, failure));
        }
        form.flushScreen(true);
        stage.picture = form.screenWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QString& name : stage.compared)
            stage.rectangles.push_back(rectOf(name));
    }

    // The real program, from its own main, on the X display.
    QProcess program;
    program.setProcessEnvironment(display);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(areameter, {});
    if (!program.waitForStarted())
        return fail(QStringLiteral("cannot start %1").arg(areameter));
    struct Stop {
        QProcess& p;
        ~Stop()
        {
            p.terminate();
            if (!p.waitForFinished(10000))
                p.kill();
            p.waitForFinished();
        }
    } stop{program};

    // Its window: the one of the display's size 1340 x 736 (menu and client).
    const auto found = run(QStringLiteral("xdotool"),
                           {"search", "--sync", "--onlyvisible", "--classname", "areameter"}, display, 60000);
    if (!found)
        return fail(QStringLiteral("the program's window never showed"));
    QPoint origin;
    bool placed = false;
    for (const QString& id : found->split('\n', Qt::SkipEmptyParts)) {
        const auto shell = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", id}, display);
        if (!shell)
            continue;
        QMap<QString, int> g;
        for (const QString& line : shell->split('\n', Qt::SkipEmptyParts))
            g[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        if (g["WIDTH"] == window.width() && g["HEIGHT"] == window.height()) {
            origin = QPoint(g["X"], g["Y"]);
            placed = true;
        }
    }
    if (!placed)
        return fail(QStringLiteral("no window of %1 x %2 among %3").arg(window.width()).arg(window.height()).arg(*found));
    std::printf("display_road: the window is at %d, %d\n", origin.x(), origin.y());

    // The real window shows what the offscreen one showed in each compared
    // rectangle, within a while (its timers run at their own pace).
    const QString shotPath = folder.filePath(QStringLiteral("screen.png"));
    auto showsAlike = [&](const Stage& stage) -> bool {
        QElapsedTimer clock;
        clock.start();
        QImage screen;
        for (;;) {
            if (run(QString::fromLocal8Bit(argv[0]), {"--grab", shotPath}, display))
                screen = QImage(shotPath).convertToFormat(QImage::Format_RGB32);
            bool alike = !screen.isNull();
            for (const QRect& r : stage.rectangles)
                alike = alike && screen.copy(r.translated(origin)) == stage.picture.copy(r);
            if (alike)
                return true;
            if (clock.elapsed() > 60000 || program.state() != QProcess::Running)
                break;
            QThread::msleep(250);
        }
        for (int i = 0; i < stage.compared.size(); ++i) {
            const QRect r = stage.rectangles[i];
            stage.picture.copy(r).save(folder.filePath(stage.compared[i] + QStringLiteral("-offscreen.png")));
            if (!screen.isNull())
                screen.copy(r.translated(origin)).save(folder.filePath(stage.compared[i] + QStringLiteral("-display.png")));
        }
        std::fprintf(stderr, "display_road: %s: the window on the display differs from the offscreen one in %s "
                             "(pictures of both in %s)\n",
                     qPrintable(stage.name), qPrintable(stage.compared.join(", ")), qPrintable(folder.path()));
        return false;
    };

    for (const Stage& stage : stages) {
        for (QStringList args : stage.xdotool) {
            for (QString& a : args)
                if (a.startsWith(QLatin1String("+X")))
                    a = QString::number(origin.x() + a.mid(2).toInt());
                else if (a.startsWith(QLatin1String("+Y")))
                    a = QString::number(origin.y() + a.mid(2).toInt());
            if (!run(QStringLiteral("xdotool"), args, display))
                return fail(QStringLiteral("%1: xdotool %2 failed").arg(stage.name, args.join(' ')));
        }
        if (!showsAlike(stage))
            return 1;
        std::printf("display_road: %s: shown alike\n", qPrintable(stage.name));
    }
    if (program.state() != QProcess::Running)
        return fail(QStringLiteral("the program ended on its own"));
    std::printf("display_road: the real window shows \"%s\"\n", qPrintable(areaCaption));
    return 0;
}
