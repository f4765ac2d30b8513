// The judgement of what an action left: its boxes, each against the line
// whose handler raised it, the window and the state.
#include "Monkey.h"
#include "app/Form.h"
#include "scenario/Invariants.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"

// ---------------------------------------------------------------- judging the line

namespace {

// The hidden check of a polygon divides by its own count, which is 0 on a
// plane with no polygon outline: its floating-point box is the window's own.
bool windowsOwnFault(const QString& raisedBy) { return raisedBy.section(' ', 1, 1) == QLatin1String("Label49"); }

} // namespace

QString Monkey::RaisedBy(const QString& control, const QString& line, const QStringList& queued) const
{
    auto controlOf = [](const QString& l) { return l.section(' ', 1, 1); };
    if (control.isEmpty() || controlOf(line) == control)
        return line;
    for (const QString& q : queued)
        if (controlOf(q) == control)
            return q;
    return line;
}

bool Monkey::Judge(const QString& line, const QStringList& queued, bool inputBefore, bool plotReachable,
                   MonkeyResult& result)
{
    Runner& runner = *runner_;
    auto fail = [&](const QString& what) {
        result.failure = QStringLiteral("%1: %2").arg(line, what);
        write_(QStringLiteral("# failure: %1").arg(what));
        return true;
    };
    auto& boxes = runner.platform().boxes;
    // A floating-point fault from a click order, not from typed input, is
    // a failure; the one exception is the ratio of a count that found no
    // base point or no base segment, which the window reports so.
    const AppState& st = runner.form().s;
    const QString lines = queued.join(' ') + ' ' + line;
    const bool typedInput = inputBefore || typedInputCanFail();
    std::size_t errorIndex = 0;
    for (const auto& box : boxes) {
        const ErrorBox source = box.error && errorIndex < errorBoxes_.size() ? errorBoxes_[errorIndex] : ErrorBox{};
        errorIndex += box.error;
        // A box is judged against the line whose handler raised it: the
        // action, or a click queued into it.
        const QString raisedBy = RaisedBy(source.control, line, queued);
        const QString where = raisedBy == line ? line : QStringLiteral("%1 (queued into %2)").arg(raisedBy, line);
        if (box.error && isFloatingPointFault(box.text) && !typedInput && !source.emptyCount &&
            !windowsOwnFault(raisedBy)) {
            result.failure = QStringLiteral("%1: error box %2 where no typed input can raise it")
                                 .arg(where, quoteText(box.text));
            write_(QStringLiteral("# failure: %1: error box %2 where no typed input can raise it")
                       .arg(where, quoteText(box.text)));
            write_(QStringLiteral("expect noboxes"));
            break;
        }
        if (!isWindowMessage(box.error, box.text)) {
            result.failure = QStringLiteral("%1: %2 box %3 is none of the window's messages")
                                 .arg(line, box.error ? "error" : "message", quoteText(box.text));
            write_(QStringLiteral("# failure: %1 box %2 is none of the window's messages")
                       .arg(box.error ? "an error" : "a message", quoteText(box.text)));
            write_(QStringLiteral("expect noboxes"));
            break;
        }
        write_(QStringLiteral("expect %1 %2").arg(box.error ? "error" : "message", quoteText(box.text)));
    }
    const bool hadBoxes = !boxes.empty();
    boxes.clear();
    errorBoxes_.clear();
    if (!result.failure.isEmpty())
        return true;
    if (runner.form().closed())
        return fail(QStringLiteral("the window closed"));
    // A new plot on the picture forgets the roots of the graphs before;
    // only a solver clicked while it ran may have found new ones. (A
    // range refused on the error panel plots nothing.)
    if (line == QLatin1String("click Image26") && plotReachable && !runner.form().w.Panel5.showing() &&
        st.RootCount != 0 && !hadBoxes && !lines.contains(QLatin1String("Label14")) &&
        !lines.contains(QLatin1String("Label58")))
        return fail(QStringLiteral("RootCount %1 after a new plot").arg(st.RootCount));
    if (const QStringList faults = stateFaults(runner.form()); !faults.isEmpty())
        return fail(QStringLiteral("the state does not hold: ") + faults.join(QStringLiteral("; ")));
    return false;
}
