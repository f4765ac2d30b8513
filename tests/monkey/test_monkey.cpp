// The random-use test's judgement of boxes: the window's own messages pass,
// anything else is a failure.
#include "monkey/Monkey.h"

#include <gtest/gtest.h>

TEST(Monkey, BoxesThatAreTheWindowsMessages)
{
    const struct {
        bool error;
        const char* text;
        bool allowed;
    } cases[] = {
        {true, "'' is not a valid floating point value", true},
        {true, "'x^2+1' is not a valid floating point value", true},
        {true, "'a'b\r\b\t' is not a valid floating point value", true},
        {true, "'12,5' is not a valid integer value", true},
        {true, "Invalid floating point operation", true},
        {true, "Floating point division by zero", true},
        {true, "Floating point overflow", true},
        {true, "Division by zero", true},
        {true, "Expression has blanks", true},
        {true, "Missing brackets in expression", true},
        {true, "Expression contains too many nestings", true},
        {true, "Expression is too complex", true},
        {true, "Error parsing expression:\rX+", true},
        {true, "Error parsing expression:\rX+\r2", true},
        {true, "Error parsing expression:\r", true},
        {false, "Допущена ошибка ввода начального значения аргумента.", true},
        {false, "Допущена ошибка ввода конечного значения аргумента.", true},
        {false, "Допущена ошибка левого предела заливки.", true},
        {false, "Допущена ошибка ввода правого предела заливки.", true},
        // faults of the program, or texts in the wrong kind of box
        {true, "Range check error", false},
        {true, "Unknown error", false},
        {true, "TParser internal error", false},
        {true, "Error parsing expression:\rA\rB\rC", false},
        {true, "x is not a valid floating point value", false},
        {true, "Допущена ошибка левого предела заливки.", false},
        {false, "Invalid floating point operation", false},
        {false, "", false},
        {true, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWindowMessage(c.error, QString::fromUtf8(c.text)), c.allowed)
            << (c.error ? "error box " : "message box ") << c.text;
}
