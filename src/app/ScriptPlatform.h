#pragma once
#include "Platform.h"

#include <QString>
#include <deque>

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

