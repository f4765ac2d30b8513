#pragma once
#include <QString>
#include <stdexcept>
#include <string>

// An error that ends the running handler and is shown in the standard error
// box with its message. Conversion, floating-point and range errors carry the
// exact texts the user sees.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

namespace errtext {
inline const char* const InvalidOp = "Invalid floating point operation";
inline const char* const ZeroDivide = "Floating point division by zero";
inline const char* const Overflow = "Floating point overflow";
inline const char* const DivByZero = "Division by zero";
inline const char* const RangeCheck = "Range check error";
inline const char* const NotAFloat = "'%1' is not a valid floating point value";
inline const char* const NotAnInteger = "'%1' is not a valid integer value";
} // namespace errtext

// Closing the window while a handler pumps events unwinds that handler; the
// dispatcher swallows it silently.
struct WindowClosed {};

// A command suspended in PumpEvents whose figure, arrays, limits or base a
// command run in between has replaced stops where it is, at that pump: what
// it would paint, count or write from then on would mix two figures. The
// dispatcher swallows it silently; the window stays as the later command
// left it. Clean-up code that undoes a step of the stopped command (giving
// a measurement back, hiding a wait notice) must let it pass, since the
// state it would undo is no longer the stopped command's.
struct Superseded {};

// A refusal already shown to the user (on the error panel or in a message
// box) ends the running handler, including a handler that called the one
// that refused; the dispatcher swallows it silently.
struct InputRefused {};
