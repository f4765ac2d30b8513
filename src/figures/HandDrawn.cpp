#include "HandDrawn.h"
#include "platform/Results.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <initializer_list>

namespace {

constexpr Color DrawingBlue = rgb(0, 0, 255);

} // namespace

// ---------------------------------------------------------------- numerics

namespace handdrawn {

int FirstHalf(int n) { return RoundInt(n / 2.0); }

std::vector<int> TracePauses(int firstHalf, int secondHalf, int budgetMs)
{
    std::vector<int> pauses;
    if (firstHalf < 0 || secondHalf < 0)
        return pauses;
    pauses.reserve(std::size_t(firstHalf) + std::size_t(secondHalf));
    for (int k = 0; k < firstHalf; ++k)
        pauses.push_back(FirstHalfPauseMs);
    for (int k = 0; k < secondHalf; ++k)
        pauses.push_back(SecondHalfPauseMs);

    const long long total = (long long)FirstHalfPauseMs * firstHalf + (long long)SecondHalfPauseMs * secondHalf;
    if (total <= budgetMs)
        return pauses;
    // Point i falls due at (its nominal time) × budget / total. The trace
    // waits once at least a second-half pause has come due since it last
    // waited (and at the last point), so that the screen follows in steps a
    // pupil can see, not once for every millisecond.
    long long nominal = 0, waited = 0;
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        nominal += pauses[i];
        const long long due = nominal * budgetMs / total;
        const bool last = i + 1 == pauses.size();
        if (due - waited >= SecondHalfPauseMs || last) {
            pauses[i] = int(due - waited);
            waited = due;
        } else {
            pauses[i] = 0;
        }
    }
    return pauses;
}

} // namespace handdrawn

// ---------------------------------------------------------------- handlers

HandDrawn::HandDrawn(MainForm& form, Results& results)
    : Subsystem(form), results_(results)
{
    w.Image16.onClick = [this] { Image16Click(); };
    w.Image6.onMouseDown = [this](const MouseArgs& a) { Image6MouseDown(a); };
    w.Image6.onMouseMove = [this](const MouseArgs& a) { Image6MouseMove(a); };
    w.Image6.onMouseUp = [this](const MouseArgs& a) { Image6MouseUp(a); };
}

// The plane picture is a drawing board only while the hand-drawn figure is
// the current kind; for any other kind a press, move or release on it must
// not touch the contour, the half arrays (which also hold the tabulated
// functions) or the measuring command.
bool HandDrawn::drawing() const { return isKind(s.FigureName, kind::HandDrawn); }

// The pen: a clean plane that takes the mouse, the prompt to draw, and
// nothing left over from the figure before.
void HandDrawn::Image16Click()
{
    d.Replace();
    d.ClearPlanePicture();
    d.RepaintArea(w.Image6);

    w.Label19.hide();
    w.Panel8.hide();
    s.MeasureCount = 0;
    s.AreaSum = 0.0;
    for (Control* c : std::initializer_list<Control*>{&w.Label18, &w.Label45, &w.Label51})
        c->hide();

    w.Image6.setEnabled(true);
    w.Image6.show();
    w.Image9.show();
    w.Panel1.show();
    for (Control* c : std::initializer_list<Control*>{&w.Panel7, &w.Panel10, &w.Panel12, &w.Panel9, &w.Panel13,
                                                      &w.Panel14, &w.Panel15, &w.Panel22, &w.ProizvolRisunok})
        c->hide();

    // The point-spacing knob at its left end; the spacing is the value its
    // label shows.
    w.Image9.setLeft(27);
    w.Label46.setLeft(25);
    w.Label46.setCaption(I((27 - 10) / 3));
    s.PointStep = StrToInt(w.Label46.caption());

    w.Panel4.setCaption(QString());
    for (Control* c : std::initializer_list<Control*>{
             &w.Label9, &w.Label1, &w.Label14, &w.Label58, &w.Label18, &w.Label28, &w.Label19, &w.Label2,
             &w.Label36, &w.Label37, &w.Label44, &w.Label45, &w.Label48, &w.Label50, &w.Label55, &w.Image26,
             &w.Panel6, &w.Shape1, &w.Shape2, &w.ProizvolRisunok, &w.LabeledEdit1})
        c->hide();

    d.ClearPlanePicture();
    for (Control* c : std::initializer_list<Control*>{&w.Shape5, &w.Shape3, &w.Uchastok, &w.Panel3, &w.Panel9})
        c->hide();

    // A new figure: the comparison starts empty, so the mean of the methods
    // never mixes in areas of the figure before.
    results_.ClearComparison();

    s.FigureName = QString::fromUtf8(kind::HandDrawn);
    w.Label50.show();
}

// A press starts a new contour. The measurement offered for the previous
// drawing is withdrawn: its halves are about to be replaced.
void HandDrawn::Image6MouseDown(const MouseArgs& a)
{
    if (!drawing())
        return;
    s.DragActive = true;
    d.RepaintArea(w.Image6);
    w.Shape3.hide();
    w.Shape5.hide();
    w.Label51.hide();

    w.Label59.show();
    w.Label59.setCaption(QStringLiteral("ЖДИТЕ заполнения точками!"));

    // The press point is where the line starts, not a point of the contour.
    s.TabCount = 0;
    planePen_ = QPoint(a.x, a.y);

    w.Image19.setLeft(27);
    w.Label46.setLeft(27);
    w.Label46.setCaption(I(27 - 17));

    // A clean plane for the new line (the old one goes with it).
    d.ClearPlanePicture();

    w.Image19.show();
    w.Image9.hide();
    w.Image8.hide();
}

// Each movement with the button held is one point of the contour and shows
// at once as a blue line on the plane. A contour that has filled the half
// arrays takes no more points: further movement draws nothing.
void HandDrawn::Image6MouseMove(const MouseArgs& a)
{
    if (!drawing() || !s.DragActive || s.TabCount >= handdrawn::MaxPoints)
        return;
    const QPoint from = planePen_;
    d.PaintPlane([&](Canvas& c) {
        c.pen.color = DrawingBlue;
        c.pen.width = 2;
        c.moveTo(from.x(), from.y());
        c.lineTo(a.x, a.y);
    });
    planePen_ = QPoint(a.x, a.y);
    s.TabCount = s.TabCount + 1;
    s.ContourX[s.TabCount] = a.x;
    s.ContourY[s.TabCount] = a.y;
}

// The release makes the figure: box, halves and the traced outline, and the
// measuring command. A contour of fewer than three points is no figure; the
// prompt stays and the pupil draws again.
void HandDrawn::Image6MouseUp(const MouseArgs&)
{
    // A release that no press on the plane began (the button went down
    // elsewhere) ends no drawing.
    if (!drawing() || !s.DragActive)
        return;
    s.DragActive = false;
    const int n = s.TabCount;
    if (n < handdrawn::MinPoints) {
        w.Label59.hide();
        w.Label50.show();
        return;
    }

    w.Label50.hide();
    w.Label51.setCaption(s.FigureName + QStringLiteral(". Вычислить площадь"));
    w.Label51.show();

    TakeBoundingBox(n);

    const int h = handdrawn::FirstHalf(n);
    for (int k = 1; k <= h; ++k) {
        s.ValuesF1[k] = s.ContourY[k];
        s.ArgsF1[k] = s.ContourX[k];
    }
    // The second half is staged at the point numbers themselves, then moved
    // down: entry j holds point h + j, entries above n − h keep the staging.
    for (int i = h; i <= n; ++i) {
        s.ValuesF2[i] = s.ContourY[i];
        s.ArgsF2[i] = s.ContourX[i];
    }
    for (int i = h + 1; i <= n; ++i) {
        s.ValuesF2[i - h] = s.ValuesF2[i];
        s.ArgsF2[i - h] = s.ArgsF2[i];
    }

    TraceHalves(n, h);
    // The notice of the press would otherwise stay over the plane and take
    // the next press meant for it.
    w.Label59.hide();
}

// The smallest and largest x and y of the contour, in picture pixels; y
// grows downwards, so `BoxBottom` is the upper edge on screen.
void HandDrawn::TakeBoundingBox(int n)
{
    s.BoxTop = s.BoxBottom = s.ContourY[1];
    s.BoxRight = s.BoxLeft = s.ContourX[1];
    for (int i = 1; i <= n; ++i) {
        if (s.ContourY[i] >= s.BoxTop)
            s.BoxTop = s.ContourY[i];
        if (s.ContourX[i] >= s.BoxRight)
            s.BoxRight = s.ContourX[i];
        if (s.ContourY[i] <= s.BoxBottom)
            s.BoxBottom = s.ContourY[i];
        if (s.ContourX[i] <= s.BoxLeft)
            s.BoxLeft = s.ContourX[i];
    }
}

// Both halves again on the window surface, 4 pixels wide in the figure
// colour, one segment at a time with a pause after each, so that the pupil
// sees the outline grow. The gaps from point h to h + 1 and from n back to
// 1 stay open: only the pupil's own line closes the contour.
void HandDrawn::TraceHalves(int n, int h)
{
    const std::vector<int> pauses = handdrawn::TracePauses(h, n - h);
    const int left = w.Image6.left(), top = w.Image6.top();
    auto at = [&](double x, double y) { return QPoint(RoundInt(left + x), RoundInt(top + y)); };
    auto pause = [&](int i) {
        if (pauses[std::size_t(i)] > 0)
            d.Pause(pauses[std::size_t(i)]);
    };

    d.pen().width = 4;
    d.pen().color = *figureColor(s.FigureName);
    QPoint p = at(s.ArgsF1[1], s.ValuesF1[1]);
    d.MoveTo(p.x(), p.y());
    for (int k = 1; k <= h; ++k) {
        p = at(s.ArgsF1[k], s.ValuesF1[k]);
        d.LineTo(p.x(), p.y());
        pause(k - 1);
    }

    p = at(s.ArgsF2[1], s.ValuesF2[1]);
    d.MoveTo(p.x(), p.y());
    for (int j = 1; j <= n - h; ++j) {
        p = at(s.ArgsF2[j], s.ValuesF2[j]);
        d.LineTo(p.x(), p.y());
        pause(h + j - 1);
    }
}
