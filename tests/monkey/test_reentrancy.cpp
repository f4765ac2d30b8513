// Clicks while a long command runs. Every long command of the window is
// run with a pupil's click queued for its first PumpEvents (the scenario
// language's `during`), and what the pair leaves is compared with a plain
// order of the same lines, which the window handles one after the other:
//
//  - a new figure (a function entry, a palette icon, the pen, the picture,
//    the land plot) replaces what the command works on: the command stops
//    at its next pump and the window is left as the click alone leaves it
//    after the setup, without a row, a count or a cell of the stopped one;
//  - a help page or a click on the comparison grid only reads: the command
//    goes on as if the click had come after it;
//  - the same command again: the second one measures, the first stops; the
//    window is left as one run of the command leaves it;
//  - a knob of the plane changes the spacing or the centre for the rows to
//    come, as the window allows (the passes read them per row): whatever
//    comes of that, the state stays whole.
//
// In every pair: no box other than those the plain order shows, and the
// state that must always hold (Invariants.h) holds after the pair. Every
// click reaches its command (the pair opens first what the click needs),
// but for the pairs the table of reaches marks unreachable, with the
// reason; those must find their click hidden or disabled.
#include "Form.h"
#include "Headless.h"
#include "QtPlatform.h"
#include "scenario/Invariants.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"

#include <QApplication>
#include <QStyleHints>
#include <gtest/gtest.h>
#include <vector>

namespace {

enum class Expect {
    Replaced, // as the setup and then the click alone
    Unchanged, // as the setup, the command, then the click
    Once,     // as the setup and one run of the command
    Whole,    // only what always holds
};

struct LongCommand {
    const char* name;
    std::vector<const char*> setup;
    const char* command;
    const char* knob; // the knob a pupil can reach while it runs (nullptr: none shown)
    bool random;      // draws from the generator, so a second run draws other points
    bool pumps;       // lets events through while it runs
};

// The region between y = x*x and y = 2, range -3 .. 3, fill limits -1 .. 1.
#define CURVES "tick Timer1 3", "click Label22", "click Label7", "settext Edit1 \"x*x\"", "settext Edit2 \"2\""
#define LIMITS "click Label128", "click Label100", "click Label132", "click Label100", "click Label132"
#define SQUARE "tick Timer1 3", "click Image10", "settext LabeledEdit1 \"1\"", "click Label19", "tick Timer5 20"
#define CIRCLE "tick Timer1 3", "click Image12", "settext LabeledEdit1 \"1\"", "click Label19", "tick Timer5 20"
#define TRIANGLE                                                                                                      \
    "press Image6 205 265", "move Image6 210 260", "move Image6 250 260", "move Image6 290 260",                     \
        "move Image6 250 220", "move Image6 212 258", "release Image6 210 260"

const std::vector<LongCommand>& longCommands()
{
    static const std::vector<LongCommand> table = {
        {"plot by the picture", {CURVES}, "click Image26", nullptr, false, true},
        {"plot by the menu",
         {CURVES, "settext Edit3 \"-3\"", "key Edit3 Enter", "settext Edit4 \"3\""},
         "menu N9",
         nullptr,
         false, true},
        {"solver by computation", {CURVES, "click Image26"}, "click Label14", nullptr, false, true},
        {"solver by the point matrix", {CURVES, "click Image26", "click Label14"}, "click Label58", nullptr, false, true},
        {"fill", {CURVES, "click Image26", LIMITS}, "click Label9", nullptr, true, true},
        {"point matrix of the curves", {CURVES, "click Image26", LIMITS, "click Label9"}, "click Label28", nullptr, true, true},
        {"Label51 of the curves",
         {"tick Timer1 3", "click Label22", "click Image11", "settext LabeledEdit1 \"1\"", "press Label7 48 0",
          "release Label7 48 0", "settext Edit1 \"1\"", "settext Edit2 \"2\"", "click Image26", "press Shape1 1 1",
          "move Shape1 185 1", "release Shape1 1 1", "click Label132", "press Shape1 1 1", "move Shape1 100 1",
          "release Shape1 1 1", "click Label132", "click Label9", "click Label19"},
         "click Label51",
         nullptr,
         true, true},
        {"Label51 of a square", {SQUARE}, "click Label51", nullptr, false, false},
        {"Label51 of a circle", {CIRCLE}, "click Label51", nullptr, false, false},
        {"Label51 of a rectangle",
         {"tick Timer1 3", "click Image11", "settext LabeledEdit1 \"2,5\"", "click Label19", "tick Timer5 27"},
         "click Label51", nullptr, false, false},
        {"Label51 of an ellipse",
         {"tick Timer1 3", "click Image13", "settext LabeledEdit1 \"2\"", "click Label19", "tick Timer5 15"},
         "click Label51", nullptr, false, false},
        {"Label51 of a circle in a square",
         {"tick Timer1 3", "click Image17", "settext LabeledEdit1 \"1\"", "click Label19", "tick Timer5 15"},
         "click Label51", nullptr, false, false},
        {"Label51 of a square in a circle",
         {"tick Timer1 3", "click Image18", "settext LabeledEdit1 \"3\"", "click Label19", "tick Timer5 43"},
         "click Label51", nullptr, false, false},
        {"Label51 of a polygon",
         {"tick Timer1 3", "click Image14", "settext LabeledEdit2 \"4\"", "settext LabeledEdit3 \"2\""},
         "click Label51", nullptr, false, false},
        {"Label51 of the picture", {"tick Timer1 3", "click Image10", "settext LabeledEdit1 \"6\"", "click Image20"},
         "click Label51", nullptr, false, false},
        {"Label51 of a drawn contour", {SQUARE, "click Label51", "click Image10", "click Image16", TRIANGLE},
         "click Label51", nullptr, false, false},
        {"knob of the point matrix", {SQUARE, "click Label51", "press Image9 8 8", "move Image9 60 8"},
         "release Image9 0 8", "press Image9 8 8", false, false},
        {"Monte Carlo", {CURVES, "click Image26", LIMITS, "click Label9", "click Label28"}, "click Label45", nullptr,
         true, true},
        {"knob of Monte Carlo",
         {CURVES, "click Image26", LIMITS, "click Label9", "click Label28", "click Label45"},
         "press Image19 8 8", "release Image19 30 8", true, true},
        {"segment walk", {CURVES, "click Image26", LIMITS, "click Label9", "click Label28"}, "click Label18", nullptr,
         true, true},
        {"knob of the segments",
         {CURVES, "click Image26", LIMITS, "click Label9", "click Label28", "click Label18"},
         "press Image8 8 8", "release Image8 30 8", true, true},
        {"chord cover", {CIRCLE, "click Label51"}, "click Label44", nullptr, false, true},
        {"chord cover's area", {CIRCLE, "click Label51", "click Label44"}, "click Label48", nullptr, false, false},
        {"hand-drawn trace", {SQUARE, "click Label51", "click Image10", "click Image16", "press Image6 205 265",
                              "move Image6 210 260", "move Image6 250 260", "move Image6 290 260",
                              "move Image6 250 220", "move Image6 212 258"},
         "release Image6 210 260", nullptr, false, false},
        {"land-plot base", {"tick Timer1 3", "click Image20", "click Image24"}, "click Label17", "press Image27 8 8",
         false, true},
        {"land-plot pass", {"tick Timer1 3", "click Image20", "click Image24", "click Label17"}, "click Label32",
         "press Image27 8 8", false, true},
    };
    return table;
}

struct Click {
    const char* name;
    const char* line; // nullptr: the long command's own line, or its knob
    Expect expect;
};

const std::vector<Click>& clicks()
{
    static const std::vector<Click> table = {
        {"a new function entry", "click Label22", Expect::Replaced},
        {"a palette icon", "click Image12", Expect::Replaced},
        {"the pen", "click Image16", Expect::Replaced},
        {"the picture", "click Image20", Expect::Replaced},
        {"the land plot", "click Image24", Expect::Replaced},
        {"a help page", "menu N5", Expect::Unchanged},
        {"a grid click", "cell StringGrid1 0 1", Expect::Unchanged},
        {"the same command again", nullptr, Expect::Once},
        {"a knob", nullptr, Expect::Whole},
    };
    return table;
}

// How a pair reaches its click. Some clicks need something open first (the
// comparison grid shows only once a method has measured, the pen only for
// the figures a pupil draws over): `first` plays it after the setup, before
// the command. Where no pupil can make the click while the command runs,
// `unreachable` says why, and the pair must find its click hidden or
// disabled. Any other pair whose click meets nothing fails.
struct Reach {
    const char* command; // the long command's name
    const char* click;   // the click's name
    std::vector<const char*> before; // played before the setup
    std::vector<const char*> first;  // played after the setup
    const char* unreachable = nullptr;
};

// A command that hides (or disables) its own control as it starts: nothing
// shows it again before the figure changes.
#define ITSELF "the command hides its own control as it starts, and nothing shows it again while the figure stays"
// The comparison grid's panel shows only for the figure between graphs
// (its methods and solvers show it).
#define NO_GRID "nothing shows the comparison grid's panel Panel9 for this figure"
#define NO_GRID_LAND "the land plot hides the comparison grid's panel Panel9: its lattice has no row there"
// The grid shows once a method has measured the filled figure; the fill
// and the methods take the plot and the solvers off the strip, and only a
// new function entry, which hides the grid, offers them again.
#define GRID_AFTER_FILL "the comparison grid shows only after the fill, which takes this command off the strip until a new entry hides the grid"
// The pen shows once a figure of the palette was measured; the figure
// between graphs and the land plot leave it where it was.
#define PEN "tick Timer1 3", "click Image10", "settext LabeledEdit1 \"1\"", "click Label19", "tick Timer5 20", "click Label51"
// A method of the filled figure that shows the comparison grid.
#define MEASURED "click Label28", "click Label45"

const std::vector<Reach>& reaches()
{
    static const std::vector<Reach> table = {
        // the same command again
        {"plot by the picture", "the same command again", {}, {}, ITSELF},
        {"plot by the menu", "the same command again", {}, {},
         "the command disables its menu item N9 until the end of the range is typed again"},
        {"Label51 of the curves", "the same command again", {}, {}, ITSELF},
        {"Label51 of a square", "the same command again", {}, {}, ITSELF},
        {"Label51 of a circle", "the same command again", {}, {}, ITSELF},
        {"Label51 of a rectangle", "the same command again", {}, {}, ITSELF},
        {"Label51 of an ellipse", "the same command again", {}, {}, ITSELF},
        {"Label51 of a circle in a square", "the same command again", {}, {}, ITSELF},
        {"Label51 of a square in a circle", "the same command again", {}, {}, ITSELF},
        {"Label51 of a polygon", "the same command again", {}, {}, ITSELF},
        {"Label51 of the picture", "the same command again", {}, {}, ITSELF},
        {"Label51 of a drawn contour", "the same command again", {}, {}, ITSELF},
        {"chord cover", "the same command again", {}, {}, ITSELF},
        {"chord cover's area", "the same command again", {}, {}, ITSELF},
        {"land-plot base", "the same command again", {}, {}, ITSELF},
        {"land-plot pass", "the same command again", {}, {}, ITSELF},
        // a grid click
        {"plot by the picture", "a grid click", {}, {}, GRID_AFTER_FILL},
        {"plot by the menu", "a grid click", {},
         {"click Image26", LIMITS, "click Label9", MEASURED, "settext Edit4 \"2,5\""}},
        {"solver by computation", "a grid click", {}, {}, GRID_AFTER_FILL},
        {"solver by the point matrix", "a grid click", {}, {}, GRID_AFTER_FILL},
        {"fill", "a grid click", {}, {"click Label9", MEASURED}},
        {"point matrix of the curves", "a grid click", {}, {MEASURED}},
        {"Label51 of the curves", "a grid click", {}, {"click Label45"}},
        {"Label51 of a square", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a circle", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a rectangle", "a grid click", {}, {}, NO_GRID},
        {"Label51 of an ellipse", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a circle in a square", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a square in a circle", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a polygon", "a grid click", {}, {}, NO_GRID},
        {"Label51 of the picture", "a grid click", {}, {}, NO_GRID},
        {"Label51 of a drawn contour", "a grid click", {}, {}, NO_GRID},
        {"knob of the point matrix", "a grid click", {}, {}, NO_GRID},
        {"chord cover", "a grid click", {}, {}, NO_GRID},
        {"hand-drawn trace", "a grid click", {}, {}, NO_GRID},
        {"land-plot base", "a grid click", {}, {}, NO_GRID_LAND},
        {"land-plot pass", "a grid click", {}, {}, NO_GRID_LAND},
        // the pen
        {"plot by the picture", "the pen", {PEN}, {}},
        {"plot by the menu", "the pen", {PEN}, {}},
        {"solver by computation", "the pen", {PEN}, {}},
        {"solver by the point matrix", "the pen", {PEN}, {}},
        {"fill", "the pen", {PEN}, {}},
        {"point matrix of the curves", "the pen", {PEN}, {}},
        {"Label51 of the curves", "the pen", {PEN}, {}},
        {"land-plot base", "the pen", {PEN}, {}},
        {"land-plot pass", "the pen", {PEN}, {}},
        // a knob
        {"land-plot base", "a knob", {}, {},
         "the knob shows once the base is laid, and the base command hides itself then; choosing the land plot "
         "again to lay a new base hides the knob's panel"},
    };
    return table;
}

const Reach* reachOf(const char* command, const char* click)
{
    for (const Reach& r : reaches())
        if (QByteArray(r.command) == command && QByteArray(r.click) == click)
            return &r;
    return nullptr;
}

// What a pair leaves, in the fields that show whether two figures were
// mixed: the figure, the series and its grid, the comparison, the counts.
struct Outcome {
    QStringList fields;
    QStringList boxes;
    QStringList faults;
    QStringList failures;
    bool ranInPump = false; // the queued click ran inside a pump of the command
};

QString gridText(const Grid& g)
{
    QStringList rows;
    if (!g.showing())
        return QStringLiteral("(hidden)");
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.colCount(); ++c)
            cells << g.cell(c, r);
        rows << cells.join('|');
    }
    return rows.join(QStringLiteral(" / "));
}

// countsOnly: the counts of a random sample differ from run to run of a
// command; noSettings: what a new figure must leave, all but the spacing
// (the stopped command's own setting, which shows nowhere): the figure, the
// counts, the series and the comparison.
Outcome runLines(const std::vector<QString>& lines, bool countsOnly, bool noSettings = false)
{
    Runner runner;
    runner.open();
    Outcome out;
    int number = 0;
    for (const QString& line : lines) {
        ++number;
        const QString failure = runner.runLine(line, number);
        if (!failure.isEmpty())
            out.failures << QStringLiteral("%1: %2: %3").arg(number).arg(line, failure);
        for (const auto& f : runner.takeDuringFailures())
            out.failures << QStringLiteral("%1: %2").arg(f.number).arg(f.text);
        for (const QString& fault : stateFaults(runner.form()))
            out.faults << QStringLiteral("after %1: %2").arg(line, fault);
    }
    const AppState& s = runner.form().s;
    out.fields << QStringLiteral("FigureName %1").arg(s.FigureName);
    out.fields << QStringLiteral("MeasureCount %1").arg(s.MeasureCount)
               << QStringLiteral("ResultRows %1").arg(s.ResultRows)
               << QStringLiteral("MethodsDone %1 (%2 %3 %4)")
                      .arg(s.MethodsDone)
                      .arg(s.MatrixDone)
                      .arg(s.MonteCarloDone)
                      .arg(s.SegmentsDone)
               << QStringLiteral("RootCount %1").arg(s.RootCount);
    if (!noSettings)
        out.fields << QStringLiteral("PointStep %1").arg(s.PointStep);
    if (!countsOnly)
        out.fields << QStringLiteral("points %1 / %2").arg(s.FigurePoints).arg(s.BasePoints);
    if (!countsOnly)
        out.fields << QStringLiteral("Sg %1").arg(gridText(runner.form().w.Sg))
                   << QStringLiteral("StringGrid1 %1").arg(gridText(runner.form().w.StringGrid1));
    out.ranInPump = runner.ranInPump() > 0;
    for (const auto& box : runner.platform().boxes)
        out.boxes << QStringLiteral("%1 %2").arg(box.error ? "error" : "message", quoteText(box.text));
    runner.close();
    return out;
}

std::vector<QString> lines(std::initializer_list<std::vector<const char*>> parts)
{
    std::vector<QString> out;
    for (const auto& part : parts)
        for (const char* l : part)
            out.push_back(QString::fromUtf8(l));
    return out;
}

class Reentrancy : public ::testing::TestWithParam<int> {};

TEST_P(Reentrancy, ClicksDuringTheCommandLeaveTheWindowSound)
{
    const LongCommand& cmd = longCommands()[std::size_t(GetParam())];
    const Outcome plain = runLines(lines({cmd.setup, {cmd.command}}), false);
    ASSERT_TRUE(plain.failures.isEmpty()) << cmd.name << ": the setup fails: " << plain.failures.join('\n').toStdString();
    ASSERT_TRUE(plain.faults.isEmpty()) << cmd.name << ": " << plain.faults.join('\n').toStdString();

    for (const Click& click : clicks()) {
        const char* nested = click.line;
        if (!nested)
            nested = click.expect == Expect::Once ? cmd.command : cmd.knob;
        if (!nested)
            continue; // no knob shows while this command runs
        // A knob's press cannot come again while the button is down.
        if (click.expect == Expect::Once && QByteArray(cmd.command).startsWith("press "))
            continue;
        Expect expect = click.expect;
        SCOPED_TRACE(std::string(cmd.name) + ", " + click.name + ": " + nested);
        const Reach* reach = reachOf(cmd.name, click.name);
        std::vector<const char*> setup = cmd.setup;
        if (reach) {
            setup.insert(setup.begin(), reach->before.begin(), reach->before.end());
            setup.insert(setup.end(), reach->first.begin(), reach->first.end());
        }
        const QString during = QStringLiteral("during ") + quoteText(QString::fromUtf8(nested));
        Outcome pair = runLines(lines({setup, {during.toUtf8().constData(), cmd.command}}), false);

        // A click on what is not shown at that moment is no click a pupil
        // can make: only a pair the table says so of may meet nothing.
        const bool metNothing = pair.failures.size() == 1 && (pair.failures[0].endsWith(QStringLiteral(" is hidden")) ||
                                                              pair.failures[0].endsWith(QStringLiteral(" is disabled")));
        if (reach && reach->unreachable) {
            EXPECT_TRUE(metNothing) << "marked unreachable (" << reach->unreachable
                                    << "), but the click reached the window: " << pair.failures.join('\n').toStdString();
            continue;
        }
        EXPECT_FALSE(metNothing) << "the click cannot reach its command: " << pair.failures.join('\n').toStdString()
                                 << "\n(open what it needs first, or mark the pair unreachable with the reason)";
        if (metNothing)
            continue;
        EXPECT_TRUE(pair.failures.isEmpty()) << pair.failures.join('\n').toStdString();
        EXPECT_TRUE(pair.faults.isEmpty()) << pair.faults.join('\n').toStdString();

        // A command that lets no events through takes the click after it.
        EXPECT_EQ(pair.ranInPump, cmd.pumps);
        if (!pair.ranInPump)
            expect = Expect::Unchanged;

        Outcome reference;
        switch (expect) {
        case Expect::Replaced:
            reference = runLines(lines({setup, {nested}}), false, true);
            // The click alone must reach the window too, or there is nothing to compare.
            EXPECT_TRUE(reference.failures.isEmpty()) << "the click alone: " << reference.failures.join('\n').toStdString();
            break;
        case Expect::Unchanged:
            reference = runLines(lines({setup, {cmd.command, nested}}), false);
            break;
        case Expect::Once: reference = runLines(lines({setup, {cmd.command}}), cmd.random); break;
        case Expect::Whole: {
            // The boxes a pupil can meet are those of either order.
            const Outcome before = runLines(lines({setup, {nested, cmd.command}}), false);
            const Outcome after = runLines(lines({setup, {cmd.command, nested}}), false);
            for (const QString& box : pair.boxes)
                EXPECT_TRUE(before.boxes.contains(box) || after.boxes.contains(box)) << "a box of neither order: "
                                                                                     << box.toStdString();
            continue;
        }
        }
        EXPECT_TRUE(pair.boxes == reference.boxes) << "boxes of the pair:\n  " << pair.boxes.join("\n  ").toStdString()
                                                   << "\nexpected:\n  " << reference.boxes.join("\n  ").toStdString();
        // Each field of the reference against the pair's field of that name.
        for (const QString& want : reference.fields) {
            const QString name = want.section(' ', 0, 0);
            QString got;
            for (const QString& field : pair.fields)
                if (field.section(' ', 0, 0) == name)
                    got = field;
            EXPECT_TRUE(got == want) << "the pair left   " << got.toStdString() << "\nexpected        "
                                     << want.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LongCommands, Reentrancy, ::testing::Range(0, int(longCommands().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = longCommands()[std::size_t(info.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// A queued line that fails is told on its own `during` line, not on the
// line it ran in; checks and queues are no clicks; `try` lets a click meet
// nothing when its control has gone, and fails on anything else.
TEST(During, FailuresAreToldOnTheirOwnLine)
{
    Runner runner;
    runner.open();
    EXPECT_EQ(runner.runLine(QStringLiteral("during \"click NoSuchControl\""), 3), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("during \"try \\\"click Label51\\\"\""), 4), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("during \"try \\\"click Nothing\\\"\""), 5), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("tick Timer1"), 6), QString());
    const auto failures = runner.takeDuringFailures();
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].number, 3);
    EXPECT_EQ(failures[0].text, QStringLiteral("no control NoSuchControl"));
    EXPECT_EQ(failures[1].number, 5);
    EXPECT_EQ(failures[1].text, QStringLiteral("no control Nothing"));
    // the tick lets nothing through: all three ran after it
    EXPECT_EQ(runner.ranInPump(), 0);
    EXPECT_EQ(runner.ranAfter(), 3);
    for (const char* refused : {"during \"expect noboxes\"", "during \"during \\\"tick Timer1\\\"\"", "during tick"})
        EXPECT_FALSE(runner.runLine(QString::fromUtf8(refused), 7).isEmpty()) << refused;
    runner.close();
}

} // namespace
