#pragma once
// The window "Точная площадь и погрешности": the exact area of the current
// figure, how it was found, each method's area with its errors, the 95 %
// interval of the last Monte Carlo count and the rows of the current series
// with their relative errors. It shows a snapshot and changes nothing.
#include "ExactDesign.h"
#include "accuracy/Displays.h"

struct ExactControls {
    ADDED_WINDOW_CONTROLS(EXACT_DESIGN)
};

class ExactWindow : public ExactDisplay {
public:
    explicit ExactWindow(MainForm& form);
    ExactControls w{*this, registry};

    // Puts the snapshot into the controls (cells and captions that are
    // already right stay as they are).
    void Show(const ExactSnapshot& s) override;

    // "Закрыть".
    void ExCloseClick();

private:
    void ShowMethods(const ExactSnapshot& s);
    void ShowInterval(const ExactSnapshot& s);
    void ShowSeries(const ExactSnapshot& s);
};

// Texts of the window.
namespace exactwindow {
inline constexpr const char* Title = "Точная площадь и погрешности";
inline constexpr const char* Inside = "точная площадь внутри интервала";
inline constexpr const char* Outside = "точная площадь вне интервала";
// A method that does not measure figures of this kind, as the window
// "Сходимость методов" says it too.
inline constexpr const char* NotApplied = "не применяется";
} // namespace exactwindow
