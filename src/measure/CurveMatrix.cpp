// The point-matrix measurement of the filled figure, its readouts, and the
// hidden check that counts a polygon.
#include "CurveMatrix.h"
#include "CountGuard.h"
#include "Measure.h"
#include "PointSlider.h"
#include "curves/Curves.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "platform/state/Errors.h"
#include "platform/state/Numbers.h"

namespace {
constexpr Color Blue = rgb(0, 0, 255);
} // namespace

CurveMatrix::CurveMatrix(MainForm& form, Curves& curves, Measure& measure, PointSlider& slider, Results& results)
    : Subsystem(form), curves_(curves), measure_(measure), slider_(slider), results_(results)
{
    w.Label28.onClick = [this] { Label28Click(); };
    w.Label49.onClick = [this] { Label49Click(); };
}

// ---------------------------------------------------------------- the command

void CurveMatrix::Label28Click()
{
    d.Replace();
    // A new series starts with this measurement, as with the point-matrix
    // command; the thin list of the results panel is shown empty. The
    // counts shown stay until the count clears them: a new figure chosen
    // while the figure is filled finds them as they were.
    const int basePoints = s.BasePoints, figurePoints = s.FigurePoints;
    measure_.StartMeasurement();
    s.BasePoints = basePoints;
    s.FigurePoints = figurePoints;
    w.ListBox2.show();
    w.ListBox2.clear();
    w.ListBox2.setEnabled(true);
    w.Label37.show();

    // A failed count ends the wait as well.
    UndoOnFailure(
        [this] {
            curves_.CurveFigureSteps();
            measure_.MatrixCount();
            ShowMatrixResults();
        },
        [this] { w.Label59.hide(); });
}

void CurveMatrix::ShowMatrixResults()
{
    w.Image9.show();
    // The figure lies on its base: its points belong to the base as well.
    s.BasePoints += s.FigurePoints;
    w.Panel4.show();
    const int nf = s.FigurePoints, nb = s.BasePoints;
    s.AreaByMatrix = Checked(Divide(nf, nb) * s.BaseArea);
    // The first measurement offers the slider, to repeat it at other spacings.
    slider_.ShowKnob();

    readouts::ShowPointCount(w, nf, nb, s.BaseArea, s.AreaByMatrix);

    w.Label59.hide();
    readouts::ShowBaseSides(w, readouts::BaseLayout::Indented, s.BaseWidth, s.BaseHeight, s.BaseArea);

    results_.ShowComparisonGrid();
    results_.RecordMethodArea(Results::Method::Matrix);
}

// ---------------------------------------------------------------- hidden check

// Fills the inside of a blue polygon outline around the plane centre and
// counts it at spacing 7 against the base.
void CurveMatrix::Label49Click()
{
    d.brush().color = Blue;
    d.FloodFill(s.PlaneCentreX, s.PlaneCentreY, Blue);
    w.Image9.setLeft(33);
    w.Label46.setLeft(31);
    w.Label46.setCaption(I((w.Image9.left() - 10) / 3));
    s.PointStep = StrToInt(w.Label46.caption());
    w.Panel22.show();
    measure_.MatrixCount();

    s.BasePoints += s.FigurePoints;
    const int nf = s.FigurePoints, nb = s.BasePoints;
    s.AreaAlt = Divide(nf * s.BaseArea, nb);
    w.Label2.setCaption(QStringLiteral("Кол-во точек многоугол=") + I(nf));
    w.Label36.setCaption(QStringLiteral("Кол-во точек прямоугольника=") + I(nb));
    w.Label37.show();
    if (nf == nb)
        w.Label37.setCaption(QStringLiteral("Площадь прямоугольника =") +
                             G(Divide(4 * s.FigureSize * s.FigureSize * nf, nb)));
    else
        w.Label37.setCaption(QStringLiteral("Площадь многоугол. =") + F(s.AreaAlt, 6));
}
