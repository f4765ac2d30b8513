#include "ConvergenceView.h"

#include "platform/Results.h"

#include <cmath>

namespace conv {

QString MethodName(Method m)
{
    switch (m) {
    case Matrix: return Results::methodName(Results::Method::Matrix);
    case MonteCarlo: return Results::methodName(Results::Method::MonteCarlo);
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

} // namespace conv
