#pragma once
// How right each measurement is: after every handler of the window, the
// exact area of the current figure (found again only when the figure
// changed), the signed relative error of each method's area and the 95 %
// interval of the last Monte Carlo count, kept in the state fields
// `ExactArea`, `ErrorMatrix`, `ErrorMonteCarlo`, `ErrorSegments` and
// `McHalfWidth` and in a snapshot, whether or not the window
// "Точная площадь и погрешности" (menu "Точность") is open. It reads the
// window and drives nothing of it.
#include "Displays.h"
#include "FigureReading.h"
#include "platform/Listeners.h"
#include "platform/Results.h"
#include "platform/Subsystem.h"

#include <QObject>
#include <array>
#include <functional>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class Accuracy : public Subsystem {
public:
    Accuracy(MainForm& form, Results& results);
    ~Accuracy() override;

    // "Точная площадь и погрешности": opens the window beside the main one,
    // or brings it to the front.
    void NExactClick();

    // Catches up with the state after a handler.
    void Update();

    const ExactSnapshot& snapshot() const { return snapshot_; }
    // What the current figure's exact area depends on, as last caught up.
    const accuracy::FigureKey& key() const { return key_; }
    // The window, once it has been opened.
    ExactDisplay* window() const { return window_.get(); }
    // Builds the window when its command first opens it.
    std::function<std::unique_ptr<ExactDisplay>()> makeWindow;

    // The areas the methods held for the figure before: they are not this
    // figure's until the method measures again (its area changes or its flag
    // is cleared).
    struct Earlier {
        bool active = false;
        double area = 0;
        bool operator==(const Earlier&) const = default;
    };
    struct Count {
        int basePoints = 0, figurePoints = 0;
        double baseArea = 0;
        bool operator==(const Count&) const = default;
    };
    // What this part remembers beyond the window, for the work file: the
    // figure itself and its exact area are read from the window again.
    struct Memory {
        std::array<Earlier, 3> earlier;
        bool earlierSeries = false;
        std::optional<Count> lastCount;
    };
    Memory memory() const { return {earlier_, earlierSeries_, lastCount_}; }
    // The window has been restored from a work file: the figure is read
    // afresh, its exact area found again, and what was remembered put back.
    void Restore(const Memory& memory);

private:
    enum Method { MonteCarlo, Matrix, Segments };
    void Follow();
    void NewFigure();
    void Integrate();
    void StopIntegrating();
    bool Flagged(Method m) const;
    double AreaOf(Method m) const;
    double ShownArea(Method m) const;
    bool Measured(Method m) const;
    int SeriesRows() const;
    // A Monte Carlo count the results table recorded: the last one, for
    // its interval.
    void Recorded(const Results::Recorded& r);
    ExactSnapshot TakeSnapshot() const;

    accuracy::FigureKey key_;
    accuracy::ExactFigure exact_;
    bool found_ = false;
    std::array<Earlier, 3> earlier_;
    // The rows of the results grid belong to the figure before until a new
    // series starts.
    bool earlierSeries_ = false;
    std::optional<Count> lastCount_;
    std::optional<Count> toldCount_; // recorded since the last catching up
    ExactSnapshot snapshot_;
    std::unique_ptr<ExactDisplay> window_;
    // The integration of a region between graphs away from the window.
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};  // `result` holds the area
        accuracy::CurveArea result;
        QObject receiver;  // takes the result on the window's thread
        std::thread thread;
    };
    std::unique_ptr<Job> job_;
    // Taken back when this part goes, before what they call.
    Listeners<>::Registration updates_;
    Listeners<const Results::Recorded&>::Registration recorded_;
};
