#pragma once
#include "platform/Subsystem.h"

#include <QPoint>
#include <vector>

class Results;

// The figure the pupil draws with the mouse. The pen icon makes the plane
// picture take drawing input; while the button is held every movement adds
// a point to the contour and a blue line to the plane picture. The release
// splits the contour into two halves (the chords of the measurement join
// point k of the first half to point k of the second), takes its bounding
// box as the scan box and traces both halves on the window surface in the
// figure colour, paced so that the pupil sees the outline grow.
//
// Drawing input lasts while the hand-drawn figure is the current kind:
// choosing another figure or starting an entry of functions disables the
// plane picture again, and the handlers here ignore the mouse whenever
// another kind is current.
class HandDrawn : public Subsystem {
public:
    HandDrawn(MainForm& form, Results& results);

    // The pen icon "Нажать для рисования мышкой замкнутого контура фигуры".
    void Image16Click();
    // The plane picture; coordinates are pixels of the picture.
    void Image6MouseDown(const MouseArgs& a);
    void Image6MouseMove(const MouseArgs& a);
    void Image6MouseUp(const MouseArgs& a);

    // Where the next line of the drawing on the plane picture starts (the
    // work file keeps it).
    QPoint planePen() const { return planePen_; }
    void setPlanePen(QPoint p) { planePen_ = p; }

private:
    bool drawing() const;
    void TakeBoundingBox(int n);
    void TraceHalves(int n, int h);

    // The pen of the plane picture's own surface: where the next line of
    // the drawing starts (the press point, then the last recorded point).
    QPoint planePen_;
private:
    Results& results_;
};

namespace handdrawn {

// A contour has at most as many points as a half array holds: the second
// half is staged at the point numbers themselves.
inline constexpr int MaxPoints = 20000;
// Fewer points make no figure: nothing to trace, fill or measure.
inline constexpr int MinPoints = 3;
// Pauses after each traced point of the first and of the second half, and
// the longest a whole trace may take.
inline constexpr int FirstHalfPauseMs = 8;
inline constexpr int SecondHalfPauseMs = 4;
inline constexpr int TraceBudgetMs = 3000;

// The size of the first half of n points: Round(n / 2), halves to even.
int FirstHalf(int n);

// The pause after each traced point, first half then second half. Ordinary
// drawings keep the full pacing; when that would take longer than the
// budget, the time is spread evenly so that the pauses add up to the budget
// exactly, taken in waits of 4 to 8 ms (for a long contour most points
// then have none).
std::vector<int> TracePauses(int firstHalf, int secondHalf, int budgetMs = TraceBudgetMs);

} // namespace handdrawn
