/*
 * The subsystem follows the pupil's measurements after every handler and runs the automatic
 * experiment inside its own click handler. It turns both into a conv::View for the window, the
 * report and saved charts. Update and Restore keep key_, last_ and the slope fields in step with
 * the current figure, so an experiment on another figure is dropped. During a run, KeepGoing pumps
 * events between steps, so Stop and Close only set stopAsked_ and stopReason_, which the run reads
 * when RunExperiment returns. View is the one place the shown state is put together; Show passes
 * it on only once the window exists.
 */
#include "Convergence.h"
#include "Accuracy.h"
#include "platform/SaveFile.h"
#include "platform/UserSettings.h"
#include "platform/state/Errors.h"
#include "ConvergenceChart.h"
#include "ExactTexts.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

using namespace accuracy;
using accuracy::convergence::Sample;

namespace {

// The size of the chart in a saved file.
constexpr QSize SavedChart(1200, 800);

QString u8(const char* s) { return QString::fromUtf8(s); }

// The share is floored, not rounded: 0.996 gives "99 %", so "100 %" appears only when done reaches
// 1.
QString percentDone(double done) { return QString::number(int(std::floor(done * 100))) + QStringLiteral(" %"); }

QString seedText(std::uint32_t seed)
{
    return QStringLiteral("Случайные числа опыта — свой генератор, начальное число %1 (числа окна не тратятся)")
        .arg(seed);
}

} // namespace

// The handlerDone registration runs Update after every handler of the main window, whether or not
// the chart window was ever built. Recorded results go straight to pupil_.
Convergence::Convergence(MainForm& form, Accuracy& accuracy, Results& results)
    : Subsystem(form), accuracy_(accuracy)
{
    m.NConvergence.onClick = [this] { NConvergenceClick(); };
    updates_ = f.handlerDone.add([this] { Update(); });
    recorded_ = results.onRecorded.add([this](const Results::Recorded& r) { pupil_.Recorded(r); });
}

Convergence::~Convergence() = default;

// ---------------------------------------------------------------- the window

void Convergence::NConvergenceClick()
{
    // If chartDrawing throws, window_ stays null, so the next click tries the library again.
    if (!window_) {
        // The chart's library first: where it cannot be loaded, the error
        // box says so and no window is begun.
        conv::chartDrawing();
        window_ = makeWindow();
    }
    Show();
    window_->open();
}

void Convergence::ConvCloseClick()
{
    // Closing only asks for a stop; KeepGoing sees the flag at the experiment's next step.
    if (running_) {
        stopAsked_ = true;
        stopReason_ = u8(convtext::Stopped);
    }
    window_->close();
}

void Convergence::ConvStopClick()
{
    if (!running_)
        return;
    stopAsked_ = true;
    stopReason_ = u8(convtext::Stopped);
}

void Convergence::Show()
{
    if (window_)
        window_->Show(View());
}

// ---------------------------------------------------------------- following the window

void Convergence::Update()
{
    // Whatever goes wrong here must not reach the pupil's work.
    QString failure;
    try {
        const FigureKey& key = accuracy_.key();
        // The first Update after construction or Restore never counts as a new figure, because
        // followed_ is still false or was just set with key_.
        const bool newFigure = followed_ && !(key == key_);
        key_ = key;
        followed_ = true;
        pupil_.Follow(f, newFigure);
        // The experiment was another figure's.
        if (last_ && !(last_->key == key_)) {
            last_.reset();
            status_.clear();
            progress_ = 0;
        }
        // This runs after last_ may have been dropped, so the slope fields fall to 0 when the
        // figure changed.
        StoreSlopes();
        // A failure told before is over.
        if (status_.startsWith(u8(convtext::UpdateFailed)))
            status_.clear();
        if (window_ && window_->isOpen())
            Show();
        return;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    // The window says what went wrong; the pupil's work goes on.
    status_ = u8(convtext::UpdateFailed) + failure;
    try {
        if (window_ && window_->isOpen())
            Show();
    } catch (...) {
        // the window could not show even that: it keeps what it showed
    }
}

void Convergence::StoreSlopes()
{
    // The field order follows the Method enum: Matrix, MonteCarlo, Segments.
    double* fields[] = {&s.SlopeMatrix, &s.SlopeMonteCarlo, &s.SlopeSegments};
    for (int i = 0; i < conv::MethodCount; ++i)
        *fields[i] = last_ && last_->fits[std::size_t(i)] ? last_->fits[std::size_t(i)]->slope : 0.0;
}

conv::View Convergence::View() const
{
    conv::View v;
    const ExactSnapshot& exact = accuracy_.snapshot();
    // A relative error divides by S*, so errors count as known only when S* is known and above 0.
    v.errorsKnown = exact.exactKnown && exact.exactArea > 0;
    if (!exact.figure)
        v.figure = QStringLiteral("Фигура ещё не построена");
    else if (v.errorsKnown)
        // S* as the accuracy window gives it, with five decimals.
        v.figure = exact.figureText + QStringLiteral("; точная площадь S* = ") + exacttext::Decimals(exact.exactArea);
    else
        v.figure = exact.figureText + QStringLiteral("; точная площадь неизвестна, ошибки измерений найти нельзя");

    // Each method in the colour of its command in the main window.
    const Color colours[] = {w.Label51.fontColor(), w.Label45.color(), w.Label18.color()};
    for (int i = 0; i < conv::MethodCount; ++i)
        v.methods[std::size_t(i)].color = colours[i];

    if (v.errorsKnown) {
        for (const PupilSeries::Measurement& m : pupil_.measurements()) {
            conv::MethodView& mv = v.methods[m.method];
            const double error = convergence::relativeErrorOf(m.area, exact.exactArea);
            // Only a finite error that is not exact goes on the logarithmic chart; the rest are
            // only counted in exactPupil.
            if (!convergence::isExact(error) && std::isfinite(error))
                mv.pupil.push_back({m.n, error});
            else
                ++mv.exactPupil;
        }
        for (conv::MethodView& mv : v.methods) {
            mv.pupilFit = convergence::fitSlope(mv.pupil);
            mv.pupilSupport = convergence::slopeSupport(mv.pupil);
        }
    }
    if (last_) {
        for (int i = 0; i < conv::MethodCount; ++i) {
            conv::MethodView& mv = v.methods[std::size_t(i)];
            mv.experimentDone = true;
            mv.applies = last_->applies[std::size_t(i)];
            for (const Sample& s : last_->samples[std::size_t(i)]) {
                if (!convergence::isExact(s.error))
                    mv.experiment.push_back(s);
                else
                    ++mv.exactExperiment;
            }
            // The fit is the one stored with the experiment, while the support is worked out from
            // the points left after exact samples are taken out.
            mv.experimentFit = last_->fits[std::size_t(i)];
            mv.experimentSupport = convergence::slopeSupport(mv.experiment);
        }
    }
    // While running, nextSeed_ has already been advanced, so the seed in use is one less:
    // nextSeed_ 5 shows 4. After a run the finished experiment's seed is shown; with no
    // experiment, the next seed.
    v.seed = seedText(last_ && !running_ ? last_->seed : nextSeed_ - (running_ ? 1 : 0));
    v.status = status_;
    v.progress = progress_;
    v.running = running_;
    return v;
}

std::optional<conv::View> Convergence::ReportChart() const
{
    if (!window_)
        return std::nullopt;
    // A report chart needs an opened window and at least one method with a plotted point, from the
    // pupil or the experiment.
    conv::View v = View();
    bool any = false;
    for (const conv::MethodView& m : v.methods)
        any = any || !m.pupil.empty() || !m.experiment.empty();
    if (!any)
        return std::nullopt;
    return v;
}

// ---------------------------------------------------------------- the work file

Convergence::Memory Convergence::memory() const
{
    Memory m;
    m.pupil = pupil_.memory();
    if (last_)
        m.experiment = ExperimentMemory{last_->seed, last_->applies, last_->samples};
    m.nextSeed = nextSeed_;
    m.status = status_;
    m.progress = progress_;
    return m;
}

void Convergence::Restore(const Memory& m)
{
    // The restored experiment is taken to belong to the figure that is current now. followed_
    // makes the next Update compare against that key.
    key_ = accuracy_.key();
    followed_ = true;
    pupil_.restore(m.pupil);
    last_.reset();
    if (m.experiment) {
        Experiment e;
        e.key = key_;
        e.seed = m.experiment->seed;
        e.applies = m.experiment->applies;
        e.samples = m.experiment->samples;
        for (std::size_t i = 0; i < e.samples.size(); ++i)
            e.fits[i] = convergence::fitPowerLaw(e.samples[i]);
        last_ = std::move(e);
    }
    nextSeed_ = m.nextSeed;
    status_ = m.status;
    progress_ = m.progress;
    // -1 matches no percentage, so the first progress report after a restore always refreshes the
    // status.
    shownPercent_ = -1;
    StoreSlopes();
    Show();
}

// ---------------------------------------------------------------- the experiment

bool Convergence::KeepGoing(const FigureKey& key, conv::Method now, double done)
{
    progress_ = done;
    const int percent = int(std::floor(done * 100));
    // The status is rebuilt only when the whole percentage changes: 0.314 and then 0.318 both give
    // 31, so only one Show.
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        status_ = QStringLiteral("Опыт: ") + conv::MethodName(now) + QStringLiteral(", выполнено ") + percentDone(done);
        Show();
    }
    // Clicks and timer ticks of both windows run here; the window closed
    // ends this handler. A command run in between that replaced the figure
    // does not unwind the experiment: it counts a copy of its own, so it
    // ends by the rule below for a changed figure and says so.
    try {
        d.PumpEvents();
    } catch (const Superseded&) {
    }
    // The figure is compared with the key taken when the run began. A first reason found here is
    // not overwritten by the window-closed check below.
    if (!stopAsked_ && !(ReadFigureKey(f) == key)) {
        stopAsked_ = true;
        stopReason_ = u8(convtext::FigureChanged);
    }
    if (!stopAsked_ && window_ && !window_->isOpen()) {
        stopAsked_ = true;
        stopReason_ = u8(convtext::Stopped);
    }
    // False tells RunExperiment to end at this step.
    return !stopAsked_;
}

void Convergence::ConvRunClick()
{
    if (running_)
        return;
    const ExactSnapshot& exact = accuracy_.snapshot();
    const FigureKey key = accuracy_.key();
    // A refusal resets progress and shows the reason; it returns void, so each check can return it
    // directly.
    auto refuse = [this](const char* why) {
        status_ = u8(why);
        progress_ = 0;
        Show();
    };
    // A command of the window that let this click in is still drawing or
    // counting: its figure is not whole yet, and it would wait for the
    // whole experiment.
    if (f.handlerDepth() > 1)
        return refuse(convtext::Busy);
    if (!exact.figure)
        return refuse(convtext::NoFigure);
    if (!exact.exactKnown || !(exact.exactArea > 0))
        return refuse(convtext::NoExact);

    // nextSeed_ is advanced only after every refusal has been passed, so a refused click does not
    // use up a seed: nextSeed_ 3 stays 3.
    const std::uint32_t seed = nextSeed_;
    const ExperimentInput input = CopyForExperiment(f, key, exact.exactArea, seed);
    bool anyMethod = false;
    for (int i = 0; i < conv::MethodCount; ++i)
        anyMethod = anyMethod || input.applies(conv::Method(i));
    if (!anyMethod)
        return refuse(convtext::NoMethod);
    ++nextSeed_;

    // The guard resets the stop flags at the start. Its destructor clears running_ even if
    // RunExperiment throws.
    struct Running {
        Convergence& c;
        explicit Running(Convergence& conv) : c(conv)
        {
            c.running_ = true;
            c.stopAsked_ = false;
            c.stopReason_.clear();
            c.shownPercent_ = -1;
            c.progress_ = 0;
        }
        ~Running() { c.running_ = false; }
    } running(*this);

    const ExperimentResult result =
        RunExperiment(input, [this, &key](conv::Method now, double done) { return KeepGoing(key, now, done); });

    // A stop with no recorded reason falls back to "stopped". A stop or a failure leaves the
    // previous experiment in last_ as it was.
    if (result.stopped) {
        status_ = stopReason_.isEmpty() ? u8(convtext::Stopped) : stopReason_;
    } else if (!result.failure.isEmpty()) {
        status_ = QStringLiteral("Опыт прерван: ") + result.failure;
    } else {
        Experiment e;
        e.key = key;
        e.seed = seed;
        for (int i = 0; i < conv::MethodCount; ++i) {
            const auto m = std::size_t(i);
            e.applies[m] = input.applies(conv::Method(i));
            e.samples[m] = result.samples[m];
            e.fits[m] = convergence::fitSlope(e.samples[m]);
        }
        last_ = std::move(e);
        status_ = u8(convtext::Done);
        progress_ = 1;
        StoreSlopes();
    }
    // running_ is cleared before Show so that the window sees the run as over; the guard would do
    // it only after Show.
    running_ = false;
    Show();
}

// ---------------------------------------------------------------- saving

QString SavedChartHeading(const QDateTime& when)
{
    // The Russian locale gives the month its Russian name in the formatted date.
    return QStringLiteral("Сходимость методов, ") +
           QLocale(QLocale::Russian).toString(when, QStringLiteral("d MMMM yyyy 'г.,' HH:mm"));
}

void Convergence::ConvSaveClick()
{
    const QDateTime now = QDateTime::currentDateTime();
    QString name = suggestedFileName(s.FigureName, now, QStringLiteral("png"), storedPupil());
    if (name.startsWith(QStringLiteral("площадь")))
        name.replace(0, 7, QStringLiteral("сходимость"));
    const std::optional<QString> path = f.platform.chooseSaveFile(
        {QStringLiteral("Сохранить график"), QDir(saveFolder()).filePath(name),
         QStringLiteral("Рисунок PNG (*.png);;Рисунок SVG (*.svg)"), QStringLiteral("png")});
    if (!path)
        return;
    const conv::View v = View();
    // A picture on its own says what it shows and when.
    conv::ChartLayout layout;
    layout.heading = SavedChartHeading(now);
    QByteArray bytes;
    // The extension alone picks the format, ignoring case; anything other than svg is written as
    // PNG.
    if (QFileInfo(*path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        bytes = conv::ChartSvg(v, SavedChart, layout);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        conv::ChartPicture(v, SavedChart, layout).save(&buffer, "PNG");
    }
    // An empty reason means the save succeeded; the folder is remembered only then.
    const QString reason = saveWhole(*path, bytes);
    if (!reason.isEmpty())
        f.platform.errorBox(saveFailedText(QFileInfo(*path).absoluteFilePath(), reason));
    else
        storeLastSaveFolder(QFileInfo(*path).absolutePath());
}
