#pragma once
#include "platform/ScriptPlatform.h"
#include "Script.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <vector>

class TForm1;
class Control;
class SyntheticMouse;

// Whether a line failed only because its control could not be reached
// then (hidden, disabled, its window closed, its timer stopped).
bool missedItsControl(const QString& failure);

// Runs scenario files against a fresh window each, printing every failed
// line as FILE:LINE: message.
class Runner {
public:
    Runner();
    ~Runner();
    bool runFile(const QString& path);

    // Driving a window line by line, as the random-use test does: open a
    // fresh window, run lines of the scenario language one at a time (each
    // returns an empty text when it passed, else the failure), close it.
    void open();
    QString runLine(const QString& text, int number = 0);
    void close();
    TForm1& form() const { return *form_; }

    // Lines queued by `during`, which run at the moments the next line's
    // handlers let events through (or right after it).
    bool duringQueued() const { return !during_.empty(); }
    // How deep the line running now lies: 0 for a line of the file, 1 for a
    // queued line run inside a pump of it, 2 inside a pump of that one.
    int nesting() const { return nesting_; }
    // Failures of queued lines since the last call, each with the number of
    // its `during` line; the line that ran them passes or fails on its own.
    struct Failure {
        int number;
        QString text;
    };
    std::vector<Failure> takeDuringFailures();
    // Told before a queued line runs inside a pump, with its text and how
    // deep it runs (1: inside a line of the file).
    std::function<void(const QString& line, int depth)> onNested;
    // How many queued lines ran inside a pump, and how many after their
    // line because nothing let events through.
    int ranInPump() const { return ranInPump_; }
    int ranAfter() const { return ranAfter_; }

    // On request, after every line: every caption on screen shows whole and
    // the commands of the strip lie apart. A fault fails the line where it
    // appears.
    void setCheckLayout(bool on) { checkLayout_ = on; }
    ScriptPlatform& platform() const { return *platform_; }
    // On request, after every line of the file: the state that must always
    // hold (Invariants.h). A fault fails the line where it appears.
    void setCheckState(bool on) { checkState_ = on; }
    // Mouse actions are posted to the application and delivered by Qt's
    // event loop (the driver's or a handler's PumpEvents), as a person's
    // clicks are; set before open().
    void setPostEvents(bool on) { postEvents_ = on; }

private:
    // Runs one line; returns an empty text when it passed.
    QString run(const ScriptLine& line);
    QString queueDuring(const ScriptLine& line);
    // Runs the oldest queued line, recording a failure against its number.
    void runQueued(bool inPump);
    QString action(const QString& cmd, const ScriptLine& line);
    // The commands, one routine each, found by name in the table of
    // Runner.cpp.
    struct Commands;
    QString doTry(const QString& cmd, const ScriptLine& line, Control* c);
    QString doTick(const QString& cmd, const ScriptLine& line, Control* c);
    QString doMenu(const QString& cmd, const ScriptLine& line, Control* c);
    QString doAnswer(const QString& cmd, const ScriptLine& line, Control* c);
    QString doClose(const QString& cmd, const ScriptLine& line, Control* c);
    QString doKeep(const QString& cmd, const ScriptLine& line, Control* c);
    QString doKeys(const QString& cmd, const ScriptLine& line, Control* c);
    QString doShot(const QString& cmd, const ScriptLine& line, Control* c);
    QString doSetText(const QString& cmd, const ScriptLine& line, Control* c);
    QString doClick(const QString& cmd, const ScriptLine& line, Control* c);
    QString doMouse(const QString& cmd, const ScriptLine& line, Control* c);
    QString doType(const QString& cmd, const ScriptLine& line, Control* c);
    QString doKey(const QString& cmd, const ScriptLine& line, Control* c);
    QString doSelect(const QString& cmd, const ScriptLine& line, Control* c);
    QString doCell(const QString& cmd, const ScriptLine& line, Control* c);
    QString check(const ScriptLine& line);
    Control* control(const QString& name, QString& failure) const;
    QString reachable(Control* c) const;
    void sendMouse(int kind, Control* c, QPoint at, Qt::MouseButton button);
    // What ReadPixel gives at every point of the client area.
    QImage surfaceNow() const;

    std::unique_ptr<ScriptPlatform> platform_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<SyntheticMouse> mouse_;
    // The mice of the added windows, by window name.
    std::map<QString, std::unique_ptr<SyntheticMouse>> addedMice_;
    // Surfaces kept by `keep surface`, by their names.
    std::map<QString, QImage> surfaces_;
    struct Queued {
        QString text;
        int number;
    };
    std::deque<Queued> during_;
    std::vector<Failure> duringFailures_;
    int nesting_ = 0;
    int ranInPump_ = 0, ranAfter_ = 0;
    bool lineRunning_ = false; // a line of the file (not a queued one) is running
    bool checkLayout_ = false;
    bool checkState_ = false;
    bool postEvents_ = false;
    QStringList layoutFaults_; // those found after the last line
};
