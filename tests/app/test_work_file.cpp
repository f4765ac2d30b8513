// The pupil's work saved and opened again: at every stage of every road the
// window opened from the file, in a fresh window, equals the one that saved
// it (compared here control by control, field by field and pixel by pixel,
// not through the file), saves the same bytes again, and goes on exactly as
// the saved one: one more measurement in both gives the same window.
#include "Form.h"
#include "WorkFile.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "figures/HandDrawn.h"
#include "output/Output.h"
#include "platform/AddedWindow.h"
#include "platform/work/WorkText.h"
#include "scenario/Runner.h"
#include "scenario/SameWork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a QString from a UTF-8 literal, which the commands and messages with non-ASCII text need.
QString u8(const char* s) { return QString::fromUtf8(s); }

// ---------------------------------------------------------------- comparing two windows

template <class T, int N>
void sameArray(const char* name, const Array1<T, N>& a, const Array1<T, N>& b, QStringList& out)
{
    // The elements lie one after another from index 0.
    if (std::memcmp(&a[0], &b[0], sizeof(T) * (std::size_t(N) + 1)) == 0)
        return;
    // When the block differs, only the first differing index is reported. Comparing bytes makes a
    // NaN equal to an identical NaN and tells -0.0 from 0.0.
    for (long long i = 0; i <= N; ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) {
            out << QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i);
            return;
        }
}

// Doubles are compared by their bytes, for the same reason as in sameArray. Every other type is
// compared with ==.
template <class T>
void sameScalar(const char* name, const T& a, const T& b, QStringList& out)
{
    if constexpr (std::is_same_v<T, double>) {
        if (std::memcmp(&a, &b, sizeof a) != 0)
            out << QLatin1String(name);
    } else if (!(a == b)) {
        out << QLatin1String(name);
    }
}

// Expands APPSTATE_FIELDS with one macro per field form, so every scalar and array field of
// AppState is compared under its own name.
QStringList stateDifferences(const AppState& a, const AppState& b)
{
    QStringList out;
#define SAME_SCALAR(type, n) sameScalar(#n, a.n, b.n, out);
#define SAME_ARRAY(type, n) sameArray(#n, a.n, b.n, out);
    APPSTATE_FIELDS(SAME_SCALAR, SAME_ARRAY)
#undef SAME_SCALAR
#undef SAME_ARRAY
    return out;
}

// Flattens what the comparison needs of a control into one '|'-joined string. Common properties
// come first, then content that depends on the kind. For a grid that is its size and current cell,
// each row's height followed by its cells, and then the column widths.
QString describe(const Control& c)
{
    QStringList parts{c.visible() ? u8("visible") : u8("hidden"), c.enabled() ? u8("enabled") : u8("disabled"),
                      QStringLiteral("%1 %2 %3 %4").arg(c.left()).arg(c.top()).arg(c.width()).arg(c.height()),
                      c.caption(), QString::number(c.color()), QString::number(c.fontColor()),
                      QString::number(c.tag()), c.font().toString()};
    switch (c.kind()) {
    case ControlKind::Edit:
    case ControlKind::LabeledEdit: parts << static_cast<const Edit&>(c).text(); break;
    case ControlKind::ComboBox: parts << static_cast<const ComboBox&>(c).text(); break;
    case ControlKind::Memo: parts << static_cast<const Memo&>(c).text(); break;
    case ControlKind::ListBox: {
        const auto& l = static_cast<const ListBox&>(c);
        parts << l.items() << QString::number(l.itemIndex());
        break;
    }
    case ControlKind::Shape: {
        const auto& s = static_cast<const Shape&>(c);
        parts << QString::number(int(s.shapeKind())) << QString::number(s.brushColor())
              << QString::number(s.penColor()) << QString::number(s.penVisible());
        break;
    }
    case ControlKind::Grid: {
        const auto& g = static_cast<const Grid&>(c);
        parts << QStringLiteral("%1x%2 at %3,%4").arg(g.colCount()).arg(g.rowCount()).arg(g.col()).arg(g.row());
        for (int row = 0; row < g.rowCount(); ++row) {
            parts << QString::number(g.rowHeight(row));
            for (int col = 0; col < g.colCount(); ++col)
                parts << g.cell(col, row);
        }
        for (int col = 0; col < g.colCount(); ++col)
            parts << QString::number(g.colWidth(col));
        break;
    }
    default: break;
    }
    return parts.join(QLatin1Char('|'));
}

// Walks only the controls of a. One that b lacks is reported with "none", while controls found
// only in b are not reported. Both descriptions are cut to 200 characters to keep messages
// readable.
QStringList controlDifferences(const ControlRegistry& a, const ControlRegistry& b)
{
    QStringList out;
    for (const Control* c : a.all()) {
        const Control* d = b.find(c->name());
        if (!d || describe(*c) != describe(*d))
            out << QStringLiteral("%1: %2 / %3").arg(c->name(), describe(*c).left(200), d ? describe(*d).left(200) : u8("none"));
    }
    return out;
}

// Everything of the two windows that the pupil sees or the next command
// uses, as a list of what differs.
QStringList windowDifferences(TForm1& a, TForm1& b)
{
    QStringList out = stateDifferences(a.s, b.s);
    out << controlDifferences(a.w.registry, b.w.registry);
    // What the screen shows of it follows from the drawing and the panels
    // above it (the controls, compared above).
    if (a.surface.display() != b.surface.display())
        out << u8("the drawing");
    if (a.w.Image6.image() != b.w.Image6.image())
        out << u8("the plane picture");
    // Pen, brush and pen position are compared because the next drawing commands start from them.
    const Canvas &ca = a.surface.canvas(), &cb = b.surface.canvas();
    if (ca.pen.color != cb.pen.color || ca.pen.width != cb.pen.width || ca.brush.color != cb.brush.color ||
        ca.penPos() != cb.penPos())
        out << u8("the pen or brush of the surface");
    if (a.Parser1.expression() != b.Parser1.expression() || a.Parser2.expression() != b.Parser2.expression())
        out << u8("the parsers' formulas");
    // Each of the five timers is compared only by whether it is enabled, looking up b's timer by
    // name.
    for (Timer* t : {&a.t.Timer1, &a.t.Timer2, &a.t.Timer3, &a.t.Timer4, &a.t.Timer5})
        if (t->enabled() != b.t.find(t->name())->enabled())
            out << t->name();
    for (MenuItem* m : a.m.all())
        if (m->enabled() != b.m.find(m->name())->enabled() || m->caption() != b.m.find(m->name())->caption())
            out << m->name();
    if (a.handDrawn->planePen() != b.handDrawn->planePen())
        out << u8("the pen of the drawing on the plane");
    if (!(a.accuracy->snapshot() == b.accuracy->snapshot()))
        out << u8("the exact area and the errors");
    if (!(a.convergence->pupil().measurements() == b.convergence->pupil().measurements()))
        out << u8("the pupil's measurements of the convergence chart");
    if (a.convergence->nextSeed() != b.convergence->nextSeed())
        out << u8("the seed of the next experiment");
    // The two added windows, one for the exact area and one for convergence, are compared side by
    // side.
    const std::pair<AddedWindow*, AddedWindow*> added[] = {{a.accuracy->window(), b.accuracy->window()},
                                                           {a.convergence->window(), b.convergence->window()}};
    for (const auto& [wa, wb] : added) {
        // `!wa != !wb` is true when exactly one of the windows exists. A mismatch skips the
        // control comparison for that pair.
        if (!wa != !wb || (wa && wa->isOpen() != wb->isOpen())) {
            out << u8("which added windows are open");
            continue;
        }
        if (wa)
            out << controlDifferences(wa->controls(), wb->controls());
    }
    return out;
}

// ---------------------------------------------------------------- the roads

const QStringList Start{u8("tick Timer1 3")};

// Builds the steps for one figure. They are: click its icon, type the size, click Label19, run
// Timer5 `slide` ticks and click Label51. Then the knob is pressed and released in place, and
// dragged 100 px right.
QStringList shape(const char* icon, const char* size, int slide)
{
    return {u8("click %1").arg(QLatin1String(icon)), u8("settext LabeledEdit1 \"%1\"").arg(QLatin1String(size)),
            u8("click Label19"), u8("tick Timer5 %1").arg(slide), u8("click Label51"),
            u8("press Image9 8 8"), u8("release Image9 8 8"), u8("press Image9 8 8"),
            u8("move Image9 100 8"), u8("release Image9 0 8")};
}
// Drags the knob 40 px left.
const QStringList KnobAgain{u8("press Image9 8 8"), u8("move Image9 -40 8"), u8("release Image9 0 8")};

const QStringList Curves{u8("click Label22"), u8("click Label7"), u8("settext Edit1 \"x*x\""),
                         u8("settext Edit2 \"2\""), u8("click Image26")};
const QStringList Limits{u8("click Label128"), u8("click Label100"), u8("click Label132"), u8("click Label100"),
                         u8("click Label132")};
const QStringList Fill{u8("click Label9")};
const QStringList MonteCarlo{u8("click Label45")};
const QStringList Sine{u8("click Label22"),         u8("click Label7"),          u8("settext Edit1 \"sin(x)\""),
                       u8("settext Edit2 \"0\""),   u8("settext Edit3 \"-4\""),  u8("settext Edit4 \"4\""),
                       u8("click Image26")};
const QStringList Sight{u8("press Shape1 1 1"), u8("move Shape1 50 1"), u8("release Shape1 1 1")};

// The pen is offered once a figure has been measured and another chosen.
QStringList drawn()
{
    // A square of size 1 is measured first, because the pen is offered only after a measurement.
    // The path on Image6 is 16 moves along row 260, x 210..270 in steps of 4, since (270 - 210) /
    // 4 + 1 = 16. Then 16 more moves rise diagonally from 210,260 to 270,200.
    QStringList l{u8("click Image10"), u8("settext LabeledEdit1 \"1\""), u8("click Label19"), u8("tick Timer5 15"),
                  u8("click Label51"), u8("click Image10"), u8("click Image16"), u8("press Image6 205 265")};
    for (int x = 210; x <= 270; x += 4)
        l << u8("move Image6 %1 260").arg(x);
    for (int i = 0; i <= 15; ++i)
        l << u8("move Image6 %1 %2").arg(210 + 4 * i).arg(260 - 4 * i);
    l << u8("release Image6 270 200");
    return l;
}

struct Case {
    const char* name;
    QStringList road;  // played in the window that saves
    QStringList next;  // played in both windows afterwards
};
// Lets gtest print a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The `mid` calls stop the square road partway. Counting Start as index 0, mid(0, 3) ends after
// the size is typed. mid(0, 4) ends after Label19, and one more line then runs 10 Timer5 ticks.
// mid(0, 6) ends after Label51.
std::vector<Case> cases()
{
    const QStringList square = Start + shape("Image10", "2", 30);
    const QStringList fill = Start + Curves + Limits + Fill;
    const QStringList all = fill + QStringList{u8("click Label28"), u8("click Label45"), u8("click Label18")};
    return {
        {"square drawn", square.mid(0, 3), {u8("click Label19"), u8("tick Timer5 30"), u8("click Label51")}},
        {"square base sliding", square.mid(0, 4) << u8("tick Timer5 10"), {u8("tick Timer5 20"), u8("click Label51")}},
        {"square counted", square.mid(0, 6), KnobAgain},
        {"square series", square, KnobAgain},
        {"rectangle series", Start + shape("Image11", "2,5", 27), KnobAgain},
        {"square in a circle series", Start + shape("Image18", "3", 43), KnobAgain},
        {"circle series", Start + shape("Image12", "1", 15), KnobAgain},
        {"ellipse series", Start + shape("Image13", "2", 15), KnobAgain},
        {"circle in a square series", Start + shape("Image17", "1", 15), KnobAgain},
        {"polygon series",
         Start + QStringList{u8("click Image14"), u8("settext LabeledEdit2 \"5\""), u8("settext LabeledEdit3 \"2\""),
                             u8("click Label51"), u8("press Image9 8 8"), u8("release Image9 8 8")},
         KnobAgain},
        {"curves typed", Start + Curves.mid(0, 4), {u8("click Image26")}},
        {"curves plotted", Start + Curves, Limits + Fill},
        // The plot refuses the formula; the parser keeps its text without a
        // program, and so does the window opened from the file.
        {"curves refused formula",
         Start + QStringList{u8("click Label22"), u8("click Label7"), u8("settext Edit1 \"cos(x)x\""),
                             u8("settext Edit2 \"0\""), u8("click Image26")},
         {u8("settext Edit1 \"cos(x)\""), u8("click Image26")}},
        {"curves sighted", Start + Sine + Sight, {u8("click Label132"), u8("click Label14")}},
        {"curves solved", Start + Sine + QStringList{u8("click Label14"), u8("click Label58")}, {u8("click Label14")}},
        {"curves filled", fill, MonteCarlo},
        {"curves point matrix", fill + QStringList{u8("click Label28")}, MonteCarlo},
        {"curves Monte Carlo", fill + MonteCarlo, MonteCarlo},
        {"curves three methods", all, {u8("click Label21"), u8("click Label45")}},
        {"curves mean", all + QStringList{u8("click Label21")}, MonteCarlo},
        {"curves with both windows",
         all + QStringList{u8("menu NExact"), u8("menu NConvergence"), u8("click ConvRun"), u8("close ExactForm")},
         {u8("click Label45"), u8("click ConvRun")}},
        {"hand-drawn", Start + drawn(), {u8("click Label51")}},
        {"hand-drawn counted", Start + drawn() + QStringList{u8("click Label51")},
         {u8("click Image16"), u8("press Image6 100 100"), u8("move Image6 140 100"), u8("move Image6 120 140"),
          u8("release Image6 120 140")}},
        {"picture series",
         Start + QStringList{u8("click Image20"), u8("click Label51"), u8("press Image9 8 8"), u8("release Image9 8 8")},
         KnobAgain},
        {"land plot series",
         Start + QStringList{u8("click Image24"), u8("click Label17"), u8("click Label32"), u8("press Image27 8 8"),
                             u8("release Image27 8 8"), u8("click Label32")},
         {u8("press Image27 8 8"), u8("move Image27 100 8"), u8("release Image27 0 8"), u8("click Label32")}},
    };
}

// Keeps going after a failing line and collects each failure prefixed by its line. The two windows
// can then be compared by their failure lists.
QStringList play(Runner& r, const QStringList& lines)
{
    QStringList failures;
    for (const QString& line : lines) {
        const QString failure = r.runLine(line);
        if (!failure.isEmpty())
            failures << line + u8(": ") + failure;
    }
    return failures;
}

class WorkRoundTrip : public ::testing::TestWithParam<Case> {};

// Joins a list into one std::string for gtest messages.
std::string text(const QStringList& l) { return l.join(QStringLiteral("; ")).toStdString(); }

// The saving window plays the road and writes its work. A fresh window loads those bytes. The two
// must then match in every compared part, and the loaded window must write the same bytes again.
// After the continuation runs in both, they must still match.
TEST_P(WorkRoundTrip, OpensAsSavedAndGoesOnTheSame)
{
    const Case& c = GetParam();
    Runner saved;
    saved.open();
    const QStringList road = play(saved, c.road);
    ASSERT_TRUE(road.isEmpty()) << c.name << ": " << text(road);
    const QByteArray file = saved.form().workFile->Write();
    // What the road said is read; from here both windows show the same.
    saved.platform().boxes.clear();

    Runner opened;
    opened.open();
    // Load takes the bytes directly, so no file on disk is involved.
    opened.form().workFile->Load(file);
    QStringList differences = windowDifferences(saved.form(), opened.form());
    EXPECT_TRUE(differences.isEmpty()) << c.name << ": " << text(differences);
    // Written again, the same bytes.
    const QByteArray again = opened.form().workFile->Write();
    EXPECT_TRUE(again == file) << c.name << ": " << workDifference(file, again).toStdString();
    // The work goes on the same in both.
    const QStringList failures = play(saved, c.next);
    // The continuation's failures must match too, not merely be empty.
    EXPECT_EQ(text(play(opened, c.next)), text(failures)) << c.name;
    differences = windowDifferences(saved.form(), opened.form());
    EXPECT_TRUE(differences.isEmpty()) << c.name << " after going on: " << text(differences);
    EXPECT_EQ(workDifference(saved.form().workFile->Write(), opened.form().workFile->Write()).toStdString(), "")
        << c.name;
    // The boxes either window showed, the same in both.
    QStringList boxesSaved, boxesOpened;
    for (const auto& b : saved.platform().boxes)
        boxesSaved << b.text;
    for (const auto& b : opened.platform().boxes)
        boxesOpened << b.text;
    EXPECT_EQ(text(boxesOpened), text(boxesSaved)) << c.name;
}

// gtest accepts only letters, digits and underscores in instance names. So every other character
// becomes '_', and "square in a circle series" becomes square_in_a_circle_series.
INSTANTIATE_TEST_SUITE_P(Roads, WorkRoundTrip, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

} // namespace
