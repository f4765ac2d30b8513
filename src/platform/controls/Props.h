#pragma once
#include "state/Color.h"
#include "surface/Canvas.h"

#include <QList>
#include <optional>

struct FontSpec {
    const char* family = nullptr; // design family name, mapped to an installed font
    int px = 0;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Center, Right };

// The design properties of one control, written as a chain:
//   P().cap("Ввод").hidden().bg(rgb(0, 0, 255)).font("Arial", 19, true)
struct P {
    const char* caption_ = nullptr;
    const char* hint_ = nullptr;
    const char* text_ = nullptr;
    const char* picture_ = nullptr;
    bool hidden_ = false;
    bool disabled_ = false;
    std::optional<Color> bg_;
    std::optional<Color> fg_;
    FontSpec font_;
    Align align_ = Align::Left;
    bool vcenter_ = false;
    bool wrap_ = false;
    bool transparent_ = false;
    bool stretch_ = false;
    bool bevel_ = true;
    bool border_ = true;
    bool readOnly_ = false;
    bool autoSize_ = false;
    bool shrink_ = false;
    int tag_ = 0;
    ShapeKind shape_ = ShapeKind::Rectangle;
    Color pen_ = 0;
    bool penVisible_ = true;
    Color brush_ = rgb(255, 255, 255);
    int cols_ = 5, rows_ = 5, colWidth_ = 64, rowHeight_ = 24;
    int fixedRows_ = 1, fixedCols_ = 1;
    QList<int> rowHeights_;
    QList<int> colWidths_;
    int headerPx_ = 0; // grids: the first row's font size, when it has its own
    bool editable_ = false;
    bool vscroll_ = false;
    QList<const char*> items_;
    int labelGap_ = 3; // captioned edits: pixels between caption and edit
    FontSpec capFont_;  // captioned edits: the caption's font and colour
    std::optional<Color> capColor_;

    P& cap(const char* s) { caption_ = s; return *this; }
    P& hint(const char* s) { hint_ = s; return *this; }
    P& text(const char* s) { text_ = s; return *this; }
    P& picture(const char* s) { picture_ = s; return *this; }
    P& hidden() { hidden_ = true; return *this; }
    P& disabled() { disabled_ = true; return *this; }
    P& bg(Color c) { bg_ = c; return *this; }
    P& fg(Color c) { fg_ = c; return *this; }
    P& font(const char* family, int px, bool bold = false) { font_ = {family, px, bold, false}; return *this; }
    P& center() { align_ = Align::Center; return *this; }
    P& vcenter() { vcenter_ = true; return *this; }
    P& wrap() { wrap_ = true; return *this; }
    P& transparent() { transparent_ = true; return *this; }
    P& stretch() { stretch_ = true; return *this; }
    P& noBevel() { bevel_ = false; return *this; }
    P& noBorder() { border_ = false; return *this; }
    P& autoSize() { autoSize_ = true; return *this; }
    // A caption that does not fit the label at the design font is drawn a
    // pixel smaller at a time until it fits (captions set by handlers that
    // carry the pupil's formulas or long numbers vary in length); a label
    // that sizes itself so keeps within its panel.
    P& shrink() { shrink_ = true; return *this; }
    P& tag(int t) { tag_ = t; return *this; }
    P& shape(ShapeKind k) { shape_ = k; return *this; }
    P& pen(Color c) { pen_ = c; penVisible_ = true; return *this; }
    P& noPen() { penVisible_ = false; return *this; }
    P& brush(Color c) { brush_ = c; return *this; }
    P& grid(int cols, int rows, int colWidth, int rowHeight) { cols_ = cols; rows_ = rows; colWidth_ = colWidth; rowHeight_ = rowHeight; return *this; }
    P& fixed(int rows, int cols) { fixedRows_ = rows; fixedCols_ = cols; return *this; }
    P& heights(QList<int> h) { rowHeights_ = h; return *this; }
    P& widths(QList<int> w) { colWidths_ = w; return *this; }
    P& headerFont(int px) { headerPx_ = px; return *this; }
    P& editable() { editable_ = true; return *this; }
    P& vscroll() { vscroll_ = true; return *this; }
    P& items(QList<const char*> i) { items_ = i; return *this; }
    P& capStyle(Color c, const char* family, int px, bool bold = false) { capColor_ = c; capFont_ = {family, px, bold, false}; return *this; }
};
