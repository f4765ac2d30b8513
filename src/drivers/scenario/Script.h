#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// One line of a scenario split into words; texts in double quotes are one
// word each, with their escapes resolved.
struct ScriptLine {
    int number = 0;
    QStringList words;
    QList<bool> quoted; // whether each word was written as a text
};

// A text written back in the scenario's own quoting, for messages.
QString quoteText(const QString& s);

// Splits a line; returns nothing and sets `error` when a text is not closed
// or an escape is unknown. Blank lines and comments give an empty word list.
std::optional<ScriptLine> splitLine(const QString& line, int number, QString& error);
