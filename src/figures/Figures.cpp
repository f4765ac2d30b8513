#include "Figures.h"
#include "PolygonPaint.h"
#include "platform/Results.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <cmath>

Figures::Figures(MainForm& form, Results& results)
    : Subsystem(form), results_(results)
{
    w.Image10.onClick = [this] { Image10Click(); };
    w.Image11.onClick = [this] { Image11Click(); };
    w.Image12.onClick = [this] { Image12Click(); };
    w.Image13.onClick = [this] { Image13Click(); };
    w.Image17.onClick = [this] { Image17Click(); };
    w.Image18.onClick = [this] { Image18Click(); };
    w.Image14.onMouseDown = [this](const MouseArgs&) { Image14MouseDown(); };
    w.Image14.onClick = [this] { Image14Click(); };
    w.LabeledEdit1.onKeyPress = [this](QChar& key) { LabeledEdit1KeyPress(key); };
    w.LabeledEdit1.onTyped = [this] { s.InputText = w.LabeledEdit1.text(); };
    w.LabeledEdit1.onChange = [this] { LabeledEdit1Change(); };
    w.LabeledEdit2.onChange = [this] { LabeledEdit2Change(); };
    w.LabeledEdit3.onChange = [this] { LabeledEdit3Change(); };
    w.Label19.onMouseDown = [this](const MouseArgs&) { Label19MouseDown(); };
    w.Label19.onClick = [this] { Label19Click(); };
}

// ---------------------------------------------------------------- common steps

// The centre of the plane picture: round(669 + 491 / 2) = 914 (the half
// rounds to even), round(36 + 484 / 2) = 278.
void Figures::RecomputePlaneCentre()
{
    s.PlaneCentreX = RoundInt(w.Image6.left() + w.Image6.width() / 2.0);
    s.PlaneCentreY = RoundInt(w.Image6.top() + w.Image6.height() / 2.0);
}

void Figures::Centre(Shape& shape, int width, int height, int shiftY)
{
    shape.setBounds(RoundInt(s.PlaneCentreX - width / 2.0), RoundInt(s.PlaneCentreY - shiftY - height / 2.0), width,
                    height);
}

// The command and readout labels, the sights and the pictures of other
// figures, none of which belongs to a freshly chosen figure.
void Figures::HidePaletteExtras()
{
    for (Control* c : std::initializer_list<Control*>{
             &w.Label9, &w.Label1, &w.Label14, &w.Label58, &w.Label18, &w.Label28, &w.Label19, &w.Label2,
             &w.Label36, &w.Label37, &w.Label44, &w.Label45, &w.Label48, &w.Label50, &w.Label55, &w.Image26,
             &w.Shape1, &w.Shape2, &w.ProizvolRisunok, &w.Uchastok})
        c->hide();
}

// A new figure: no method has measured it yet, and the mean of the methods
// must not mix its areas with those of the last one.
void Figures::EmptyComparisonColumn() { results_.ClearComparison(); }

// A size or side count out of range: the prompt shows and "Delete" blinks
// until a valid value arrives. The measuring commands are withdrawn, since
// the figure on the plane no longer matches the stored size.
void Figures::RejectInput()
{
    // A base sliding away stops where it is, short of the rejected size's line.
    t.Timer5.stop();
    w.Label20.show();
    w.Label132.setEnabled(false);
    t.Timer3.stop();
    w.Label134.setEnabled(true);
    t.Timer4.start();
    w.Label19.hide();
    w.Label51.hide();
}

// ---------------------------------------------------------------- palette

void Figures::Image10Click() { PaletteClick(kind::Square, 7); }
void Figures::Image11Click() { PaletteClick(kind::Rectangle, 8); }
void Figures::Image12Click() { PaletteClick(kind::Circle, 9); }
void Figures::Image13Click() { PaletteClick(kind::Ellipse, 10); }
void Figures::Image17Click() { PaletteClick(kind::CircleInSquare, 11); }
void Figures::Image18Click() { PaletteClick(kind::SquareInCircle, 12); }

void Figures::PaletteClick(const char* name, int field)
{
    d.Replace();
    const QString kindName = QString::fromUtf8(name);
    const bool square = isKind(kindName, kind::Square);
    const bool circle = isKind(kindName, kind::Circle);
    const bool ellipse = isKind(kindName, kind::Ellipse);

    d.ClearPlanePicture();
    if (square)
        d.RepaintArea(w.Image6);
    // The plane is no drawing board for a standard figure.
    w.Image6.setEnabled(false);

    s.ActiveField = field;
    s.InputText.clear();
    s.MeasureCount = 0;
    s.AreaSum = 0;
    if (circle || ellipse)
        s.SegSumBase = 0;
    t.Timer5.stop();
    w.Panel8.hide();
    // The circle in a square keeps the measuring command where it was.
    if (!isKind(kindName, kind::CircleInSquare))
        w.Label51.hide();

    w.Panel1.show();
    w.Panel10.show();
    for (Control* c : std::initializer_list<Control*>{&w.Panel12, &w.Panel9, &w.Panel4, &w.Panel7, &w.Panel13,
                                                      &w.Panel14, &w.Panel15, &w.Panel6, &w.Panel22, &w.Panel3})
        c->hide();
    HidePaletteExtras();
    if (square || circle)
        w.Label7.hide();

    // A size field holding anything but "0" changes here, and the size
    // handling rejects the 0 at once: the error prompt shows until a size
    // is entered.
    w.LabeledEdit1.show();
    w.LabeledEdit1.setText(QStringLiteral("0"));

    RecomputePlaneCentre();
    EmptyComparisonColumn();

    s.FigureName = kindName;
    PlacePlaceholders(name);
}

// Small shapes that show the kind until a size arrives. Every base is in the
// base colour; the circles are put 400 pixels above the centre, out of the
// plane, where they cannot be seen.
void Figures::PlacePlaceholders(const char* name)
{
    const QString n = QString::fromUtf8(name);
    const Color figure = figureColor(n).value_or(colors::Base);
    const double size = s.FigureSize;
    Shape& base = w.Shape5;
    Shape& fig = w.Shape3;
    base.setBrushColor(colors::Base);
    fig.setBrushColor(figure);

    if (isKind(n, kind::Square)) {
        base.setShapeKind(ShapeKind::Square);
        Centre(base, 35, 35);
        fig.setShapeKind(ShapeKind::Square);
        Centre(fig, 35, 35);
        s.BaseWidth = double(Round(2 * size));
        s.BaseHeight = double(Round(2 * size));
    } else if (isKind(n, kind::Rectangle)) {
        base.setShapeKind(ShapeKind::Rectangle);
        Centre(base, 60, 35);
        fig.setShapeKind(ShapeKind::Rectangle);
        Centre(fig, 60, 35);
        s.RegionWidth = double(Round(2 * size));
        s.RegionHeight = double(Round(size));
    } else if (isKind(n, kind::Circle)) {
        base.setShapeKind(ShapeKind::Circle);
        Centre(base, 50, 100);
        fig.setShapeKind(ShapeKind::Circle);
        Centre(fig, 50, 50, 400);
    } else if (isKind(n, kind::Ellipse)) {
        base.setShapeKind(ShapeKind::Rectangle);
        Centre(base, 60, 35);
        fig.setShapeKind(ShapeKind::Ellipse);
        Centre(fig, 60, 35);
        s.RegionWidth = double(Round(2 * size));
        s.RegionHeight = double(Round(size));
        s.ArgStep = 0.001;
        s.FillLeft = double(Round(Divide(s.BaseWidth, s.ArgStep)));
        s.FillRight = double(Round(Divide(s.BaseHeight, s.ArgStep)));
    } else if (isKind(n, kind::CircleInSquare)) {
        base.setShapeKind(ShapeKind::Square);
        Centre(base, 35, 35);
        fig.setShapeKind(ShapeKind::Circle);
        Centre(fig, 50, 50, 400);
        s.BaseWidth = double(Round(2 * size));
        s.BaseHeight = double(Round(2 * size));
        w.Image9.setLeft(32);
    } else if (isKind(n, kind::SquareInCircle)) {
        base.setShapeKind(ShapeKind::Circle);
        Centre(base, 50, 50);
        fig.setShapeKind(ShapeKind::Square);
        Centre(fig, 35, 35);
        w.Image9.show();
    }
    base.show();
    fig.show();
}

// ---------------------------------------------------------------- size field

// Keys typed into the size field: digits 1 to 6, the point, the decimal
// separator and Backspace; "0" and everything else are swallowed. The
// keypad buffer then follows what the field shows, so that the keypad's
// digits go on from there.
void Figures::LabeledEdit1KeyPress(QChar& key)
{
    const char16_t c = key.unicode();
    const bool accepted = c == 8 || c == u'.' || (c >= u'1' && c <= u'6') || c == DecimalSeparator;
    if (!accepted)
        key = QChar();
}

// An empty field holds no size: it is refused as a size out of range is,
// with the prompt "Допущена ошибка ввода"; any other text that is no number
// ends the handler with the conversion error.
void Figures::LabeledEdit1Change()
{
    d.ClearPlanePicture();
    const double size = IsBlank(w.LabeledEdit1.text()) ? 0 : StrToFloat(w.LabeledEdit1.text());
    s.FigureSize = size;
    s.BoxLeft = -size;
    s.BoxRight = size;
    s.BoxBottom = -size;
    s.BoxTop = size;
    // A size typed with several keys continues through field 1.
    s.ActiveField = 1;

    // Sizes run from above 0 to 5; a negative size (which no key can type,
    // but a buffer written from the function keys can hold) is no size.
    if (size > 5 || size <= 0) {
        RejectInput();
    } else {
        w.Label20.hide();
        w.Label132.setEnabled(false);
        t.Timer3.stop();
        RecomputePlaneCentre();
        w.Image9.show();
        t.Timer4.stop();
        w.Label134.setFontColor(sys::Window);
        w.Label19.show();
        RedrawAtSize(size);
    }
    w.Label51.setCaption(QStringLiteral("Вычислить площадь матрицей точек верхней фигуры -   ") + s.FigureName);
}

// Figure and base at size s (50 pixels a unit, the figure's half-width is
// s), both centred on the plane, with the known sides and area of the base
// as drawn.
void Figures::RedrawAtSize(double size)
{
    const QString& n = s.FigureName;
    const std::optional<geometry::ShapeKindDrawing> drawing = geometry::ShapeKindAt(n, size);
    if (!drawing)
        return;
    Shape& base = w.Shape5;
    Shape& fig = w.Shape3;
    const bool circle = isKind(n, kind::Circle);

    Place(base, drawing->base);
    // Of the kinds whose figure can be hidden, the two circles show it again.
    if (circle || isKind(n, kind::CircleInSquare))
        fig.show();
    if (isKind(n, kind::SquareInCircle)) {
        base.show();
        base.setBrushColor(colors::Base);
    }
    fig.setBrushColor(*figureColor(n));
    Place(fig, drawing->figure);

    geometry::StoreKnownBase(s);
    // The circle's base is known by its radius.
    if (circle)
        s.BaseWidth = geometry::KnownBaseOf(n, size, s.PiValue)->radius;
    // The scan box of the flat kinds.
    if (isKind(n, kind::Ellipse)) {
        s.BoxBottom = -0.5 * size;
        s.BoxTop = 0.5 * size;
    }
    if (isKind(n, kind::Rectangle)) {
        s.BoxLeft = -2 * size;
        s.BoxRight = 2 * size;
    }
}

void Figures::Place(Shape& shape, const geometry::ShapeDrawing& drawing)
{
    static constexpr ShapeKind kinds[] = {ShapeKind::Rectangle, ShapeKind::Square, ShapeKind::Circle,
                                          ShapeKind::Ellipse};
    shape.setShapeKind(kinds[int(drawing.outline)]);
    Centre(shape, drawing.pixels.width(), drawing.pixels.height());
}

// ---------------------------------------------------------------- before a count

// A count of a shape kind needs the base away from under the figure and
// nothing but the two on the surface: the base goes to its stop line (where
// the slide would bring it, at once if it is still sliding), is shown if the
// chord cover hid it, and the surface is wiped of the marks and lines of
// earlier counts and commands. The known base is that of the base as drawn.
void Figures::PrepareShapeCount()
{
    w.Shape5.setTop(geometry::BaseStopLine(s.PlaneCentreY, s.BoxTop));
    w.Shape5.show();
    d.ErasePaint();
    geometry::StoreKnownBase(s);
}

// The polygon and its disc are paint on the window: wiped with the marks of
// earlier counts and painted again.
void Figures::PreparePolygonCount()
{
    d.ErasePaint();
    geometry::StoreKnownBase(s);
    PaintPolygonDisc();
    PaintPolygon();
}

// ---------------------------------------------------------------- polygon

void Figures::Image14MouseDown() { w.LabeledEdit3.setText(QStringLiteral("0")); }

void Figures::Image14Click()
{
    d.Replace();
    s.ActiveField = 13;
    w.Label132.setEnabled(false);
    t.Timer3.stop();
    s.SidesText.clear();
    s.PolySizeText.clear();
    s.MeasureCount = 0;
    s.AreaSum = 0;
    s.SegSumBase = 0;
    t.Timer5.stop();
    w.Panel8.hide();
    w.Label51.hide();

    w.LabeledEdit2.setText(QStringLiteral("0"));
    RecomputePlaneCentre();
    w.LabeledEdit1.hide();
    w.LabeledEdit3.hide();
    w.LabeledEdit2.show();

    d.ClearPlanePicture();
    w.Image6.setEnabled(false);

    w.Panel1.show();
    w.Panel6.show();
    w.Panel10.show();
    for (Control* c : std::initializer_list<Control*>{&w.Panel12, &w.Panel4, &w.Panel9, &w.Panel13, &w.Panel14,
                                                      &w.Panel15, &w.Panel7, &w.Panel22, &w.Panel3})
        c->hide();
    HidePaletteExtras();
    EmptyComparisonColumn();
    s.FigureName = QString::fromUtf8(kind::Polygon);
    for (Control* c : std::initializer_list<Control*>{&w.Shape1, &w.Shape2, &w.Shape3, &w.Shape5})
        c->hide();
}

// A new side count wipes the polygon and its disc off the window; they come
// back with the next size, and so does the measuring command.
void Figures::LabeledEdit2Change()
{
    s.SidesText.clear();
    d.WindowRefresh();
    w.Image6.show();
    RecomputePlaneCentre();
    w.LabeledEdit3.show();
    s.PolygonSides = IsBlank(w.LabeledEdit2.text()) ? 0 : StrToInt(w.LabeledEdit2.text());
    w.Label51.hide();
    if (s.PolygonSides < 3) {
        RejectInput();
    } else {
        t.Timer4.stop();
        w.Label134.setFontColor(sys::Window);
    }
}

void Figures::LabeledEdit3Change()
{
    s.PiValue = 3.1415;
    s.PolySizeText.clear();
    w.Label132.setEnabled(false);
    t.Timer3.stop();
    RecomputePlaneCentre();

    // Empty fields hold no side count and no size: refused as values out of
    // range are.
    const bool noSides = IsBlank(w.LabeledEdit2.text());
    s.PolygonSides = noSides ? 0 : StrToInt(w.LabeledEdit2.text());
    const double size = IsBlank(w.LabeledEdit3.text()) ? 0 : StrToFloat(w.LabeledEdit3.text());
    s.FigureSize = size;
    if (noSides || size > 5 || size <= 0) {
        RejectInput();
        return;
    }

    t.Timer4.stop();
    w.Label134.setFontColor(sys::Window);
    w.Label20.hide();
    s.BoxLeft = -size;
    s.BoxRight = size;
    s.BoxBottom = -size;
    s.BoxTop = size;
    w.Label51.setCaption(QStringLiteral("Вычислить площадь фигуры матрицей точек"));
    w.Label51.show();

    PaintPolygonDisc();
    if (isKind(s.FigureName, kind::Polygon))
        PaintPolygon();
}

// The base: a disc of radius round(51s) pixels, a little larger than the
// polygon's circumscribed circle (50s pixels).
void Figures::PaintPolygonDisc() { figures::PaintPolygonDisc(f.surface.canvas(), s.PlaneCentreX, s.PlaneCentreY, s.FigureSize); }

bool Figures::PolygonOutline()
{
    const int n = s.PolygonSides;
    if (n < 3)
        return false;
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    // The corners are kept in the state one by one: more of them than it
    // holds ends the outline with the range error before anything is drawn.
    std::vector<QPoint> vertices;
    for (int k = 1; k <= n; ++k) {
        const QPoint v = figures::PolygonVertex(cx, cy, k, n, s.FigureSize, s.PiValue);
        s.PolyVertexX[k] = double(v.x());
        s.PolyVertexY[k] = double(v.y());
        vertices.push_back(v);
    }
    figures::PaintPolygonOutline(f.surface.canvas(), cx, cy, s.FigureSize, vertices);
    return true;
}

void Figures::PaintPolygon()
{
    if (!PolygonOutline())
        return;
    figures::FillPolygon(f.surface.canvas(), s.PlaneCentreX, s.PlaneCentreY);
}

// ---------------------------------------------------------------- base shift

// Any press on the command repaints the whole window, removing the counting
// marks and anything painted on it. The polygon's base is a circle of the
// polygon's size standing beside it on the right.
void Figures::Label19MouseDown()
{
    d.WindowRefresh();
    if (!isKind(s.FigureName, kind::Polygon))
        return;
    Shape& base = w.Shape5;
    base.show();
    base.setShapeKind(ShapeKind::Circle);
    base.setBrushColor(colors::Base);
    const int side = RoundInt(100 * s.FigureSize);
    base.setBounds(RoundInt(100 * s.FigureSize + (s.PlaneCentreX + 3) - side / 2.0),
                   RoundInt(s.PlaneCentreY - side / 2.0), side, side);
}

void Figures::Label19Click()
{
    w.Label19.hide();
    w.Panel4.show();
    t.Timer5.start();
    w.Label51.show();
    w.Panel22.hide();
    s.BasePoints = 0;
    s.FigurePoints = 0;
}
