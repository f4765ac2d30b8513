#pragma once
#include "platform/Subsystem.h"

// The window's own handlers: creation, the opening animation, the blinking
// prompts, the base slide, the help pages, the entry-strip headers and exit.
class Shell : public Subsystem {
public:
    explicit Shell(MainForm& form);

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void N1Click();
    void Label25Click();
    void ShowHelpPage(Memo& page);
    void Label12Click();
    void Label3Click();
    void Label5Click();
    void Label16Click();

private:
    QList<Memo*> pages() const;
};

// The author named on the opening card.
extern const char* const AuthorNameSetting;
