#pragma once
// What the window "Сходимость методов" shows, as plain data: the figure and
// its exact area, per method the pupil's measurements and the last
// experiment's as (N, relative error), their fitted slopes, and the state of
// the experiment. The window and the pictures of its chart (on screen, in the
// saved file and in the report) are all drawn from it.
#include "accuracy/numerics/Convergence.h"
#include "platform/state/Color.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace conv {

// The methods in the order the chart lists them.
enum Method { Matrix, MonteCarlo, Segments };
inline constexpr int MethodCount = 3;

// "Матрица точек", "Монте-Карло", "Прямолинейные отрезки": the comparison grid's names.
QString MethodName(Method m);

struct MethodView {
    // The colour the main window gives the method's command.
    Color color = 0;
    // The pupil's measurements of the current figure (first counts and
    // rows of the results grid, zeroed rows left out), with an error
    // above 0: a logarithmic axis has no room for an exact count.
    std::vector<accuracy::convergence::Sample> pupil;
    // The last experiment on this figure; `applies` false when the method
    // does not measure this kind of figure.
    bool experimentDone = false;
    bool applies = false;
    std::vector<accuracy::convergence::Sample> experiment;
    // The fitted slopes, given only where the measurements can carry one
    // (accuracy::convergence::slopeSupport); otherwise how many more
    // different N they want.
    std::optional<accuracy::convergence::Fit> experimentFit;
    std::optional<accuracy::convergence::Fit> pupilFit;
    accuracy::convergence::SlopeSupport experimentSupport;
    accuracy::convergence::SlopeSupport pupilSupport;
    // Measurements left off the chart because they hit the exact area.
    int exactPupil = 0;
    int exactExperiment = 0;
    bool operator==(const MethodView&) const = default;
};

struct View {
    QString figure;  // the figure and its exact area, or why there are no errors
    bool errorsKnown = false;
    std::array<MethodView, MethodCount> methods;
    QString seed;      // the experiment's generator
    QString status;    // what the experiment does or did
    double progress = 0;
    bool running = false;
    bool operator==(const View&) const = default;
};

// The slope in words: "ошибка убывает как N в степени −0,51" (a rise:
// "ошибка растёт как N в степени 0,12").
QString SlopeWords(double slope);

// What measurements that cannot carry a slope still want: "нужны измерения
// ещё при двух других N" (with ", и наибольшее N хотя бы вдвое больше
// наименьшего" where the N lie closer than that); empty when they can.
QString SlopeWanted(const accuracy::convergence::SlopeSupport& support);

} // namespace conv
