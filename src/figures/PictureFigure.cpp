#include "PictureFigure.h"
#include "Figures.h"
#include "platform/Results.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <initializer_list>

PictureFigure::PictureFigure(MainForm& form, Figures& figures, Results& results)
    : Subsystem(form), figures_(figures), results_(results)
{
    w.Image20.onClick = [this] { Image20Click(); };
}

void PictureFigure::SetBase()
{
    geometry::StoreKnownBase(s, geometry::RectangleBase(QSize(w.ProizvolRisunok.width(), w.ProizvolRisunok.height())));
}

void PictureFigure::PrepareCount()
{
    d.ErasePaint();
    SetBase();
}

void PictureFigure::Image20Click()
{
    d.Replace();
    d.ClearPlanePicture();
    d.RepaintArea(w.Image6);
    figures_.RecomputePlaneCentre();
    // The plane is no drawing board for a ready picture, and a base left
    // sliding by the figure before stops.
    w.Image6.setEnabled(false);
    t.Timer5.stop();

    w.Panel1.show();
    for (Control* c : std::initializer_list<Control*>{&w.Panel4, &w.Panel9, &w.Panel22, &w.Panel12})
        c->hide();
    w.ProizvolRisunok.show();
    w.Uchastok.hide();
    w.Label51.show();
    for (Control* c : std::initializer_list<Control*>{
             &w.Label9, &w.Label1, &w.Panel13, &w.Panel14, &w.Label14, &w.Label58, &w.Label18, &w.Label28,
             &w.Label19, &w.Label2, &w.Label36, &w.Label37, &w.Label44, &w.Label45, &w.Label48, &w.Label50,
             &w.Label55, &w.Image26, &w.Shape1, &w.Shape2, &w.Shape3, &w.Shape5})
        c->hide();
    // The entry of a size or of functions, the results of the figure before
    // and its prompts: none of them belongs to the picture.
    for (Control* c : std::initializer_list<Control*>{&w.Panel6, &w.Panel7, &w.Panel10, &w.LabeledEdit1, &w.Panel8,
                                                      &w.Panel15, &w.Label20})
        c->hide();

    s.ActiveField = 20;
    w.Uchastok.hide();
    w.Panel3.hide();
    w.Panel9.hide();
    // A new figure: no method has measured it yet.
    results_.ClearComparison();
    s.MeasureCount = 0;
    s.AreaSum = 0;

    s.FigureName = QString::fromUtf8(kind::Picture);

    SetBase();
    s.RegionWidth = s.BaseWidth;
    s.RegionHeight = s.BaseHeight;
    // The scan box in whole units about the centre (-3, 3, -2, 2): the grid
    // it spans reaches far beyond the picture, and only colour decides.
    s.BoxLeft = -double(Round(s.RegionWidth / 2));
    s.BoxRight = double(Round(s.RegionWidth / 2));
    s.BoxBottom = -double(Round(s.RegionHeight / 2));
    s.BoxTop = double(Round(s.RegionHeight / 2));

    w.Label51.setCaption(QStringLiteral("Вычислить площадь матрицей точек верхней фигуры -   ") + s.FigureName);
}
