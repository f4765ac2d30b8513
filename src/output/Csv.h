#pragma once
// The results as a CSV file that the spreadsheets of the pupils' locale open
// directly: UTF-8 with a byte-order mark, fields separated by ";", numbers
// with the decimal comma as the window shows them, lines ended by CR LF, and
// a field in double quotes (its quotes doubled) where it holds a separator,
// a quote, a line break or blanks at its ends.
#include "Snapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

QString csvField(const QString& text);
QString csvLine(const QStringList& fields);

// The file: the program and the date; the figure and its parameters; a
// blank line; the results grid; a blank line; the comparison grid, the mean
// of the three methods, the exact area and the methods' relative errors
// (each where there is one).
QByteArray resultsCsv(const ResultsSnapshot& snapshot);
