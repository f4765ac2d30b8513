#pragma once
// The window "Сходимость методов": the chart of the relative error against
// the number of points for each method, from the pupil's measurements and
// from the automatic experiment, each method's fitted slope in words, and
// the commands of the experiment with its progress. It shows a view and
// changes nothing; the commands' handlers belong to the convergence part.
#include "ConvergenceDesign.h"
#include "accuracy/Displays.h"

QT_BEGIN_NAMESPACE
class QChart;
class QWidget;
QT_END_NAMESPACE

struct ConvergenceControls {
    ADDED_WINDOW_CONTROLS(CONVERGENCE_DESIGN)
};

class Convergence;

class ConvergenceWindow : public ConvergenceDisplay {
public:
    // Its commands run the handlers of `convergence`.
    ConvergenceWindow(MainForm& form, Convergence& convergence);
    ~ConvergenceWindow() override;
    ConvergenceControls w{*this, registry};

    // Puts the view into the controls and the chart (a chart whose data is
    // unchanged is not built again).
    void Show(const conv::View& view) override;
    const conv::View& view() const { return view_; }
    // The chart on the screen.
    QChart* chart() const;

private:
    void ShowSlopes(const conv::View& view);
    void ShowProgress(const conv::View& view);

    // The chart view, made by the library of charts and printing.
    QWidget* chartView_ = nullptr;
    conv::View view_;
    bool shown_ = false;
};

// Texts of the window.
namespace convwindow {
inline constexpr const char* Title = "Сходимость методов";
inline constexpr const char* Note =
    "Заполненные точки — измерения ученика, полые — опыт на копии фигуры; ошибка — |S − S*| / S*, где S* — точная "
    "площадь. Штрихи — наклон N в степени −1/2, точки — N в степени −1. Точка, попавшая точно в S*, на "
    "логарифмической шкале не видна.";
} // namespace convwindow
