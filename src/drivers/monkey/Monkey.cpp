#include "Monkey.h"

#include <QDir>
#include "Watchdog.h"
#include "app/Form.h"
#include "scenario/Invariants.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"
#include "platform/state/FigureKind.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using monkey::now;
using monkey::Watchdog;

namespace {

// Leaving the program ends the window the monkey plays with; the two exit
// commands are the one thing it never chooses.
bool leavesTheProgram(const QString& name)
{
    return name == QLatin1String("Label25") || name == QLatin1String("N1");
}

// The outputs open a file or print dialog, and «Ученик и класс…» its own,
// which only a scenario's answer closes; the monkey leaves them to the
// scenarios and tests of the outputs.
bool opensADialog(const QString& name)
{
    return name == QLatin1String("NPupil") || name == QLatin1String("NSaveResults") || name == QLatin1String("NSaveReport") ||
           name == QLatin1String("NPrint") || name == QLatin1String("NSavePicture") ||
           name == QLatin1String("NSaveWork") || name == QLatin1String("NOpenWork");
}

bool isEdit(const Control& c) { return c.kind() == ControlKind::Edit || c.kind() == ControlKind::LabeledEdit; }

bool hasMouseHandlers(const Control& c) { return c.onMouseDown || c.onMouseMove || c.onMouseUp; }

bool hasHandlers(const Control& c)
{
    if (c.onClick || c.onContextPopup || hasMouseHandlers(c))
        return true;
    if (isEdit(c)) {
        const auto& e = static_cast<const Edit&>(c);
        return e.onChange || e.onKeyDown || e.onKeyPress;
    }
    if (c.kind() == ControlKind::ComboBox)
        return bool(static_cast<const ComboBox&>(c).onChange);
    return false;
}

// What a pupil can reach: shown, and enabled here and in every parent.
bool reachable(const Control& c) { return c.showing() && c.effectivelyEnabled() && !leavesTheProgram(c.name()); }

// Whether a pointer at `at` (relative to the control) reaches the control
// itself, not a page, panel or picture lying over it.
bool underPointer(TForm1& f, Control& c, QPoint at)
{
    if (c.isGraphic()) {
        const QPoint client = c.windowRect().topLeft() + at;
        return f.client().childAt(client) == nullptr && f.client().graphicAt(client) == &c;
    }
    QWidget* hit = f.window().childAt(c.widget()->mapTo(&f.window(), at));
    return hit && (hit == c.widget() || c.widget()->isAncestorOf(hit));
}

// The commands that let events through while they run (the plot, the
// solvers, the fill, the counts of the figure between graphs, the methods,
// the chord cover, the land plot's passes): a pupil waiting for them clicks
// impatiently.
bool isLongCommand(const QString& line)
{
    // a knob let go: the count of its new spacing
    static const QStringList knobs = {"release Image9 ", "release Image19 ", "release Image8 ", "release Image27 "};
    for (const QString& k : knobs)
        if (line.startsWith(k))
            return true;
    static const QStringList lines = {
        "click Image26", "menu N9",       "click Label14", "click Label58", "click Label9",  "click Label28",
        "click Label51", "click Label45", "click Label18", "click Label44", "click Label48", "click Label17",
        "click Label32",
    };
    return lines.contains(line);
}

// A click of the mouse, which waits in the event queue like a person's.
bool isMouseClick(const QString& line)
{
    return line.startsWith(QLatin1String("click ")) || line.startsWith(QLatin1String("rclick ")) ||
           line.startsWith(QLatin1String("cell "));
}

// What a line does to the mouse button: a click queued into its pumps would
// come while the button is held.
bool holdsTheButton(const QString& line)
{
    return line.startsWith(QLatin1String("press ")) || line.startsWith(QLatin1String("move "));
}

} // namespace

Monkey::Monkey(const MonkeyOptions& options)
    : options_(options), rng_(options.seed), workRng_(options.seed ^ 0x5EED0F5A7E11ull)
{
}

int Monkey::pick(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }

bool Monkey::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

MonkeyResult Monkey::run()
{
    MonkeyResult result;
    QFile out(options_.scenarioPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        result.failure = QStringLiteral("cannot write %1").arg(options_.scenarioPath);
        return result;
    }
    write_ = [&out](const QString& line) {
        out.write(line.toUtf8() + '\n');
        out.flush(); // on disk before the line runs: a crash keeps it
    };
    write_(QStringLiteral("# Random use, seed %1: the actions up to the failure.").arg(options_.seed));
    write_(QStringLiteral("# Replay: scenario-run %1").arg(options_.scenarioPath));

    Runner runner;
    runner.setCheckLayout(options_.checkLayout);
    runner.setPostEvents(options_.realLoop);
    runner_ = &runner;
    Watchdog watchdog(options_.hangSeconds, options_.seed);
    runner.open();
    runner.form().handlerWatch = [&watchdog](bool running) { watchdog.handler(running); };
    if (options_.prepare)
        options_.prepare(runner.form());
    handlers_.attach(runner.form());
    // For each error box, read as it comes: whether a count had found no
    // base point (or a segment walk no base segment), for the window
    // reports that ratio so, and the control whose handler raised it.
    errorBoxes_.clear();
    runner.platform().onErrorBox = [&] {
        const AppState& st = runner.form().s;
        const QString caption = runner.form().w.Panel4.caption();
        errorBoxes_.push_back({st.BasePoints == 0 || (st.SegSumBase == 0 && caption.contains(QStringLiteral("отрез"))),
                               handlers_.thrown().section(' ', 0, 0)});
    };
    roadMaker_ = std::make_unique<RoadMaker>(runner.form(), rng_);
    drag_ = {};
    roadStep_ = -1;
    roadPressed_ = nullptr;
    start_ = 0;
    while (result.actions < options_.actions) {
        const long number = result.actions + 1;
        // The given lines first, each `during` line queued into the action
        // after it; then the random actions.
        QStringList given;
        while (start_ < options_.start.size() && options_.start[start_].startsWith(QLatin1String("during ")))
            given << options_.start[start_++];
        const bool fromStart = start_ < options_.start.size();
        const QString line = fromStart ? options_.start[start_++] : WithFault(number, nextAction());
        for (const QString& note : notes_)
            write_(QStringLiteral("# ") + note);
        notes_.clear();
        const QStringList queued = fromStart ? QueueGiven(given, result) : PlanNested(line, result);
        const bool plotReachable = reachable(runner.form().w.Image26);
        const bool inputBefore = typedInputCanFail();
        write_(line);
        watchdog.beginLine(number);
        const double started = now();
        const QString failure = Play(line, queued);
        InjectFault(number);
        if (options_.slowSeconds > 0 && now() - started > options_.slowSeconds)
            std::fprintf(stderr, "monkey: seed %llu: action %ld took %.1f s: %s\n", (unsigned long long)options_.seed,
                         result.actions + 1, now() - started, qPrintable(line.left(120)));
        // Now and then the whole window is painted, as the screen would show
        // it; painting changes nothing else, so a replay without it is the
        // same run. (The event loop is not run here: the scenario runner runs
        // none either, and queued events would make the replay differ; on the
        // real loop it ran above.)
        if (result.actions % 64 == 0 && !runner.form().closed())
            runner.form().screenWindow().grab();
        watchdog.endLine();
        ++result.actions;
        if (!failure.isEmpty()) {
            result.failure = QStringLiteral("%1: %2").arg(line, failure);
            write_(QStringLiteral("# failure: the runner rejected the line: %1").arg(failure));
            break;
        }
        if (Judge(line, queued, inputBefore, plotReachable, result))
            break;
        if (!runner.form().closed() && !drag_.control && !roadPressed_ &&
            std::uniform_real_distribution<double>(0, 1)(workRng_) < options_.workChance &&
            !WorkRoundTrip(result))
            break;
    }
    result.roadActions = roadActions_;
    result.stats = stats();
    if (result.failure.isEmpty() && options_.requireDeepRoads) {
        QStringList shallow;
        for (const auto& [name, count] : roads_)
            if (count.finished == 0)
                shallow << name;
        if (!shallow.isEmpty())
            result.failure = QStringLiteral("roads that never reached their last step: ") + shallow.join(QStringLiteral(", "));
    }
    roadMaker_.reset();
    runner.close();
    runner_ = nullptr;
    write_ = nullptr;
    return result;
}

// ---------------------------------------------------------------- the work saved and opened again

bool Monkey::WorkRoundTrip(MonkeyResult& result)
{
    // The work saved, opened again over the window that saved it, and the
    // window compared with the file: nothing may differ.
    const QString path = QDir(options_.workFolder.isEmpty() ? QDir::tempPath() : options_.workFolder)
                             .filePath(QStringLiteral("monkey-work-%1.ploshad").arg(options_.seed));
    const QString file = quoteText(path);
    write_(QStringLiteral("# the work saved and opened again"));
    for (const QString& line : {QStringLiteral("answer file ") + file, QStringLiteral("menu NSaveWork"),
                                QStringLiteral("answer file ") + file, QStringLiteral("menu NOpenWork"),
                                QStringLiteral("expect noboxes"), QStringLiteral("expect same ") + file}) {
        write_(line);
        if (const QString failure = runner_->runLine(line); !failure.isEmpty()) {
            result.failure = QStringLiteral("the work saved and opened again: %1: %2").arg(line, failure);
            write_(QStringLiteral("# failure: %1").arg(failure));
            return false;
        }
    }
    ++result.workRoundTrips;
    return true;
}

// ---------------------------------------------------------------- planning the nested clicks

QStringList Monkey::PlanNested(const QString& line, MonkeyResult& result)
{
    // Clicks queued into this action's pumps, as the window is now; one
    // of them may run inside the other's pumps. None comes while the
    // button is held (a knob's release, which counts as it lets the
    // button up, takes them).
    const bool buttonDown = (drag_.control && !line.startsWith(QLatin1String("release "))) ||
                            (roadPressed_ && !line.startsWith(QLatin1String("release "))) || holdsTheButton(line);
    QStringList queued;
    if (!buttonDown && chance(isLongCommand(line) ? 0.35 : options_.nestChance)) {
        queued << nestedAction(line);
        if (chance(0.3))
            queued << nestedAction(line);
        // On the real loop only a click of the mouse can wait in the
        // event queue; the menu and the timers run at once.
        if (options_.realLoop)
            queued.removeIf([](const QString& q) { return !isMouseClick(q); });
        for (const QString& q : queued) {
            const QString during = QStringLiteral("during ") + quoteText(QStringLiteral("try ") + quoteText(q));
            write_(during);
            if (!options_.realLoop)
                runner_->runLine(during);
            ++result.nestedActions;
        }
    }
    return queued;
}

// The given `during` lines, queued as they are written; the lines they
// queue (a `try` taken off) are returned as the clicks queued.
QStringList Monkey::QueueGiven(const QStringList& given, MonkeyResult& result)
{
    QStringList queued;
    for (const QString& during : given) {
        write_(during);
        if (!options_.realLoop)
            runner_->runLine(during);
        QString error;
        auto inner = splitLine(during, 0, error);
        QString text = inner && inner->words.size() == 2 ? inner->words[1] : QString();
        if (auto tried = splitLine(text, 0, error); tried && tried->words.size() == 2 && tried->words[0] == QLatin1String("try"))
            text = tried->words[1];
        queued << text;
        ++result.nestedActions;
    }
    return queued;
}

// ---------------------------------------------------------------- playing a line

QString Monkey::Play(const QString& line, const QStringList& queued)
{
    Runner& runner = *runner_;
    const int inPumpBefore = runner.ranInPump(), afterBefore = runner.ranAfter();
    QString failure;
    if (options_.realLoop) {
        // A mouse action is posted, and its queued clicks after it; any
        // other action runs at once, so its queued clicks go first.
        auto post = [&] {
            for (const QString& q : queued)
                if (const QString f = runner.runLine(QStringLiteral("try ") + quoteText(q)); !f.isEmpty() && failure.isEmpty())
                    failure = QStringLiteral("a queued click: %1").arg(f);
        };
        const bool posted = isMouseClick(line) || holdsTheButton(line) || line.startsWith(QLatin1String("release "));
        if (!posted)
            post();
        if (const QString f = runner.runLine(line); !f.isEmpty())
            failure = f;
        if (posted)
            post();
        for (int i = 0; i < 3 && !runner.form().closed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        failure = runner.runLine(line);
    }
    for (const auto& nestedFailure : runner.takeDuringFailures())
        if (failure.isEmpty())
            failure = QStringLiteral("a queued click: %1").arg(nestedFailure.text);
    if (runner.ranInPump() > inPumpBefore || runner.ranAfter() > afterBefore) {
        NestCount& n = nested_[line.section(' ', 0, 1)];
        n.inPump += runner.ranInPump() - inPumpBefore;
        n.after += runner.ranAfter() - afterBefore;
    }
    return failure;
}

// ---------------------------------------------------------------- injected faults

QString Monkey::WithFault(long number, const QString& line) const
{
    if (options_.inject == MonkeyOptions::Fault::RejectedLine && number == options_.injectAt)
        return QStringLiteral("click NoSuchControl");
    return line;
}

void Monkey::InjectFault(long number)
{
    if (options_.inject == MonkeyOptions::Fault::ForeignBox && number == options_.injectAt)
        runner_->platform().errorBox(QStringLiteral("Range check error"));
    if (options_.inject == MonkeyOptions::Fault::Hang && number == options_.injectAt)
        runner_->form().dispatch([this] {
            std::this_thread::sleep_for(std::chrono::duration<double>(options_.hangSeconds * 3 + 1));
        });
}

QString Monkey::nextAction()
{
    // A drag goes on over several actions: moves, then the release.
    if (!drag_.control) {
        // A road, once begun, is played step by step, now and then with a
        // random action before a step (never inside a drag of its own).
        if (roadStep_ < 0 && chance(options_.roadChance)) {
            road_ = roadMaker_->next();
            roadStep_ = 0;
            ++roads_[road_.name].started;
            notes_ << QStringLiteral("road: %1").arg(road_.name);
        }
        if (roadStep_ >= 0) {
            const bool glued = roadStep_ < road_.steps.size() && road_.steps[roadStep_].glued;
            if (glued || !chance(options_.detourChance)) {
                const QString step = nextRoadStep();
                if (!step.isEmpty()) {
                    ++roadActions_;
                    return step;
                }
            }
        }
    }
    return randomAction();
}

QString Monkey::nextRoadStep()
{
    while (roadStep_ >= 0 && roadStep_ < road_.steps.size()) {
        const RoadStep& step = road_.steps[roadStep_++];
        const QString line = step.make ? step.make() : step.line;
        if (!playable(line) && !step.glued && closedPages_ < 3) {
            // A help page left open covers half the window: the pupil
            // closes it (a click on it) and goes on.
            for (Control* c : runner_->form().w.registry.all()) {
                if (c->kind() == ControlKind::Memo && reachable(*c) && c->onClick) {
                    --roadStep_;
                    ++closedPages_;
                    return QStringLiteral("click %1").arg(c->name());
                }
            }
        }
        closedPages_ = 0;
        if (playable(line)) {
            const QStringList words = line.split(' ');
            if (words[0] == QLatin1String("press"))
                roadPressed_ = runner_->form().w.find(words[1]);
            else if (words[0] == QLatin1String("release"))
                roadPressed_ = nullptr;
            return line;
        }
        if (!step.optional) {
            endRoad(line.isEmpty() ? QStringLiteral("(nothing to do)") : line);
            return QString();
        }
        // An optional step left out takes its drag with it.
        while (roadStep_ < road_.steps.size() && road_.steps[roadStep_].glued)
            ++roadStep_;
    }
    endRoad(QString());
    return QString();
}

void Monkey::endRoad(const QString& blockedLine)
{
    RoadCount& count = roads_[road_.name];
    if (blockedLine.isEmpty()) {
        ++count.finished;
    } else {
        notes_ << QStringLiteral("road ends: cannot play: %1").arg(blockedLine);
        // The command and the control are enough to see where roads stop.
        const QStringList words = blockedLine.split(' ');
        ++count.blocked[words.mid(0, 2).join(' ')];
    }
    roadStep_ = -1;
    // A road that ends with the button down lets it up like a random drag.
    if (roadPressed_)
        drag_ = {roadPressed_, 0};
    roadPressed_ = nullptr;
}

bool Monkey::playable(const QString& text) const
{
    if (text.isEmpty())
        return false;
    QString error;
    const auto line = splitLine(text, 0, error);
    if (!line || line->words.size() < 2)
        return false;
    TForm1& f = runner_->form();
    const QString& cmd = line->words[0];
    if (cmd == QLatin1String("tick")) {
        const Timer* timer = f.t.find(line->words[1]);
        return timer && timer->enabled();
    }
    if (cmd == QLatin1String("menu")) {
        const MenuItem* item = f.m.find(line->words[1]);
        return item && item->enabled() && !leavesTheProgram(item->name()) && !opensADialog(item->name());
    }
    Control* c = f.w.find(line->words[1]);
    if (!c || !reachable(*c))
        return false;
    if (cmd == QLatin1String("select"))
        return c->kind() == ControlKind::ComboBox && line->words.size() >= 3 &&
               static_cast<ComboBox*>(c)->items().contains(line->words[2]);
    if (cmd == QLatin1String("cell")) {
        bool okCol = false, okRow = false;
        const int col = line->words.value(2).toInt(&okCol), row = line->words.value(3).toInt(&okRow);
        if (c->kind() != ControlKind::Grid || !okCol || !okRow)
            return false;
        const QRect cell = static_cast<Grid*>(c)->cellRect(col, row);
        return !cell.isEmpty() && underPointer(f, *c, cell.center());
    }
    // A click or a press is meant for the control, not for what covers it
    // (a help page over the plane, the error panel over a command).
    if (cmd == QLatin1String("click") || cmd == QLatin1String("rclick"))
        return underPointer(f, *c, QPoint(c->width() / 2, c->height() / 2));
    if (cmd == QLatin1String("press"))
        return underPointer(f, *c, QPoint(line->words.value(2).toInt(), line->words.value(3).toInt()));
    return true;
}

QStringList Monkey::stats() const
{
    QStringList out;
    for (const QString& l : handlers_.lines())
        out << QStringLiteral("handler ") + l;
    for (const auto& [where, count] : nested_)
        out << QStringLiteral("nested %1 %2 %3").arg(QString(where).replace(' ', '-')).arg(count.inPump).arg(count.after);
    for (const auto& [name, count] : roads_) {
        QString kind = name;
        kind.replace(' ', '-');
        out << QStringLiteral("road %1 %2 %3").arg(kind).arg(count.started).arg(count.finished);
        for (const auto& [where, times] : count.blocked)
            out << QStringLiteral("road-end %1 %2 %3").arg(kind, QString(where).replace(' ', '-')).arg(times);
    }
    return out;
}

QString Monkey::randomAction()
{
    TForm1& f = runner_->form();
    if (drag_.control) {
        Control* c = drag_.control;
        if (!reachable(*c)) {
            // Gone from under the pointer: the button comes up over the
            // window, on a control that is still there.
            drag_ = {};
            for (Control* other : f.w.registry.all())
                if (reachable(*other) && other->onForm())
                    return QStringLiteral("release %1 %2 %3").arg(other->name()).arg(pick(other->width() + 1)).arg(pick(other->height() + 1));
            return QStringLiteral("tick Timer1");
        }
        const int x = pick(c->width() + 81) - 40, y = pick(c->height() + 81) - 40;
        if (drag_.moves-- > 0)
            return QStringLiteral("move %1 %2 %3").arg(c->name()).arg(x).arg(y);
        drag_ = {};
        return QStringLiteral("release %1 %2 %3").arg(c->name()).arg(x).arg(y);
    }

    QList<Control*> controls, weighted, draggable, edits, combos, grids;
    for (Control* c : f.w.registry.all()) {
        if (!reachable(*c))
            continue;
        controls << c;
        // Controls with handlers are chosen five times as often as the rest.
        for (int i = hasHandlers(*c) ? 5 : 1; i > 0; --i)
            weighted << c;
        if (hasMouseHandlers(*c))
            draggable << c;
        if (isEdit(*c))
            edits << c;
        if (c->kind() == ControlKind::ComboBox && !static_cast<ComboBox*>(c)->items().isEmpty())
            combos << c;
        if (c->kind() == ControlKind::Grid && static_cast<Grid*>(c)->rowCount() > 0 && static_cast<Grid*>(c)->colCount() > 0)
            grids << c;
    }
    QList<MenuItem*> items;
    for (MenuItem* item : f.m.all())
        if (item->action() && item->enabled() && !leavesTheProgram(item->name()) && !opensADialog(item->name()))
            items << item;
    QList<Timer*> timers;
#define MONKEY_TIMER(name, interval, startsEnabled)                                                                          \
    if (Timer* timer = f.t.find(QStringLiteral(#name)); timer && timer->enabled())                                    \
        timers << timer;
    FORM_TIMERS(MONKEY_TIMER)
#undef MONKEY_TIMER

    const int roll = pick(100);
    if (roll < 8 && !draggable.isEmpty()) {
        Control* c = draggable[pick(int(draggable.size()))];
        drag_ = {c, 1 + pick(12)};
        return QStringLiteral("press %1 %2 %3").arg(c->name()).arg(pick(c->width())).arg(pick(c->height()));
    }
    if (roll < 22 && !edits.isEmpty())
        return QStringLiteral("type %1 %2").arg(edits[pick(int(edits.size()))]->name(), quoteText(randomText()));
    if (roll < 30 && !edits.isEmpty()) {
        static const char* const keys[] = {"Enter", "Backspace", "Delete", "Escape"};
        Control* c = edits[pick(int(edits.size()))];
        if (chance(0.6))
            return QStringLiteral("key %1 %2").arg(c->name(), keys[pick(4)]);
        const QString text = randomText();
        return QStringLiteral("key %1 %2").arg(c->name(), quoteText(text.isEmpty() ? QStringLiteral("1") : text.left(1)));
    }
    if (roll < 34 && !combos.isEmpty()) {
        auto* combo = static_cast<ComboBox*>(combos[pick(int(combos.size()))]);
        return QStringLiteral("select %1 %2").arg(combo->name(), quoteText(combo->items()[pick(int(combo->items().size()))]));
    }
    if (roll < 38 && !grids.isEmpty()) {
        auto* grid = static_cast<Grid*>(grids[pick(int(grids.size()))]);
        const int col = pick(grid->colCount()), row = pick(grid->rowCount());
        if (!grid->cellRect(col, row).isEmpty())
            return QStringLiteral("cell %1 %2 %3").arg(grid->name()).arg(col).arg(row);
    }
    if (roll < 43 && !items.isEmpty())
        return QStringLiteral("menu %1").arg(items[pick(int(items.size()))]->name());
    if (roll < 53 && !timers.isEmpty())
        return QStringLiteral("tick %1 %2").arg(timers[pick(int(timers.size()))]->name()).arg(1 + pick(5));
    if (weighted.isEmpty())
        return QStringLiteral("tick Timer1");
    Control* c = weighted[pick(int(weighted.size()))];
    if (roll < 59)
        return QStringLiteral("rclick %1").arg(c->name());
    if (roll < 65) { // a click somewhere inside, not at the centre
        drag_ = {c, 0};
        return QStringLiteral("press %1 %2 %3").arg(c->name()).arg(pick(c->width())).arg(pick(c->height()));
    }
    return QStringLiteral("click %1").arg(c->name());
}

// Digits, signs, letters, commas, blanks, control keys and very long texts.
QString Monkey::randomText()
{
    static const QString numberChars = QStringLiteral("0123456789");
    static const QString anyChars =
        QStringLiteral("0123456789+-*/^(),.,,  xXsincotaqrlbeEpPhdvmzuwXY;:=!?<>[]{}'#%&_|~@$абвгдеёжзийклмнопрстуфхцчшщъыьэюяФЫВА\\\"\r\b\t");
    static const QStringList tokens = {"x", "x", "sin(", "cos(", "tan(", "ln(", "sqrt(", "abs(", "exp(", "(", ")", "+",
                                       "-", "*", "/", "^", "2", "3", "0", "1", "0.5", "10", "1e300", ",", "DIV",
                                       "MOD", "PI", "E", "max(", "min(", "rnd(", "arctan(", "1/x"};
    QString s;
    const int kind = pick(10);
    if (kind < 3) { // a number as typed, possibly out of range
        if (chance(0.3))
            s += chance(0.5) ? '-' : '+';
        for (int i = 1 + pick(chance(0.1) ? 40 : 3); i > 0; --i)
            s += numberChars[pick(10)];
        if (chance(0.4)) {
            s += ',';
            for (int i = pick(4); i > 0; --i)
                s += numberChars[pick(10)];
        }
        if (chance(0.05))
            s += QStringLiteral("E") + QString::number(pick(400));
    } else if (kind < 5) { // a formula
        for (int i = 1 + pick(chance(0.1) ? 200 : 12); i > 0; --i)
            s += tokens[pick(int(tokens.size()))];
    } else if (kind < 7) { // any characters
        for (int i = 1 + pick(12); i > 0; --i)
            s += anyChars[pick(int(anyChars.size()))];
    } else if (kind < 8) { // a very long text
        for (int i = 200 + pick(800); i > 0; --i)
            s += anyChars[pick(int(anyChars.size()))];
    } else { // one character
        s += anyChars[pick(int(anyChars.size()))];
    }
    return s;
}

QString Monkey::nestedAction(const QString& next)
{
    TForm1& f = runner_->form();
    if (isLongCommand(next) && chance(0.7)) {
        // The impatient clicks: the command again, another figure, the pen,
        // a knob, a page of help.
        static const QStringList impatient = {
            "click Label22", "click Image10", "click Image12", "click Image13", "click Image17", "click Image16",
            "click Image20", "click Image24", "click Image9",  "click Image19", "click Image8",  "click Image27",
            "menu N5",       "menu N3",       "click Label21", "cell Sg 1 1",
        };
        if (chance(0.25))
            return next;
        return impatient[pick(int(impatient.size()))];
    }
    QList<Control*> clickable;
    for (Control* c : f.w.registry.all())
        if (reachable(*c) && (c->onClick || c->onMouseDown || c->onMouseUp) && c->onForm() &&
            underPointer(f, *c, QPoint(c->width() / 2, c->height() / 2)))
            clickable << c;
    QList<MenuItem*> items;
    for (MenuItem* item : f.m.all())
        if (item->action() && item->enabled() && !leavesTheProgram(item->name()) && !opensADialog(item->name()))
            items << item;
    if (!items.isEmpty() && (clickable.isEmpty() || chance(0.15)))
        return QStringLiteral("menu %1").arg(items[pick(int(items.size()))]->name());
    if (clickable.isEmpty())
        return QStringLiteral("tick Timer1");
    return QStringLiteral("click %1").arg(clickable[pick(int(clickable.size()))]->name());
}

bool Monkey::typedInputCanFail() const
{
    const TForm1& f = runner_->form();
    // A size or a count of sides far beyond a figure on the plane (the
    // entry checks let such numbers through) can overflow the areas.
    if (std::fabs(f.s.FigureSize) > 1000)
        return true;
    for (const Edit* e : {&f.w.LabeledEdit1, &f.w.LabeledEdit2, &f.w.LabeledEdit3}) {
        QString t = e->text().trimmed();
        t.replace(',', '.');
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok && std::fabs(v) > 1000)
            return true;
    }
    if (!isKind(f.s.FigureName, kind::Curves))
        return false;
    const QStringList& sensible = RoadMaker::sensibleFormulas();
    auto plain = [&](const QString& text) {
        // as typed: the decimal comma and upper-case letters are the same formula
        QString t = text.trimmed().toLower();
        t.replace(',', '.');
        return sensible.contains(t);
    };
    return !plain(f.w.Edit1.text()) || !plain(f.w.Edit2.text());
}
