#pragma once
// The teacher's one-page report: a title and the date, the plane with the
// figure and its base, the figure's parameters, the comparison of the
// methods with the exact area and the errors, the results grid, and the
// convergence chart when there is one. One routine paints the page, for the
// PDF file, the printer and the screen alike.
#include "Snapshot.h"

#include <QByteArray>
#include <QRect>

class QPainter;

// The page is laid out in tenths of a millimetre on A4 (2100 × 2970).
inline constexpr int ReportPageWidth = 2100;
inline constexpr int ReportPageHeight = 2970;

// Paints the page into `target` (device coordinates of the painter), scaled
// to fit and kept in proportion, at the top of the target.
void paintReportPage(QPainter& painter, const QRect& target, const ResultsSnapshot& snapshot);

// The page as a one-page A4 PDF document: text as text with its fonts
// embedded, the plane as one picture without loss.
QByteArray reportPdf(const ResultsSnapshot& snapshot);
