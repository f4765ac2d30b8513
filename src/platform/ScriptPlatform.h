#pragma once
#include "Platform.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// The platform of a scenario: boxes are recorded and answered at once,
// pauses are skipped, timers tick only when the scenario says so, and file,
// print and question dialogs take the answers the scenario queued for them.
class ScriptPlatform : public Platform {
public:
    struct Box {
        bool error;
        QString text;
        bool question = false;
    };
    void messageBox(const QString& text) override { boxes.push_back({false, text}); }
    void errorBox(const QString& text) override
    {
        boxes.push_back({true, text});
        if (onErrorBox)
            onErrorBox();
    }
    void pause(int) override {}
    // Nothing waits in an event queue; a driver that has queued a click for
    // the next moment a handler lets events through runs it here.
    void pumpEvents() override
    {
        if (onPump)
            onPump();
        if (deliverPosted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    void timerChanged(Timer&) override {}
    bool repaintsScreen() const override { return false; }
    // A question is recorded with the boxes and takes the next queued
    // answer; with none queued it is cancelled and the line fails.
    Answer question(const QString& text) override;
    // The next queued path, or nothing for a queued cancel; with none
    // queued the dialog is cancelled and the line fails.
    std::optional<QString> chooseSaveFile(const SaveDialog& dialog) override;
    // The pupil dialog takes the next queued pupil answer, or is cancelled
    // by a queued cancel; with none queued the line fails.
    std::optional<Pupil> askPupil(const Pupil& now) override;
    // The open dialog takes the next file answer likewise.
    std::optional<QString> chooseOpenFile(const OpenDialog& dialog) override;
    // The print dialog takes the next file answer: a path makes the printer
    // print the page into that file as PDF.
    std::unique_ptr<PrintTarget> choosePrinter(const QString& documentName) override;

    // Runs at every PumpEvents of a handler (unset: nothing happens).
    std::function<void()> onPump;
    // Whether PumpEvents also runs Qt's event loop, delivering the events a
    // driver posted to the application as a person's clicks are delivered.
    bool deliverPosted = false;
    // Told as an error box is recorded, while the handler that raised it
    // still runs (a driver reads the state as it was then).
    std::function<void()> onErrorBox;
    std::deque<Box> boxes;
    // Answers for the dialogs to come: a path, or nothing for cancel.
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<Answer> questionAnswers;
    std::deque<std::optional<Pupil>> pupilAnswers;
    // Every save dialog opened, as the window asked for it (its suggested
    // folder and name).
    std::vector<SaveDialog> saveDialogs;
    // Dialogs that opened with no answer queued since the last look; the
    // runner fails the line that opened them.
    QStringList unanswered;
};
