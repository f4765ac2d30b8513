#pragma once
// The window in a work file, as its parts stand on it: the shared state,
// every control (visibility, enabled, place, caption, colours, tag, texts,
// grid cells, list items, shapes), the timers, the menu items, the drawing
// surface pixel for pixel with the pen and brush handlers left on it, the
// plane picture's own pixels, the two formulas compiled in the parsers and
// which control has the keyboard. Reading checks everything into a record
// first; only a whole, valid record is put on the window.
#include "StateWork.h"
#include "controls/Controls.h"

#include <QImage>
#include <QPoint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class MainForm;
class MenuItem;
class Timer;

namespace work {

struct ControlRecord {
    Control* control = nullptr;
    bool visible = true, enabled = true;
    QRect bounds;
    QString caption;
    Color color = 0, fontColor = 0;
    int tag = 0;
    std::optional<QString> text;
    // shapes
    ShapeKind shape = ShapeKind::Rectangle;
    Color pen = 0, brush = 0;
    bool penVisible = true;
    // grids
    int cols = 0, rows = 0, col = 0, row = 0;
    std::map<std::pair<int, int>, QString> cells;
    std::map<int, int> rowHeights, colWidths;
    // list boxes
    QStringList items;
    int index = -1;
};

// The controls of a registry (the main window's, or an added window's with
// its name and a dot before every key).
void writeControls(const ControlRegistry& controls, const QString& prefix, Writer& w);
std::vector<ControlRecord> readControls(const ControlRegistry& controls, const QString& prefix, Reader& r);
// Puts the controls as recorded, running none of their change handling.
void applyControls(const std::vector<ControlRecord>& records);

struct WindowRecord {
    std::unique_ptr<AppState> state;
    std::vector<ControlRecord> controls;
    std::vector<std::pair<Timer*, bool>> timers;
    struct Item {
        MenuItem* item;
        bool enabled;
        QString caption;
    };
    std::vector<Item> menu;
    QImage display, plane;
    Pen pen;
    Brush brush;
    QPoint penPos;
    QString formula1, formula2;
    // The parsers' variables A B C D E X Y T.
    std::vector<double> vars1, vars2;
    QString focus;
};

void writeWindow(MainForm& f, Writer& w);
// Throws Fault, with the window untouched, when anything is wrong; a
// formula the engine refuses among it.
WindowRecord readWindow(MainForm& f, Reader& r);
// Puts the record on the window (controls, state, parsers, surface).
void applyWindow(MainForm& f, const WindowRecord& record);

// The name of the control that has the keyboard in the window, or empty.
QString focusedControl(const MainForm& f);

} // namespace work
