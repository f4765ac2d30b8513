#pragma once
#include "Props.h"
#include "state/Color.h"
#include "surface/Canvas.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class Control;

enum class MouseButton { Left, Right, Middle };

struct MouseArgs {
    MouseButton button = MouseButton::Left;
    int x = 0; // relative to the control
    int y = 0;
};

// What a control needs of the window that holds it.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    // The widget of the client area, parent of the top-level widgets.
    virtual QWidget* clientWidget() = 0;
    enum class Change { Look, Geometry, Visibility };
    // A control changed: `before` is its window rectangle before the change.
    virtual void controlChanged(Control& c, Change what, const QRect& before) = 0;
    // Runs an event handler: errors that escape it go to the error box.
    virtual void dispatch(const std::function<void()>& handler) = 0;
    // Mouse input reaching a control, from its widget or from a hit test.
    virtual void mouseDown(Control& c, const MouseArgs& a) = 0;
    virtual void mouseMove(Control& c, const MouseArgs& a) = 0;
    virtual void mouseUp(Control& c, const MouseArgs& a) = 0;
};

enum class ControlKind { Panel, Label, Picture, Shape, Edit, LabeledEdit, Memo, Grid, ListBox, ComboBox, Button };

// Controls register themselves here by design name as they are built, so
// that a child finds its parent and tests and scenarios find any control.
class ControlRegistry {
public:
    // `window` is the name that the design table gives as the parent of the
    // controls placed on the window itself.
    explicit ControlRegistry(QString window = QStringLiteral("Form1")) : window_(std::move(window)) {}
    const QString& windowName() const { return window_; }
    void add(Control* c);
    Control* find(const QString& name) const { return byName_.value(name, nullptr); }
    const QList<Control*>& all() const { return ordered_; }
    // A control's widget was made after controls that come later in the
    // design: it goes where making every widget in the design's order puts
    // it, under its later siblings and between its neighbours in the
    // keyboard's (Tab) order.
    void placeLateWidget(Control* c);
    // Called before a control's widget is made inside `client`.
    void widgetComing(QWidget* client);

private:
    QString window_;
    QHash<QString, Control*> byName_;
    QList<Control*> ordered_;
    QWidget* anchor_ = nullptr;
};

// A control of the window with the properties handlers use. Setting a
// property to the value it has is not a change: no event, no repaint.
class Control {
public:
    Control(ControlHost& host, ControlRegistry& reg, ControlKind kind, const char* name, const char* parent,
            QRect bounds, const P& props);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Control* parent() const { return parent_; }
    bool onForm() const { return parent_ == nullptr; }
    // Graphic controls (pictures and shapes on the window itself) are drawn
    // into the window surface; every other control is a widget above it.
    bool isGraphic() const { return graphic_; }
    bool isWindowed() const;
    // The control's widget, made now if it was not yet (none for a graphic
    // control). A widget is made when its control first shows: most of the
    // window's controls stay hidden at start, many for good.
    QWidget* widget() const
    {
        const_cast<Control*>(this)->makeWidget();
        return widget_;
    }
    // The widget if it has been made, without making it.
    QWidget* madeWidget() const { return widget_; }
    // Off: every control makes its widget as it is built (the widgets made
    // late are checked against that).
    static inline bool makeWidgetsLazily = true;

    int left() const { return bounds().left(); }
    int top() const { return bounds().top(); }
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }
    QRect bounds() const
    {
        settled();
        return bounds_;
    }
    // The bounds the design gives, whatever the control's are now.
    QRect designBounds() const { return designBounds_; }
    // Bounds in window client coordinates.
    QRect windowRect() const;
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }
    virtual void setBounds(int l, int t, int w, int h);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible on screen: its own flag and every parent's.
    bool showing() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Enabled here and in every parent.
    bool effectivelyEnabled() const;

    const QString& caption() const { return caption_; }
    virtual void setCaption(const QString& c);

    Color color() const { return color_; }
    void setColor(Color c);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color c);
    const QFont& font() const
    {
        settled();
        return font_;
    }

    const QString& hint() const { return hint_; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    bool transparent() const { return transparent_; }

    // Event handlers, assigned by the subsystems.
    std::function<void()> onClick;
    std::function<void()> onContextPopup;
    std::function<void(const MouseArgs&)> onMouseDown;
    std::function<void(const MouseArgs&)> onMouseMove;
    std::function<void(const MouseArgs&)> onMouseUp;

    ControlHost& host() const { return host_; }

protected:
    void changed(ControlHost::Change what, const QRect& before) { host_.controlChanged(*this, what, before); }
    void lookChanged();
    // Called at the end of each kind's constructor: the widget is made at
    // once when the control shows or widgets are not made lazily.
    void built();
    void makeWidget();
    // Makes the widget of this kind inside `parent` and hands it to setWidget.
    virtual void makeOwnWidget(QWidget* /*parent*/) {}
    // Puts the control's widgets under `above` in the stacking order.
    virtual void stackUnder(QWidget* above);
    // Works out the size or font that was put off until it is read.
    void settled() const
    {
        if (unsettled_)
            const_cast<Control*>(this)->settle();
    }
    virtual void settle() { unsettled_ = false; }
    void setWidget(QWidget* w);
    virtual void applyLook();
    void applyGeometry();

    ControlHost& host_;
    ControlRegistry& registry_;
    ControlKind kind_;
    QString name_;
    Control* parent_ = nullptr;
    QRect bounds_;
    QRect designBounds_;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    QString hint_;
    Color color_ = sys::WindowBackground;
    Color fontColor_ = rgb(128, 0, 128);
    QFont font_;
    int tag_ = 0;
    bool transparent_ = false;
    bool hasOwnColor_ = false;
    bool graphic_ = false;
    bool unsettled_ = false;
    P props_;
    QWidget* widget_ = nullptr;

    friend class ControlRegistry;
};

class Panel : public Control {
public:
    Panel(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    bool bevel() const { return props_.bevel_; }

protected:
    void makeOwnWidget(QWidget* parent) override;
};

// The smallest font a shrinking caption takes, in pixels.
inline constexpr int SmallestCaptionPixels = 7;

class Label : public Control {
public:
    Label(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    void setCaption(const QString& c) override;
    void setBounds(int l, int t, int w, int h) override;
    Align alignment() const { return props_.align_; }
    bool wordWrap() const { return props_.wrap_; }
    bool verticalCentre() const { return props_.vcenter_; }
    // The text flags the caption is drawn with.
    int textFlags() const;

protected:
    void makeOwnWidget(QWidget* parent) override;
    void settle() override;

private:
    // A label that sizes itself to its caption. Worked out when the label
    // first shows or its size is read: measuring the caption loads its
    // face, and most labels stay hidden at start.
    void sizeToText();
    void fitToText();
    // A label that shrinks its caption: the largest font, from the design's
    // down, at which the caption fits. Worked out when the label first
    // shows or its font is read: fitting measures the caption at every
    // size, and most labels stay hidden at start.
    void shrinkToFit();
    void fitCaption();
    QFont designFont_;
    bool breakAnywhere_ = false;
    bool sizePending_ = false;
    bool fitPending_ = false;
};

// A picture: its own image, drawn into the window surface when it lies on
// the window, or as a widget inside a panel. The artwork of the design is
// drawn when the picture is first shown or read, not when the window is
// built: many pictures stay hidden for a long time or for good.
class Picture : public Control {
public:
    Picture(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    // Off: every picture draws its artwork when it is made (the pictures
    // drawn late are checked against that).
    static inline bool drawArtworkLazily = true;
    const QImage& image() const
    {
        if (!artwork_.isEmpty())
            drawArtwork();
        return image_;
    }
    void setImage(const QImage& img);
    bool stretch() const { return props_.stretch_; }
    // Paint on the picture's own surface; the window shows the change.
    void paint(const std::function<void(Canvas&)>& painter);
    Color pixel(int x, int y) const;
    // Draws the picture into a window image (graphic pictures only).
    void drawInto(QImage& target, const QRect& clip) const;

protected:
    void makeOwnWidget(QWidget* parent) override;

private:
    void drawArtwork() const;
    // The image, and the name of the design artwork still to be drawn into it.
    mutable QImage image_;
    mutable QString artwork_;
    // For a transparent picture: per row, the [from, to) runs of opaque pixels.
    mutable std::vector<std::vector<std::pair<int, int>>> opaqueRuns_;
};

class Shape : public Control {
public:
    Shape(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    ShapeKind shapeKind() const { return shapeKind_; }
    void setShapeKind(ShapeKind k);
    Color brushColor() const { return brush_.color; }
    void setBrushColor(Color c);
    Color penColor() const { return pen_.color; }
    void setPenColor(Color c);
    bool penVisible() const { return pen_.visible; }
    void setPenVisible(bool v);
    void drawInto(Canvas& canvas) const;
    // The shape as it looks, drawn at other window bounds (a copy of the
    // drawing that puts it elsewhere).
    void drawInto(Canvas& canvas, const QRect& bounds) const;

private:
    ShapeKind shapeKind_;
    Pen pen_;
    Brush brush_;
};

class Edit : public Control {
public:
    Edit(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p,
         ControlKind kind = ControlKind::Edit);
    const QString& text() const { return text_; }
    // Writes the text; the change handling runs only when it differs.
    void setText(const QString& t);
    void clear() { setText(QString()); }
    void setFocus();

    // Key events in the order the platform sends them: KeyDown with the key
    // code (13 Enter, 8 Backspace, 46 Delete, 27 Escape, 'A'.. for letters),
    // KeyPress with the character; a handler sets either to 0 to swallow it.
    std::function<void(int& key)> onKeyDown;
    std::function<void(QChar& key)> onKeyPress;
    std::function<void()> onChange;
    // After the pupil changed the text from the keyboard (never after a
    // handler's write), once the change handling has run.
    std::function<void()> onTyped;

    // Called by the widget after the user edited the text.
    void userEdited(const QString& t);

protected:
    void applyLook() override;
    void makeOwnWidget(QWidget* parent) override;
    QString text_;
};

// An edit with its caption label above it.
class LabeledEdit : public Edit {
public:
    LabeledEdit(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    void setBounds(int l, int t, int w, int hgt) override;
    void setCaption(const QString& c) override;
    // The caption's label: its rectangle in the parent and its font.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void makeOwnWidget(QWidget* parent) override;
    void stackUnder(QWidget* above) override;

private:
    void placeLabel();
    QWidget* label_ = nullptr;
};

// A page of text. Text given while the page is not on screen is laid out
// when it first shows: the help pages are long and most stay closed.
class Memo : public Control {
public:
    Memo(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    // Off: text goes into the page at once, shown or not (the pages laid out
    // late are checked against that).
    static inline bool setTextLazily = true;
    QString text() const;
    void setText(const QString& t);
    // The page comes on screen: the text put off goes in.
    void takePendingText();

protected:
    void makeOwnWidget(QWidget* parent) override;

private:
    std::optional<QString> pending_;
};

class Grid : public Control {
public:
    Grid(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    void setColCount(int n);
    void setRowCount(int n);
    int row() const { return row_; }
    int col() const { return col_; }
    void select(int col, int row);
    int rowHeight(int row) const;
    void setRowHeight(int row, int h);
    int colWidth(int col) const;
    void setColWidth(int col, int w);
    int fixedRows() const { return props_.fixedRows_; }
    int fixedCols() const { return props_.fixedCols_; }
    bool editable() const { return props_.editable_; }
    // Called by the widget when the user selected a cell or edited one.
    void userSelected(int col, int row);
    void userEdited(int col, int row, const QString& text);
    // The cell's rectangle inside the grid's widget (for clicks).
    QRect cellRect(int col, int row) const;

    // Everything the grid holds, read and put back at once (a work file):
    // its size, the selected cell, every cell (those beyond the rows shown
    // too) and the row heights and column widths set.
    struct Content {
        int cols = 1, rows = 1, col = 0, row = 0;
        std::map<std::pair<int, int>, QString> cells;
        std::map<int, int> rowHeights, colWidths;
    };
    Content content() const;
    void setContent(const Content& c);

protected:
    void makeOwnWidget(QWidget* parent) override;

private:
    void sync();
    int cols_, rows_;
    int row_ = 0, col_ = 0;
    bool selectedEarly_ = false; // a cell selected before the widget was made
    std::map<std::pair<int, int>, QString> cells_;
    QHash<int, int> rowHeights_;
    QHash<int, int> colWidths_;
};

class ListBox : public Control {
public:
    ListBox(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    const QStringList& items() const { return items_; }
    void addItem(const QString& s);
    void clear();
    void setItems(const QStringList& items);
    int itemIndex() const { return index_; }
    void setItemIndex(int i);
    void userSelected(int i);

protected:
    void makeOwnWidget(QWidget* parent) override;

private:
    void sync();
    QStringList items_;
    int index_ = -1;
};

class ComboBox : public Control {
public:
    ComboBox(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    const QString& text() const { return text_; }
    void setText(const QString& t);
    const QStringList& items() const { return items_; }
    int itemIndex() const { return index_; }
    std::function<void()> onChange;
    // The user chose item i from the list.
    void userChose(int i);

protected:
    void makeOwnWidget(QWidget* parent) override;

private:
    void sync();
    QStringList items_;
    QString text_;
    int index_ = -1;
};

class Button : public Control {
public:
    Button(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p);
    void setCaption(const QString& c) override;

protected:
    void makeOwnWidget(QWidget* parent) override;
};

// The font of the design name, mapped to an installed family.
QFont designFont(const FontSpec& want);

// Text flags of a label's caption: alignment, top or centred, word wrap.
int labelTextFlags(Align align, bool wrap, bool vcenter);
// The rectangle that a caption drawn with those flags into `r` covers; it
// lies inside `r` when the caption shows whole.
QRect labelTextRect(const QRect& r, const QString& text, const QFont& font, int flags);
