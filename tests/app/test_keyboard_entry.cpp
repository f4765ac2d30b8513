// Formulas typed whole on the computer's keyboard into the first and the
// second field, committed with Enter, the range typed on after them, then
// plotted: every character arrives, and the tabulated values are those of
// the formulas, worked out here with the standard library.
#include "Form.h"
#include "scenario/Runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct TypedPair {
    const char* f1;
    std::function<double(double)> g1;
    const char* f2;
    std::function<double(double)> g2;
};

void play(Runner& runner, const QString& line)
{
    const QString failure = runner.runLine(line);
    ASSERT_TRUE(failure.isEmpty()) << line.toStdString() << ": " << failure.toStdString();
}

// What a plotted value holds: the plot keeps values beyond ±4.9 at ±4.9.
double plotted(double v) { return std::clamp(v, -4.9, 4.9); }

} // namespace

TEST(KeyboardFormulas, ArriveWholeAndPlot)
{
    const double pi = std::acos(-1.0);
    const TypedPair table[] = {
        {"x^2+tan(x)", [](double x) { return x * x + std::tan(x); }, "sqrt(x+3)",
         [](double x) { return std::sqrt(x + 3); }},
        {"ln(x+3)", [](double x) { return std::log(x + 3); }, "exp(-x)", [](double x) { return std::exp(-x); }},
        {"0.5*x^3-1.5", [](double x) { return 0.5 * x * x * x - 1.5; }, "abs(x)/2.5",
         [](double x) { return std::fabs(x) / 2.5; }},
        {"Ln(x+2.5)*2", [](double x) { return std::log(x + 2.5) * 2; }, "max(x,0.5)",
         [](double x) { return std::max(x, 0.5); }},
        {"sinh(x)/cosh(x)", [](double x) { return std::tanh(x); }, "pi/4-arctan(x)",
         [pi](double x) { return pi / 4 - std::atan(x); }},
        {"SQRT(ABS(X))+COS(X)", [](double x) { return std::sqrt(std::fabs(x)) + std::cos(x); }, "min(x*x,1.75)",
         [](double x) { return std::min(x * x, 1.75); }},
    };
    for (const TypedPair& row : table) {
        SCOPED_TRACE(row.f1);
        Runner runner;
        runner.open();
        play(runner, QStringLiteral("tick Timer1 3"));
        play(runner, QStringLiteral("click Label22"));
        play(runner, QStringLiteral("type Edit1 \"%1\\r\"").arg(row.f1));
        // the second formula and the range typed on where the keyboard went
        play(runner, QStringLiteral("keys \"%1\\r\"").arg(row.f2));
        play(runner, QStringLiteral("keys \"-2\\r\""));
        play(runner, QStringLiteral("keys \"2\""));
        play(runner, QStringLiteral("click Image26"));
        play(runner, QStringLiteral("expect noboxes"));

        TForm1& f = runner.form();
        EXPECT_EQ(f.w.Edit1.text(), QString::fromUtf8(row.f1));
        EXPECT_EQ(f.w.Edit2.text(), QString::fromUtf8(row.f2));
        EXPECT_EQ(f.w.Edit3.text(), QStringLiteral("-2"));
        EXPECT_EQ(f.w.Edit4.text(), QStringLiteral("2"));
        ASSERT_GT(f.s.TabCount, 3500);
        // Point i holds the values at the argument read back into ArgsF1[i].
        for (int i : {1, 501, 1751, 2001, 2251, 3001, 3501}) {
            const double x = f.s.ArgsF1[i];
            EXPECT_NEAR(x, -2 + (i - 1) * 0.001, 1e-9);
            EXPECT_NEAR(f.s.ValuesF1[i], plotted(row.g1(x)), 1e-9) << "x = " << x;
            EXPECT_NEAR(f.s.ValuesF2[i], plotted(row.g2(x)), 1e-9) << "x = " << x;
        }
        runner.close();
    }
}

// Characters no formula holds stay out of the first field; every other
// character of the keyboard that a formula uses goes in, in either case.
TEST(KeyboardFormulas, FirstFieldFilter)
{
    Runner runner;
    runner.open();
    play(runner, QStringLiteral("tick Timer1 3"));
    play(runner, QStringLiteral("click Label22"));
    play(runner, QStringLiteral("type Edit1 \"abcdeghilmnopqrstvxyz ABCDEGHILMNOPQRSTVXYZ\""));
    EXPECT_EQ(runner.form().w.Edit1.text(), QStringLiteral("abcdeghilmnopqrstvxyzABCDEGHILMNOPQRSTVXYZ"));
    play(runner, QStringLiteral("settext Edit1 \"\""));
    play(runner, QStringLiteral("type Edit1 \"0123456789.,+-*/^()\""));
    EXPECT_EQ(runner.form().w.Edit1.text(), QStringLiteral("0123456789.,+-*/^()"));
    play(runner, QStringLiteral("settext Edit1 \"\""));
    play(runner, QStringLiteral("type Edit1 \"fjkuwFJKUW =!?;:'[]{}<>@#$%&_~жЖπ\""));
    EXPECT_EQ(runner.form().w.Edit1.text(), QString());
    runner.close();
}
