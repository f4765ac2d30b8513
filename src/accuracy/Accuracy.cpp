#include "Accuracy.h"
#include "accuracy/numerics/Interval.h"
#include "platform/Results.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace accuracy;

Accuracy::Accuracy(MainForm& form, Results& results) : Subsystem(form)
{
    m.NExact.onClick = [this] { NExactClick(); };
    updates_ = f.handlerDone.add([this] { Update(); });
    recorded_ = results.onRecorded.add([this](const Results::Recorded& r) { Recorded(r); });
    snapshot_ = TakeSnapshot();
}

Accuracy::~Accuracy()
{
    updates_.remove();
    recorded_.remove();
    StopIntegrating();
}

// The region between graphs that cannot be integrated within a handler's
// allowance is integrated on a thread of its own; its result is taken on the
// window's thread if the figure is still the same, otherwise dropped.
void Accuracy::Integrate()
{
    StopIntegrating();
    if (!exact_.pending)
        return;
    const FigureKey key = key_;
    job_ = std::make_unique<Job>();
    Job* job = job_.get();
    job->thread = std::thread([this, job, key] {
        job->result = curveArea(key.f1, key.f2, key.a, key.b, {BackgroundEvaluations, &job->cancel});
        if (job->cancel)
            return;
        job->done = true;
        // Taken at once when no handler runs; otherwise the catching up
        // after that handler takes it.
        QMetaObject::invokeMethod(
            &job->receiver,
            [this, job] {
                if (job == job_.get() && f.handlerDepth() == 0)
                    Update();
            },
            Qt::QueuedConnection);
    });
}

void Accuracy::StopIntegrating()
{
    if (!job_)
        return;
    job_->cancel = true;
    job_->thread.join();
    job_.reset();
}

void Accuracy::NExactClick()
{
    if (!window_) {
        window_ = makeWindow();
        window_->Show(snapshot_);
    }
    window_->open();
}

void Accuracy::Update()
{
    // Whatever goes wrong here must not reach the pupil's work: the window
    // says it, and the numbers are withdrawn.
    QString failure;
    try {
        Follow();
        return;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    exact_ = ExactFigure{};
    exact_.present = true;
    exact_.note = QStringLiteral("Точную площадь найти не удалось: ") + failure;
    s.ExactArea = s.ErrorMatrix = s.ErrorMonteCarlo = s.ErrorSegments = s.McHalfWidth = 0;
    snapshot_ = TakeSnapshot();
    if (window_)
        window_->Show(snapshot_);
}

void Accuracy::Follow()
{
    const FigureKey key = ReadFigureKey(f);
    if (!found_ || !(key == key_)) {
        key_ = key;
        found_ = true;
        exact_ = FindExactArea(f, key_);
        NewFigure();
        Integrate();
    }
    if (exact_.pending && job_ && job_->done)
        exact_ = FindExactArea(f, key_, &job_->result);
    // A figure choice or a first count starts a new series.
    if (s.MeasureCount == 0 || s.ResultRows == 0)
        earlierSeries_ = false;
    for (Method m : {MonteCarlo, Matrix, Segments}) {
        Earlier& e = earlier_[m];
        if (e.active && (!Flagged(m) || AreaOf(m) != e.area))
            e.active = false;
    }
    // A count recorded in the handler is the current figure's.
    if (toldCount_)
        lastCount_ = std::exchange(toldCount_, std::nullopt);

    const bool comparable = exact_.known && exact_.area > 0;
    const double exact = comparable ? exact_.area : 0;
    s.ExactArea = exact_.known ? exact_.area : 0;
    s.ErrorMonteCarlo = Measured(MonteCarlo) ? relativeError(AreaOf(MonteCarlo), exact) : 0;
    s.ErrorMatrix = Measured(Matrix) ? relativeError(AreaOf(Matrix), exact) : 0;
    s.ErrorSegments = Measured(Segments) ? relativeError(AreaOf(Segments), exact) : 0;
    s.McHalfWidth = 0;
    if (lastCount_)
        if (const auto i = monteCarloInterval(lastCount_->basePoints, lastCount_->figurePoints, lastCount_->baseArea))
            s.McHalfWidth = i->halfWidth;

    ExactSnapshot now = TakeSnapshot();
    if (now == snapshot_)
        return;
    snapshot_ = std::move(now);
    if (window_)
        window_->Show(snapshot_);
}

void Accuracy::Restore(const Memory& memory)
{
    StopIntegrating();
    key_ = ReadFigureKey(f);
    found_ = true;
    exact_ = FindExactArea(f, key_);
    Integrate();
    earlier_ = memory.earlier;
    earlierSeries_ = memory.earlierSeries;
    lastCount_ = memory.lastCount;
    Update();
    // The window shows the restored figure whatever it showed before.
    if (window_)
        window_->Show(snapshot_);
}

// What the methods measured so far belongs to the figure before.
void Accuracy::NewFigure()
{
    for (Method m : {MonteCarlo, Matrix, Segments})
        earlier_[m] = {Flagged(m), AreaOf(m)};
    earlierSeries_ = true;
    lastCount_.reset();
}

bool Accuracy::Flagged(Method m) const
{
    switch (m) {
    case MonteCarlo: return s.MonteCarloDone == 1;
    case Matrix:
        // The land plot's lattice is its point matrix: its area is the mean
        // of the rows measured, without the comparison grid.
        return s.MatrixDone == 1 || (key_.figure == FigureClass::LandPlot && SeriesRows() > 0);
    case Segments: return s.SegmentsDone == 1;
    }
    return false;
}

double Accuracy::AreaOf(Method m) const
{
    switch (m) {
    case MonteCarlo: return s.AreaByMonteCarlo;
    case Matrix: return s.AreaByMatrix;
    case Segments: return s.AreaBySegments;
    }
    return 0;
}

// The method's area as its row of the comparison grid shows it (the area
// before the "±" of the mean of the three methods), which every output
// shows beside its errors; the method's own area where the row is empty
// (the land plot's lattice has no row).
double Accuracy::ShownArea(Method m) const
{
    const auto cell = Results::splitComparisonCell(w.StringGrid1.cell(1, int(m) + 1));
    double shown = 0;
    return cell && TryStrToFloat(cell->area, shown) ? shown : AreaOf(m);
}

bool Accuracy::Measured(Method m) const { return exact_.present && Flagged(m) && !earlier_[m].active; }

// The measurements of the series that have their row in the grid.
int Accuracy::SeriesRows() const
{
    if (earlierSeries_)
        return 0;
    return std::clamp(std::min(s.MeasureCount, s.ResultRows), 0, DoubleArray20k::Capacity);
}

// A Monte Carlo count, the first or one of a series, as recorded: Nо, Nф
// and Sо of that count.
void Accuracy::Recorded(const Results::Recorded& r)
{
    if (r.method != Results::Method::MonteCarlo || !(r.base > 0))
        return;
    toldCount_ = Count{int(r.base), int(r.figure), r.baseArea};
}

ExactSnapshot Accuracy::TakeSnapshot() const
{
    ExactSnapshot n;
    n.figure = exact_.present;
    n.figureText = exact_.text;
    n.exactKnown = exact_.known;
    n.exactArea = exact_.known ? exact_.area : 0;
    n.how = exact_.how;
    n.note = exact_.note;
    n.pending = exact_.pending;
    const bool comparable = exact_.known && exact_.area > 0;
    for (Method m : {MonteCarlo, Matrix, Segments}) {
        ExactSnapshot::Method& r = n.methods[m];
        r.name = Results::methodName(Results::Method(int(m) + 1));
        r.measured = Measured(m);
        r.applies = m == Matrix || key_.figure == FigureClass::Curves;
        if (!r.measured)
            continue;
        r.area = ShownArea(m);
        r.seriesOf = SeriesRows() > 0 ? Results::seriesMeanOf(f, Results::Method(int(m) + 1)) : 0;
        if (comparable) {
            r.absError = std::fabs(r.area - exact_.area);
            r.relError = relativeError(r.area, exact_.area);
        }
    }
    if (lastCount_)
        if (const auto i = monteCarloInterval(lastCount_->basePoints, lastCount_->figurePoints, lastCount_->baseArea)) {
            ExactSnapshot::Count& c = n.monteCarlo;
            c.present = true;
            c.basePoints = lastCount_->basePoints;
            c.figurePoints = lastCount_->figurePoints;
            c.baseArea = lastCount_->baseArea;
            c.centre = i->centre;
            c.halfWidth = i->halfWidth;
            c.given = i->given;
            c.low = i->low();
            c.high = i->high();
            c.coversExact = exact_.known && i->contains(exact_.area);
        }
    const int rows = exact_.present ? SeriesRows() : 0;
    n.series.reserve(std::size_t(rows));
    for (int r = 1; r <= rows; ++r) {
        ExactSnapshot::Row row;
        row.number = r;
        row.area = s.MeasureArea[r];
        // A zeroed row has its cells emptied and its area set to 0.
        row.zeroed = row.area == 0 && w.Sg.cell(5, r).isEmpty();
        // The area as the row shows it, so that its error follows from it.
        double shown = 0;
        if (!row.zeroed && TryStrToFloat(w.Sg.cell(5, r), shown))
            row.area = shown;
        if (comparable && !row.zeroed)
            row.relError = relativeError(row.area, exact_.area);
        n.series.push_back(row);
    }
    return n;
}
