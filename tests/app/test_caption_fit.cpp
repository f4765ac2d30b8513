// Captions shown whole and the strip's commands apart: the check itself on
// captions made to be cut, every caption of the design in its own control,
// and the strip with every command offered at once.
#include "CommandStrip.h"
#include "OpenWindow.h"
#include "WindowChecks.h"
#include "controls/CaptionFit.h"

using CaptionFit = WindowTest<>;

namespace {
QRect client(TForm1& f) { return QRect(0, 0, f.clientWidth(), f.clientHeight()); }
} // namespace

// Each way a caption is cut is told, and a caption that shows whole or not
// at all is not.
TEST_F(CaptionFit, TellsEachWayACaptionIsCut)
{
    Controls& w = f().w;
    const ControlRegistry& all = w.registry;
    // "Нажать на любой объект" shows whole in its 144 x 15 on the palette.
    Label& prompt = w.Label23;
    ASSERT_TRUE(prompt.showing());
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).isEmpty());

    // A longer caption than the label holds.
    prompt.setCaption(QStringLiteral("Нажать на любой объект и ещё на один"));
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).contains(QStringLiteral("needs")));
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f()), true).contains(QStringLiteral("needs")));
    prompt.setCaption(QStringLiteral("Нажать на любой объект"));

    // Moved half out of its panel (296 wide).
    prompt.setLeft(220);
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).contains(QStringLiteral("runs out of Panel2")));
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f()), true).isEmpty()) << "its own rectangle holds it";
    // Moved wholly out of it: not on screen at all.
    prompt.setLeft(400);
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).isEmpty());
    prompt.setLeft(11);

    // Half under a control made after it.
    LabeledEdit& size = w.LabeledEdit1;
    size.show();
    size.setBounds(80, 4, 139, 28);
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).contains(QStringLiteral("partly under LabeledEdit1")));
    // Wholly under it: a caption no one sees ...
    size.setBounds(0, 0, 200, 28);
    EXPECT_TRUE(captionfit::cut(prompt, all, client(f())).isEmpty());
    // ... but a command under it cannot be reached.
    w.Label22.setTop(4);
    EXPECT_TRUE(captionfit::cut(w.Label22, all, client(f())).contains(QStringLiteral("command hidden under")));

    // A number in its field, half under the slider panel where it once lay.
    w.Panel12.show();
    w.Edit5.show();
    w.Edit5.setText(QStringLiteral("-1"));
    w.Panel22.show();
    EXPECT_TRUE(captionfit::cut(w.Edit5, all, client(f())).isEmpty());
    w.Panel22.setTop(90);
    EXPECT_TRUE(captionfit::cut(w.Edit5, all, client(f())).contains(QStringLiteral("partly under Panel22")));
}

// A label that shrinks its caption takes the largest font at which the
// caption fits, and its design font again when the caption is short.
TEST_F(CaptionFit, ShrinkingLabelTakesTheLargestFontThatFits)
{
    Label& solve = f().w.Label14;
    solve.show();
    solve.setCaption(QStringLiteral("Решить уравнение-В"));
    EXPECT_EQ(solve.font().pixelSize(), 12);
    const QString longer = QStringLiteral("Решить уравнение: sqrt(abs(x))+cos(x)=0.5*x^3-1.5 вычислительным методом.");
    solve.setCaption(longer);
    const int px = solve.font().pixelSize();
    EXPECT_LT(px, 12);
    EXPECT_TRUE(captionfit::cut(solve, f().w.registry, client(f()), true).isEmpty());
    QFont larger = solve.font();
    larger.setPixelSize(px + 1);
    const QRect own(0, 0, solve.width(), solve.height());
    EXPECT_FALSE(own.contains(labelTextRect(own, longer, larger, solve.textFlags()))) << "a pixel larger would not fit";
    // A formula has no blank to break at: one longer than a line is broken
    // where the text allows (after a "-" or a "/") or else within itself,
    // rather than cut.
    const QString equation = QStringLiteral("Решить уравнение: %1=%2 вычислительным методом.");
    solve.setCaption(equation.arg(QStringLiteral("sqrt(abs(x))+cos(x)*sin(x)/(1+x^2)-0.5*x^3+ln(x+5)"),
                                  QStringLiteral("exp(-x*x)*arctan(x)+max(x,0.5)-min(x*x,1.75)*pi/4")));
    EXPECT_TRUE(captionfit::cut(solve, f().w.registry, client(f()), true).isEmpty());
    solve.setCaption(equation.arg(QString(35, QChar('x')), QString(35, QChar('y'))));
    EXPECT_TRUE(captionfit::cut(solve, f().w.registry, client(f()), true).isEmpty());
    EXPECT_TRUE(solve.textFlags() & Qt::TextWrapAnywhere);
    solve.setCaption(QStringLiteral("Решить уравнение-В"));
    EXPECT_EQ(solve.font().pixelSize(), 12);
    EXPECT_FALSE(solve.textFlags() & Qt::TextWrapAnywhere);
}

// Every caption the design gives fits its own control, shown or not, in
// the window as it opens (the captions handlers set are checked in every
// state the scenarios reach).
TEST(CaptionFitDesign, EveryDesignCaptionFitsItsControl)
{
    ScriptPlatform platform;
    TForm1 form(platform);
    form.show();
    int captions = 0;
    for (const Control* c : form.w.registry.all()) {
        if (c->kind() == ControlKind::Grid)
            continue;
        const QString why = captionfit::cut(*c, form.w.registry, client(form), true);
        EXPECT_TRUE(why.isEmpty()) << c->name().toStdString() << ": " << why.toStdString();
        captions += !c->caption().isEmpty();
    }
    EXPECT_GT(captions, 60);
}

// Every command of the strip offered at once: each has a place of its own
// and its caption whole; with fewer offered, they take their design widths
// again, one after the other from the left.
TEST_F(CaptionFit, StripGivesEveryCommandAPlaceOfItsOwn)
{
    Controls& w = f().w;
    const QList<Control*> commands = {&w.Image26, &w.Label14, &w.Label58, &w.Label9,  &w.Label28, &w.Label45,
                                      &w.Label18, &w.Label50, &w.Label19, &w.Label51, &w.Label44, &w.Label48};
    w.Label14.setCaption(QStringLiteral("Решить уравнение: x*x=2 вычислительным методом."));
    w.Label58.setCaption(QStringLiteral("Решить уравнение: x*x=2 матрицей точек."));
    for (Control* c : commands)
        c->show();
    EXPECT_TRUE(windowcheck::overlappingCommands(f()).isEmpty())
        << windowcheck::overlappingCommands(f()).join("; ").toStdString();
    for (const QString& fault : windowcheck::cutCaptions(f()))
        EXPECT_FALSE(fault.startsWith(QStringLiteral("Label"))) << fault.toStdString();
    for (Control* c : commands)
        EXPECT_LE(c->windowRect().right(), w.Label25.windowRect().left()) << c->name().toStdString();

    for (Control* c : commands)
        c->hide();
    w.Label45.show();
    w.Label19.show();
    EXPECT_EQ(w.Label45.bounds(), QRect(4, 2, 126, 28));
    EXPECT_EQ(w.Label19.bounds(), QRect(4 + 126 + 4, 2, 96, 28));
    EXPECT_EQ(w.Label45.font().pixelSize(), 12);
    EXPECT_TRUE(windowcheck::faults(f()).isEmpty()) << windowcheck::faults(f()).join("; ").toStdString();
}
