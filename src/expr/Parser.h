#pragma once
// The formula component: compiles a formula typed by the user into a chain of
// operations over double cells and evaluates it for the current values of its
// variables. Plain C++, no dependency on the rest of the program.
//
//   TParser p([&] { return NextRandom(state); });   // RND draws from the caller's generator
//   p.setExpression("2*cos(3*x)");                   // may throw an EMathParserError kind
//   p.assignVariable("x", 0.5);
//   double y = p.value();                            // may throw an EEvaluationError kind

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TCustomParser;
// Uniform numbers in [0, 1) for RND: the program hands in its one generator.
using RandomSource = std::function<double()>;

// ---------------------------------------------------------------------------
// Compilation errors. what() is the text the user sees.
class EMathParserError : public std::exception {
public:
    explicit EMathParserError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// "Expression has blanks"
class EExpressionHasBlanks : public EMathParserError {
public:
    EExpressionHasBlanks();
};
// "Missing brackets in expression"
class EMissMatchingBracket : public EMathParserError {
public:
    EMissMatchingBracket();
};
// "Error parsing expression:" CR text, or CR first operand CR second operand
class ESyntaxError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};
// "Expression contains too many nestings"
class ETooManyNestings : public EMathParserError {
public:
    ETooManyNestings();
};
// "Expression is too complex"
class EExpressionTooComplex : public EMathParserError {
public:
    EExpressionTooComplex();
};
// "TParser internal error"
class EParserInternalError : public EMathParserError {
public:
    EParserInternalError();
};
// assignVariable with a name that is not an identifier; the message is the name.
class EBadName : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
};

// ---------------------------------------------------------------------------
// Evaluation errors, raised by value(). The operations that ran before the
// failing one keep their results; nothing else changes.
class EEvaluationError : public std::exception {
public:
    explicit EEvaluationError(const char* message) : message_(message) {}
    const char* what() const noexcept override { return message_; }

private:
    const char* message_;
};
// "Invalid floating point operation": SQRT or LN of a negative number, 0/0,
// a negative base to a non-integral power, DIV/MOD/integer power of a number
// outside the 64-bit integer range.
class EInvalidFloatOperation : public EEvaluationError {
public:
    EInvalidFloatOperation();
};
// "Floating point division by zero": x/0 with x not 0, LN(0), 0 to a negative power.
class EFloatDivisionByZero : public EEvaluationError {
public:
    EFloatDivisionByZero();
};
// "Floating point overflow": a result beyond the double range.
class EFloatOverflow : public EEvaluationError {
public:
    EFloatOverflow();
};
// "Division by zero": DIV or MOD whose divisor truncates to 0.
class EDivisionByZero : public EEvaluationError {
public:
    EDivisionByZero();
};

// Receives compilation errors when attached; the exception then goes no further.
using TParserExceptionEvent = std::function<void(TCustomParser& sender, const EMathParserError& error)>;

// Routines that a formula can call by name.
enum class FunctionId : std::uint8_t {
    Tan, Sin, Cos, Sinh, Cosh, Arctan, Exp, Ln, Sqrt, Abs, Heav, Sign, Zero, Ph, Rnd,
    Max, Min
};

// ---------------------------------------------------------------------------
// What value() calls, shown here so that value() itself is inline in the
// caller; nothing outside the engine uses it.
namespace exprdetail {

struct Program;

// A routine with its checks: the finite result, or an EEvaluationError kind.
using OneOperand = double (*)(double a);
using TwoOperands = double (*)(double a, double b);

struct Step;

// Runs the steps [s, end) in order: each result is stored in its cell; a
// result that is not finite is an EEvaluationError kind. Returns the last
// result. Built with the engine's own floating-point options.
double runSteps(const Step* s, const Step* end, const RandomSource& rnd);

// The value of a program that is one variable or one number.
double readSingle(const double* cell);

} // namespace exprdetail

// ---------------------------------------------------------------------------
class TCustomParser {
public:
    TCustomParser();
    virtual ~TCustomParser();
    TCustomParser(const TCustomParser&) = delete;
    TCustomParser& operator=(const TCustomParser&) = delete;

    // Replaces the program: the old one is released, the text stored as given;
    // an empty text leaves no program, any other is compiled. On a compilation
    // error the program stays empty and the error goes to onParserError when
    // it is attached, otherwise it propagates.
    void setExpression(const std::string& text);
    const std::string& expression() const { return expression_; }

    // Runs every operation of the program; 0 when there is no program.
    double value() {
        if (one_) return one_(*a_);
        if (two_) return two_(*a_, *b_);
        if (first_ != end_) return exprdetail::runSteps(first_, end_, random_);
        return single_ ? exprdetail::readSingle(single_) : 0.0;
    }

    // Stores v in the named variable (case-insensitive); an unknown name that
    // is an identifier creates a new variable, any other raises EBadName.
    // A variable created after a compilation is not seen by that program.
    void assignVariable(const std::string& name, double v);
    // The value of the named variable, or 0 when there is none.
    double readVariable(const std::string& name) const;

    // Every word a formula can use, upper case: the names of the variables
    // and of the functions of one and two arguments, the number PI and the
    // operators DIV and MOD.
    std::vector<std::string> vocabulary() const;

    TParserExceptionEvent onParserError;

    void setRandomSource(RandomSource source) { random_ = std::move(source); }

    // The compiled chain in evaluation order, one operation per entry, as
    // "code[ FUNCTION] operand[ operand]" with operands written as a variable
    // name, a constant (shortest round-trip form) or @i for the result of the
    // i-th operation (from 1). Entries are joined by "; ". Empty without a
    // program. For inspection and tests.
    std::string listing() const;

protected:
    // Registration for the constructors of descendants. Variable cells stay
    // owned by the caller. Adding a variable twice is ignored; registering a
    // function name twice throws std::logic_error.
    void addVariable(const std::string& name, double* cell);
    void addFunction1(const std::string& name, FunctionId routine);
    void addFunction2(const std::string& name, FunctionId routine);

    // The values of the program at n values of the variable whose cell is
    // `cell`: out[i] gets, bit for bit, what value() gives with that variable
    // at args[i] and the others as they are. Returns how many leading points
    // are done that way: n, or at the first point whose evaluation raises an
    // error, or 0 for a program that draws random numbers (their order
    // belongs to the caller). The variable's cell is not changed.
    int valuesAt(const double* cell, const double* args, double* out, int n) const;

private:
    std::string expression_;
    std::unique_ptr<exprdetail::Program> program_;
    // The program's chain and single cell, kept here so that value() reaches
    // them without going through the program.
    const exprdetail::Step* first_ = nullptr;
    const exprdetail::Step* end_ = nullptr;
    exprdetail::OneOperand one_ = nullptr;
    exprdetail::TwoOperands two_ = nullptr;
    const double* a_ = nullptr; // their operands
    const double* b_ = nullptr;
    const double* single_ = nullptr;
    std::map<std::string, double*> variables_;
    std::vector<std::unique_ptr<double>> ownedCells_;
    std::map<std::string, FunctionId> functions1_;
    std::map<std::string, FunctionId> functions2_;
    RandomSource random_;
};

// The component the program uses: eight own variables A B C D E X Y T (all
// starting at 0) and the functions TAN SIN COS SINH COSH ARCTAN EXP LN SQRT
// ABS HEAV SIGN ZERO PH RND (one argument) and MAX MIN (two arguments).
class TParser : public TCustomParser {
public:
    explicit TParser(RandomSource random = {});

    double a() const { return a_; }
    double b() const { return b_; }
    double c() const { return c_; }
    double d() const { return d_; }
    double e() const { return e_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double t() const { return t_; }
    void setA(double v) { a_ = v; }
    void setB(double v) { b_ = v; }
    void setC(double v) { c_ = v; }
    void setD(double v) { d_ = v; }
    void setE(double v) { e_ = v; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setT(double v) { t_ = v; }

    // The values at n arguments of X, as value() gives them one by one; see
    // valuesAt. X keeps its value.
    int valuesAtX(const double* xs, double* out, int n) const { return valuesAt(&x_, xs, out, n); }

private:
    double a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0, x_ = 0, y_ = 0, t_ = 0;
};
