/*
 * Saves the whole work as a keyed record through work::Writer and puts it back through
 * work::Reader. Write goes through the pupil and class, the window, the hand-drawn pen, the
 * accuracy and convergence memories and the two added windows, and Load reads the same keys in the
 * same order. Load reads every value into locals first and only then applies them to the form,
 * reopening the added windows through their menu handlers. Open wraps Load with an error box, Save
 * wraps Write with the file dialog, and the menu handlers and the command line lead to these two.
 */
#include "WorkFile.h"
#include "Form.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "figures/HandDrawn.h"
#include "output/Output.h"
#include "platform/AddedWindow.h"
#include "platform/ChartsModule.h"
#include "platform/SaveFile.h"
#include "platform/UserSettings.h"
#include "platform/work/WindowWork.h"
#include "windows/ConvergenceWindow.h"
#include "windows/ExactWindow.h"

#include <QAction>
#include <climits>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

using namespace work;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }
// Builds an indexed key from a prefix, a number and a suffix: key("accuracy.earlier.", 3,
// ".active") gives "accuracy.earlier.3.active".
QString key(const char* a, long long i, const char* b = "")
{
    return QString::fromUtf8(a) + QString::number(i) + QString::fromUtf8(b);
}

// ---------------------------------------------------------------- accuracy

void writeAccuracy(const Accuracy::Memory& m, Writer& w)
{
    // No count is written for the earlier areas. readAccuracy loops over a freshly made Memory's
    // earlier, so both sides rely on that size being the same.
    for (std::size_t i = 0; i < m.earlier.size(); ++i) {
        w.flag(key("accuracy.earlier.", (long long)i, ".active"), m.earlier[i].active);
        w.number(key("accuracy.earlier.", (long long)i, ".area"), m.earlier[i].area);
    }
    w.flag(u8("accuracy.earlierseries"), m.earlierSeries);
    // A presence flag comes before the optional count, and the reader reads the points and base
    // area only when the flag is set.
    w.flag(u8("accuracy.lastcount"), m.lastCount.has_value());
    if (m.lastCount) {
        const int points[] = {m.lastCount->basePoints, m.lastCount->figurePoints};
        w.integers(u8("accuracy.lastcount.points"), points, 2);
        w.number(u8("accuracy.lastcount.basearea"), m.lastCount->baseArea);
    }
}

Accuracy::Memory readAccuracy(Reader& r)
{
    Accuracy::Memory m;
    for (std::size_t i = 0; i < m.earlier.size(); ++i) {
        m.earlier[i].active = r.flag(key("accuracy.earlier.", (long long)i, ".active"));
        m.earlier[i].area = r.number(key("accuracy.earlier.", (long long)i, ".area"));
    }
    m.earlierSeries = r.flag(u8("accuracy.earlierseries"));
    if (r.flag(u8("accuracy.lastcount"))) {
        // The bound 0..INT_MAX keeps the int casts below exact. A line holding other than two
        // numbers is refused as a damaged file.
        const auto points = r.integers(u8("accuracy.lastcount.points"), 2, 0, INT_MAX);
        if (points.size() != 2)
            throw Fault(u8("Файл повреждён: в строке «accuracy.lastcount.points» не два числа."));
        m.lastCount = Accuracy::Count{int(points[0]), int(points[1]), r.number(u8("accuracy.lastcount.basearea"))};
    }
    return m;
}

// ---------------------------------------------------------------- convergence

using Measurement = accuracy::PupilSeries::Measurement;

// Packs a measurement into five numbers: method index, n, area, row and the zeroed flag as 1 or 0.
// For example, method 2, n 100, area 3.5, row 5, zeroed gives {2, 100, 3.5, 5, 1}.
void writeMeasurement(Writer& w, const QString& k, const Measurement& m, bool zeroed = false)
{
    const double v[] = {double(m.method), m.n, m.area, double(m.row), zeroed ? 1.0 : 0.0};
    w.numbers(k, v, 5);
}

Measurement readMeasurement(Reader& r, const QString& k, bool* zeroed = nullptr)
{
    const std::vector<double> v = r.numbers(k, 5);
    // The method must be a whole number in [0, MethodCount), the row a whole number in [0, 20000],
    // and the flag exactly 0 or 1. The negated comparisons also refuse NaN, which fails every
    // comparison.
    if (v.size() != 5 || !(v[0] >= 0 && v[0] < conv::MethodCount) || v[0] != int(v[0]) || !(v[3] >= 0) ||
        !(v[3] <= 20000) || v[3] != int(v[3]) || (v[4] != 0 && v[4] != 1))
        throw Fault(u8("Файл повреждён: строка «%1» не измерение.").arg(k));
    // Callers that have no zeroed field pass no pointer, so the fifth number is only checked, not
    // kept.
    if (zeroed)
        *zeroed = v[4] == 1;
    return {conv::Method(int(v[0])), v[1], v[2], int(v[3])};
}

void writeConvergence(const Convergence::Memory& m, Writer& w)
{
    // Each list's length is written before its items, so the reader knows how many indexed keys to
    // read. Kept items are written with zeroed as 0.
    w.integer(u8("convergence.kept"), (long long)m.pupil.kept.size());
    for (std::size_t i = 0; i < m.pupil.kept.size(); ++i)
        writeMeasurement(w, key("convergence.kept.", (long long)i), m.pupil.kept[i]);
    w.integer(u8("convergence.rows"), (long long)m.pupil.rows.size());
    for (std::size_t i = 0; i < m.pupil.rows.size(); ++i)
        writeMeasurement(w, key("convergence.row.", (long long)i), m.pupil.rows[i].m, m.pupil.rows[i].zeroed);
    w.flag(u8("convergence.earlierseries"), m.pupil.earlierSeries);
    w.flag(u8("convergence.lastfirst"), m.pupil.lastFirst.has_value());
    if (m.pupil.lastFirst)
        writeMeasurement(w, u8("convergence.lastfirst.measurement"), *m.pupil.lastFirst);
    w.flag(u8("convergence.experiment"), m.experiment.has_value());
    if (m.experiment) {
        w.integer(u8("convergence.experiment.seed"), m.experiment->seed);
        for (int i = 0; i < conv::MethodCount; ++i) {
            w.flag(key("convergence.experiment.", i, ".applies"), m.experiment->applies[std::size_t(i)]);
            std::vector<double> flat;
            // Each method's samples are flattened into n, error pairs. Samples (10, 0.5) and (20,
            // 0.2) become 10, 0.5, 20, 0.2, and the reader splits them back two by two.
            for (const auto& s : m.experiment->samples[std::size_t(i)])
                flat.insert(flat.end(), {s.n, s.error});
            w.numbers(key("convergence.experiment.", i, ".samples"), flat.data(), (long long)flat.size());
        }
    }
    w.integer(u8("convergence.nextseed"), m.nextSeed);
    w.text(u8("convergence.status"), m.status);
    w.number(u8("convergence.progress"), m.progress);
}

Convergence::Memory readConvergence(Reader& r)
{
    // Many caps the kept count and, doubled, the number of sample values. The row count uses the
    // same 20000 limit as a measurement's row.
    constexpr long long Many = 1000000;
    Convergence::Memory m;
    const long long kept = r.integer(u8("convergence.kept"), 0, Many);
    for (long long i = 0; i < kept; ++i)
        m.pupil.kept.push_back(readMeasurement(r, key("convergence.kept.", i)));
    const long long rows = r.integer(u8("convergence.rows"), 0, 20000);
    for (long long i = 0; i < rows; ++i) {
        accuracy::PupilSeries::Row row;
        row.m = readMeasurement(r, key("convergence.row.", i), &row.zeroed);
        m.pupil.rows.push_back(row);
    }
    m.pupil.earlierSeries = r.flag(u8("convergence.earlierseries"));
    if (r.flag(u8("convergence.lastfirst")))
        m.pupil.lastFirst = readMeasurement(r, u8("convergence.lastfirst.measurement"));
    if (r.flag(u8("convergence.experiment"))) {
        Convergence::ExperimentMemory e;
        // The read range 0..UINT32_MAX makes the narrowing to uint32 lossless.
        e.seed = std::uint32_t(r.integer(u8("convergence.experiment.seed"), 0, UINT32_MAX));
        for (int i = 0; i < conv::MethodCount; ++i) {
            e.applies[std::size_t(i)] = r.flag(key("convergence.experiment.", i, ".applies"));
            const std::vector<double> flat = r.numbers(key("convergence.experiment.", i, ".samples"), 2 * Many);
            // An odd count would leave an n without its error, so the file is refused.
            if (flat.size() % 2 != 0)
                throw Fault(u8("Файл повреждён: в строке «%1» нечётное число чисел.")
                                .arg(key("convergence.experiment.", i, ".samples")));
            for (std::size_t j = 0; j < flat.size(); j += 2)
                e.samples[std::size_t(i)].push_back({flat[j], flat[j + 1]});
        }
        m.experiment = std::move(e);
    }
    m.nextSeed = std::uint32_t(r.integer(u8("convergence.nextseed"), 0, UINT32_MAX));
    m.status = r.text(u8("convergence.status"));
    // A progress value outside 0..1 is refused by the reader.
    m.progress = r.number(u8("convergence.progress"), 0, 1);
    return m;
}

// ---------------------------------------------------------------- the added windows

enum class Shown { Absent, Open, Closed };
// Indexed by the value of Shown, so the order must follow the enum: absent, open, closed.
const char* const ShownNames[] = {"absent", "open", "closed"};

// A missing window is Absent, and an existing one is Open or Closed by isOpen().
Shown shownOf(const AddedWindow* w) { return !w ? Shown::Absent : w->isOpen() ? Shown::Open : Shown::Closed; }

void writeAdded(Writer& w, const char* name, const AddedWindow* window)
{
    const Shown shown = shownOf(window);
    w.text(u8("window.") + QLatin1String(name), QLatin1String(ShownNames[int(shown)]));
    // What the window shows, to compare: the parts build it again.
    if (window)
        writeControls(window->controls(), QLatin1String(name) + QLatin1Char('.'), w);
}

Shown readAdded(Reader& r, const char* name)
{
    const QString k = u8("window.") + QLatin1String(name);
    const QString v = r.text(k);
    // The text is matched against the three names, and the index of the match becomes the Shown
    // value. Any other text throws.
    for (int i = 0; i < 3; ++i)
        if (v == QLatin1String(ShownNames[i])) {
            // The controls written under the window's prefix are read past, not applied. Load
            // instead opens the window through its menu handler.
            r.skip(QLatin1String(name) + QLatin1Char('.'));
            return Shown(i);
        }
    throw Fault(u8("Файл повреждён: окно «%1» ни absent, ни open, ни closed.").arg(QLatin1String(name)));
}

} // namespace

// Connects the two menu items. The Ctrl+O shortcut is set only when the open item has an action.
WorkFile::WorkFile(TForm1& form) : f(form)
{
    f.m.NSaveWork.onClick = [this] { NSaveWorkClick(); };
    f.m.NOpenWork.onClick = [this] { NOpenWorkClick(); };
    if (QAction* action = f.m.NOpenWork.action())
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
}

QByteArray WorkFile::Write() const
{
    Writer w;
    // Whose work it is: the pupil and the class the outputs name.
    const Pupil pupil = storedPupil();
    w.text(u8("work.pupil"), pupil.name);
    w.text(u8("work.class"), pupil.schoolClass);
    writeWindow(f, w);
    // The pen is stored as two integers. Load accepts each in -1000000..1000000.
    const QPoint pen = f.handDrawn->planePen();
    const int at[] = {pen.x(), pen.y()};
    w.integers(u8("handdrawn.pen"), at, 2);
    writeAccuracy(f.accuracy->memory(), w);
    writeConvergence(f.convergence->memory(), w);
    writeAdded(w, "ExactForm", f.exactWindow());
    writeAdded(w, "ConvergenceForm", f.convergenceWindow());
    return w.finish();
}

void WorkFile::Load(const QByteArray& bytes)
{
    // Everything is read and checked before anything of the window changes.
    Reader r(bytes);
    // Any Fault thrown up to r.finish() leaves the form untouched, since nothing has been applied
    // yet.
    const QString pupil = r.text(u8("work.pupil"));
    const QString klass = r.text(u8("work.class"));
    const WindowRecord window = readWindow(f, r);
    const auto pen = r.integers(u8("handdrawn.pen"), 2, -1000000, 1000000);
    if (pen.size() != 2)
        throw Fault(u8("Файл повреждён: в строке «handdrawn.pen» не два числа."));
    const Accuracy::Memory accuracy = readAccuracy(r);
    const Convergence::Memory convergence = readConvergence(r);
    const Shown exact = readAdded(r, "ExactForm");
    const Shown chart = readAdded(r, "ConvergenceForm");
    r.finish();

    // A command suspended in its pump stops there: its figure is gone.
    f.d.Replace();
    // The outputs made from the work opened name its pupil and class.
    storePupil({pupil, klass});
    // The window state is applied first, then the pen and the two memories, and only then are the
    // added windows reopened.
    applyWindow(f, window);
    f.handDrawn->setPlanePen(QPoint(int(pen[0]), int(pen[1])));
    f.accuracy->Restore(accuracy);
    f.convergence->Restore(convergence);
    // For both Open and Closed the window is created through its menu handler. Closed then closes
    // it at once, so it exists but is not open, as shownOf saw it.
    if (exact != Shown::Absent)
        f.accuracy->NExactClick();
    if (exact == Shown::Closed)
        f.exactWindow()->close();
    // Without the library of the chart the work opens all the same, without
    // the chart's window; the error box then says why.
    QString chartMissing;
    if (chart != Shown::Absent) {
        try {
            // Only a ChartsModuleMissing is caught here. The work still loads, and its message is
            // kept for the box at the end.
            f.convergence->NConvergenceClick();
        } catch (const ChartsModuleMissing& e) {
            chartMissing = QString::fromUtf8(e.what());
        }
    }
    // The chart window is checked for null because the chart may have failed to open above.
    if (chart == Shown::Closed && f.convergenceWindow())
        f.convergenceWindow()->close();
    // For an Absent window, one still open from before the load is closed.
    if (exact == Shown::Absent && f.exactWindow())
        f.exactWindow()->close();
    if (chart == Shown::Absent && f.convergenceWindow())
        f.convergenceWindow()->close();
    // Marked saved after everything is applied, so the work just opened counts as saved.
    f.output->MarkSaved();
    if (!chartMissing.isEmpty())
        f.platform.errorBox(chartMissing);
}

bool WorkFile::Open(const QString& path)
{
    QString reason;
    try {
        // readFile and Load both report a refused file as a Fault. The box then shows OpenFailed,
        // the absolute path and the reason, each on its own line.
        Load(readFile(path));
        return true;
    } catch (const Fault& fault) {
        reason = fault.reason();
    }
    f.platform.errorBox(u8(worktext::OpenFailed) + QLatin1Char('\n') + QFileInfo(path).absoluteFilePath() +
                        QLatin1Char('\n') + reason);
    return false;
}

bool WorkFile::Save()
{
    // The proposed name comes from the figure name, the current time, the suffix and the stored
    // pupil. The dialog starts in saveFolder().
    const QString name =
        suggestedFileName(f.s.FigureName, QDateTime::currentDateTime(), u8(worktext::Suffix), storedPupil());
    const auto path = f.platform.chooseSaveFile({u8("Сохранить работу"), QDir(saveFolder()).filePath(name),
                                                 u8(worktext::Filter), u8(worktext::Suffix)});
    // A cancelled dialog writes nothing.
    if (!path)
        return false;
    const QByteArray bytes = Write();
    // saveWhole returns an empty text on success, otherwise the reason for the failure.
    const QString reason = saveWhole(*path, bytes);
    if (!reason.isEmpty()) {
        f.platform.errorBox(saveFailedText(QFileInfo(*path).absoluteFilePath(), reason));
        return false;
    }
    // The folder is remembered and the work marked saved only after a successful write.
    storeLastSaveFolder(QFileInfo(*path).absolutePath());
    f.output->MarkSaved();
    return true;
}

void WorkFile::NSaveWorkClick() { Save(); }

void WorkFile::NOpenWorkClick()
{
    // With unsaved measurements, Yes saves first and aborts the open if that save fails or is
    // cancelled. No goes on without saving, and Cancel aborts.
    if (f.output->HasUnsavedMeasurements()) {
        switch (f.platform.question(u8(worktext::SaveQuestion))) {
        case Platform::Answer::Yes:
            if (!Save())
                return;
            break;
        case Platform::Answer::No: break;
        case Platform::Answer::Cancel: return;
        }
    }
    const auto path = f.platform.chooseOpenFile({u8("Открыть работу"), saveFolder(), u8(worktext::Filter)});
    if (path)
        Open(*path);
}

void WorkFile::OpenFromCommandLine(const QStringList& arguments)
{
    // Only the first argument not starting with '-' is opened, and the rest are ignored. The open
    // goes through f.dispatch rather than running here.
    for (const QString& a : arguments)
        if (!a.startsWith(QLatin1Char('-'))) {
            f.dispatch([this, a] { Open(a); });
            return;
        }
}
