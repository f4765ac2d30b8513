#include "Entry.h"
#include "platform/Results.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <initializer_list>

Entry::Entry(MainForm& form, Results& results)
    : Subsystem(form), results_(results)
{
    auto wire = [this](Label& key, KeyKind kind) { key.onClick = [this, &key, kind] { KeyClick(key, kind); }; };
    wire(w.Label99, KeyKind::Zero);
    for (Label* key : {&w.Label100, &w.Label102, &w.Label112, &w.Label111, &w.Label123, &w.Label124, &w.Label125,
                       &w.Label126, &w.Label127})
        wire(*key, KeyKind::Digit);
    wire(w.Label135, KeyKind::Comma);
    for (Label* key : {&w.Label103, &w.Label104, &w.Label128, &w.Label129, &w.Label130, &w.Label110, &w.Label131,
                       &w.LabelDot, &w.Label113, &w.Label115, &w.Label122, &w.Label117, &w.Label116, &w.Label114,
                       &w.Label118, &w.Label119, &w.Label120, &w.Label121})
        wire(*key, KeyKind::Formula);

    w.Label134.onClick = [this] { Label134Click(); };
    w.Label132.onClick = [this] { Label132Click(); };
    w.Label22.onClick = [this] { Label22Click(); };
    w.Label7.onClick = [this] { Label7Click(); };
    w.CBf.onChange = [this] { CBfChange(); };

    w.Edit1.onKeyDown = [this](int& key) { Edit1KeyDown(key); };
    w.Edit1.onKeyPress = [this](QChar& key) { Edit1KeyPress(key); };
    w.Edit1.onChange = [this] { Edit1Change(); };
    w.Edit2.onKeyDown = [this](int& key) { Edit2KeyDown(key); };
    w.Edit2.onChange = [this] { Edit2Change(); };
    w.Edit3.onKeyDown = [this](int& key) { Edit3KeyDown(key); };
    w.Edit4.onKeyDown = [this](int& key) { Edit4KeyDown(key); };
    w.Edit5.onKeyDown = [this](int& key) { Edit5KeyDown(key); };
    w.Edit6.onKeyDown = [this](int& key) { Edit6KeyDown(key); };
    for (Edit* e : {&w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6})
        e->onKeyPress = [this](QChar& key) { LimitKeyPress(key); };
    w.Edit3.onChange = [this] { Edit3Change(); };
    w.Edit4.onChange = [this] { Edit4Change(); };
    w.Edit5.onChange = [this] { Edit5Change(); };
    w.Edit6.onChange = [this] { Edit6Change(); };

    for (Edit* e : {&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6})
        e->onTyped = [this, e] { FieldTyped(*e); };

    w.Button1.onClick = [this] { Button1Click(); };
}

Edit& Entry::entryEdit(int field)
{
    switch (field) {
    case 1: return w.Edit1;
    case 2: return w.Edit2;
    case 3: return w.Edit3;
    case 4: return w.Edit4;
    case 5: return w.Edit5;
    default: return w.Edit6;
    }
}

// ---------------------------------------------------------------- keys

// A key appends its caption to the buffer, then the buffer goes into the
// field of the current stage. Writing a field runs its change handling,
// which may move the stage; the fields are visited in increasing order, so
// a later field sees the stage as the earlier write left it.
//
// The size field of the standard figures is reached from fields 1 and 2 as
// well, because its change handling moves the stage to 1 so that a size
// typed with several keys goes on through field 1. While the two functions
// are being typed the size field is left alone: a formula is no size, and
// a formula that happens to be a number ("2") must not draw a square.
void Entry::KeyClick(Label& key, KeyKind kind)
{
    const QString caption = key.caption();
    s.InputText += caption;
    if (kind == KeyKind::Digit) {
        w.Label132.setEnabled(true);
        t.Timer3.start();
    }
    const bool sizeKeys = s.FigureName != QString::fromUtf8(kind::Curves);
    for (int field = 1; field <= 14; ++field) {
        if (s.ActiveField != field)
            continue;
        if (field <= 6) {
            entryEdit(field).setText(s.InputText);
            const bool alsoSize =
                (field == 1 && (kind == KeyKind::Digit || kind == KeyKind::Comma)) ||
                (field == 2 && kind == KeyKind::Comma);
            if (alsoSize && sizeKeys)
                w.LabeledEdit1.setText(s.InputText);
        } else if (kind == KeyKind::Digit && sizeKeys) {
            writeSizeField(field, caption);
        }
    }
}

// Fields 7 to 12 are the size of a shape, 13 and 14 the side count and the
// size of the polygon, each of these two with a buffer of its own.
void Entry::writeSizeField(int field, const QString& caption)
{
    if (field <= 12) {
        w.LabeledEdit1.setText(s.InputText);
    } else if (field == 13) {
        s.SidesText += caption;
        w.LabeledEdit2.setText(s.SidesText);
    } else if (field == 14) {
        s.PolySizeText += caption;
        w.LabeledEdit3.setText(s.PolySizeText);
    }
}

// "Delete" clears the whole field of the current stage, not one character.
void Entry::Label134Click()
{
    w.Label134.setEnabled(true);
    w.Label134.setFontColor(sys::Window);
    t.Timer4.stop();
    const int field = s.ActiveField;
    if (field >= 1 && field <= 4) {
        entryEdit(field).clear();
        s.InputText.clear();
    } else if (field == 5 || field == 6) {
        s.InputText.clear();
        entryEdit(field).setText(s.InputText);
    } else if (field >= 7 && field <= 12) {
        s.InputText.clear();
        w.LabeledEdit1.setText(QStringLiteral("0"));
    } else if (field == 13) {
        s.SidesText.clear();
        w.LabeledEdit2.setText(QStringLiteral("0"));
    } else if (field == 14) {
        s.PolySizeText.clear();
        w.LabeledEdit3.setText(QStringLiteral("0"));
        d.ClearPlanePicture();
        d.WindowRefresh();
    }
}

// "Ввод" commits the field of the current stage and opens the next one.
void Entry::Label132Click()
{
    s.ActiveField += 1;
    t.Timer3.stop();
    w.Label12.show();
    w.Label132.setEnabled(false);
    switch (s.ActiveField) {
    case 1:
        w.Label11.show();
        w.Edit3.show();
        w.Edit3.clear();
        s.InputText.clear();
        break;
    case 2: // the first function is committed
        w.Label12.show();
        w.Edit2.show();
        w.Edit2.clear();
        s.InputText.clear();
        OpenField(w.Edit2);
        break;
    case 3: // the second function is committed
        w.Image6.show();
        w.Label3.show();
        w.Edit3.show();
        w.Edit3.clear();
        s.InputText.clear();
        OpenField(w.Edit3);
        break;
    default: commitOnScreen(); break;
    }
}

// ---------------------------------------------------------------- starting an entry

void Entry::Label22Click()
{
    d.Replace();
    // A clean plane, as a figure choice leaves it.
    d.ClearPlanePicture();
    w.Image6.hide();
    w.Image6.show();
    // The plane takes no drawing input while functions are worked with: a
    // stray click there must not start a contour.
    w.Image6.setEnabled(false);

    t.Timer5.stop();
    w.Panel8.hide();
    w.Uchastok.hide();
    w.CBf.show();

    s.MeasureCount = 0;
    s.AreaSum = 0;

    w.Label19.hide();
    w.Panel7.setEnabled(true);
    w.Panel3.hide();
    w.StringGrid1.hide();
    w.Panel10.show();
    w.Panel12.show();
    for (Control* c : std::initializer_list<Control*>{&w.Label51, &w.Image26, &w.Label44, &w.Panel9})
        c->hide();

    // A new figure: the methods' areas and flags of the last one go.
    results_.ClearComparison();
    w.Label21.setCaption(QStringLiteral("Вычислить площадь"));
    w.ProizvolRisunok.hide();

    s.FigureName = QString::fromUtf8(kind::Curves);

    for (Control* c : std::initializer_list<Control*>{&w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5, &w.Edit6, &w.Label12,
                                                      &w.Label3, &w.Label4, &w.Label5, &w.Label6, &w.Label19,
                                                      &w.Label45})
        c->hide();

    s.BoxLeft = 0;
    s.BoxRight = 0;
    s.BoxBottom = 0;
    s.BoxTop = 0;
    t.Timer3.stop();
    for (Control* c : std::initializer_list<Control*>{&w.Panel4, &w.Panel6, &w.LabeledEdit1, &w.Shape1, &w.Shape2})
        c->hide();
    w.Label7.show();
    for (Control* c : std::initializer_list<Control*>{&w.Label9, &w.Label18, &w.Label50, &w.Label51})
        c->hide();
    s.McLowY[1] = 0;
    s.McHighY[1] = 0;

    s.ActiveField = 0;
    for (Control* c : std::initializer_list<Control*>{&w.Panel22, &w.Label2, &w.Label36, &w.Label37, &w.Label55,
                                                      &w.Label51, &w.Shape5, &w.Shape3})
        c->hide();
    w.Panel1.show();

    s.ActiveField += 1;
    w.Label2.setCaption(QString::number(s.ActiveField));
    w.Panel7.setEnabled(true);
    w.Panel7.show();

    w.Label11.show();
    w.Image26.hide();
    w.Edit1.show();
    w.Edit1.clear();
    s.InputText.clear();
}

// Two ready functions and a range, for a first look at the method. Only the
// texts are written: the start is stored when it is committed.
void Entry::Label7Click()
{
    w.Panel1.show();
    w.Panel7.setEnabled(false);
    w.Image26.show();
    w.Image6.show();
    w.Image6.setEnabled(false);
    d.WindowRefresh();
    for (Edit* e : {&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4})
        e->show();
    w.Edit5.hide();
    w.Edit1.setText(QStringLiteral("x*x"));
    w.Edit2.setText(QStringLiteral("cos(x)"));
    w.Edit3.setText(QStringLiteral("-3"));
    w.Edit4.setText(QStringLiteral("3"));
    for (Control* c : std::initializer_list<Control*>{&w.Edit5, &w.Label5, &w.Label6, &w.Label9, &w.Label14,
                                                      &w.Label18, &w.Label51})
        c->hide();
    for (Control* c : std::initializer_list<Control*>{&w.Label11, &w.Label12, &w.Label3, &w.Label4})
        c->show();
    for (Control* c : std::initializer_list<Control*>{&w.Shape1, &w.Shape2, &w.Shape3, &w.Shape5})
        c->hide();
    s.ActiveField = 1;
    s.FigureName = QString::fromUtf8(kind::Curves);
}

// The chooser writes a whole function into the function field of the stage.
// The buffer stays as it was, so a following key writes the buffer and that
// key, replacing the chosen function.
void Entry::CBfChange()
{
    if (s.ActiveField == 1)
        w.Edit1.setText(w.CBf.text());
    else if (s.ActiveField == 2)
        w.Edit2.setText(w.CBf.text());
}

// ---------------------------------------------------------------- the function edits

bool Entry::FormulaChar(QChar c)
{
    static const QString accepted = [] {
        QString chars = QStringLiteral("()*+-/^.,0123456789");
        // The words are read without regard to case ("Ln(" is a key of the
        // keypad); every parser knows the same words.
        for (const std::string& word : TParser().vocabulary())
            for (const char letter : word)
                for (const QChar c : {QChar::fromLatin1(letter).toUpper(), QChar::fromLatin1(letter).toLower()})
                    if (c.isLetter() && !chars.contains(c))
                        chars += c;
        return chars;
    }();
    return c.unicode() == 8 || c == QChar(DecimalSeparator) || accepted.contains(c);
}

void Entry::OpenField(Edit& field) { field.setFocus(); }

bool Entry::Blank(const Edit& field) { return IsBlank(field.text()); }

void Entry::FieldTyped(Edit& field)
{
    s.InputText = field.text();
    if (&field == &w.Edit5 || &field == &w.Edit6) {
        w.Label132.setEnabled(true);
        t.Timer3.start();
    }
}

// Enter commits the first function: the second field opens, and the keypad
// and "Ввод" go on with it.
void Entry::Edit1KeyDown(int& key)
{
    s.ActiveField = 1;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    w.Label12.show();
    w.Edit2.show();
    w.Edit2.clear();
    s.InputText.clear();
    s.ActiveField = 2;
    OpenField(w.Edit2);
}

// Characters that no formula holds are swallowed; the rest go into the
// field, and the buffer follows the field (FieldTyped).
void Entry::Edit1KeyPress(QChar& key)
{
    if (!FormulaChar(key))
        key = QChar();
}

void Entry::Edit1Change()
{
    s.ActiveField = 1;
    w.Label132.setEnabled(true);
    t.Timer3.start();
}

void Entry::Edit2KeyDown(int& key)
{
    s.ActiveField = 2;
    if (key != 13)
        return;
    w.Label132.setEnabled(false);
    w.Label3.show();
    w.Edit3.show();
    w.Edit3.clear();
    s.InputText.clear();
    s.ActiveField = 3;
    OpenField(w.Edit3);
}

void Entry::Edit2Change()
{
    s.ActiveField = 2;
    w.Label132.setEnabled(true);
    t.Timer3.start();
}
