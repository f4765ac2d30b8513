// Edits, memos, grids, lists, the combo box and the button.
#include "Controls.h"
#include "Widgets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>


namespace {

// Sets the text colour for three roles (Text, WindowText and ButtonText) so that line edits,
// labels, lists and buttons all use it. The background goes into Base, the role that edits, lists
// and grids paint behind their content. Other palette roles are left as they were.
void setColours(QWidget* w, Color text, Color base)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, qcolor(text));
    pal.setColor(QPalette::WindowText, qcolor(text));
    pal.setColor(QPalette::ButtonText, qcolor(text));
    pal.setColor(QPalette::Base, qcolor(base));
    w->setPalette(pal);
}

// A page, grid or list shows no menu of the toolkit on a right click (in
// English and modal), neither over itself nor over its scroll bars, which
// are widgets of their own (a grid's hidden headers have theirs too).
void noMenus(QWidget* w)
{
    w->setContextMenuPolicy(Qt::NoContextMenu);
    // findChildren searches all descendants, but only finds the scroll bars that exist when this
    // is called.
    for (QScrollBar* bar : w->findChildren<QScrollBar*>())
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

// The key code the platform reports on key down.
int keyCode(const QKeyEvent* e)
{
    // Named keys map to fixed codes first; Return and keypad Enter both give 13.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Space: return 32;
    default: break;
    }
    // Qt's codes for 0–9 and A–Z equal their ASCII values, so a letter key gives the upper-case
    // code whatever the shift state: 'a' and 'A' both give 65.
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        return e->key();
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key();
    // Remaining keys go by the typed character. Listed punctuation gets fixed codes, so '+' gives
    // 187 from the main row or the keypad. Any other single character gives its upper-case code.
    const QString t = e->text();
    if (t.size() == 1) {
        switch (t[0].unicode()) {
        case '+': return 187;
        case '-': return 189;
        case ',': return 188;
        case '.': return 190;
        case '/': return 191;
        case '*': return 106;
        case '^': return 54;
        case '(': return 57;
        case ')': return 48;
        default: return t[0].toUpper().unicode();
        }
    }
    // Without a single character (function keys, a modifier alone), the low 16 bits of Qt's key
    // value are used: Qt::Key_F1, 0x01000030, gives 0x30.
    return e->key() & 0xFFFF;
}

// The character the platform sends after key down, or none.
QChar keyChar(const QKeyEvent* e)
{
    // Return, Backspace and Escape yield their control characters. Delete, Tab and the navigation
    // keys yield none, so the edit treats them as keys without a character.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab: return QChar();
    default: break;
    }
    const QString t = e->text();
    // Only one printable character counts, so multi-character input and unprintable text give none
    // here.
    if (t.size() == 1 && t[0].isPrint())
        return t[0];
    return QChar();
}

} // namespace

// ---------------------------------------------------------------- Edit

EditWidget::EditWidget(Edit& e, QWidget* parent) : QLineEdit(parent), edit(e)
{
    // Text arrives only through keys, which the handlers see: no context
    // menu, no dropped text.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

// onKeyDown sees every key first, then onKeyPress sees the character, which it can change or set
// to null to swallow the key. The text is compared with edit.text() after each path, so only a
// real change is reported back through userEdited.
void EditWidget::keyPressEvent(QKeyEvent* e)
{
    ControlHost& host = edit.host();
    int code = keyCode(e);
    if (edit.onKeyDown)
        host.dispatch([&] { edit.onKeyDown(code); });
    QChar ch = keyChar(e);
    // Control characters (Ctrl+V pastes, Ctrl+X cuts; Shift+Insert pastes
    // too) pass the key filters like any typed character; a filter that
    // swallows them stops the edit.
    if (e->matches(QKeySequence::Paste))
        ch = QChar(22);
    else if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        ch = QChar(e->key() - Qt::Key_A + 1);
    // Control characters other than Backspace, Return and Escape (Ctrl+C as 3, a paste as 22) go
    // to onKeyPress. QLineEdit then gets the original event, so a handler can veto such a key but
    // not replace it.
    if (!ch.isNull() && ch.unicode() < 32 && ch.unicode() != 8 && ch.unicode() != 13 && ch.unicode() != 27) {
        QChar control = ch;
        if (edit.onKeyPress)
            host.dispatch([&] { edit.onKeyPress(control); });
        // A handler may hide or disable the control; the key is then dropped too.
        if (control.isNull() || !isVisible() || !isEnabled())
            return;
        QLineEdit::keyPressEvent(e);
        // Copying or moving the cursor leaves the text unchanged, so no edit is reported.
        if (text() != edit.text())
            edit.userEdited(text());
        return;
    }
    if (ch.isNull()) {
        // Keys without a character edit the text themselves (Delete, arrows).
        if (code != 0) {
            QLineEdit::keyPressEvent(e);
            if (text() != edit.text())
                edit.userEdited(text());
        }
        return;
    }
    // For printable characters and Backspace, Return and Escape, the character left by the handler
    // is applied. A handler that turns 'a' into 'A' makes insert put 'A'.
    if (edit.onKeyPress)
        host.dispatch([&] { edit.onKeyPress(ch); });
    if (ch.isNull() || !isVisible() || !isEnabled())
        return;
    // backspace() removes the selection, or else the character before the cursor, as the native
    // key does.
    if (ch.unicode() == 8) {
        backspace();
    } else if (ch.unicode() == 13 || ch.unicode() == 27) {
        return; // a one-line edit does nothing with them
    } else {
        // insert replaces any selected text with the character.
        insert(QString(ch));
    }
    if (text() != edit.text())
        edit.userEdited(text());
}

void EditWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton) // the middle button would paste the selection
        QLineEdit::mousePressEvent(e);
    // The host hears of every press after the edit has handled it, including middle-button presses
    // the edit ignored.
    edit.host().mouseDown(edit, mouseArgs(e));
}

void EditWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(e);
    edit.host().mouseUp(edit, mouseArgs(e));
}

Edit::Edit(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p,
           ControlKind kind)
    : Control(h, r, kind, name, parent, b, p)
{
    // A null text in the properties starts the edit empty.
    text_ = QString::fromUtf8(p.text_ ? p.text_ : "");
    // With no background given, the colour falls back to sys::Window.
    if (!p.bg_)
        color_ = sys::Window;
    if (kind == ControlKind::Edit) // a captioned edit finishes its own building
        built();
}

void Edit::makeOwnWidget(QWidget* parent)
{
    auto* w = new EditWidget(*this, parent);
    // Text set before the widget existed is shown once it is made.
    w->setText(text_);
    setWidget(w);
}

void Edit::applyLook()
{
    Control::applyLook();
    // widget_ is null when the look is applied before the widget is made; the colours are then not
    // pushed to any widget.
    if (widget_)
        setColours(widget_, fontColor_, color_);
}

// Setting the text from code fires onChange directly and at once, not through the host's dispatch,
// and only on a real change. onTyped is not fired, so handlers can tell typing from code.
void Edit::setText(const QString& t)
{
    if (t == text_)
        return;
    text_ = t;
    if (auto* w = static_cast<QLineEdit*>(widget_)) {
        w->setText(t);
    }
    if (onChange)
        onChange();
}

void Edit::userEdited(const QString& t)
{
    // text_ is updated before any handler is dispatched.
    text_ = t;
    if (onChange)
        host_.dispatch(onChange);
    if (onTyped)
        host_.dispatch(onTyped);
}

void Edit::setFocus()
{
    if (QWidget* w = widget())
        w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- LabeledEdit

LabeledEdit::LabeledEdit(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b,
                         const P& p)
    : Edit(h, r, name, parent, b, p, ControlKind::LabeledEdit)
{
    // Edit's constructor leaves built() to this one for the LabeledEdit kind. A virtual call made
    // while Edit is being constructed would reach Edit's versions, not these overrides.
    built();
}

void LabeledEdit::makeOwnWidget(QWidget* parent)
{
    Edit::makeOwnWidget(parent);
    // The label is a sibling in the edit's parent, not a child of the edit, so it can sit outside
    // the edit's rectangle.
    auto* label = new QLabel(caption_, parent);
    // A caption font with no family falls back to the control's font, and an unset caption colour
    // falls back to the font colour.
    label->setFont(props_.capFont_.family ? designFont(props_.capFont_) : font_);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, qcolor(props_.capColor_ ? *props_.capColor_ : fontColor_));
    label->setPalette(pal);
    // An edit named "Price" gets a label named "Price.EditLabel".
    label->setObjectName(name_ + QStringLiteral(".EditLabel"));
    label_ = label;
    placeLabel();
    // The label starts with the control's visibility; later show and hide calls on the edit are
    // mirrored by the filter below.
    label_->setVisible(visible_);
    // The caption follows the edit when it is shown or hidden.
    struct Follower : QObject {
        QWidget* label;
        Follower(QWidget* l, QObject* parent) : QObject(parent), label(l) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // These events come when the edit itself is shown or hidden, not when an ancestor is.
            // The label shares the ancestor, so ancestor changes already reach it.
            if (e->type() == QEvent::ShowToParent)
                label->show();
            else if (e->type() == QEvent::HideToParent)
                label->hide();
            // Returning false lets the edit still handle the event.
            return false;
        }
    };
    // The filter is parented to the edit widget and so is deleted with it.
    widget_->installEventFilter(new Follower(label_, widget_));
}

void LabeledEdit::placeLabel()
{
    if (!label_)
        return;
    label_->adjustSize();
    // The label is left-aligned with the edit, its bottom labelGap_ pixels above the edit's top.
    // An edit at top 100 with a 15-pixel label and a gap of 3 puts the label at 82.
    label_->move(left(), top() - label_->height() - props_.labelGap_);
}

void LabeledEdit::setBounds(int l, int t, int w, int hgt)
{
    Edit::setBounds(l, t, w, hgt);
    placeLabel();
}

void LabeledEdit::stackUnder(QWidget* above)
{
    Edit::stackUnder(above);
    // The label is restacked with the edit so that the two keep the same place in the sibling
    // order.
    if (label_)
        label_->stackUnder(above);
}

// The caption's label is laid out by its widget: both are made to answer.
QRect LabeledEdit::captionRect() const { return widget() ? label_->geometry() : QRect(); }
QFont LabeledEdit::captionFont() const { return widget() ? label_->font() : font_; }

void LabeledEdit::setCaption(const QString& c)
{
    caption_ = c;
    if (auto* l = static_cast<QLabel*>(label_)) {
        // placeLabel resizes the label to the new text and keeps its bottom at the same gap above
        // the edit.
        l->setText(c);
        placeLabel();
    }
}

// ---------------------------------------------------------------- Memo

MemoWidget::MemoWidget(Memo& m, QWidget* parent) : QPlainTextEdit(parent), memo(m)
{
    noMenus(this);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines wrap at the widget's width, so a horizontal scroll bar is never needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(3);
}

bool MemoWidget::viewportEvent(QEvent* e)
{
    // The base class handles the event first, so the cursor and selection are already updated when
    // the host hears of the press; its result is returned unchanged.
    const bool r = QPlainTextEdit::viewportEvent(e);
    if (e->type() == QEvent::MouseButtonPress)
        memo.host().mouseDown(memo, mouseArgs(static_cast<QMouseEvent*>(e)));
    else if (e->type() == QEvent::MouseButtonRelease)
        memo.host().mouseUp(memo, mouseArgs(static_cast<QMouseEvent*>(e)));
    return r;
}

void MemoWidget::showEvent(QShowEvent* e)
{
    // Pending text is loaded before the widget is shown, so text set lazily appears on the first
    // show.
    memo.takePendingText();
    QPlainTextEdit::showEvent(e);
}

Memo::Memo(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Memo, name, parent, b, p)
{
    // The initial text is held as pending until a widget exists to take it.
    pending_ = QString::fromUtf8(p.text_ ? p.text_ : "");
    built();
}

void Memo::makeOwnWidget(QWidget* parent)
{
    auto* w = new MemoWidget(*this, parent);
    setColours(w, fontColor_, color_);
    setWidget(w);
    // With setTextLazily, the text stays pending until the widget is first shown.
    if (!setTextLazily)
        takePendingText();
}

QString Memo::text() const
{
    // Pending text is the answer while it exists, so reads see the latest setText even before it
    // reaches the widget.
    if (pending_)
        return *pending_;
    return widget_ ? static_cast<QPlainTextEdit*>(widget_)->toPlainText() : QString();
}

void Memo::setText(const QString& t)
{
    // Text is deferred when there is no widget, or when loading is lazy and the widget is hidden;
    // a later call simply replaces the pending value.
    if (!widget_ || (setTextLazily && !widget_->isVisible())) {
        pending_ = t;
        return;
    }
    pending_.reset();
    static_cast<QPlainTextEdit*>(widget_)->setPlainText(t);
}

void Memo::takePendingText()
{
    // exchange empties pending_ before loading, so the text is loaded once and a second call does
    // nothing.
    if (auto t = std::exchange(pending_, std::nullopt))
        static_cast<QPlainTextEdit*>(widget_)->setPlainText(*t);
}

// ---------------------------------------------------------------- Grid

GridWidget::GridWidget(Grid& g, QWidget* parent) : QTableWidget(parent), grid(g)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum section size of 1 lets small widths and heights from the properties take effect.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    noMenus(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // Qt gives the row first, while the grid's calls take the column first, so the arguments are
    // swapped.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        grid.userSelected(col, row);
        if (grid.onClick)
            grid.host().dispatch(grid.onClick);
    });
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int col) {
        // cellChanged also fires when code sets an item's text; the syncing flag around those
        // calls keeps them from being taken as user edits.
        if (!syncing)
            grid.userEdited(col, row, item(row, col) ? item(row, col)->text() : QString());
    });
}

Grid::Grid(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Grid, name, parent, b, p), cols_(p.cols_), rows_(p.rows_)
{
    if (!p.bg_)
        color_ = sys::Window;
    // Rows and columns with no entry in these maps use the default size from the properties.
    for (int i = 0; i < p.rowHeights_.size(); ++i)
        rowHeights_.insert(i, p.rowHeights_[i]);
    for (int i = 0; i < p.colWidths_.size(); ++i)
        colWidths_.insert(i, p.colWidths_[i]);
    built();
}

void Grid::makeOwnWidget(QWidget* parent)
{
    auto* w = new GridWidget(*this, parent);
    // A click only selects: an editor opened by the click itself would take
    // the release, so the grid's click would never come, and would write its
    // old text back over what the click's handler put in the cell. Typing or
    // a double click edits.
    const auto editing = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed;
    w->setEditTriggers(props_.editable_ ? editing : QAbstractItemView::NoEditTriggers);
    w->setVerticalScrollBarPolicy(props_.vscroll_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setColours(w, fontColor_, color_);
    setWidget(w);
    // Items are built before the early selection is applied, so there is a cell to select.
    sync();
    if (selectedEarly_)
        select(col_, row_);
}

QString Grid::cell(int col, int row) const
{
    // cells_ is sparse and keyed by (column, row); a missing key reads as an empty string.
    auto it = cells_.find({col, row});
    return it == cells_.end() ? QString() : it->second;
}

void Grid::setCell(int col, int row, const QString& text)
{
    // Negative indices are ignored. Indices past the current size are still stored and appear if
    // the grid grows to include them.
    if (col < 0 || row < 0)
        return;
    if (cell(col, row) == text)
        return;
    // Empty text is erased, so the map holds only non-empty cells.
    if (text.isEmpty())
        cells_.erase({col, row});
    else
        cells_[{col, row}] = text;
    auto* w = static_cast<GridWidget*>(widget_);
    if (w && row < rows_ && col < cols_) {
        // Stops cellChanged from reporting this write as a user edit.
        w->syncing = true;
        if (auto* it = w->item(row, col))
            it->setText(text);
        w->syncing = false;
    }
}

void Grid::setColCount(int n)
{
    // There is always at least one column, so 0 or -5 becomes 1. Cells in removed columns are
    // erased, so growing back shows them empty.
    n = std::max(1, n);
    if (n == cols_)
        return;
    cols_ = n;
    std::erase_if(cells_, [n](const auto& kv) { return kv.first.first >= n; });
    sync();
}

void Grid::setRowCount(int n)
{
    n = std::max(1, n);
    if (n == rows_)
        return;
    rows_ = n;
    std::erase_if(cells_, [n](const auto& kv) { return kv.first.second >= n; });
    sync();
}

int Grid::rowHeight(int row) const { return rowHeights_.value(row, props_.rowHeight_); }

void Grid::setRowHeight(int row, int h)
{
    // A size is stored even for a row not yet shown and takes effect when sync adds that row.
    rowHeights_.insert(row, h);
    if (widget_ && row < rows_)
        static_cast<GridWidget*>(widget_)->setRowHeight(row, h);
}

int Grid::colWidth(int col) const { return colWidths_.value(col, props_.colWidth_); }

void Grid::setColWidth(int col, int w)
{
    colWidths_.insert(col, w);
    if (widget_ && col < cols_)
        static_cast<GridWidget*>(widget_)->setColumnWidth(col, w);
}

void Grid::select(int col, int row)
{
    col_ = col;
    row_ = row;
    auto* w = static_cast<GridWidget*>(widget_);
    // When there is no widget, selectedEarly_ records the selection so makeOwnWidget can apply it.
    selectedEarly_ = !w;
    if (!w)
        return;
    w->syncing = true;
    // setCurrentCell does not emit cellClicked, so onClick does not fire for selections made from
    // code.
    w->setCurrentCell(row, col);
    w->syncing = false;
}

Grid::Content Grid::content() const
{
    // The counts, selection and cells are copied, and the two size maps are moved from QMap into
    // the Content's maps.
    Content c{cols_, rows_, col_, row_, cells_, {}, {}};
    for (auto it = rowHeights_.cbegin(); it != rowHeights_.cend(); ++it)
        c.rowHeights.emplace(it.key(), it.value());
    for (auto it = colWidths_.cbegin(); it != colWidths_.cend(); ++it)
        c.colWidths.emplace(it.key(), it.value());
    return c;
}

void Grid::setContent(const Content& c)
{
    // Counts are clamped to at least 1. Cells past the new counts are kept as given, unlike with
    // setColCount.
    cols_ = std::max(1, c.cols);
    rows_ = std::max(1, c.rows);
    cells_ = c.cells;
    rowHeights_.clear();
    for (const auto& [row, h] : c.rowHeights)
        rowHeights_.insert(row, h);
    colWidths_.clear();
    for (const auto& [col, w] : c.colWidths)
        colWidths_.insert(col, w);
    sync();
    // The selection is applied after sync so that its items exist.
    select(c.col, c.row);
}

void Grid::userSelected(int col, int row)
{
    // Only records the position; the widget already shows it.
    col_ = col;
    row_ = row;
}

void Grid::userEdited(int col, int row, const QString& text)
{
    // Follows setCell's rule that empty text is erased, but leaves the widget alone, since it
    // already shows the text.
    if (text.isEmpty())
        cells_.erase({col, row});
    else
        cells_[{col, row}] = text;
}

QRect Grid::cellRect(int col, int row) const
{
    auto* w = static_cast<GridWidget*>(widget());
    if (row >= rows_ || col >= cols_)
        return QRect();
    // The cell is scrolled into view before it is measured. visualItemRect is in viewport
    // coordinates, so it is shifted by the viewport's offset into the grid widget's coordinates.
    w->scrollToItem(w->item(row, col));
    QRect r = w->visualItemRect(w->item(row, col));
    return r.translated(w->viewport()->pos());
}

void Grid::sync()
{
    auto* w = static_cast<GridWidget*>(widget_);
    if (!w)
        return;
    w->syncing = true;
    // Existing items within the new size are kept, so only the missing ones are created below.
    w->setColumnCount(cols_);
    w->setRowCount(rows_);
    const QColor fixedBg(240, 240, 240);
    for (int c = 0; c < cols_; ++c)
        w->setColumnWidth(c, colWidth(c));
    for (int r = 0; r < rows_; ++r) {
        w->setRowHeight(r, rowHeight(r));
        for (int c = 0; c < cols_; ++c) {
            auto* it = w->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                w->setItem(r, c, it);
            }
            // Every item's text is rewritten from cells_, so cells stored past an earlier size
            // appear once the grid covers them.
            it->setText(cell(c, r));
            // A header row of long texts in a smaller face, so that every
            // column fits the grid's width.
            if (r == 0 && props_.headerPx_ > 0) {
                QFont f = w->font();
                f.setPixelSize(props_.headerPx_);
                it->setFont(f);
            }
            // With fixedRows_ 1 and fixedCols_ 1, row 0 and column 0 get a grey background and
            // cannot be edited.
            const bool fixed = r < props_.fixedRows_ || c < props_.fixedCols_;
            if (fixed) {
                it->setBackground(fixedBg);
                // Only the editable flag is removed; fixed cells can still be clicked and
                // selected.
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            }
        }
    }
    w->syncing = false;
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::ListBox, name, parent, b, p)
{
    for (const char* s : p.items_)
        items_.append(QString::fromUtf8(s));
    built();
}

void ListBox::makeOwnWidget(QWidget* parent)
{
    auto* w = new QListWidget(parent);
    if (!props_.border_)
        w->setFrameShape(QFrame::NoFrame);
    noMenus(w);
    setColours(w, fontColor_, color_);
    // itemClicked comes only from user clicks, and w->row gives the clicked item's index.
    QObject::connect(w, &QListWidget::itemClicked, w, [this, w](QListWidgetItem* it) {
        userSelected(w->row(it));
        if (onClick)
            host_.dispatch(onClick);
    });
    setWidget(w);
    sync();
}

void ListBox::sync()
{
    auto* w = static_cast<QListWidget*>(widget_);
    if (!w)
        return;
    // The whole list is rebuilt from items_, and index_ is restored when it is in range.
    w->clear();
    w->addItems(items_);
    if (index_ >= 0 && index_ < items_.size())
        w->setCurrentRow(index_);
}

void ListBox::addItem(const QString& s)
{
    items_.append(s);
    // Appending goes straight to the widget without a rebuild and leaves the current row as it is.
    if (widget_)
        static_cast<QListWidget*>(widget_)->addItem(s);
}

void ListBox::clear()
{
    items_.clear();
    index_ = -1;
    sync();
}

void ListBox::setItems(const QStringList& items)
{
    items_ = items;
    index_ = -1;
    sync();
}

void ListBox::setItemIndex(int i)
{
    // An out-of-range index becomes -1, and setCurrentRow(-1) leaves no row current.
    index_ = (i >= 0 && i < items_.size()) ? i : -1;
    if (widget_)
        static_cast<QListWidget*>(widget_)->setCurrentRow(index_);
}

void ListBox::userSelected(int i) { index_ = i; }

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::ComboBox, name, parent, b, p)
{
    for (const char* s : p.items_)
        items_.append(QString::fromUtf8(s));
    // text_ is the combo box's value, and the index is derived from it.
    text_ = QString::fromUtf8(p.text_ ? p.text_ : "");
    if (!p.bg_)
        color_ = sys::Window;
    built();
}

void ComboBox::makeOwnWidget(QWidget* parent)
{
    auto* w = new QComboBox(parent);
    w->addItems(items_);
    w->setMaxVisibleItems(12);
    setColours(w, fontColor_, color_);
    // activated is emitted only for user choices, not for setCurrentIndex from code.
    QObject::connect(w, &QComboBox::activated, w, [this](int i) { userChose(i); });
    setWidget(w);
    sync();
}

void ComboBox::sync()
{
    // The index is the first item equal to text_, or -1. With items "A" and "B" and text "C", the
    // index is -1 and "C" is shown as placeholder text.
    index_ = int(items_.indexOf(text_));
    auto* w = static_cast<QComboBox*>(widget_);
    if (!w)
        return;
    // The blocker keeps the widget's signals quiet while the index is set.
    const QSignalBlocker block(w);
    w->setCurrentIndex(index_);
    w->setPlaceholderText(index_ < 0 ? text_ : QString());
}

void ComboBox::setText(const QString& t)
{
    // Setting the text from code fires no onChange.
    if (t == text_)
        return;
    text_ = t;
    sync();
}

void ComboBox::userChose(int i)
{
    if (i < 0 || i >= items_.size())
        return;
    // The text comes from the chosen item, so sync finds the first item with that text, even if
    // duplicates exist.
    text_ = items_[i];
    sync();
    if (onChange)
        host_.dispatch(onChange);
}

// ---------------------------------------------------------------- Button

Button::Button(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Button, name, parent, b, p)
{
    built();
}

void Button::makeOwnWidget(QWidget* parent)
{
    auto* w = new QPushButton(caption_, parent);
    w->setContextMenuPolicy(Qt::NoContextMenu);
    // clicked is emitted for mouse clicks and for keyboard activation of the button.
    QObject::connect(w, &QPushButton::clicked, w, [this] {
        if (onClick)
            host_.dispatch(onClick);
    });
    setWidget(w);
}

void Button::setCaption(const QString& c)
{
    // An unchanged caption is skipped.
    if (c == caption_)
        return;
    caption_ = c;
    if (widget_)
        static_cast<QPushButton*>(widget_)->setText(c);
}
