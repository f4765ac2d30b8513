#pragma once
// The windows that show what this part finds, as the part drives them: each
// is built above it, by whoever builds the parts, and handed over through
// the part's `makeWindow` the first time its menu command opens it.
#include "ConvergenceView.h"
#include "ExactSnapshot.h"
#include "platform/AddedWindow.h"

// «Точная площадь и погрешности»: shows the accuracy's snapshot.
class ExactDisplay : public AddedWindow {
public:
    using AddedWindow::AddedWindow;
    virtual void Show(const ExactSnapshot& s) = 0;
};

// «Сходимость методов»: shows the convergence's view; its commands run the
// convergence part's handlers.
class ConvergenceDisplay : public AddedWindow {
public:
    using AddedWindow::AddedWindow;
    virtual void Show(const conv::View& view) = 0;
};
