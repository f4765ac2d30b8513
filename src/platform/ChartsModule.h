#pragma once
// The program's own library of the convergence chart, its SVG drawing and
// printing (areameter-charts): the only part that links the toolkit's chart,
// SVG and print-support libraries, so that a start of the program loads none
// of them. It is loaded the first time a command needs it, from a place
// fixed by where the program itself lies, never from a path the environment
// or the current folder gives:
//   - beside the program (the build tree), then
//   - in the package's private folder, AREA_MODULE_FROM_BIN from the
//     program's folder (installed: /usr/bin/../lib/areameter).
// The library exports one function per interface (ChartsEntry), built
// together with the program; it needs no symbol of the program.
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace chartsmodule {

inline constexpr const char* FileName = "areameter-charts.so";
// The functions the library exports: each returns its interface.
inline constexpr const char* PrintEntry = "areameter_print_dialogs";
inline constexpr const char* ChartEntry = "areameter_chart_drawing";

// What the pupil is told when the library cannot be loaded; the path looked
// at and the loader's reason follow on lines of their own.
inline constexpr const char* MissingText =
    "Графики и печать недоступны: не удалось загрузить часть программы «areameter-charts». "
    "Переустановите программу или обратитесь к учителю.";

// The places looked at, in turn.
QStringList places();

// The function `entry` of the library, loading it the first time. Throws
// ChartsModuleMissing (with MissingText) where the library is not found or
// does not load, or lacks the function.
QFunctionPointer resolve(const char* entry);

// For the tests: look only at `path` from now on (an empty path: the
// program's own places again). A library already loaded stays loaded, but
// is used again only when its place is looked at.
void lookOnlyAt(const QString& path);

} // namespace chartsmodule

// The library of charts and printing could not be loaded; what() is the
// Russian text for the error box.
class ChartsModuleMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
