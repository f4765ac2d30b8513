#pragma once
// How fast each method's error falls as it uses more points: the menu item
// "Сходимость методов" (menu "Точность") and its window, which charts the
// relative error |S − S*| / S* against the number of points N, from the
// pupil's own measurements of the current figure (followed after every
// handler, whether or not the window is open) and from an automatic
// experiment «Провести опыт» on a copy of the figure. The experiment's
// fitted slopes are the state fields `SlopeMatrix`, `SlopeMonteCarlo` and
// `SlopeSegments`. It reads the window and drives nothing of it: the main
// window's state (but for those fields), its surface and its random
// sequence stay as they were.
#include "Experiment.h"
#include "FigureReading.h"
#include "PupilSeries.h"
#include "platform/Listeners.h"
#include "platform/Results.h"
#include "platform/Subsystem.h"
#include "ConvergenceView.h"
#include "Displays.h"

#include <QDateTime>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Accuracy;


class Convergence : public Subsystem {
public:
    Convergence(MainForm& form, Accuracy& accuracy, Results& results);
    ~Convergence() override;

    // "Сходимость методов": opens the window beside the main one, or brings
    // it to the front.
    void NConvergenceClick();
    // «Провести опыт»: the whole experiment, within this handler; the
    // window answers throughout (events are let through between its steps),
    // the bar shows how far it has come.
    void ConvRunClick();
    // «Остановить»: the running experiment stops at its next step; the
    // results of the last finished one stay.
    void ConvStopClick();
    // "Сохранить график…": the chart as a PNG picture or an SVG drawing.
    void ConvSaveClick();
    // «Закрыть» (a running experiment stops).
    void ConvCloseClick();

    // Catches up with the window after a handler.
    void Update();

    // What the window shows, from the state as it stands.
    conv::View View() const;
    // The chart for the teacher's report: once the window has been opened
    // and while there is something to chart; none otherwise.
    std::optional<conv::View> ReportChart() const;

    ConvergenceDisplay* window() const { return window_.get(); }
    // Builds the window when its command first opens it.
    std::function<std::unique_ptr<ConvergenceDisplay>()> makeWindow;
    const accuracy::PupilSeries& pupil() const { return pupil_; }
    bool running() const { return running_; }
    // The seed of the next experiment's generator.
    std::uint32_t nextSeed() const { return nextSeed_; }

    // What this part holds beyond the window, for the work file: the
    // pupil's measurements, the last experiment on the current figure (its
    // fitted lines are found again from its samples), the seed of the next
    // one and what the window says.
    struct ExperimentMemory {
        std::uint32_t seed = 0;
        std::array<bool, conv::MethodCount> applies{};
        std::array<std::vector<accuracy::convergence::Sample>, conv::MethodCount> samples;
    };
    struct Memory {
        accuracy::PupilSeries::Memory pupil;
        std::optional<ExperimentMemory> experiment;
        std::uint32_t nextSeed = 1;
        QString status;
        double progress = 0;
    };
    Memory memory() const;
    // The window has been restored from a work file (after the accuracy
    // part): the figure is the one read there.
    void Restore(const Memory& memory);

private:
    void Show();
    // The experiment's answer to "go on?" between its steps.
    bool KeepGoing(const accuracy::FigureKey& key, conv::Method now, double done);
    // The slope fields from the last experiment (0 without one).
    void StoreSlopes();

    struct Experiment {
        accuracy::FigureKey key;
        std::uint32_t seed = 0;
        std::array<bool, conv::MethodCount> applies{};
        std::array<std::vector<accuracy::convergence::Sample>, conv::MethodCount> samples;
        std::array<std::optional<accuracy::convergence::Fit>, conv::MethodCount> fits;
    };
    std::optional<Experiment> last_;

    accuracy::PupilSeries pupil_;
    accuracy::FigureKey key_;
    bool followed_ = false;

    std::uint32_t nextSeed_ = 1;
    bool running_ = false;
    bool stopAsked_ = false;
    QString stopReason_;
    QString status_;
    double progress_ = 0;
    int shownPercent_ = -1;
    std::unique_ptr<ConvergenceDisplay> window_;
private:
    Accuracy& accuracy_;
    // Taken back when this part goes, before what they call.
    Listeners<>::Registration updates_;
    Listeners<const Results::Recorded&>::Registration recorded_;
};

// Texts of the experiment.
// The first line of a saved chart's title: "Сходимость методов, 17 декабря
// 2026 г., 14:30".
QString SavedChartHeading(const QDateTime& when);

namespace convtext {
inline constexpr const char* Done = "Опыт закончен";
inline constexpr const char* Stopped = "Опыт остановлен";
inline constexpr const char* FigureChanged = "Фигура изменилась: опыт прерван";
inline constexpr const char* NoFigure = "Фигуры нет: опыт не проводится";
inline constexpr const char* NoExact = "Точная площадь фигуры неизвестна: опыт не проводится";
inline constexpr const char* NoMethod = "Эту фигуру ни один метод не измеряет повторно: опыт не проводится";
inline constexpr const char* UpdateFailed = "Сходимость не пересчитана: ";
inline constexpr const char* Busy = "Окно ещё выполняет команду: опыт не начат, повторите, когда она закончится";
} // namespace convtext
