// The texts the window shows in its boxes. An error box ends a handler with
// the run time's message for a number that does not convert, a floating-
// point fault, or a formula the engine rejects; the entry checks of the
// argument range and the fill limits show four message boxes of their own.
// Anything else in a box ("Range check error" from an index outside an
// array, an unknown error) is a fault of the program.
#include "Monkey.h"

#include <QRegularExpression>

bool isFloatingPointFault(const QString& text)
{
    static const QStringList faults = {
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Floating point overflow"),
        QStringLiteral("Division by zero"),
    };
    return faults.contains(text);
}

bool isWindowMessage(bool errorBox, const QString& text)
{
    if (!errorBox) {
        static const QStringList messages = {
            QStringLiteral("Допущена ошибка ввода начального значения аргумента."),
            QStringLiteral("Допущена ошибка ввода конечного значения аргумента."),
            QStringLiteral("Допущена ошибка левого предела заливки."),
            QStringLiteral("Допущена ошибка ввода правого предела заливки."),
        };
        return messages.contains(text);
    }
    static const QStringList errors = {
        // floating-point faults and integer division
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Floating point overflow"),
        QStringLiteral("Division by zero"),
        // the formula engine
        QStringLiteral("Expression has blanks"),
        QStringLiteral("Missing brackets in expression"),
        QStringLiteral("Expression contains too many nestings"),
        QStringLiteral("Expression is too complex"),
    };
    if (errors.contains(text))
        return true;
    static const QRegularExpression patterns[] = {
        // number conversion of what was typed (any text between the quotes)
        QRegularExpression(QStringLiteral("\\A'.*' is not a valid floating point value\\z"),
                           QRegularExpression::DotMatchesEverythingOption),
        QRegularExpression(QStringLiteral("\\A'.*' is not a valid integer value\\z"),
                           QRegularExpression::DotMatchesEverythingOption),
        // a formula that has none of the forms: one text or two, each on its
        // line, as the compiler holds them (its Latin letters in upper case)
        QRegularExpression(QStringLiteral("\\AError parsing expression:\\r[^\\ra-z]*(\\r[^\\ra-z]*)?\\z")),
    };
    for (const auto& p : patterns)
        if (p.match(text).hasMatch())
            return true;
    return false;
}
