/*
 * Gives the methods their results-grid names and puts fitted slopes, and what a slope still needs,
 * into Russian words for the window.
 */
#include "ConvergenceView.h"

#include "platform/Results.h"

#include <algorithm>
#include <cmath>

namespace conv {

QString MethodName(Method m)
{
    switch (m) {
    case Matrix: return Results::methodName(Results::Method::Matrix);
    case MonteCarlo: return Results::methodName(Results::Method::MonteCarlo);
    // Segments falls out of the switch, so every path returns a name.
    case Segments: break;
    }
    return Results::methodName(Results::Method::Segments);
}

QString SlopeWords(double slope)
{
    // Two decimals, the decimal comma and the minus sign.
    const double shown = std::round(slope * 100) / 100;
    QString number = QString::number(std::fabs(shown), 'f', 2).replace(u'.', u',');
    if (shown < 0)
        return QStringLiteral("ошибка убывает как N в степени −") + number;
    if (shown > 0)
        return QStringLiteral("ошибка растёт как N в степени ") + number;
    return QStringLiteral("ошибка не меняется с N (степень 0,00)");
}

QString SlopeWanted(const accuracy::convergence::SlopeSupport& support)
{
    if (support.enough())
        return QString();
    static const char* const more[] = {"одном другом", "двух других", "трёх других"};
    // Any count above 3 reads as three, and anything below 1 as one.
    const int k = std::clamp(support.moreNeeded, 1, 3);
    QString text = QStringLiteral("нужны измерения ещё при %1 N").arg(QString::fromUtf8(more[k - 1]));
    // The span clause is added only where there are measurements and the span is not at least the
    // least span; a NaN span also adds it.
    if (support.densities > 0 && !(support.span >= accuracy::convergence::SlopeLeastSpan))
        text += QStringLiteral(", и наибольшее N хотя бы вдвое больше наименьшего");
    return text;
}

} // namespace conv
