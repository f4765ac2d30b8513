#include "Output.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "Csv.h"
#include "ReportPage.h"
#include "curves/Region.h"
#include "platform/Results.h"
#include "platform/SaveFile.h"
#include "platform/UserSettings.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <QAction>
#include <QBuffer>
#include <QKeySequence>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <initializer_list>

namespace {

const char* const ProgramName = "Площадь фигур";
const char* const MeanPrefix = "Площадь фигуры= ";

QStringList gridRow(const Grid& g, int row)
{
    QStringList cells;
    for (int col = 0; col < g.colCount(); ++col)
        cells << g.cell(col, row);
    return cells;
}

} // namespace

Output::Output(MainForm& form, Accuracy& accuracy, Convergence& convergence)
    : Subsystem(form), accuracy_(accuracy), convergence_(convergence)
{
    m.NPupil.onClick = [this] { NPupilClick(); };
    m.NSaveResults.onClick = [this] { NSaveResultsClick(); };
    m.NSaveReport.onClick = [this] { NSaveReportClick(); };
    m.NPrint.onClick = [this] { NPrintClick(); };
    m.NSavePicture.onClick = [this] { NSavePictureClick(); };
    // The keys of the outputs, which the menu shows beside the captions.
    const std::pair<MenuItem*, QKeySequence> keys[] = {
        {&m.NSaveResults, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&m.NSaveReport, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {&m.NPrint, QKeySequence(Qt::CTRL | Qt::Key_P)}};
    for (const auto& [item, sequence] : keys)
        if (QAction* action = item->action())
            action->setShortcut(sequence);
    f.closeGuards.push_back([this] { return MayClose(); });
}

// ---------------------------------------------------------------- the snapshot

QList<std::pair<QString, QString>> Output::FigureParameters() const
{
    const QString& name = s.FigureName;
    if (geometry::IsShapeKind(name))
        return {{QStringLiteral("Размер"), G(s.FigureSize)}};
    if (isKind(name, kind::Polygon))
        return {{QStringLiteral("Число сторон"), I(s.PolygonSides)}, {QStringLiteral("Размер"), G(s.FigureSize)}};
    if (isKind(name, kind::Curves)) {
        // The formulas as typed, named so that no spreadsheet takes one
        // beginning with a sign for a formula of its own.
        return {{QStringLiteral("Первая функция"), QStringLiteral("f1(x) = ") + w.Edit1.text()},
                {QStringLiteral("Вторая функция"), QStringLiteral("f2(x) = ") + w.Edit2.text()},
                {QStringLiteral("Начальное значение аргумента"), w.Edit3.text()},
                {QStringLiteral("Конечное значение аргумента"), w.Edit4.text()},
                {QStringLiteral("Левая граница фигуры"), w.Edit5.text()},
                {QStringLiteral("Правая граница фигуры"), w.Edit6.text()}};
    }
    return {};
}

ResultsSnapshot Output::ReadResults() const
{
    ResultsSnapshot r;
    r.program = QString::fromUtf8(ProgramName);
    r.taken = QDateTime::currentDateTime();
    const Pupil pupil = storedPupil();
    r.pupil = pupil.name;
    r.schoolClass = pupil.schoolClass;
    r.figure = s.FigureName;
    r.parameters = FigureParameters();

    // The rows of the current series: the grid keeps the rows of an earlier
    // series or figure below them until new rows replace them, and a
    // measurement opened but not recorded yet has no row.
    const Grid& sg = w.Sg;
    const int rows = std::min({s.MeasureCount, s.ResultRows, sg.rowCount() - 1});
    for (int row = 0; rows > 0 && row <= rows; ++row)
        r.series << gridRow(sg, row);

    // The comparison once a method has put its area there (every new
    // figure empties it).
    const Grid& cmp = w.StringGrid1;
    bool measured = false;
    for (int row = 1; row < cmp.rowCount(); ++row)
        measured = measured || !cmp.cell(1, row).isEmpty();
    for (int row = 0; measured && row < cmp.rowCount(); ++row)
        r.comparison << gridRow(cmp, row);

    // The mean of the three methods, once computed: the command's caption
    // then shows it ("Площадь фигуры= 2,13300 ± 0,11110").
    const QString mean = w.Label21.caption();
    if (measured && w.Label21.visible() && mean.startsWith(QString::fromUtf8(MeanPrefix))) {
        const QStringList parts = mean.mid(QString::fromUtf8(MeanPrefix).size()).split(QStringLiteral(" ± "));
        if (parts.size() == 2)
            r.mean = ResultsSnapshot::Mean{parts[0].trimmed(), parts[1].trimmed()};
    }
    return r;
}

QImage Output::PlanePicture() const
{
    // The drawing as the counts read it: the plane with everything painted
    // on it, without the windows and labels that may lie above it, widened
    // to every pixel of the figure and its base wherever they lie (a base
    // slid below the plane reaches past the plane's edge).
    const QImage drawing = f.surface.display().convertToFormat(QImage::Format_RGB32);
    QRect area = w.Image6.windowRect() | FigureAndBase(drawing);
    return drawing.copy(area & drawing.rect());
}

QRect Output::FigureAndBase(const QImage& drawing) const
{
    // The colours the counts take for figure and base, before and after
    // they marked them.
    QList<QRgb> colours;
    for (Color c : {colors::Base, colors::BaseHit, colors::FigureHit})
        colours << qRgb(redOf(c), greenOf(c), blueOf(c));
    if (const std::optional<Color> c = figureColor(s.FigureName))
        colours << qRgb(redOf(*c), greenOf(*c), blueOf(*c));
    // The figure between graphs is counted inside its base rectangle only.
    QRect within = drawing.rect();
    if (isKind(s.FigureName, kind::Curves))
        within &= curves::BaseRectangle(s);
    int left = within.right() + 1, right = within.left() - 1, top = within.bottom() + 1, bottom = within.top() - 1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x)
            if (colours.contains(line[x] | 0xff000000u)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (left > right)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

ResultsSnapshot Output::TakeSnapshot() const
{
    ResultsSnapshot r = ReadResults();
    r.plane = PlanePicture();
    AddSeriesMeans(r);
    AddAccuracy(r);
    r.chart = convergence_.ReportChart();
    // The experiment's slopes, whether or not its window is open.
    const conv::View v = convergence_.View();
    const conv::Method inRows[] = {conv::MonteCarlo, conv::Matrix, conv::Segments};
    for (std::size_t m = 0; m < 3; ++m)
        if (const auto& fit = v.methods[std::size_t(inRows[m])].experimentFit)
            r.experimentSlopes[m] = fit->slope;
    return r;
}

void Output::AddAccuracy(ResultsSnapshot& r) const
{
    const ExactSnapshot& a = accuracy_.snapshot();
    if (a.figure && a.exactKnown)
        r.exactArea = a.exactArea;
    if (a.figure)
        for (std::size_t m = 0; m < 3; ++m)
            r.applies[m] = a.methods[m].applies;
    if (a.figure && a.monteCarlo.present) {
        const ExactSnapshot::Count& c = a.monteCarlo;
        r.monteCarlo = ResultsSnapshot::Interval{c.figurePoints, c.basePoints, c.baseArea,
                                                 c.centre,       c.halfWidth,  a.exactKnown && c.coversExact};
    }
}

void Output::AddSeriesMeans(ResultsSnapshot& r) const
{
    for (int m = 0; m < 3; ++m)
        r.seriesOf[std::size_t(m)] = Results::seriesMeanOf(f, Results::Method(m + 1));
}

// ---------------------------------------------------------------- saving

std::optional<QString> Output::ChooseFile(const QString& title, const ResultsSnapshot& r, const QString& suffix,
                                          const QString& filter) const
{
    const QString name = suggestedFileName(r.figure, r.taken, suffix, {r.pupil, r.schoolClass});
    return f.platform.chooseSaveFile({title, QDir(saveFolder()).filePath(name), filter, suffix});
}

bool Output::Save(const QString& path, const QByteArray& bytes)
{
    const QString reason = saveWhole(path, bytes);
    if (reason.isEmpty()) {
        // The next save dialog opens here.
        storeLastSaveFolder(QFileInfo(path).absolutePath());
        return true;
    }
    f.platform.errorBox(saveFailedText(QFileInfo(path).absoluteFilePath(), reason));
    return false;
}

bool Output::SaveResults()
{
    const ResultsSnapshot r = TakeSnapshot();
    const auto path = ChooseFile(QStringLiteral("Сохранить результаты"), r, QStringLiteral("csv"),
                                 QStringLiteral("Таблица CSV (*.csv)"));
    if (!path || !Save(*path, resultsCsv(r)))
        return false;
    savedKey_ = r.measurementsKey();
    return true;
}

void Output::NPupilClick()
{
    if (const std::optional<Pupil> answer = f.platform.askPupil(storedPupil()))
        storePupil(*answer);
}

void Output::NSaveResultsClick() { SaveResults(); }

void Output::NSaveReportClick()
{
    const ResultsSnapshot r = TakeSnapshot();
    const auto path = ChooseFile(QStringLiteral("Сохранить отчёт"), r, QStringLiteral("pdf"),
                                 QStringLiteral("Документ PDF (*.pdf)"));
    if (path && Save(*path, reportPdf(r)))
        savedKey_ = r.measurementsKey();
}

void Output::NPrintClick()
{
    const ResultsSnapshot r = TakeSnapshot();
    // The print job is named as the report's file would be.
    const QString job =
        QFileInfo(suggestedFileName(r.figure, r.taken, QStringLiteral("pdf"), {r.pupil, r.schoolClass})).completeBaseName();
    const std::unique_ptr<PrintTarget> printer = f.platform.choosePrinter(job);
    if (!printer)
        return;
    // Printing into a PDF file writes the report, whole or not at all.
    if (const QString file = printer->pdfFile(); !file.isEmpty()) {
        if (Save(file, reportPdf(r)))
            savedKey_ = r.measurementsKey();
        return;
    }
    QPaintDevice* const page = printer->device();
    QPainter painter;
    if (!page || !painter.begin(page)) {
        f.platform.errorBox(QString::fromUtf8(outputtext::PrintFailed) + QLatin1Char('\n') + printer->printerName());
        return;
    }
    paintReportPage(painter, QRect(0, 0, page->width(), page->height()), r);
    painter.end();
}

void Output::NSavePictureClick()
{
    const ResultsSnapshot r = ReadResults();
    const auto path = ChooseFile(QStringLiteral("Сохранить рисунок"), r, QStringLiteral("png"),
                                 QStringLiteral("Рисунок PNG (*.png)"));
    if (!path)
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PlanePicture().save(&buffer, "PNG");
    Save(*path, png);
}

// ---------------------------------------------------------------- exit

bool Output::HasUnsavedMeasurements() const
{
    const ResultsSnapshot r = ReadResults();
    return r.hasMeasurements() && r.measurementsKey() != savedKey_;
}

void Output::MarkSaved() { savedKey_ = ReadResults().measurementsKey(); }

bool Output::MayClose()
{
    // A second request while the question or the file dialog is open waits
    // for the first to be answered.
    if (asking_)
        return false;
    if (!HasUnsavedMeasurements())
        return true;
    asking_ = true;
    struct Asked {
        bool& asking;
        ~Asked() { asking = false; }
    } asked{asking_};
    switch (f.platform.question(QString::fromUtf8(outputtext::ExitQuestion))) {
    case Platform::Answer::Yes: return SaveResults();
    case Platform::Answer::No: return true;
    case Platform::Answer::Cancel: break;
    }
    return false;
}
