/*
 * Saves and restores the whole main window in a work file: the shared state, both formula parsers
 * with their variables, the timers, the menu items, every registered control, the focus, the plane
 * picture, and the drawing with the canvas's pen and brush. Loading has two stages. readWindow and
 * readControls read and check every value into records without touching the window, so a Fault
 * thrown while reading changes nothing. applyWindow and applyControls then set all of it. Every
 * key is built from a fixed word or from a control or menu item name, so writing and reading form
 * the same keys.
 */
#include "WindowWork.h"
#include "MainForm.h"

#include <QWidget>
#include <climits>
#include <tuple>

namespace work {

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Whether the engine compiles the formula. A parser keeps the text of a
// formula it refused (the pupil typed one, the plot said why), without a
// program: the work file keeps that too.
bool compiles(const QString& formula, QString* why = nullptr)
{
    // This parser is separate, so checking a formula never changes the window's parsers.
    TParser check;
    try {
        check.setExpression(formula.toStdString());
        return true;
    } catch (const std::exception& e) {
        // The parser's reason for refusing goes to why, for the error shown when loading.
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
}

// MaxPlace bounds coordinates and sizes read from the file, in both signs; MaxCells bounds counts
// and grid indices.
constexpr long long MaxPlace = 1000000;
constexpr long long MaxCells = 1000000;

bool hasText(ControlKind k)
{
    // These are the kinds whose text is saved apart from their caption; textOf and applyControls
    // handle the same four.
    return k == ControlKind::Edit || k == ControlKind::LabeledEdit || k == ControlKind::Memo ||
           k == ControlKind::ComboBox;
}

QString textOf(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::Edit:
    case ControlKind::LabeledEdit: return static_cast<const Edit&>(c).text();
    case ControlKind::Memo: return static_cast<const Memo&>(c).text();
    case ControlKind::ComboBox: return static_cast<const ComboBox&>(c).text();
    default: return {};
    }
}

// A list of pairs: key, value, key, value, ...
void writePairs(Writer& w, const QString& key, const std::map<int, int>& pairs)
{
    std::vector<int> flat;
    for (const auto& [k, v] : pairs)
        flat.insert(flat.end(), {k, v});
    w.integers(key, flat.data(), (long long)flat.size());
}

std::map<int, int> readPairs(Reader& r, const QString& key)
{
    const std::vector<long long> flat = r.integers(key, 2 * MaxCells, -MaxPlace, MaxPlace);
    // An odd count would leave a key without a value, so the file is refused.
    if (flat.size() % 2 != 0)
        throw Fault(u8("Файл повреждён: в строке «%1» нечётное число чисел.").arg(key));
    std::map<int, int> pairs;
    for (std::size_t i = 0; i < flat.size(); i += 2)
        pairs[int(flat[i])] = int(flat[i + 1]);
    return pairs;
}

} // namespace

// ---------------------------------------------------------------- controls

void writeControls(const ControlRegistry& controls, const QString& prefix, Writer& w)
{
    for (const Control* c : controls.all()) {
        // Every key of a control starts with the prefix, the control's name and a dot, for example
        // "NAME.bounds" when the prefix is empty.
        const QString k = prefix + c->name() + QLatin1Char('.');
        w.flag(k + u8("visible"), c->visible());
        w.flag(k + u8("enabled"), c->enabled());
        // Left, top, width and height, in the order setBounds takes them back.
        const int bounds[] = {c->left(), c->top(), c->width(), c->height()};
        w.integers(k + u8("bounds"), bounds, 4);
        w.text(k + u8("caption"), c->caption());
        w.integer(k + u8("color"), c->color());
        w.integer(k + u8("fontcolor"), c->fontColor());
        w.integer(k + u8("tag"), c->tag());
        if (hasText(c->kind()))
            w.text(k + u8("text"), textOf(*c));
        if (c->kind() == ControlKind::Shape) {
            const auto& s = static_cast<const Shape&>(*c);
            // The shape kind is stored as its enum's integer value, which readControls checks
            // against 0 up to Circle.
            w.integer(k + u8("shape"), int(s.shapeKind()));
            w.integer(k + u8("pen"), s.penColor());
            w.flag(k + u8("penvisible"), s.penVisible());
            w.integer(k + u8("brush"), s.brushColor());
        }
        if (c->kind() == ControlKind::Grid) {
            const Grid::Content g = static_cast<const Grid&>(*c).content();
            // The column and row counts, then the current column and row.
            const int size[] = {g.cols, g.rows, g.col, g.row};
            w.integers(k + u8("grid"), size, 4);
            writePairs(w, k + u8("rowheights"), g.rowHeights);
            writePairs(w, k + u8("colwidths"), g.colWidths);
            // The cell count comes first so the reader knows how many cells to read. Cells are
            // numbered from 0 in the map's order, each with its place under ".at" and its text
            // under the bare cell key.
            w.integer(k + u8("cells"), (long long)g.cells.size());
            int i = 0;
            for (const auto& [at, text] : g.cells) {
                const QString ck = k + u8("cell.") + QString::number(i++);
                const int place[] = {at.first, at.second};
                w.integers(ck + u8(".at"), place, 2);
                w.text(ck, text);
            }
        }
        if (c->kind() == ControlKind::ListBox) {
            const auto& l = static_cast<const ListBox&>(*c);
            w.integer(k + u8("items"), l.items().size());
            for (int i = 0; i < l.items().size(); ++i)
                w.text(k + u8("item.") + QString::number(i), l.items()[i]);
            w.integer(k + u8("index"), l.itemIndex());
        }
    }
}

// Reads one record for each control of the registry, in the order of all(), and changes no
// control; a value out of range or of the wrong count throws Fault.
std::vector<ControlRecord> readControls(const ControlRegistry& controls, const QString& prefix, Reader& r)
{
    std::vector<ControlRecord> out;
    for (Control* c : controls.all()) {
        ControlRecord rec;
        rec.control = c;
        const QString k = prefix + c->name() + QLatin1Char('.');
        rec.visible = r.flag(k + u8("visible"));
        rec.enabled = r.flag(k + u8("enabled"));
        // The reader takes up to four numbers; the next line refuses fewer.
        const std::vector<long long> b = r.integers(k + u8("bounds"), 4, -MaxPlace, MaxPlace);
        if (b.size() != 4)
            throw Fault(u8("Файл повреждён: в строке «%1» не четыре числа.").arg(k + u8("bounds")));
        rec.bounds = QRect(int(b[0]), int(b[1]), int(b[2]), int(b[3]));
        rec.caption = r.text(k + u8("caption"));
        // Control colours may use all 32 bits, while a shape's pen and brush below are held to 24.
        rec.color = Color(r.integer(k + u8("color"), 0, UINT32_MAX));
        rec.fontColor = Color(r.integer(k + u8("fontcolor"), 0, UINT32_MAX));
        rec.tag = int(r.integer(k + u8("tag"), INT_MIN, INT_MAX));
        if (hasText(c->kind()))
            rec.text = r.text(k + u8("text"));
        if (c->kind() == ControlKind::Shape) {
            rec.shape = ShapeKind(r.integer(k + u8("shape"), 0, int(ShapeKind::Circle)));
            rec.pen = Color(r.integer(k + u8("pen"), 0, 0xFFFFFF));
            rec.penVisible = r.flag(k + u8("penvisible"));
            rec.brush = Color(r.integer(k + u8("brush"), 0, 0xFFFFFF));
        }
        if (c->kind() == ControlKind::Grid) {
            const std::vector<long long> g = r.integers(k + u8("grid"), 4, 0, MaxCells);
            // A grid needs at least one column and one row; the current column and row are checked
            // here only against 0..MaxCells.
            if (g.size() != 4 || g[0] < 1 || g[1] < 1)
                throw Fault(u8("Файл повреждён: строка «%1» не даёт размеров таблицы.").arg(k + u8("grid")));
            rec.cols = int(g[0]), rec.rows = int(g[1]), rec.col = int(g[2]), rec.row = int(g[3]);
            rec.rowHeights = readPairs(r, k + u8("rowheights"));
            rec.colWidths = readPairs(r, k + u8("colwidths"));
            const long long n = r.integer(k + u8("cells"), 0, MaxCells);
            for (long long i = 0; i < n; ++i) {
                const QString ck = k + u8("cell.") + QString::number(i);
                const std::vector<long long> at = r.integers(ck + u8(".at"), 2, 0, MaxCells);
                if (at.size() != 2)
                    throw Fault(u8("Файл повреждён: в строке «%1» не два числа.").arg(ck + u8(".at")));
                // When a cell place repeats, the text read last is kept.
                rec.cells[{int(at[0]), int(at[1])}] = r.text(ck);
            }
        }
        if (c->kind() == ControlKind::ListBox) {
            const long long n = r.integer(k + u8("items"), 0, MaxCells);
            for (long long i = 0; i < n; ++i)
                rec.items << r.text(k + u8("item.") + QString::number(i));
            // The index names an item or is -1: with 3 items it may be -1..2, and with none only
            // -1 is accepted.
            rec.index = int(r.integer(k + u8("index"), -1, n - 1));
        }
        out.push_back(std::move(rec));
    }
    return out;
}

// Sets each control from its record in turn: the common properties first, then those of its kind,
// then enabled and visible last.
void applyControls(const std::vector<ControlRecord>& records)
{
    for (const ControlRecord& rec : records) {
        Control& c = *rec.control;
        // The caption before the place: a label that sizes itself to its
        // caption then takes the place it had.
        c.setCaption(rec.caption);
        c.setBounds(rec.bounds.left(), rec.bounds.top(), rec.bounds.width(), rec.bounds.height());
        c.setColor(rec.color);
        c.setFontColor(rec.fontColor);
        c.setTag(rec.tag);
        switch (c.kind()) {
        case ControlKind::Edit:
        case ControlKind::LabeledEdit: {
            // Put as it was: no change handling runs.
            auto& e = static_cast<Edit&>(c);
            // The handler is taken out for the call and put back after it, even when it was empty.
            auto change = std::exchange(e.onChange, nullptr);
            // readControls fills rec.text for the kinds hasText accepts, which are the kinds
            // handled in this switch.
            e.setText(*rec.text);
            e.onChange = std::move(change);
            break;
        }
        case ControlKind::Memo: static_cast<Memo&>(c).setText(*rec.text); break;
        case ControlKind::ComboBox: static_cast<ComboBox&>(c).setText(*rec.text); break;
        case ControlKind::Shape: {
            auto& s = static_cast<Shape&>(c);
            s.setShapeKind(rec.shape);
            s.setPenColor(rec.pen);
            s.setPenVisible(rec.penVisible);
            s.setBrushColor(rec.brush);
            break;
        }
        case ControlKind::Grid: {
            static_cast<Grid&>(c).setContent({rec.cols, rec.rows, rec.col, rec.row, rec.cells, rec.rowHeights, rec.colWidths});
            break;
        }
        case ControlKind::ListBox: {
            auto& l = static_cast<ListBox&>(c);
            // Items come first, so the index is set on the new list.
            l.setItems(rec.items);
            l.setItemIndex(rec.index);
            break;
        }
        default: break;
        }
        c.setEnabled(rec.enabled);
        c.setVisible(rec.visible);
    }
}

// ---------------------------------------------------------------- the window

QString focusedControl(const MainForm& f)
{
    // Walks up from the focused widget through its parents and takes the first whose object name
    // is a registered control, so focus on a widget inside a control still gives that control.
    for (const QWidget* w = f.window().focusWidget(); w; w = w->parentWidget())
        if (const Control* c = f.w.find(w->objectName()))
            return c->name();
    // With no focus, or focus outside every control, the name is empty, which readWindow accepts
    // as no focus.
    return {};
}

void writeWindow(MainForm& f, Writer& w)
{
    writeState(f.s, w);
    // The same steps for both parsers, under the keys parser1 and parser2.
    for (const auto& [p, key] : {std::pair<const TParser*, const char*>{&f.Parser1, "parser1"}, {&f.Parser2, "parser2"}}) {
        w.text(QLatin1String(key) + u8(".formula"), QString::fromStdString(p->expression()));
        // Whether the formula compiles is saved, because a parser can hold a refused formula as
        // text; readWindow compares this flag with what the program accepts when loading.
        w.flag(QLatin1String(key) + u8(".compiles"), compiles(QString::fromStdString(p->expression())));
        // The eight variables in the order the key spells: a, b, c, d, e, x, y, t.
        const double vars[] = {p->a(), p->b(), p->c(), p->d(), p->e(), p->x(), p->y(), p->t()};
        w.numbers(QLatin1String(key) + u8(".abcdexyt"), vars, 8);
    }
    // Each of the five timers is looked up by name and its enabled flag is written.
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
        w.flag(u8("timer.") + QLatin1String(name), f.t.find(QLatin1String(name))->enabled());
    for (MenuItem* item : f.m.all()) {
        w.flag(u8("menu.") + item->name() + u8(".enabled"), item->enabled());
        w.text(u8("menu.") + item->name() + u8(".caption"), item->caption());
    }
    writeControls(f.w.registry, QString(), w);
    w.text(u8("focus"), focusedControl(f));
    w.image(u8("plane.picture"), f.w.Image6.image());
    // canvas() builds the surface if it is not built yet, so the pen and brush written here are
    // those of the canvas on the display image.
    Canvas& canvas = f.surface.canvas();
    w.integer(u8("surface.pen.color"), canvas.pen.color);
    w.integer(u8("surface.pen.width"), canvas.pen.width);
    w.flag(u8("surface.pen.visible"), canvas.pen.visible);
    w.integer(u8("surface.brush.color"), canvas.brush.color);
    w.flag(u8("surface.brush.solid"), canvas.brush.solid);
    const int pos[] = {canvas.penPos().x(), canvas.penPos().y()};
    w.integers(u8("surface.pen.at"), pos, 2);
    // The whole drawing is saved, including the part below the client area, not only what the
    // screen shows.
    w.image(u8("surface.drawing"), f.surface.display());
}

WindowRecord readWindow(MainForm& f, Reader& r)
{
    WindowRecord rec;
    // A fresh state, so every field starts from its default before readState fills it.
    rec.state = std::make_unique<AppState>();
    readState(r, *rec.state);
    rec.formula1 = r.text(u8("parser1.formula"));
    const bool compiles1 = r.flag(u8("parser1.compiles"));
    rec.vars1 = r.numbers(u8("parser1.abcdexyt"), 8);
    rec.formula2 = r.text(u8("parser2.formula"));
    const bool compiles2 = r.flag(u8("parser2.compiles"));
    rec.vars2 = r.numbers(u8("parser2.abcdexyt"), 8);
    // The reader takes up to eight values; fewer are refused here.
    if (rec.vars1.size() != 8 || rec.vars2.size() != 8)
        throw Fault(u8("Файл повреждён: у формулы не восемь переменных."));
    // Each formula as the engine takes it: one compiled in the saved window
    // that the engine refuses now opens nothing (nor does the other way
    // round: the parser would hold a program it did not have).
    const std::tuple<const QString*, bool, const char*> formulas[] = {{&rec.formula1, compiles1, "первой"},
                                                                      {&rec.formula2, compiles2, "второй"}};
    // A formula saved as compiled that the parser now refuses throws with the parser's reason; one
    // saved as refused that now compiles throws as a damaged file.
    for (const auto& [text, compiled, which] : formulas) {
        QString why;
        const bool now = compiles(*text, &why);
        if (compiled && !now)
            throw Fault(u8("Формулу %1 функции «%2» программа не принимает: %3").arg(QString::fromUtf8(which), *text, why));
        if (!compiled && now)
            throw Fault(u8("Файл повреждён: формула %1 функции «%2» записана как непринятая, а программа её принимает.")
                            .arg(QString::fromUtf8(which), *text));
    }
    // Each timer is paired with its saved flag; the pairs take effect only in applyWindow.
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
        rec.timers.emplace_back(f.t.find(QLatin1String(name)), r.flag(u8("timer.") + QLatin1String(name)));
    for (MenuItem* item : f.m.all()) {
        const bool enabled = r.flag(u8("menu.") + item->name() + u8(".enabled"));
        rec.menu.push_back({item, enabled, r.text(u8("menu.") + item->name() + u8(".caption"))});
    }
    rec.controls = readControls(f.w.registry, QString(), r);
    rec.focus = r.text(u8("focus"));
    // A saved focus name must name a control of this window; an empty name means no focus.
    if (!rec.focus.isEmpty() && !f.w.find(rec.focus))
        throw Fault(u8("Файл повреждён: элемента окна «%1» нет.").arg(rec.focus));
    // The plane picture is read against the size that picture has now.
    rec.plane = r.image(u8("plane.picture"), f.w.Image6.image().size());
    rec.pen.color = Color(r.integer(u8("surface.pen.color"), 0, 0xFFFFFF));
    // Pen width may be 0..1000; pen and brush colours are held to 24 bits.
    rec.pen.width = int(r.integer(u8("surface.pen.width"), 0, 1000));
    rec.pen.visible = r.flag(u8("surface.pen.visible"));
    rec.brush.color = Color(r.integer(u8("surface.brush.color"), 0, 0xFFFFFF));
    rec.brush.solid = r.flag(u8("surface.brush.solid"));
    const std::vector<long long> at = r.integers(u8("surface.pen.at"), 2, -MaxPlace, MaxPlace);
    if (at.size() != 2)
        throw Fault(u8("Файл повреждён: в строке «surface.pen.at» не два числа."));
    rec.penPos = QPoint(int(at[0]), int(at[1]));
    // The drawing is read against the surface's current drawing size: the client width, and at
    // least the client height.
    rec.display = r.image(u8("surface.drawing"), QSize(f.surface.drawingWidth(), f.surface.drawingHeight()));
    return rec;
}

void applyWindow(MainForm& f, const WindowRecord& rec)
{
    // Order of applying: timers, menu, state, parsers, controls, picture, drawing, canvas, focus,
    // then the screen.
    for (const auto& [timer, on] : rec.timers)
        timer->setEnabled(on);
    for (const WindowRecord::Item& m : rec.menu) {
        m.item->setEnabled(m.enabled);
        m.item->setCaption(m.caption);
    }
    f.s = *rec.state;
    for (const auto& [p, formula, v] : {std::tuple<TParser*, const QString*, const std::vector<double>*>{
                                            &f.Parser1, &rec.formula1, &rec.vars1},
                                        {&f.Parser2, &rec.formula2, &rec.vars2}}) {
        // A refused formula is kept as text, without a program, as the
        // saved window had it (checked above).
        try {
            // readWindow has already matched any refusal against the flag saved with the formula,
            // so a throw here is expected and ignored.
            p->setExpression(formula->toStdString());
        } catch (const std::exception&) {
        }
        // at() reads the eight values whose count readWindow checked.
        p->setA(v->at(0)), p->setB(v->at(1)), p->setC(v->at(2)), p->setD(v->at(3));
        p->setE(v->at(4)), p->setX(v->at(5)), p->setY(v->at(6)), p->setT(v->at(7));
    }
    applyControls(rec.controls);
    // The picture is converted to the format of the image it replaces.
    f.w.Image6.setImage(rec.plane.convertToFormat(f.w.Image6.image().format()));
    // restoreDisplay builds the surface if needed and marks every difference from base as direct
    // paint; the canvas is set only after that.
    f.surface.restoreDisplay(rec.display);
    Canvas& canvas = f.surface.canvas();
    canvas.pen = rec.pen;
    canvas.brush = rec.brush;
    // moveTo sets only the pen position and draws nothing.
    canvas.moveTo(rec.penPos.x(), rec.penPos.y());
    // Focus is given only to a control that has a widget.
    if (Control* c = rec.focus.isEmpty() ? nullptr : f.w.find(rec.focus))
        if (c->widget())
            c->widget()->setFocus(Qt::OtherFocusReason);
    f.flushScreen();
}

} // namespace work
