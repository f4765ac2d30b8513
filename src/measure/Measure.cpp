#include "Measure.h"
#include "CountGuard.h"
#include "MatrixPass.h"
#include "platform/state/Errors.h"
#include "PointSlider.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "curves/Curves.h"
#include "curves/Region.h"
#include "figures/Figures.h"
#include "figures/PictureFigure.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>

Measure::Measure(MainForm& form, Curves& curves, Figures& figures, PictureFigure& picture, Results& results, PointSlider& slider)
    : Subsystem(form), curves_(curves), figures_(figures), picture_(picture), results_(results), slider_(slider)
{
    w.Label51.onClick = [this] { Label51Click(); };
    w.Label51.onMouseDown = [this](const MouseArgs&) { Label51MouseDown(); };
    w.Label19.onContextPopup = [this] { Label19ContextPopup(); };
    w.Shape3.onContextPopup = [this] { Shape3ContextPopup(); };
    // A count that a later command superseded: the notice to wait for its
    // points or segments goes with it, and so does a knob's drag it began,
    // so that the release that follows finds no measurement of its own to
    // record.
    f.onSuperseded.push_back([this] {
        w.Label59.hide();
        s.DragActive = false;
    });
}

// ---------------------------------------------------------------- grid pass

void Measure::MatrixCount() { matrix::MatrixCount(s, f.surface.canvas()); }

int Measure::MarkPoints(long long r0, long long r1, long long i0, long long i1, int step, Color wanted, Color mark)
{
    return matrix::MarkPoints(f.surface.canvas(), s.PlaneCentreX, s.PlaneCentreY, r0, r1, i0, i1, step, wanted, mark);
}

// ---------------------------------------------------------------- shortcuts

// The press has already repainted the window (and, for the polygon, put its
// base beside it); the count follows at once.
void Measure::Label19ContextPopup() { MatrixCount(); }

// The figure goes; the count starts on a surface wiped of earlier marks.
void Measure::Shape3ContextPopup()
{
    w.Shape3.hide();
    d.ErasePaint();
    MatrixCount();
}

void Measure::Label51MouseDown() { w.Label59.show(); }

// ---------------------------------------------------------------- the measurement

void Measure::Label51Click()
{
    d.Replace();
    w.Label51.hide();
    StartMeasurement();
    // A failed count ends the wait as well.
    UndoOnFailure([this] { Measurement(); }, [this] { w.Label59.hide(); });
}

void Measure::Measurement()
{
    MeasureByKind();
    // The knob that repeats the count, for every kind it can count again.
    if (PointSlider::Remeasures(s.FigureName))
        slider_.ShowKnob();

    w.Image9.show();
    if (geometry::CoversBase(s.FigureName))
        s.BasePoints += s.FigurePoints;

    w.Panel4.show();
    // With no base point the ratio is undefined: the division raises the
    // floating-point error and the readouts keep what they showed.
    s.AreaByMatrix = Checked(Divide(s.FigurePoints, s.BasePoints) * s.BaseArea);

    ShowReadouts();
    w.Label59.hide();
    ShowBaseTable();
    ShowComparison();
}

// Resets the series and the counts, and the slider knob to its start.
void Measure::StartMeasurement()
{
    w.Image9.setLeft(84);
    w.Label46.setLeft(84);
    w.Label46.setCaption(I(w.Image9.left()));
    s.PointStep = 2;
    t.Timer5.stop();
    for (Control* c : std::initializer_list<Control*>{&w.Label41, &w.Label14, &w.Label15, &w.Label21})
        c->hide();

    w.Panel4.show();
    w.Panel4.setCaption(Results::methodCaption(Results::Method::Matrix));
    w.Image9.show();

    results_.StartSeries();
    s.BasePoints = 0;
    s.FigurePoints = 0;
    s.ActiveField = 0;

    s.PointStep = isKind(s.FigureName, kind::Curves) ? 12 : 7;
    t.Timer3.stop();
    w.Image8.hide();
    w.Image19.hide();
    w.Image27.hide();
    w.Image16.show();
    w.Label132.setEnabled(false);
    w.Label43.hide();
    w.Label59.show();
    w.Label59.setCaption(QStringLiteral("Ждите окончания заполнения точками!"));
    w.Label1.hide();

    s.PiValue = 3.1415;
    s.BasePoints = 0;
    s.FigurePoints = 0;
    s.BaseWidth = 0;
    s.BaseHeight = 0;
    w.Panel15.hide();
}

// The known base of each kind, then the count. Every test looks at the name
// as it is at that moment.
void Measure::MeasureByKind()
{
    if (geometry::ShapeKindAt(s.FigureName, s.FigureSize)) {
        if (isKind(s.FigureName, kind::CircleInSquare))
            w.Label19.hide();
        figures_.PrepareShapeCount();
        MatrixCount();
        if (isKind(s.FigureName, kind::Circle))
            OfferCover(QStringLiteral("Покрыть круг отрезками"));
        if (isKind(s.FigureName, kind::Ellipse))
            OfferCover(QStringLiteral("Покрыть эллипс отрезками"));
    }
    if (isKind(s.FigureName, kind::Picture))
        PictureFigureSteps();
    w.Label37.show();
    if (isKind(s.FigureName, kind::Curves))
        CurveFigureSteps();
    if (isKind(s.FigureName, kind::Polygon)) {
        figures_.PreparePolygonCount();
        MatrixCount();
        w.Label44.hide();
        w.Panel9.hide();
    }
    if (isKind(s.FigureName, kind::HandDrawn))
        HandDrawnSteps();
}

void Measure::OfferCover(const QString& caption)
{
    w.Label44.show();
    w.Label44.setCaption(caption);
}

void Measure::ShowReadouts()
{
    readouts::ShowPointCount(w, s.FigurePoints, s.BasePoints, s.BaseArea, s.AreaByMatrix,
                             {.figureArea = QStringLiteral("Площадь фигуры - ") + s.FigureName + QStringLiteral(" - Sф=")});
}

// The known base: the round ones give their radius, the others their sides.
void Measure::ShowBaseTable()
{
    using readouts::BaseLayout;
    const bool round = isKind(s.FigureName, kind::Circle) || isKind(s.FigureName, kind::SquareInCircle) ||
                       isKind(s.FigureName, kind::Polygon);
    if (!round) {
        readouts::ShowBaseSides(w, BaseLayout::Indented, s.BaseWidth, s.BaseHeight, s.BaseArea);
        return;
    }
    readouts::ShowBaseFrame(w, BaseLayout::Indented, s.BaseArea);
    Grid& g = w.StringGrid2;
    g.setCell(0, 1, QStringLiteral("    "));
    g.setCell(0, 2, QStringLiteral("       Радиус           r ="));
    g.setCell(1, 1, F(s.BaseWidth, 3));
    // The radius of the base as drawn, whose area the table shows: the
    // polygon's disc is a little larger than the polygon.
    const std::optional<geometry::KnownBase> base = geometry::KnownBaseOf(s.FigureName, s.FigureSize, s.PiValue);
    g.setCell(1, 2, F(base ? base->radius : s.FigureSize, 3));
}

// The comparison of the methods: the row of the method named on the readout
// panel. Only the point matrix names itself here, unless another method took
// the panel while a long count let other handlers run.
void Measure::ShowComparison()
{
    Results& results = results_;
    results.ShowComparisonGrid();
    if (const std::optional<Results::Method> method = Results::methodNamed(w.Panel4.caption()))
        results.RecordMethodArea(*method);

    if (s.ActiveField > 2)
        w.Label15.show();
    results.CountMethods();
}

// ---------------------------------------------------------------- longer branches

// The picture figure: its base is the whole picture, and the knob that
// counts it again is offered with the readouts.
void Measure::PictureFigureSteps()
{
    picture_.PrepareCount();
    MatrixCount();
}

// The figure between the graphs is measured as its own command measures it.
void Measure::CurveFigureSteps()
{
    curves_.CurveFigureSteps();
    MatrixCount();
}

// The hand-drawn branch and its count are in HandDrawnMatrix.cpp.
