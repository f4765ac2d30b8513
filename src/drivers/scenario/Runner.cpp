/*
 * Runs scenario lines against a fresh window on a scripted platform. runFile opens the window and
 * feeds each line to runLine. A line is either queued (`during`), checked (`expect`, through
 * check), or looked up in the command table and passed to its do* method by action. Queued lines
 * run from the platform's pumps while a file line is running, or right after it, and their
 * failures are kept apart under their own line numbers. After each line that passed, the state
 * invariants and, if asked, new layout faults are checked. Mouse input goes through one synthetic
 * mouse for the main window and one for each added window.
 */
#include "Runner.h"
#include "app/Form.h"
#include "platform/InputEvents.h"
#include "Invariants.h"
#include "platform/WindowChecks.h"
#include "platform/state/FigureKind.h"
#include "platform/AddedWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <cmath>
#include <cstdio>

namespace {

// Passed to sendMouse as a plain int; doMouse picks one from the command word.
enum MouseKind { Press, Move, Release };


// Returns false when the text is not an integer; v is written in either case.
bool toInt(const QString& s, int& v)
{
    bool ok = false;
    v = s.toInt(&ok);
    return ok;
}

} // namespace

// Tells whether a failure only means the action found its target unreachable. It matches the
// endings reachable() produces, a disabled menu item, doTick's stopped timer, doCell's missing
// cell and doKeys with no focused control. doTry drops exactly these failures and keeps every
// other one.
bool missedItsControl(const QString& failure)
{
    static const char* const endings[] = {" is hidden", " is closed", " is disabled"};
    for (const char* e : endings)
        if (failure.endsWith(QLatin1String(e)))
            return true;
    return failure.contains(QLatin1String(" is stopped (tick")) || failure.contains(QLatin1String(" has no cell ")) ||
           failure == QLatin1String("no control has the keyboard");
}

Runner::Runner() = default;
Runner::~Runner() = default;

// Passes only when every line passed, no queued line failed and no box is left unread. Each
// failure prints as path:number: text, with lines numbered from 1; a file that cannot be opened is
// reported with number 0.
bool Runner::runFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("%s:0: cannot open the file\n", qPrintable(path));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    open();
    bool passed = true;
    for (int i = 0; i < lines.size(); ++i) {
        const QString failure = runLine(lines[i], i + 1);
        if (!failure.isEmpty()) {
            passed = false;
            std::printf("%s:%d: %s\n", qPrintable(path), i + 1, qPrintable(failure));
        }
        // Failures of queued lines that ran during this line are printed after it, under the
        // number of the `during` line that queued each one.
        for (const Failure& f : takeDuringFailures()) {
            passed = false;
            std::printf("%s:%d: %s\n", qPrintable(path), f.number, qPrintable(f.text));
        }
    }
    // `during` lines with no line after them run at the end.
    while (!during_.empty() && form_ && !form_->closed())
        runQueued(false);
    for (const Failure& f : takeDuringFailures()) {
        passed = false;
        std::printf("%s:%d: %s\n", qPrintable(path), f.number, qPrintable(f.text));
    }
    // Boxes nobody read with `expect` fail the file; they are reported under the last line's
    // number.
    for (const auto& box : platform_->boxes) {
        passed = false;
        std::printf("%s:%d: unread %s box: %s\n", qPrintable(path), int(lines.size()),
                    box.question ? "question" : box.error ? "error" : "message", qPrintable(quoteText(box.text)));
    }
    close();
    std::fflush(stdout);
    return passed;
}

// Closes any previous window first, so every file starts with a new platform, form and mouse. The
// platform is made before the form, which takes it by reference, and the mouse after the form,
// since it targets the form's screen window.
void Runner::open()
{
    close();
    layoutFaults_.clear();
    // Every scenario starts as on a fresh account: no pupil given, no
    // folder saved into (the settings of a driver are its own, never the
    // user's: clearSettings touches only settings put aside).
    clearSettings();
    platform_ = std::make_unique<ScriptPlatform>();
    form_ = std::make_unique<TForm1>(*platform_);
    form_->show();
    mouse_ = std::make_unique<SyntheticMouse>(&form_->screenWindow(), form_->screenScale());
    // The same postEvents_ setting goes to the mouse and to the platform, so both deliver input in
    // the same way.
    mouse_->setPosting(postEvents_);
    platform_->deliverPosted = postEvents_;
    // Queued lines wait for a line of the file: the pumps of the window's
    // own start let nothing through.
    platform_->onPump = [this] {
        // lineRunning_ is true only inside runLine, so pumps during open or between lines leave
        // the queue alone. Each pump runs at most one queued line.
        if (lineRunning_ && !during_.empty())
            runQueued(true);
    };
}

// Hands over the failures gathered so far and leaves the list empty, so nothing is printed twice.
std::vector<Runner::Failure> Runner::takeDuringFailures()
{
    std::vector<Failure> out;
    out.swap(duringFailures_);
    return out;
}

// The inner line must be one quoted word. It is parsed now, so a syntax error fails the `during`
// line itself, but it is stored as text and parsed again when its turn comes.
QString Runner::queueDuring(const ScriptLine& line)
{
    if (line.words.size() != 2 || !line.quoted.value(1))
        return QStringLiteral("usage: during \"LINE\"");
    QString error;
    const auto inner = splitLine(line.words[1], line.number, error);
    if (!inner)
        return QStringLiteral("during: %1").arg(error);
    if (inner->words.isEmpty())
        return QStringLiteral("during: the line is empty");
    const QString& cmd = inner->words[0];
    // A click reaches the window in the middle of a command; a check or
    // another queue does not.
    if (cmd == QLatin1String("expect") || cmd == QLatin1String("during") || cmd == QLatin1String("answer") ||
        cmd == QLatin1String("keep") || cmd == QLatin1String("shot"))
        return QStringLiteral("during: %1 is no action a person makes").arg(cmd);
    // Kept with the number of the `during` line, which is the number its failures are reported
    // under.
    during_.push_back({line.words[1], line.number});
    return QString();
}

// Pops the line before running it, so a pump inside this run can take the next one. nesting_
// counts how deep queued lines are running inside one another, and onNested is told each one with
// that depth. An exception becomes a failure, and failures are stored rather than returned.
void Runner::runQueued(bool inPump)
{
    // Counts whether the queued line ran inside a pump or after its line.
    ++(inPump ? ranInPump_ : ranAfter_);
    const Queued queued = during_.front();
    during_.pop_front();
    QString error;
    const auto line = splitLine(queued.text, queued.number, error);
    QString failure = error;
    if (line) {
        ++nesting_;
        if (onNested)
            onNested(queued.text, nesting_);
        try {
            failure = run(*line);
        } catch (const std::exception& e) {
            failure = QStringLiteral("error: %1").arg(QString::fromUtf8(e.what()));
        }
        --nesting_;
    }
    if (!failure.isEmpty())
        duringFailures_.push_back({queued.number, failure});
}

// Blank lines and lines without words pass, and `during` lines only queue. Any other line runs
// with lineRunning_ set, so pumps may run queued lines. What is still queued runs afterwards. A
// line that failed skips the state and layout checks, which also leaves the list of known layout
// faults as it was.
QString Runner::runLine(const QString& text, int number)
{
    QString error;
    const auto line = splitLine(text, number, error);
    if (!line)
        return error;
    if (line->words.isEmpty())
        return QString();
    if (line->words[0] == QLatin1String("during"))
        return queueDuring(*line);
    QString failure;
    lineRunning_ = true;
    try {
        failure = run(*line);
    } catch (const std::exception& e) {
        failure = QStringLiteral("error: %1").arg(QString::fromUtf8(e.what()));
    }
    // What no handler let through runs right after the line.
    while (!during_.empty() && !form_->closed())
        runQueued(false);
    lineRunning_ = false;
    if (!failure.isEmpty())
        return failure;
    if (checkState_ && failure.isEmpty() && !form_->closed())
        if (const QStringList faults = stateFaults(*form_); !faults.isEmpty())
            failure = QStringLiteral("state: ") + faults.join(QStringLiteral("; "));
    if (!checkLayout_ || form_->closed())
        return failure;
    // Faults of the look are told where they appear, not again on every line
    // for as long as they last.
    const QStringList now = windowcheck::faults(*form_);
    QStringList appeared;
    for (const QString& fault : now)
        if (!layoutFaults_.contains(fault))
            appeared << fault;
    layoutFaults_ = now;
    return appeared.isEmpty() ? QString() : QStringLiteral("layout: ") + appeared.join(QStringLiteral("; "));
}

// One pixel for each point of the client area, filled through ReadPixel rather than grabbed from
// the screen.
QImage Runner::surfaceNow() const
{
    // The colours as ReadPixel gives them, "no surface" included (the
    // image is only compared, never drawn).
    QImage image(form_->clientWidth(), form_->clientHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, form_->d.ReadPixel(x, y));
    return image;
}

// The queue is emptied and the pump hook removed before the objects go. The mice are reset before
// the form, whose windows they target, and the form before the platform it refers to.
void Runner::close()
{
    during_.clear();
    lineRunning_ = false;
    nesting_ = 0;
    if (platform_)
        platform_->onPump = nullptr;
    addedMice_.clear();
    surfaces_.clear();
    mouse_.reset();
    form_.reset();
    platform_.reset();
}

// Sets failure only when no control has that name, and returns the control or null.
Control* Runner::control(const QString& name, QString& failure) const
{
    Control* c = form_->findControl(name);
    if (!c)
        failure = QStringLiteral("no control %1").arg(name);
    return c;
}

// Checked in this order: the main window closed, the control's added window closed, the control
// not showing. An empty string means the control can be reached; whether it is enabled is not
// checked here.
QString Runner::reachable(Control* c) const
{
    if (form_->closed())
        return QStringLiteral("the window is closed");
    if (const auto* added = dynamic_cast<const AddedWindow*>(&c->host()); added && !added->isOpen())
        return QStringLiteral("the window %1 is closed").arg(added->name());
    if (!c->showing())
        return QStringLiteral("%1 is hidden").arg(c->name());
    return QString();
}

// `expect` lines skip the screen flush. After an action, a dialog left without an answer fails the
// line only when the action had no failure of its own; the list of such dialogs is cleared either
// way.
QString Runner::run(const ScriptLine& line)
{
    const QString cmd = line.words[0];
    if (cmd == QLatin1String("expect"))
        return check(line);
    QString failure = action(cmd, line);
    form_->flushScreen();
    // A dialog that found no answer queued fails the line that opened it.
    if (!platform_->unanswered.isEmpty()) {
        if (failure.isEmpty())
            failure = platform_->unanswered.join(QStringLiteral("; "));
        platform_->unanswered.clear();
    }
    return failure;
}

// at is in the control's own coordinates. An added window gets its own mouse, made on first use
// and keyed by the window's name, with its posting set again on each call. In the main window, a
// graphic control is placed by its rectangle in the client area, and any other control is mapped
// through its widget.
void Runner::sendMouse(int kind, Control* c, QPoint at, Qt::MouseButton button)
{
    // A control of an added window: the event goes to that window.
    if (auto* added = dynamic_cast<AddedWindow*>(&c->host())) {
        auto& mouse = addedMice_[added->name()];
        if (!mouse)
            mouse = std::make_unique<SyntheticMouse>(&added->topLevel(), added->scale());
        mouse->setPosting(postEvents_);
        // In the window's own coordinates; a view that shows it scaled down
        // maps the scaled position back, as for a real pointer.
        const QPoint p = c->widget()->mapTo(&added->window(), at);
        switch (kind) {
        case Press: mouse->press(p, button); break;
        case Move: mouse->move(p); break;
        case Release: mouse->release(p, button); break;
        }
        return;
    }
    QMainWindow& win = form_->window();
    const QPoint winPoint = c->isGraphic() ? form_->client().mapTo(&win, c->windowRect().topLeft() + at)
                                           : c->widget()->mapTo(&win, at);
    switch (kind) {
    case Press: mouse_->press(winPoint, button); break;
    case Move: mouse_->move(winPoint); break;
    case Release: mouse_->release(winPoint, button); break;
    }
}

// The commands of the scenario language that act on the window, by name:
// those that name no control, those that name one whether or not it can be
// reached (`settext` types as a program would), and those that act on a
// control the pupil can reach.
namespace {
// Nothing: the command runs with a null control. Control: words[1] must name a control. Reachable:
// the control must also pass reachable().
enum class Needs { Nothing, Control, Reachable };
struct Command {
    const char* name;
    Needs needs;
    QString (Runner::*run)(const QString& cmd, const ScriptLine& line, Control* c);
};
} // namespace

// Searched in order by exact name. click and rclick share doClick, and press, move and release
// share doMouse; each method tells them apart by the command word.
struct Runner::Commands {
    static const Command* find(const QString& name)
    {
        static const Command table[] = {
            {"try", Needs::Nothing, &Runner::doTry},           {"tick", Needs::Nothing, &Runner::doTick},
            {"menu", Needs::Nothing, &Runner::doMenu},         {"answer", Needs::Nothing, &Runner::doAnswer},
            {"close", Needs::Nothing, &Runner::doClose},       {"keep", Needs::Nothing, &Runner::doKeep},
            {"keys", Needs::Nothing, &Runner::doKeys},         {"shot", Needs::Nothing, &Runner::doShot},
            {"settext", Needs::Control, &Runner::doSetText},   {"click", Needs::Reachable, &Runner::doClick},
            {"rclick", Needs::Reachable, &Runner::doClick},    {"press", Needs::Reachable, &Runner::doMouse},
            {"move", Needs::Reachable, &Runner::doMouse},      {"release", Needs::Reachable, &Runner::doMouse},
            {"type", Needs::Reachable, &Runner::doType},       {"key", Needs::Reachable, &Runner::doKey},
            {"select", Needs::Reachable, &Runner::doSelect},   {"cell", Needs::Reachable, &Runner::doCell},
        };
        for (const Command& c : table)
            if (name == QLatin1String(c.name))
                return &c;
        return nullptr;
    }
};

// Order of failures: usage, then an unknown control, then settext, then unreachability, and only
// then an unknown command. So "frobnicate Foo" with no control Foo fails as "no control Foo", not
// as an unknown command.
QString Runner::action(const QString& cmd, const ScriptLine& line)
{
    const Command* command = Commands::find(cmd);
    if (command && command->needs == Needs::Nothing)
        return (this->*command->run)(cmd, line, nullptr);
    const QStringList& a = line.words;
    if (a.size() < 2)
        return QStringLiteral("usage: %1 C ...").arg(cmd);
    QString failure;
    Control* c = control(a[1], failure);
    if (!c)
        return failure;
    if (command && command->needs == Needs::Control)
        return (this->*command->run)(cmd, line, c);
    failure = reachable(c);
    if (!failure.isEmpty())
        return failure;
    if (!command)
        return QStringLiteral("unknown command %1").arg(cmd);
    return (this->*command->run)(cmd, line, c);
}

// The inner line goes straight to action, so flushing and unanswered dialogs are left to the outer
// run of the `try` line.
QString Runner::doTry(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    // A click that may find its control gone: the random-use test
    // queues its clicks as the window is before the command that takes
    // them, and by the time they arrive the command may have hidden
    // what they were meant for. Then the click meets nothing.
    if (a.size() != 2 || !line.quoted.value(1))
        return QStringLiteral("usage: try \"LINE\"");
    QString error;
    const auto inner = splitLine(a[1], line.number, error);
    if (!inner)
        return QStringLiteral("try: %1").arg(error);
    if (inner->words.isEmpty() || inner->words[0] == QLatin1String("expect") ||
        inner->words[0] == QLatin1String("during") || inner->words[0] == QLatin1String("try"))
        return QStringLiteral("try takes an action line");
    const QString failure = action(inner->words[0], *inner);
    return missedItsControl(failure) ? QString() : failure;
}

// Fires the timer N times (once by default) and fails as soon as it is found stopped, naming that
// tick. Example: with "tick T 3" and a first tick that stops T, the second check fails with "T is
// stopped (tick 2 of 3)". A count of 0 or less fires nothing and passes.
QString Runner::doTick(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(2))
        return QStringLiteral("usage: tick T [N]");
    Timer* timer = form_->t.find(a[1]);
    if (!timer)
        return QStringLiteral("no timer %1").arg(a[1]);
    int n = 1;
    if (a.size() >= 3 && !toInt(a[2], n))
        return QStringLiteral("bad count %1").arg(a[2]);
    for (int i = 0; i < n; ++i) {
        if (!timer->enabled())
            return QStringLiteral("%1 is stopped (tick %2 of %3)").arg(a[1]).arg(i + 1).arg(n);
        timer->fire();
    }
    return QString();
}

// Triggers the item's action when it has one, otherwise clicks the item. A missing item is
// reported before a closed window.
QString Runner::doMenu(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(2))
        return QStringLiteral("usage: menu N");
    MenuItem* item = form_->m.find(a[1]);
    if (!item)
        return QStringLiteral("no menu item %1").arg(a[1]);
    if (form_->closed())
        return QStringLiteral("the window is closed");
    if (!item->enabled())
        return QStringLiteral("menu item %1 is disabled").arg(a[1]);
    if (item->action())
        item->action()->trigger();
    else
        item->click();
    return QString();
}

// Each answer is added to the back of the platform's list for its kind of dialog, ahead of the
// dialog that needs it. A bare cancel means cancel; a quoted "cancel" is a path or name like any
// other.
QString Runner::doAnswer(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    if (a.size() < 3)
        return QStringLiteral("usage: answer file \"path\" | answer file cancel | answer question yes|no|cancel | "
                              "answer pupil \"pupil\" \"class\" | answer pupil cancel");
    if (a[1] == QLatin1String("file")) {
        if (a[2] == QLatin1String("cancel") && !line.quoted.value(2))
            platform_->fileAnswers.push_back(std::nullopt);
        else if (line.quoted.value(2))
            platform_->fileAnswers.push_back(a[2]);
        else
            return QStringLiteral("usage: answer file \"path\" or answer file cancel");
        return QString();
    }
    if (a[1] == QLatin1String("question")) {
        if (a[2] == QLatin1String("yes"))
            platform_->questionAnswers.push_back(Platform::Answer::Yes);
        else if (a[2] == QLatin1String("no"))
            platform_->questionAnswers.push_back(Platform::Answer::No);
        else if (a[2] == QLatin1String("cancel"))
            platform_->questionAnswers.push_back(Platform::Answer::Cancel);
        else
            return QStringLiteral("usage: answer question yes|no|cancel");
        return QString();
    }
    if (a[1] == QLatin1String("pupil")) {
        if (a.size() == 3 && a[2] == QLatin1String("cancel") && !line.quoted.value(2))
            platform_->pupilAnswers.push_back(std::nullopt);
        else if (a.size() >= 4 && line.quoted.value(2) && line.quoted.value(3))
            platform_->pupilAnswers.push_back(Pupil{a[2], a[3]});
        else
            return QStringLiteral("usage: answer pupil \"pupil\" \"class\" or answer pupil cancel");
        return QString();
    }
    return QStringLiteral("usage: answer file ... or answer question ... or answer pupil ...");
}

// Fails for an unknown window and for one already closed.
QString Runner::doClose(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(2))
        return QStringLiteral("usage: close W");
    AddedWindow* window = form_->findWindow(a[1]);
    if (!window)
        return QStringLiteral("no window %1").arg(a[1]);
    if (!window->isOpen())
        return QStringLiteral("the window %1 is closed").arg(a[1]);
    window->close();
    return QString();
}

// A surface kept under an existing name replaces the earlier one.
QString Runner::doKeep(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(3) || a[1] != QLatin1String("surface"))
        return QStringLiteral("usage: keep surface \"name\"");
    surfaces_[a[2]] = surfaceNow();
    return QString();
}

// Focus is left as it is; each character goes to the focused widget, which must be visible.
QString Runner::doKeys(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    // Typing on, into whatever control has the keyboard now.
    if (!need(2))
        return QStringLiteral("usage: keys \"text\"");
    if (form_->closed())
        return QStringLiteral("the window is closed");
    QWidget* focused = form_->window().focusWidget();
    if (!focused || !focused->isVisible())
        return QStringLiteral("no control has the keyboard");
    for (QChar ch : a[1])
        typeCharacter(focused, ch);
    return QString();
}

// flushScreen(true) runs before the grab so the saved picture holds the latest drawing.
QString Runner::doShot(const QString&, const ScriptLine& line, Control*)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(2))
        return QStringLiteral("usage: shot \"file.png\"");
    form_->flushScreen(true);
    if (!form_->screenWindow().grab().save(a[1]))
        return QStringLiteral("cannot write %1").arg(a[1]);
    return QString();
}

// Needs only the control, so it also sets the text of a hidden edit or of one in a closed window.
// The text is set through form_->dispatch rather than typed key by key.
QString Runner::doSetText(const QString&, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(3))
        return QStringLiteral("usage: settext C \"text\"");
    if (c->kind() != ControlKind::Edit && c->kind() != ControlKind::LabeledEdit)
        return QStringLiteral("%1 is not an edit").arg(a[1]);
    auto* edit = static_cast<Edit*>(c);
    const QString text = a[2];
    form_->dispatch([edit, text] { edit->setText(text); });
    return QString();
}

// Press and release at the control's centre: for a control 80 wide and 24 high, at (40, 12).
// rclick uses the right button.
QString Runner::doClick(const QString& cmd, const ScriptLine&, Control* c)
{
    const QPoint centre(c->width() / 2, c->height() / 2);
    const Qt::MouseButton b = cmd == QLatin1String("click") ? Qt::LeftButton : Qt::RightButton;
    sendMouse(Press, c, centre, b);
    sendMouse(Release, c, centre, b);
    return QString();
}

// X and Y are in the control's own coordinates; the button is always the left one.
QString Runner::doMouse(const QString& cmd, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    int x = 0, y = 0;
    if (!need(4) || !toInt(a[2], x) || !toInt(a[3], y))
        return QStringLiteral("usage: %1 C X Y").arg(cmd);
    const int kind = cmd == QLatin1String("press") ? Press : cmd == QLatin1String("move") ? Move : Release;
    sendMouse(kind, c, QPoint(x, y), Qt::LeftButton);
    return QString();
}

// Focuses the control first, then types the text one character at a time.
QString Runner::doType(const QString&, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(3))
        return QStringLiteral("usage: type C \"text\"");
    if (c->widget())
        c->widget()->setFocus(Qt::OtherFocusReason);
    for (QChar ch : a[2])
        typeCharacter(c->widget(), ch);
    return QString();
}

// Enter, Backspace and Escape are typed as the characters 13, 8 and 27. Delete has no character,
// so it goes as a key event with empty text. Any other one-character name types that character;
// for example, "key E x" types x.
QString Runner::doKey(const QString&, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(3))
        return QStringLiteral("usage: key C NAME");
    if (c->widget())
        c->widget()->setFocus(Qt::OtherFocusReason);
    const QString k = a[2];
    if (k == QLatin1String("Enter"))
        typeCharacter(c->widget(), QChar(13));
    else if (k == QLatin1String("Backspace"))
        typeCharacter(c->widget(), QChar(8));
    else if (k == QLatin1String("Escape"))
        typeCharacter(c->widget(), QChar(27));
    else if (k == QLatin1String("Delete"))
        sendKey(c->widget(), Qt::Key_Delete, QString());
    else if (k.size() == 1)
        typeCharacter(c->widget(), k[0]);
    else
        return QStringLiteral("unknown key %1").arg(k);
    return QString();
}

// An item the combo box does not hold fails, even on a disabled box. A box that is not effectively
// enabled passes without choosing anything, so the line still succeeds.
QString Runner::doSelect(const QString&, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    if (!need(3))
        return QStringLiteral("usage: select C \"item\"");
    if (c->kind() != ControlKind::ComboBox)
        return QStringLiteral("%1 is not a combo box").arg(a[1]);
    auto* combo = static_cast<ComboBox*>(c);
    const int i = int(combo->items().indexOf(a[2]));
    if (i < 0)
        return QStringLiteral("%1 has no item %2").arg(a[1], quoteText(a[2]));
    if (c->effectivelyEnabled())
        combo->userChose(i);
    return QString();
}

// Clicks the centre of the cell's rectangle. An empty rectangle fails with "has no cell", which
// missedItsControl counts as a missed control inside `try`.
QString Runner::doCell(const QString&, const ScriptLine& line, Control* c)
{
    const QStringList& a = line.words;
    auto need = [&](int n) { return a.size() >= n; };
    int col = 0, row = 0;
    if (!need(4) || !toInt(a[2], col) || !toInt(a[3], row))
        return QStringLiteral("usage: cell C COL ROW");
    if (c->kind() != ControlKind::Grid)
        return QStringLiteral("%1 is not a grid").arg(a[1]);
    auto* grid = static_cast<Grid*>(c);
    const QRect r = grid->cellRect(col, row);
    if (r.isEmpty())
        return QStringLiteral("%1 has no cell %2 %3").arg(a[1]).arg(col).arg(row);
    sendMouse(Press, c, r.center(), Qt::LeftButton);
    sendMouse(Release, c, r.center(), Qt::LeftButton);
    return QString();
}
