#pragma once
#include "platform/Subsystem.h"

#include <QString>

class Results;

// Entry of a curve-bounded figure and the keypad of the standard figures.
//
// The on-screen keypad (digits, "Delete", "Ввод"; operators, function keys
// and the function chooser) writes into the field named by the stage counter
// `ActiveField`: each key appends its caption to the buffer `InputText` and
// writes the whole buffer into that field. Fields 1 to 6 are the two formulas,
// the argument range and the fill limits (`Edit1` to `Edit6`); fields 7 to 14
// are the size and side-count fields of the standard figures. The physical
// keyboard types into the focused edit instead, each edit with its own key
// filter and Enter.
//
// The numbers are checked when they are committed: by the on-screen Enter,
// which reports in the error panel `Panel5`, or by the physical Enter, which
// reports in a message box. Formulas are not checked here; plotting compiles
// them.
class Entry : public Subsystem {
public:
    Entry(MainForm& form, Results& results);

    // The keys of the keypads, by their captions.
    enum class KeyKind {
        Zero,    // "0": fields 1 to 6
        Digit,   // "1" to "9": every field; they also wake the Enter key
        Comma,   // ",": fields 1 to 6
        Formula, // operators, the point and function keys: fields 1 to 6
    };
    void KeyClick(Label& key, KeyKind kind);

    void Label134Click(); // "Delete"
    void Label132Click(); // "Ввод"
    void Label22Click();  // "Создать f(x ) или удалить  "
    void Label7Click();   // "Пример функций"
    void CBfChange();

    // The physical keyboard in the entry strip. The Enter key of a field
    // opens the next one, which takes the keyboard and the keypad from there.
    void Edit1KeyDown(int& key);
    void Edit1KeyPress(QChar& key);
    void Edit1Change();
    void Edit2KeyDown(int& key);
    void Edit2Change();
    void Edit3KeyDown(int& key);
    void Edit4KeyDown(int& key);
    void Edit5KeyDown(int& key);
    void Edit6KeyDown(int& key);
    void LimitKeyPress(QChar& key); // Edit3 to Edit6
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    // A field changed from the keyboard: the buffer follows what the field
    // shows, so that the keypad goes on from there (after a Backspace, a
    // character typed in the middle, or in the second field too); a fill
    // limit typed wakes "Ввод" as the keypad's digits do.
    void FieldTyped(Edit& field);

    void Button1Click(); // "Ok" of the error panel

    // The refusals that the commands reading the range and the fill limits
    // again (the plots, the fill) share with the entry: each reports, empties
    // the field, takes the stage back to it and empties the buffer.
    // On the error panel: a message, and a start left of the screen.
    void ShowInputError(const QString& message);
    void RefuseStartBelowScreen();
    // In a message box: the start, the end (the plot picture withdrawn) and
    // the right limit (the fill command withdrawn).
    void RefuseStart();
    void RefuseEnd();
    void RefuseRight();
    // An empty field on the route of the window's own commands: its own
    // message on the error panel, and the stage back to that field.
    void RefuseEmptyOnScreen(int field, const char* message);

    // The keyboard goes to the field just opened.
    void OpenField(Edit& field);
    // Whether a number field holds no text at all (blanks at most): it is
    // refused with the field's own message, not converted.
    static bool Blank(const Edit& field);

    // Whether a character may go into a formula from the keyboard: digits,
    // the point and the comma, the operators and brackets, and the letters of
    // the words of the formula language, in either case (the first field's
    // key filter).
    static bool FormulaChar(QChar c);

private:
    Edit& entryEdit(int field);
    void writeSizeField(int field, const QString& caption);
    // The checks of the on-screen Enter for the numeric stages 4 to 7.
    void commitOnScreen();
    // The physical Enter on an empty left limit, or the left limit refused.
    void RefuseLeft();
private:
    Results& results_;
};

// Texts of the entry's checks.
namespace entrytext {
inline constexpr const char* StartBelowScreen =
    "Начальное значение аргумента не должно быть меньше левой границы графического экрана, т.е. -5";
inline constexpr const char* EndBeyondScreen =
    "Конечное значение аргумента не должно быть больше правой границы графического экрана, т.е. 5";
inline constexpr const char* LeftBelowStart =
    "Левая граница создаваемой фигуры не должна быть меньше начального значения аргумента функций, т.е., меньше  ";
inline constexpr const char* RightBeyondEnd =
    "Правая граница создаваемой фигуры не должна быть больше конечного значения аргумента функций,т.е., больше  ";
inline constexpr const char* BadStart = "Допущена ошибка ввода начального значения аргумента.";
inline constexpr const char* BadEnd = "Допущена ошибка ввода конечного значения аргумента.";
inline constexpr const char* BadLeft = "Допущена ошибка левого предела заливки.";
inline constexpr const char* BadRight = "Допущена ошибка ввода правого предела заливки.";
inline constexpr const char* RegionOffPlane =
    "Фигура выходит за пределы графического экрана: выберите другие пределы заливки.";
inline constexpr const char* StartNotBelowEnd = "Начальное значение аргумента должно быть меньше конечного.";
} // namespace entrytext
