#pragma once
#include "Platform.h"
#include "Script.h"

#include <QPoint>
#include <QString>
#include <deque>
#include <memory>

class TForm1;
class Control;

// The platform of a scenario: boxes are recorded and answered at once,
// pauses are skipped, timers tick only when the scenario says so.
class ScriptPlatform : public Platform {
public:
    struct Box {
        bool error;
        QString text;
    };
    void messageBox(const QString& text) override { boxes.push_back({false, text}); }
    void errorBox(const QString& text) override { boxes.push_back({true, text}); }
    void pause(int) override {}
    void pumpEvents() override {}
    void timerChanged(Timer&) override {}
    bool repaintsScreen() const override { return false; }
    std::deque<Box> boxes;
};

// Runs scenario files against a fresh window each, printing every failed
// line as FILE:LINE: message.
class Runner {
public:
    Runner();
    ~Runner();
    bool runFile(const QString& path);

private:
    // Runs one line; returns an empty text when it passed.
    QString run(const ScriptLine& line);
    QString action(const QString& cmd, const ScriptLine& line);
    QString check(const ScriptLine& line);
    Control* control(const QString& name, QString& failure) const;
    QString reachable(Control* c) const;
    void sendMouse(int kind, Control* c, QPoint at, Qt::MouseButton button);
    void sendKey(Control* c, int key, const QString& text);
    void typeChar(Control* c, QChar ch);

    std::unique_ptr<ScriptPlatform> platform_;
    std::unique_ptr<TForm1> form_;
};
