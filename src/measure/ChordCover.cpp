#include "ChordCover.h"
#include "platform/Results.h"
#include "figures/Figures.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <cmath>
#include <initializer_list>

namespace {

const QString LinearMethod = QStringLiteral("Метод линейных отрезков");

} // namespace

std::vector<Chord> coverChords(double t0, double t1, double radiusPixels, int cx, int cy,
                               const std::function<double(double)>& X, const std::function<double(double)>& Y)
{
    std::vector<Chord> chords;
    double t = t0;
    while (t < t1) {
        t += 0.02;
        const double x = X(t), y = Y(t);
        const int x1 = RoundInt(radiusPixels * x + cx);
        chords.push_back({x1, RoundInt(radiusPixels * y + cy), x1, RoundInt(cy - radiusPixels * y)});
    }
    return chords;
}

double coverBaseSum(int chordCount, double regionHeight, bool ellipse)
{
    return 6.0 * chordCount * regionHeight / (ellipse ? 40 : 44.31);
}

ChordCover::ChordCover(MainForm& form, Figures& figures, Results& results)
    : Subsystem(form), figures_(figures), results_(results)
{
    w.Label44.onClick = [this] { Label44Click(); };
    w.Label48.onClick = [this] { Label48Click(); };
}

// "Покрыть круг отрезками" / "Покрыть эллипс отрезками".
void ChordCover::Label44Click()
{
    d.Replace();
    w.Label44.hide();
    figures_.RecomputePlaneCentre();
    t.Timer3.stop();
    w.Image6.show();
    d.ClearPlanePicture();

    w.Label48.setCaption(QStringLiteral("Вычислить площадь фигуры -") + s.FigureName +
                         QStringLiteral("-   суммой отрезков"));
    w.Label48.show();
    for (Control* c : std::initializer_list<Control*>{&w.Label9, &w.Label18, &w.Label51, &w.Image26, &w.Label1,
                                                      &w.Label2, &w.Label36, &w.Label37, &w.Label55, &w.Shape5})
        c->hide();

    s.SegSumFigure = 0;
    s.SegSumBase = 0;
    w.Panel8.show();
    w.Panel4.show();
    w.Panel4.setCaption(LinearMethod);

    // The parametric form: x = sin t, y = cos t (half of it for the ellipse),
    // t from -1.57 to 1.57, read back with the locale's decimal comma.
    const bool ellipse = isKind(s.FigureName, kind::Ellipse);
    w.Edit1.setText(QStringLiteral("sin(x)"));
    if (isKind(s.FigureName, kind::Circle))
        w.Edit2.setText(QStringLiteral("cos(x)"));
    if (ellipse)
        w.Edit2.setText(QStringLiteral("0.5*cos(x)"));
    w.Edit3.setText(QStringLiteral("-3.14"));
    w.Edit4.setText(QStringLiteral("3.14"));
    w.Edit5.setText(QStringLiteral("-1,57"));
    w.Edit6.setText(QStringLiteral("1,57"));

    f.Parser1.setExpression(w.Edit1.text().toStdString());
    f.Parser2.setExpression(w.Edit2.text().toStdString());
    const double t0 = StrToFloat(w.Edit5.text()), t1 = StrToFloat(w.Edit6.text());
    // The cover's own box, in radii; the figure's scan box stays as it is.
    const double coverBottom = -t0, coverTop = t1;
    // The radius is the size as typed, whole or not.
    s.CoverRadius = StrToFloat(w.LabeledEdit1.text());

    const double radius = 50 * s.CoverRadius;
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    const std::vector<Chord> chords = coverChords(
        t0, t1, radius, cx, cy,
        [this](double t) {
            f.Parser1.setX(t);
            return f.Parser1.value();
        },
        [this](double t) {
            f.Parser2.setX(t);
            return f.Parser2.value();
        });
    const int n = int(chords.size());
    for (int i = 1; i <= n; ++i) {
        const Chord& c = chords[std::size_t(i - 1)];
        s.FillLineX1[i] = c.x1;
        s.FillLineY1[i] = c.y1;
        s.FillLineX2[i] = c.x2;
        s.FillLineY2[i] = c.y2;
    }
    w.Label59.show();
    w.Image26.hide();
    s.TabCount = n;

    // Every sixth chord is drawn and summed: 26 of 157.
    const double unit = ellipse ? 45 : 50;
    for (int k = 1, last = RoundInt(n / 6.0); k <= last && 6 * k <= n; ++k) {
        const int p = 6 * k;
        d.pen().width = 1;
        d.pen().color = colors::FigureHit;
        d.Line(s.FillLineX1[p], s.FillLineY1[p], s.FillLineX2[p], s.FillLineY2[p]);
        w.Label59.show();
        s.FillLineTopY[p] = double(Round(radius * coverTop));
        s.FillLineBottomY[p] = double(Round(radius * coverBottom));
        s.SegSumFigure += std::abs(s.FillLineY1[p] - s.FillLineY2[p]) / unit;
        d.PumpEvents();
        w.Label2.setCaption(QStringLiteral("Сумма длин желтых отезков фигуры -") + s.FigureName +
                            QStringLiteral("- =") + F(s.SegSumFigure, 3));
        w.Label2.show();
        for (Control* c : std::initializer_list<Control*>{&w.Label9, &w.Label18, &w.Label19, &w.Label51,
                                                          &w.Image26, &w.Label59})
            c->hide();
    }
}

// "Вычислить площадь фигуры -…-   суммой отрезков": base chords of the
// bounding box's height beside the figure's, and the area from the sums.
void ChordCover::Label48Click()
{
    d.Replace();
    w.Label48.hide();
    w.Panel4.show();
    w.Panel8.hide();
    s.SegSumBase = 0;
    w.Panel4.setCaption(LinearMethod);
    w.Label9.hide();
    results_.ShowComparisonGrid();
    w.Panel9.show();

    const bool circle = isKind(s.FigureName, kind::Circle);
    const bool ellipse = isKind(s.FigureName, kind::Ellipse);
    const int n = s.TabCount;
    const int cy = s.PlaneCentreY;
    // The cover's box top and bottom are 1.57 radii: scaled back by 1.57 the
    // chords reach the circle's full height, by 3.14 the ellipse's.
    const double scale = ellipse ? 3.14 : 1.57;
    for (int k = 1, last = RoundInt(n / 6.0); k <= last && 6 * k <= n; ++k) {
        const int p = 6 * k;
        d.Pause(2);
        d.pen().width = 1;
        d.pen().color = colors::BaseHit;
        if (circle || ellipse)
            d.Line(s.FillLineX1[p], RoundInt(cy - s.FillLineBottomY[p] / scale), s.FillLineX2[p],
                   RoundInt(cy + s.FillLineTopY[p] / scale));
    }

    // The base is the figure's bounding box as drawn: 100s x 100s pixels for
    // the circle, 100s x 50s for the ellipse, 50 pixels a unit.
    s.FigureSize = StrToFloat(w.LabeledEdit1.text());
    if (const std::optional<geometry::ShapeKindDrawing> drawing = geometry::ShapeKindAt(s.FigureName, s.FigureSize);
        drawing && (circle || ellipse)) {
        const geometry::KnownBase box = geometry::RectangleBase(drawing->figure.pixels);
        s.RegionWidth = box.width;
        s.RegionHeight = box.height;
        s.SegSumBase = coverBaseSum(n, s.RegionHeight, ellipse);
    }
    s.BaseArea = s.RegionWidth * s.RegionHeight;
    s.AreaAlt = Checked(Divide(s.SegSumFigure, s.SegSumBase) * s.BaseArea);

    w.Label37.show();
    w.Label36.show();
    w.Label36.setCaption(QStringLiteral("Сумма длин синих отрезков основы=") + F(s.SegSumBase, 3));
    w.Label1.show();
    w.Label1.setCaption(QStringLiteral("Коэффициент=") + F(s.SegSumFigure, 2) + QStringLiteral(" / ") +
                        F(s.SegSumBase, 3));
    w.Label55.show();
    w.Label55.setCaption(QStringLiteral("Площадь основы =") + F(s.BaseArea, 3));
    w.Label37.setCaption(QStringLiteral("Площадь фигуры  -") + s.FigureName + QStringLiteral("- =") +
                         F(s.AreaAlt, 3));
    w.StringGrid1.setCell(1, 3, F(s.AreaAlt, 5));
}
