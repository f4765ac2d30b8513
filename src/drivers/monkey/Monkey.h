#pragma once
// The random-use test: a pupil who clicks everywhere. It drives the real
// window headless through the scenario runner, choosing each action among
// the controls that are visible and enabled at that moment, and writes every
// action as a line of the scenario language before it runs it, so that a
// failure is replayed with `scenario-run FILE`.
//
// Random actions alone seldom get deep (two formulas, a range and limits
// must all be right before the fill and its methods), so now and then the
// monkey plays a road (Roads.h): the lines a pupil plays to get there, with
// random variations, each step only on a control it can reach, random
// actions mixed in between. Comments in the file mark where roads begin and
// where one could go no further.
//
// A share of the actions (about one in ten, more often before a road's long
// command, where a pupil clicks impatiently) is queued to run inside the
// PumpEvents of the action that follows, nested at most two deep, and
// written as `during` lines, so that a replay nests them the same way. The
// queued click is made as the window is before that action; a click whose
// control has gone by the time it arrives meets nothing (`try`).
//
// A failure is an error box whose text is none of the window's messages, a
// floating-point error box raised where no typed input can cause it (the
// figure is not the one between typed graphs, or both its formulas are
// sensible ones; a count that found no base point and the hidden polygon
// check report theirs by design), each box judged against the line whose
// handler raised it, the action or a click queued into it; a line the
// runner rejects, a fault of the state that must
// always hold (Invariants.h) after an action, a crash or a sanitizer report
// (the process dies; the file holds the actions up to the fatal one) and a
// handler that does not return within the time allowed (a watchdog ends the
// process).
#include "HandlerCounts.h"
#include "Roads.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <random>

class Runner;
class Control;
class TForm1;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long actions = 1000;
    QString scenarioPath;   // where the actions are written
    double hangSeconds = 10; // a handler running longer is a failure
    double slowSeconds = 0;  // report lines that take longer (0: none)
    double roadChance = 0.06;   // after a random action, the chance that a road begins
    double detourChance = 0.08; // within a road, the chance of a random action before a step
    bool checkLayout = false;   // after every action: captions whole, the strip's commands apart
    double nestChance = 0.1;
    // After an action, the chance that the work is saved, opened again over
    // the window and compared with the file; the files go into workFolder
    // (the system's temporary folder when empty).
    double workChance = 0.01;
    QString workFolder;
    // Qt's own event loop delivers the actions: mouse actions are posted to
    // the application, the clicks queued into an action are posted with it,
    // and the handlers' PumpEvents run the loop, which delivers them as a
    // person's clicks are delivered. The file writes them as `during` lines,
    // which replay them at the same pumps; what the real loop delivers
    // besides (the events a shown or hidden widget brings) the replay does
    // not have, so such a file replays the run only as far as those agree.
    bool realLoop = false;    // the chance that an action is queued into the pumps of the next one
    // Whether the run fails when a kind of road never reached its last step
    // (the roads have gone shallow).
    bool requireDeepRoads = false;
    // For the tests of the judgement: at this action (1-based, 0: never)
    // the run meets a foreign error box, a line the runner rejects, or a
    // handler that does not return.
    enum class Fault { None, ForeignBox, RejectedLine, Hang } inject = Fault::None;
    long injectAt = 0;
    // Lines played as the first actions, before the random ones, each judged
    // as an action; a `during` line among them queues its line into the
    // action after it. For replaying where a run went and for the tests of
    // the judgement.
    QStringList start;
    // Told once the window is open, before the run attaches to its
    // handlers (the tests of the judgement give a control a handler).
    std::function<void(TForm1&)> prepare;
};

struct MonkeyResult {
    long actions = 0;
    long roadActions = 0;   // of them, steps of roads
    QString failure;        // empty when the run passed
    // What the run reached: "handler NAME EVENT RUNS FINISHED" for every
    // handler that ran, "road KIND STARTED FINISHED" for every kind of road,
    // "road-end KIND LINE TIMES" for the steps where roads could go no
    // further (the command and control of the line), "nested LINE IN-PUMP
    // AFTER" for the clicks queued into each long command (the command and
    // control of its line): how many ran inside its pumps, how many after it.
    QStringList stats;
    long nestedActions = 0; // queued clicks in all
    long workRoundTrips = 0; // the work saved and opened again
};

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options);
    MonkeyResult run();

private:
    // The parts of a run, action by action: the clicks queued into the
    // action's pumps (written as `during` lines), the action played with
    // them (the runner's failure, or an empty text), the faults injected for
    // the tests of the judgement, and the judgement of what the action left:
    // its boxes, the window, the state (true when the run fails there).
    QStringList PlanNested(const QString& line, MonkeyResult& result);
    QString Play(const QString& line, const QStringList& queued);
    // Saves the work, opens it again and compares; false when that failed.
    bool WorkRoundTrip(MonkeyResult& result);
    QString WithFault(long number, const QString& line) const;
    void InjectFault(long number);
    bool Judge(const QString& line, const QStringList& queued, bool inputBefore, bool plotReachable,
               MonkeyResult& result);
    // The given `during` lines queued into the next action.
    QStringList QueueGiven(const QStringList& given, MonkeyResult& result);
    // Of the action and the clicks queued into it, the line whose control's
    // handler raised a box (the action when none is that control's).
    QString RaisedBy(const QString& control, const QString& line, const QStringList& queued) const;

    // The next action as a line of the scenario language.
    QString nextAction();
    QString randomAction();
    // The next step of the road being played, or an empty text when the
    // road has ended (finished, or a step could not be played).
    QString nextRoadStep();
    void endRoad(const QString& blockedLine);
    // Whether a pupil could play the line now: its control shown and
    // enabled, its menu item enabled, its timer running.
    bool playable(const QString& line) const;
    QStringList stats() const;
    QString randomText();
    // A click queued into the next action's pumps: an impatient one before a
    // long command, else a random click or menu item.
    QString nestedAction(const QString& next);
    // Whether an error box of a floating-point fault can come from what the
    // pupil typed: a size far beyond the plane, or the figure between graphs
    // with a formula that is not one of the sensible ones.
    bool typedInputCanFail() const;
    int pick(int n); // 0 .. n-1
    bool chance(double p);

    MonkeyOptions options_;
    std::mt19937_64 rng_;
    // When the work is saved and opened again: a generator of its own, so
    // that a seed plays the same actions with these round trips as without.
    std::mt19937_64 workRng_;
    Runner* runner_ = nullptr;
    // A press whose moves and release are still to come.
    struct Drag {
        Control* control = nullptr;
        int moves = 0;
    } drag_;

    // Comments for the scenario file, written before the next line: where
    // a road begins and where one ends early.
    QStringList notes_;
    HandlerCounts handlers_;
    std::unique_ptr<RoadMaker> roadMaker_;
    Road road_;
    int roadStep_ = -1;               // the next step of road_; -1: no road
    Control* roadPressed_ = nullptr;  // a road's press whose release is still to come
    long roadActions_ = 0;
    int closedPages_ = 0;             // help pages closed in a row before a road's step
    struct RoadCount {
        long started = 0, finished = 0;
        std::map<QString, long> blocked; // by the line where the road ended
    };
    std::map<QString, RoadCount> roads_;
    struct NestCount {
        long inPump = 0, after = 0;
    };
    std::map<QString, NestCount> nested_; // by the long command's line (command and control)
    // The scenario file of the run: each line is on disk before it runs.
    std::function<void(const QString&)> write_;
    // Each error box of the line: whether it came while a count had found
    // no base point (or a segment walk no base segment), and the control
    // whose handler raised it.
    struct ErrorBox {
        bool emptyCount = false;
        QString control;
    };
    std::vector<ErrorBox> errorBoxes_;
    qsizetype start_ = 0; // the next of the given lines
};

// Whether an error box or a message box with this text is one the window
// defines: number conversion, floating-point faults, the formula engine's
// errors and the entry checks' messages.
bool isWindowMessage(bool errorBox, const QString& text);
// Whether an error box's text is that of a floating-point fault or an
// integer division by zero (not a conversion of typed text).
bool isFloatingPointFault(const QString& text);
