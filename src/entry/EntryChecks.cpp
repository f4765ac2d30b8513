// The argument range and the fill limits: their key filter, their change
// handling and the checks made when they are committed, by the on-screen
// Enter (reported in the error panel) or by the physical Enter (reported in
// a message box). The two routes check different bounds.
#include "Entry.h"
#include "platform/state/Numbers.h"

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

void Entry::RefuseLeft()
{
    ShowMessage(QString::fromUtf8(entrytext::BadLeft));
    w.Edit5.clear();
    s.ActiveField = 5;
    w.Label6.hide();
    w.Edit6.hide();
    s.InputText.clear();
}

// An empty field is no number: the pupil is told which field wants one, on
// the panel of the on-screen route, and goes on typing into it.
void Entry::RefuseEmptyOnScreen(int field, const char* message)
{
    // Blanks go first: emptying the field runs its change handling.
    entryEdit(field).clear();
    ShowInputError(QString::fromUtf8(message));
    w.Label132.setEnabled(false);
    s.ActiveField = field;
    s.InputText.clear();
}

// The on-screen Enter has already moved the stage on; the new stage says
// which number is committed. An empty field is refused with its own message;
// any other text that is no number ends the handler with the conversion
// error, the stage already moved and nothing stored.
void Entry::commitOnScreen()
{
    switch (s.ActiveField) {
    case 4: // the start of the argument range
        if (Blank(w.Edit3))
            return RefuseEmptyOnScreen(3, entrytext::BadStart);
        s.ArgStart = StrToFloat(w.Edit3.text());
        if (s.ArgStart >= -5) {
            w.Panel5.hide();
            w.Label4.show();
            w.Edit4.show();
            w.Edit4.clear();
            s.InputText.clear();
            OpenField(w.Edit4);
        } else {
            RefuseStartBelowScreen();
        }
        break;
    case 5: // the end of the argument range
        if (Blank(w.Edit4))
            return RefuseEmptyOnScreen(4, entrytext::BadEnd);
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
            OpenField(w.Edit5);
        }
        break;
    case 6: // the left fill limit
        if (Blank(w.Edit5))
            return RefuseEmptyOnScreen(5, entrytext::BadLeft);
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
            OpenField(w.Edit6);
        } else {
            ShowInputError(QString::fromUtf8(entrytext::LeftBelowStart) + R(s.ArgStart));
            s.ActiveField -= 1;
            s.InputText.clear();
            w.Edit5.clear();
        }
        break;
    case 7: // the right fill limit
        if (Blank(w.Edit5))
            return RefuseEmptyOnScreen(5, entrytext::BadLeft);
        if (Blank(w.Edit6))
            return RefuseEmptyOnScreen(6, entrytext::BadRight);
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

// The physical Enter of each number field. An empty field is refused with
// the field's own message; a valid value opens the next field, which the
// keypad and "Ввод" then serve.
void Entry::Edit3KeyDown(int& key)
{
    s.ActiveField = 3;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    if (Blank(w.Edit3))
        return RefuseStart();
    s.ArgStart = StrToFloat(w.Edit3.text());
    if (s.ArgStart < -5 || s.ArgStart > 5) {
        RefuseStart();
        return;
    }
    w.Label4.show();
    w.Edit4.show();
    w.Edit4.clear();
    s.InputText.clear();
    s.ActiveField = 4;
    OpenField(w.Edit4);
}

void Entry::Edit4KeyDown(int& key)
{
    s.ActiveField = 4;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    if (Blank(w.Edit4))
        return RefuseEnd();
    s.ArgEnd = StrToFloat(w.Edit4.text());
    if (s.ArgEnd < -5 || s.ArgEnd > 5) {
        RefuseEnd();
    } else {
        for (Control* c : std::initializer_list<Control*>{&w.Label11, &w.Label5, &w.Edit5, &w.Image26})
            c->show();
        // The left limit comes next, typed afresh.
        w.Edit5.clear();
        s.InputText.clear();
        s.ActiveField = 5;
        OpenField(w.Edit5);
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
    if (Blank(w.Edit5))
        return RefuseLeft();
    const double left = StrToFloat(w.Edit5.text());
    if (left >= -5 && left <= 5) {
        s.ActiveField = 6;
        w.Edit6.clear();
        s.InputText.clear();
        w.Label6.show();
        w.Edit6.show();
        OpenField(w.Edit6);
    } else {
        RefuseLeft();
    }
}

// The right limit must lie on the screen and not left of the left limit.
// With both limits given the fill is offered, as after the on-screen Enter.
void Entry::Edit6KeyDown(int& key)
{
    s.ActiveField = 6;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    if (Blank(w.Edit6))
        return RefuseRight();
    // Compared with an empty left limit, the right one is not what is wrong.
    if (Blank(w.Edit5))
        return RefuseLeft();
    const double right = StrToFloat(w.Edit6.text());
    const bool valid = right >= -5 && right <= 5 && StrToFloat(w.Edit5.text()) <= right;
    if (valid) {
        w.Label9.show();
        s.ActiveField = 7;
    } else {
        RefuseRight();
    }
}

// Digits, the sign and the decimal separator; whatever passes goes into the
// field, and the buffer follows the field (FieldTyped).
void Entry::LimitKeyPress(QChar& key)
{
    const char16_t c = key.unicode();
    const bool accepted = c == 8 || c == u',' || c == u'-' || (c >= u'0' && c <= u'9') || c == DecimalSeparator;
    if (!accepted)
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

// "Ok" of the error panel.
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
    // The keyboard goes back to the field to be entered again.
    if (s.ActiveField >= 1 && s.ActiveField <= 6 && entryEdit(s.ActiveField).showing())
        OpenField(entryEdit(s.ActiveField));
}
