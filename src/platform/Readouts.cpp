/*
 * Writes what a count shows: five readout labels for points, and the known base as a two-column
 * table in StringGrid2, column 0 holding the labels and column 1 the values. The layout or the
 * PointTexts choose the texts. ShowBaseSides calls ShowBaseFrame first, then fills rows 1 and 2.
 */
#include "Readouts.h"
#include "state/Numbers.h"

#include <initializer_list>

namespace readouts {

void ShowPointCount(Controls& w, int nf, int nb, double baseArea, double figureArea, const PointTexts& texts)
{
    // For example, Nф 30 and Nо 120 give the ratio 0.25, shown with three decimals.
    w.Label1.setCaption(QStringLiteral("Коэффициент    Nф / Nо = ") + I(nf) + QStringLiteral(" / ") + I(nb) +
                        QStringLiteral("= ") + F(Divide(nf, nb), 3));
    w.Label2.setCaption(QString::fromUtf8(texts.figureCount) + I(nf));
    w.Label36.setCaption(QString::fromUtf8(texts.baseCount) + I(nb));
    w.Label55.setCaption(QStringLiteral("Площадь основы  Sо=") + F(baseArea, 3));
    w.Label37.setCaption(texts.figureArea + F(figureArea, 3));
    // The labels appear only after every caption has been set.
    for (Control* c : std::initializer_list<Control*>{&w.Label1, &w.Label2, &w.Label36, &w.Label55, &w.Label37})
        c->show();
}

void ShowBaseFrame(Controls& w, BaseLayout layout, double area)
{
    const bool indented = layout == BaseLayout::Indented;
    w.Panel13.show();
    Grid& g = w.StringGrid2;
    g.show();
    g.setCell(0, 0, indented ? QStringLiteral(" Параметры основы") : QStringLiteral("Параметры основы"));
    g.setCell(1, 0, indented ? QStringLiteral("  Значения") : QStringLiteral("Значения"));
    g.setCell(0, 3, indented ? QStringLiteral("       Площадь        s=") : QStringLiteral("     Площадь       s="));
    // Row 3 holds the area. ShowBaseSides fills rows 1 and 2 between the header and this row.
    g.setCell(1, 3, F(area, 3));
}

void ShowBaseSides(Controls& w, BaseLayout layout, double width, double height, double area)
{
    const bool indented = layout == BaseLayout::Indented;
    ShowBaseFrame(w, layout, area);
    Grid& g = w.StringGrid2;
    g.setCell(0, 1, indented ? QStringLiteral("       Длина             а=") : QStringLiteral("     Длина            а="));
    g.setCell(0, 2, indented ? QStringLiteral("       Ширина          б=") : QStringLiteral("     Ширина          б="));
    g.setCell(1, 1, F(width, 3));
    g.setCell(1, 2, F(height, 3));
}

} // namespace readouts
