// The argument range and the fill limits: their key filter, their change
// handling and the checks made when they are committed, by the on-screen
// Enter (reported in the error panel) or by the physical Enter (reported in
// a message box). The two routes check different bounds.
#include "Entry.h"
#include "state/Numbers.h"

#include <initializer_list>

void Entry::ShowInputError(const QString& message)
{
    w.Panel5.show();
    w.Label27.setCaption(message);
}

void Entry::RefuseStartBelowScreen()
{
    ShowInputError(QString::fromUtf8(entrytext::StartBelowScreen));
    w.Label132.setEnabled(false);
    // Emptying the field takes the stage back to 3 and wakes "Ввод".
    w.Edit3.clear();
    s.InputText.clear();
}

void Entry::RefuseStart()
{
    ShowMessage(QString::fromUtf8(entrytext::BadStart));
    w.Edit3.clear();
    s.ActiveField = 3;
    s.InputText.clear();
}

void Entry::RefuseEnd()
{
    ShowMessage(QString::fromUtf8(entrytext::BadEnd));
    w.Edit4.clear();
    s.ActiveField = 4;
    s.InputText.clear();
    w.Image26.hide();
}

void Entry::RefuseRight()
{
    ShowMessage(QString::fromUtf8(entrytext::BadRight));
    w.Label9.hide();
    s.ActiveField = 6;
    w.Edit6.clear();
    s.InputText.clear();
}

// The on-screen Enter has already moved the stage on; the new stage says
// which number is committed. A text that is no number ends the handler with
// the conversion error, the stage already moved and nothing stored.
void Entry::commitOnScreen()
{
    switch (s.ActiveField) {
    case 4: // the start of the argument range
        s.ArgStart = StrToFloat(w.Edit3.text());
        if (s.ArgStart >= -5) {
            w.Panel5.hide();
            w.Label4.show();
            w.Edit4.show();
            w.Edit4.clear();
            s.InputText.clear();
        } else {
            RefuseStartBelowScreen();
        }
        break;
    case 5: // the end of the argument range
        s.ArgEnd = StrToFloat(w.Edit4.text());
        if (s.ArgEnd > 5) {
            ShowInputError(QString::fromUtf8(entrytext::EndBeyondScreen));
            // Back to the end field. The stage goes back before the field is
            // emptied, whose change handling sets it to 4 as well; the other
            // way round the stage would end at 3 and the next keys would
            // overwrite the start of the range.
            s.ActiveField -= 1;
            w.Edit4.clear();
            s.InputText.clear();
        } else {
            w.Panel5.hide();
            w.Label4.show();
            w.Edit5.show();
            w.Edit5.clear();
            s.InputText.clear();
            w.Shape1.show();
            w.Image26.show();
        }
        break;
    case 6: // the left fill limit
        s.FillLeft = StrToFloat(w.Edit5.text());
        if (s.FillLeft >= s.ArgStart) {
            w.Panel5.hide();
            s.ActiveField = 6;
            t.Timer3.start();
            w.Label9.hide();
            s.InputText.clear();
            w.Edit6.clear();
            w.Label6.show();
            w.Edit6.show();
        } else {
            ShowInputError(QString::fromUtf8(entrytext::LeftBelowStart) + R(s.ArgStart));
            s.ActiveField -= 1;
            s.InputText.clear();
            w.Edit5.clear();
        }
        break;
    case 7: // the right fill limit
        s.FillLeft = StrToFloat(w.Edit5.text());
        s.FillRight = StrToFloat(w.Edit6.text());
        if (s.FillRight > s.ArgEnd) {
            ShowInputError(QString::fromUtf8(entrytext::RightBeyondEnd) + R(s.ArgEnd));
            s.ActiveField -= 1;
            s.InputText.clear();
            w.Edit6.clear();
        } else {
            w.Panel5.hide();
            s.ActiveField = 7;
            w.Label9.show(); // "Выполнить заливку  выделенной фигуры"
        }
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- physical keyboard

void Entry::Edit3KeyDown(int& key)
{
    s.ActiveField = 3;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    s.ArgStart = StrToFloat(w.Edit3.text());
    if (s.ArgStart < -5 || s.ArgStart > 5) {
        RefuseStart();
        return;
    }
    w.Label4.show();
    w.Edit4.show();
    w.Edit4.clear();
    s.InputText.clear();
}

void Entry::Edit4KeyDown(int& key)
{
    s.ActiveField = 4;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    s.ArgEnd = StrToFloat(w.Edit4.text());
    if (s.ArgEnd < -5 || s.ArgEnd > 5) {
        RefuseEnd();
    } else {
        for (Control* c : std::initializer_list<Control*>{&w.Label11, &w.Label5, &w.Edit5, &w.Image26})
            c->show();
    }
}

// The left limit is checked against the screen only; it is stored when the
// on-screen Enter or the sight commits it.
void Entry::Edit5KeyDown(int& key)
{
    s.ActiveField = 5;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    const double left = StrToFloat(w.Edit5.text());
    if (left >= -5 && left <= 5) {
        s.ActiveField = 6;
        w.Edit6.clear();
        s.InputText.clear();
        w.Label6.show();
        w.Edit6.show();
    } else {
        ShowMessage(QString::fromUtf8(entrytext::BadLeft));
        w.Edit5.clear();
        s.ActiveField = 5;
        w.Label6.hide();
        w.Edit6.hide();
        s.InputText.clear();
    }
}

// The right limit must lie on the screen and not left of the left limit.
void Entry::Edit6KeyDown(int& key)
{
    s.ActiveField = 6;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    const double right = StrToFloat(w.Edit6.text());
    const bool valid = right >= -5 && right <= 5 && StrToFloat(w.Edit5.text()) <= right;
    if (valid)
        w.Label9.show();
    else
        RefuseRight();
}

// Digits, the sign and the decimal separator; whatever passes is also kept
// in the buffer, so that the keypad goes on from it.
void Entry::LimitKeyPress(QChar& key)
{
    const char16_t c = key.unicode();
    const bool accepted = c == 8 || c == u',' || c == u'-' || (c >= u'0' && c <= u'9') || c == DecimalSeparator;
    if (accepted)
        s.InputText += key;
    else
        key = QChar();
}

void Entry::Edit3Change()
{
    s.ActiveField = 3;
    w.Label132.setEnabled(true);
    t.Timer3.start();
}

// Once an end is typed the range is complete: the plot commands are offered
// and they, not "Ввод", commit the end.
void Entry::Edit4Change()
{
    w.Image26.show();
    w.Panel7.setEnabled(false);
    m.N9.setEnabled(true);
    s.ActiveField = 4;
    w.Label132.setEnabled(false);
    t.Timer3.stop();
}

void Entry::Edit5Change() { s.ActiveField = 5; }

void Entry::Edit6Change() {}

void Entry::Button1Click()
{
    if (s.ActiveField == 3) {
        w.Edit3.clear();
        s.InputText.clear();
    }
    if (s.ActiveField == 4) {
        w.Edit4.clear();
        s.InputText.clear();
    }
    w.Label132.setEnabled(false);
    w.Panel5.hide();
}
