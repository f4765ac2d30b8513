#pragma once
// The random-use test: a pupil who clicks everywhere. It drives the real
// window headless through the scenario runner, choosing each action among
// the controls that are visible and enabled at that moment, and writes every
// action as a line of the scenario language before it runs it, so that a
// failure is replayed with `scenario-run FILE`.
//
// A failure is an error box whose text is none of the window's messages, a
// line the runner rejects, a crash or a sanitizer report (the process dies;
// the file holds the actions up to the fatal one) and a handler that does
// not return within the time allowed (a watchdog ends the process).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

class Runner;
class Control;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long actions = 1000;
    QString scenarioPath;   // where the actions are written
    double hangSeconds = 10; // a handler running longer is a failure
    double slowSeconds = 0;  // report lines that take longer (0: none)
};

struct MonkeyResult {
    long actions = 0;
    QString failure;        // empty when the run passed
};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);
    MonkeyResult run();

private:
    // The next action as a line of the scenario language.
    QString nextAction();
    QString randomText();
    int pick(int n); // 0 .. n-1
    bool chance(double p);

    MonkeyOptions options_;
    std::mt19937_64 rng_;
    Runner* runner_ = nullptr;
    // A press whose moves and release are still to come.
    struct Drag {
        Control* control = nullptr;
        int moves = 0;
    } drag_;
};

// Whether an error box or a message box with this text is one the window
// defines: number conversion, floating-point faults, the formula engine's
// errors and the entry checks' messages.
bool isWindowMessage(bool errorBox, const QString& text);
