#pragma once
#include "Printing.h"
#include "UserSettings.h"

#include <QString>
#include <memory>
#include <optional>

class Timer;

// What the window needs of the platform beyond its widgets: modal boxes,
// pauses, event pumping, timers, and the file and print dialogs. The program
// uses the real ones; the scenario runner records boxes, skips pauses, ticks
// timers by hand and answers dialogs as the scenario says.
class Platform {
public:
    virtual ~Platform() = default;
    // A modal message box with an OK button.
    virtual void messageBox(const QString& text) = 0;
    // The standard error box for an error that ended a handler.
    virtual void errorBox(const QString& text) = 0;
    virtual void pause(int ms) = 0;
    // Process pending input and timer events, then return.
    virtual void pumpEvents() = 0;
    // A timer was enabled or disabled.
    virtual void timerChanged(Timer& t) = 0;
    // The window's picture on screen may be brought up to date now.
    virtual bool repaintsScreen() const { return true; }

    // A question box with the buttons Да, Нет and Отмена. (A platform
    // without boxes, dialogs or printers cancels each: nothing is written
    // and the window stays open.)
    enum class Answer { Yes, No, Cancel };
    virtual Answer question(const QString&) { return Answer::Cancel; }
    // The dialog that chooses a file to save: the suggested path (folder
    // and name), the file type as a dialog filter ("Таблица CSV (*.csv)")
    // and the suffix added to a name typed without one. Nothing when the
    // user cancelled.
    struct SaveDialog {
        QString title;
        QString suggestedPath;
        QString filter;
        QString suffix;
    };
    virtual std::optional<QString> chooseSaveFile(const SaveDialog&) { return std::nullopt; }
    // The small dialog «Ученик и класс»: the two texts as the user leaves
    // them, starting from `now`, or nothing when the user cancelled.
    virtual std::optional<Pupil> askPupil(const Pupil& now) { (void)now; return std::nullopt; }
    // The dialog that chooses a file to open: the folder it starts in and
    // the file type as a dialog filter. Nothing when the user cancelled.
    struct OpenDialog {
        QString title;
        QString folder;
        QString filter;
    };
    virtual std::optional<QString> chooseOpenFile(const OpenDialog&) { return std::nullopt; }
    // The print dialog for a document of that name: the printer as the user
    // set it up, or nothing when the user cancelled. A printer whose output
    // is a PDF file prints into that file.
    virtual std::unique_ptr<PrintTarget> choosePrinter(const QString& documentName);
};
