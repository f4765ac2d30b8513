#include "ExactWindow.h"
#include "accuracy/ExactTexts.h"
#include "platform/state/Numbers.h"

#include <cmath>

using namespace exacttext;

namespace {

const char* const MethodHeader[] = {"Метод", "Площадь", "Абс. погрешность", "Отн. погрешность", "95 % интервал"};
const int MethodWidths[] = {150, 100, 118, 110, 118};
const char* const SeriesHeader[] = {"№", "Площадь фигуры Sф", "Отн. погрешность"};
const int SeriesWidths[] = {60, 220, 200};

QString u8(const char* s) { return QString::fromUtf8(s); }

} // namespace

ExactWindow::ExactWindow(MainForm& form)
    : ExactDisplay(form, "ExactForm", u8(exactwindow::Title), QSize(ExactFormWidth, ExactFormHeight))
{
    for (int c = 0; c < 5; ++c) {
        w.ExMethods.setColWidth(c, MethodWidths[c]);
        w.ExMethods.setCell(c, 0, u8(MethodHeader[c]));
    }
    for (int c = 0; c < 3; ++c) {
        w.ExSeries.setColWidth(c, SeriesWidths[c]);
        w.ExSeries.setCell(c, 0, u8(SeriesHeader[c]));
    }
    w.ExClose.onClick = [this] { ExCloseClick(); };
    Show(ExactSnapshot{});
}

void ExactWindow::ExCloseClick() { close(); }

void ExactWindow::Show(const ExactSnapshot& s)
{
    w.ExFigure.setCaption(s.figure ? s.figureText : QStringLiteral("Фигура ещё не построена"));
    if (s.exactKnown)
        // Five decimals, as the areas and absolute errors below: every error
        // is the difference of the numbers shown, to its last digit.
        w.ExArea.setCaption(QStringLiteral("Точная площадь  S = ") + Decimals(s.exactArea));
    else
        w.ExArea.setCaption(s.pending  ? QStringLiteral("Точная площадь вычисляется…")
                            : s.figure ? QStringLiteral("Точную площадь указать нельзя")
                                     : QStringLiteral("Точная площадь: фигуры нет"));
    w.ExHow.setCaption(s.how);
    w.ExNote.setCaption(s.note);
    ShowMethods(s);
    ShowInterval(s);
    ShowSeries(s);
}

void ExactWindow::ShowMethods(const ExactSnapshot& s)
{
    Grid& g = w.ExMethods;
    for (int i = 0; i < 3; ++i) {
        const ExactSnapshot::Method& m = s.methods[i];
        const int row = i + 1;
        // An exact area of 0 (a region no wider than a line, two equal
        // graphs) has no relative error to give.
        const bool errors = m.measured && s.exactKnown && s.exactArea > 0;
        g.setCell(0, row, m.name);
        g.setCell(1, row, m.measured  ? F(m.area, 5)
                          : m.applies ? QStringLiteral("не измерена")
                                      : u8(exactwindow::NotApplied));
        // Five decimals, as the area beside it: the difference of the two
        // numbers shown, to its last digit.
        g.setCell(2, row, errors ? Decimals(m.absError) : QString());
        g.setCell(3, row, errors ? Percent(m.relError) : QString());
    }
    const ExactSnapshot::Count& c = s.monteCarlo;
    const bool clamped = c.low != c.centre - c.halfWidth || c.high != c.centre + c.halfWidth;
    g.setCell(4, 1, !c.present ? QString()
                    : !c.given ? QStringLiteral("нет интервала")
                    : clamped  ? Decimals(c.low) + QStringLiteral(" … ") + Decimals(c.high)
                               : Decimals(c.centre) + QStringLiteral(" ± ") + Decimals(c.halfWidth));
}

void ExactWindow::ShowInterval(const ExactSnapshot& s)
{
    const ExactSnapshot::Count& c = s.monteCarlo;
    if (!c.present) {
        w.ExInterval.setCaption(QStringLiteral("95 % интервал: этой фигуры ещё не было счёта методом Монте-Карло"));
        return;
    }
    const QString verdict = !s.exactKnown ? QStringLiteral("точная площадь неизвестна")
                            : c.coversExact ? u8(exactwindow::Inside)
                                            : u8(exactwindow::Outside);
    const QString count = QStringLiteral("Монте-Карло, последний счёт: Nф = %1 из Nо = %2, Sо = %3. ")
                              .arg(I(c.figurePoints), I(c.basePoints), F(c.baseArea, 3));
    if (!c.given) {
        // p(1 − p) = 0: the formula's width 0 would claim an exact count.
        w.ExInterval.setCaption(
            count + (c.figurePoints == 0
                         ? QStringLiteral("Ни одна точка не попала в фигуру (p = 0): формула Sо·p ± "
                                          "1,96·Sо·√(p(1−p)/Nо) не даёт 95 % интервала, нужно больше точек.")
                         : QStringLiteral("Все точки попали в фигуру (p = 1): формула Sо·p ± "
                                          "1,96·Sо·√(p(1−p)/Nо) не даёт 95 % интервала, нужно больше точек.")));
        return;
    }
    // The ends are kept within 0 … Sо: no figure is smaller or larger.
    // Inside those limits they are the centre ∓ the half-width as shown,
    // as the CSV and the report give them.
    const bool clamped = c.low != c.centre - c.halfWidth || c.high != c.centre + c.halfWidth;
    const auto fifth = [](double v) { return std::round(v * 1e5) / 1e5; };
    const double low = clamped ? c.low : fifth(c.centre) - fifth(c.halfWidth);
    const double high = clamped ? c.high : fifth(c.centre) + fifth(c.halfWidth);
    w.ExInterval.setCaption(count + QStringLiteral("95 % интервал Sо·p ± 1,96·Sо·√(p(1−p)/Nо): %1 ± %2, от %3 до "
                                                   "%4%5: %6")
                                        .arg(Decimals(c.centre), Decimals(c.halfWidth), Decimals(low), Decimals(high),
                                             clamped ? QStringLiteral(" (в пределах от 0 до Sо)") : QString(),
                                             verdict));
}

void ExactWindow::ShowSeries(const ExactSnapshot& s)
{
    const int n = int(s.series.size());
    // The method whose area above is the series' mean, and of how many of
    // its measurements; the others' areas are one measurement each.
    QString mean;
    for (const ExactSnapshot::Method& m : s.methods)
        if (m.measured && m.seriesOf >= 2)
            mean = QStringLiteral("; площадь «%1» выше — среднее серии из %2 %3, других методов — одно "
                                  "измерение")
                       .arg(m.name)
                       .arg(m.seriesOf)
                       .arg(Plural(m.seriesOf, "измерения", "измерений", "измерений"));
    if (n == 0)
        w.ExSeriesTitle.setCaption(QStringLiteral("Серия измерений: в таблице результатов строк нет"));
    else
        w.ExSeriesTitle.setCaption(QStringLiteral("Серия измерений (таблица результатов): %1 %2")
                                       .arg(n)
                                       .arg(Plural(n, "строка", "строки", "строк")) +
                                   mean);
    Grid& g = w.ExSeries;
    g.setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const ExactSnapshot::Row& r = s.series[i];
        g.setCell(0, i + 1, I(r.number));
        g.setCell(1, i + 1, r.zeroed ? QStringLiteral("обнулена") : F(r.area, 5));
        g.setCell(2, i + 1, r.zeroed || !s.exactKnown || s.exactArea <= 0 ? QString() : Percent(r.relError));
    }
}
