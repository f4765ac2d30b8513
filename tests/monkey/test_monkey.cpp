// The random-use test's judgement of boxes (the window's own messages
// pass, anything else is a failure) and the makings of its roads.
#include "app/Form.h"
#include "app/Headless.h"
#include "app/QtPlatform.h"
#include "expr/Parser.h"
#include "monkey/Monkey.h"

#include <QApplication>
#include <QDir>
#include <QStyleHints>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(Monkey, BoxesThatAreTheWindowsMessages)
{
    const struct {
        bool error;
        const char* text;
        bool allowed;
    } cases[] = {
        {true, "'' is not a valid floating point value", true},
        {true, "'x^2+1' is not a valid floating point value", true},
        {true, "'a'b\r\b\t' is not a valid floating point value", true},
        {true, "'12,5' is not a valid integer value", true},
        {true, "Invalid floating point operation", true},
        {true, "Floating point division by zero", true},
        {true, "Floating point overflow", true},
        {true, "Division by zero", true},
        {true, "Expression has blanks", true},
        {true, "Missing brackets in expression", true},
        {true, "Expression contains too many nestings", true},
        {true, "Expression is too complex", true},
        {true, "Error parsing expression:\rX+", true},
        {true, "Error parsing expression:\rX+\r2", true},
        {true, "Error parsing expression:\r", true},
        {true, "Error parsing expression:\rSIN(X\r ", true},
        {true, "Error parsing expression:\r2X\u0444", true},
        {false, "Допущена ошибка ввода начального значения аргумента.", true},
        {false, "Допущена ошибка ввода конечного значения аргумента.", true},
        {false, "Допущена ошибка левого предела заливки.", true},
        {false, "Допущена ошибка ввода правого предела заливки.", true},
        // faults of the program, or texts in the wrong kind of box
        {true, "Range check error", false},
        {true, "Unknown error", false},
        {true, "TParser internal error", false},
        {true, "Error parsing expression:\rA\rB\rC", false},
        {true, "Error parsing expression:\rx+", false}, // the compiler holds it in upper case
        {true, "Error parsing expression:\rX+\rsin(X)", false},
        {false, "Error parsing expression:\rX+", false},
        {true, "Floating point underflow", false},
        {true, "EBadName", false},
        {true, "std::bad_alloc", false},
        {true, "'12' is not a valid floating point value\r", false},
        {true, "x is not a valid floating point value", false},
        {true, "Допущена ошибка левого предела заливки.", false},
        {false, "Invalid floating point operation", false},
        {false, "", false},
        {true, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWindowMessage(c.error, QString::fromUtf8(c.text)), c.allowed)
            << (c.error ? "error box " : "message box ") << c.text;
}

// The keys of the on-screen keyboards that type a text; "sin(" is one key.
TEST(Roads, TextsTypedOnTheOnScreenKeys)
{
    const struct {
        const char* text;
        QStringList keys;
    } cases[] = {
        {"x^2+1", {"Label115", "Label129", "Label100"}},
        {"sqrt(x)", {"Label121", "Label113", "Label104"}},
        {"2*cos(3*x)", {"Label102", "Label130", "Label116", "Label112", "Label130", "Label113", "Label104"}},
        {"-4,5", {"Label128", "Label111", "Label135", "Label123"}},
        {"1/x-Ln(x)", {"Label114", "Label128", "Label119", "Label113", "Label104"}},
        {"x^x", {"Label113", "Label110", "Label113"}},
        {"0.5*x", {"Label99", "LabelDot", "Label123", "Label130", "Label113"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto keys = RoadMaker::keysFor(QString::fromUtf8(c.text));
        ASSERT_TRUE(keys.has_value()) << c.text;
        EXPECT_EQ(*keys, c.keys) << c.text;
    }
    // no key for "e" or a blank
    for (const char* text : {"exp(x)", "x DIV 2"})
        EXPECT_FALSE(RoadMaker::keysFor(QString::fromUtf8(text)).has_value()) << text;
    // the keyboard filter of the first function's edit: every word of the
    // language, no blank
    EXPECT_TRUE(RoadMaker::typeableInFirstEdit(QStringLiteral("0.5*x+abs(x)-sin(x)/cos(x)")));
    EXPECT_TRUE(RoadMaker::typeableInFirstEdit(QStringLiteral("x^2")));
    EXPECT_TRUE(RoadMaker::typeableInFirstEdit(QStringLiteral("exp(x)+Ln(x)*tan(x)-sqrt(x)")));
    EXPECT_FALSE(RoadMaker::typeableInFirstEdit(QStringLiteral("x DIV 2")));
    EXPECT_FALSE(RoadMaker::typeableInFirstEdit(QStringLiteral("f(x)")));
}

// A road means to get far with its sensible formulas: each compiles and has
// a value everywhere on the screen, at every step the plot tabulates.
TEST(Roads, SensibleFormulasHoldOverTheWholeScreen)
{
    int typeable = 0;
    for (const QString& f : RoadMaker::sensibleFormulas()) {
        TParser p;
        ASSERT_NO_THROW(p.setExpression(f.toStdString())) << qPrintable(f);
        for (int k = -5000; k <= 5000; ++k) {
            p.assignVariable("x", k / 1000.0);
            double v = 0;
            ASSERT_NO_THROW(v = p.value()) << qPrintable(f) << " at " << k / 1000.0;
            ASSERT_TRUE(std::isfinite(v)) << qPrintable(f) << " at " << k / 1000.0;
        }
        typeable += RoadMaker::typeableInFirstEdit(f);
    }
    EXPECT_GE(typeable, 10);
    // and the awkward ones hold none of them
    for (const QString& f : RoadMaker::awkwardFormulas())
        EXPECT_FALSE(RoadMaker::sensibleFormulas().contains(f)) << qPrintable(f);
}

namespace {

// A run of the given lines only, no random action among them.
MonkeyResult runLines(const QStringList& lines, std::function<void(TForm1&)> prepare = nullptr)
{
    MonkeyOptions o;
    o.start = lines;
    o.actions = 0;
    for (const QString& l : lines)
        o.actions += !l.startsWith(QLatin1String("during "));
    o.nestChance = 0;
    o.roadChance = 0;
    o.scenarioPath = QDir::temp().filePath(QStringLiteral("monkey-judged-%1.scn").arg(QCoreApplication::applicationPid()));
    o.prepare = std::move(prepare);
    MonkeyResult r = Monkey(o).run();
    QFile::remove(o.scenarioPath);
    return r;
}

} // namespace

// A box is judged against the line, queued or not, whose handler raised it.
// The hidden check of a polygon (Label49) queued into a later action, on a
// square with no polygon outline to count, ends in its own 0/0 box, a box
// the window defines: the run passes. A click queued into that action whose
// handler raises a floating-point box no typed input can cause fails the
// run, charged to the click and not to the action.
TEST(Monkey, ABoxIsJudgedAgainstTheLineWhoseHandlerRaisedIt)
{
    const QStringList square = {"tick Timer1 3", "click Image10", "settext LabeledEdit1 \"1\"", "click Label19",
                                "tick Timer5 20", "click Label51"};
    int checks = 0, raised = 0;
    const MonkeyResult own = runLines(square + QStringList{"during \"try \\\"click Label49\\\"\"", "tick Timer1"},
                                      [&](TForm1& f) {
                                          auto check = std::move(f.w.Label49.onClick);
                                          f.w.Label49.onClick = [&, check] {
                                              ++checks;
                                              try {
                                                  check();
                                              } catch (...) {
                                                  ++raised; // its 0/0 box
                                                  throw;
                                              }
                                          };
                                      });
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(own.failure.isEmpty()) << own.failure.toStdString();
    EXPECT_EQ(own.actions, 7);

    const MonkeyResult foreign = runLines(square + QStringList{"during \"try \\\"click Image12\\\"\"", "tick Timer1"},
                                          [](TForm1& f) {
                                              f.w.Image12.onClick = [&f] {
                                                  f.s.BasePoints = 1;
                                                  throw std::runtime_error("Invalid floating point operation");
                                              };
                                          });
    EXPECT_EQ(foreign.failure.toStdString(),
              "click Image12 (queued into tick Timer1): error box \"Invalid floating point operation\" where no typed "
              "input can raise it");
}
