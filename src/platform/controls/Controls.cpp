/*
 * Builds the window's controls from the design and keeps them in step with their Qt widgets. Each
 * control registers itself by name in design order as it is built, takes its font and colours from
 * its parent unless the design gives its own, and gets a widget only when it first shows; parents
 * get theirs first, and the registry then moves each late widget to where design-order creation
 * would have put it. Setters ignore unchanged values and report real changes to the host, passing
 * the window rectangle from before the change. Labels put off sizing and font fitting until
 * `settled()` is called, and pictures put off drawing their artwork until the image is read.
 * Shapes, and pictures placed on the window itself, never get a widget; they draw into a canvas or
 * a window image instead.
 */
#include "Controls.h"
#include "Widgets.h"
#include "art/Artwork.h"
#include "surface/RasterCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <vector>

QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Design family names with no entry in the table are used as they stand, at normal stretch.
QFont designFont(const FontSpec& want)
{
    // Installed families standing in for the design's: metric twins where
    // they exist; a narrow sans for the old bitmap sans, whose letters are
    // narrower than Arial's; a rounded casual face, slightly condensed, for
    // the handwriting one.
    struct Family {
        const char* family;
        int stretch;
    };
    static const QHash<QString, Family> families = {
        {"MS Sans Serif", {"Liberation Sans Narrow", 100}}, {"Arial", {"Liberation Sans", 100}},
        {"Arial Narrow", {"Liberation Sans Narrow", 100}},  {"Times New Roman", {"Liberation Serif", 100}},
        {"Segoe Print", {"Comfortaa", 90}},                 {"Tahoma", {"DejaVu Sans", 100}},
    };
    // A control with no family in its design gets "MS Sans Serif", which the table maps to
    // "Liberation Sans Narrow".
    const QString design = QString::fromUtf8(want.family ? want.family : "MS Sans Serif");
    const Family fam = families.value(design, Family{nullptr, 100});
    QFont f(fam.family ? QString::fromUtf8(fam.family) : design);
    if (fam.stretch != 100)
        f.setStretch(fam.stretch);
    // A pixel size of zero or less falls back to 13 pixels.
    f.setPixelSize(want.px > 0 ? want.px : 13);
    f.setBold(want.bold);
    f.setItalic(want.italic);
    return f;
}

// ---------------------------------------------------------------- registry

void ControlRegistry::add(Control* c)
{
    // QHash::insert replaces the earlier entry, so with a duplicate name `find` returns the last
    // control built, while `ordered_` keeps both.
    byName_.insert(c->name(), c);
    // `ordered_` is design order; `placeLateWidget` and `setVisible` walk it.
    ordered_.append(c);
}

namespace {
bool takesFocus(const QWidget* w) { return w && w->focusPolicy() != Qt::NoFocus; }
} // namespace

void ControlRegistry::widgetComing(QWidget* client)
{
    // Only the first widget made creates the anchor, so it comes before every control's widget in
    // the keyboard order.
    if (anchor_)
        return;
    // A widget that never shows, made before any control's, marks the start
    // of the controls' keyboard order.
    anchor_ = new QWidget(client);
    anchor_->setObjectName(QStringLiteral("KeyboardOrderStart"));
    // Tab focus lets `setTabOrder` chain from it, and hidden it is never reached.
    anchor_->setFocusPolicy(Qt::TabFocus);
    anchor_->hide();
}

void ControlRegistry::placeLateWidget(Control* c)
{
    const qsizetype at = ordered_.indexOf(c);
    // Stacking: a widget made now lies above its siblings; it belongs under
    // the first later sibling that has a widget.
    for (qsizetype i = at + 1; i < ordered_.size(); ++i) {
        Control* d = ordered_[i];
        if (d->parent_ == c->parent_ && d->widget_) {
            c->stackUnder(d->widget_);
            break;
        }
    }
    // Keyboard order: a widget made now comes last; it belongs after the
    // widget that takes the keyboard before it in the design's order.
    if (!takesFocus(c->widget_))
        return;
    bool later = false;
    for (qsizetype i = at + 1; i < ordered_.size() && !later; ++i)
        later = takesFocus(ordered_[i]->widget_);
    // If no later control takes the keyboard, the new widget already sits last in the Tab order,
    // which is where the design puts it.
    if (!later)
        return; // last in the design's order too
    // If no earlier control takes the keyboard, the widget goes right after the anchor and so
    // comes first.
    QWidget* before = anchor_;
    for (qsizetype i = at - 1; i >= 0; --i)
        if (takesFocus(ordered_[i]->widget_)) {
            before = ordered_[i]->widget_;
            break;
        }
    QWidget::setTabOrder(before, c->widget_);
}

// ---------------------------------------------------------------- Control

Control::Control(ControlHost& host, ControlRegistry& reg, ControlKind kind, const char* name, const char* parent,
                 QRect bounds, const P& props)
    : host_(host), registry_(reg), kind_(kind), name_(QString::fromUtf8(name)), bounds_(bounds), designBounds_(bounds),
      props_(props)
{
    const QString parentName = QString::fromUtf8(parent ? parent : "");
    // A parent that is empty or names the window leaves `parent_` null, which puts the control on
    // the window itself.
    if (!parentName.isEmpty() && parentName != reg.windowName()) {
        parent_ = reg.find(parentName);
        Q_ASSERT_X(parent_, "Control", "a parent must come before its children in the design");
    }
    // The control registers before the rest of its state is set, so the registry holds it from
    // this point on.
    reg.add(this);
    visible_ = !props.hidden_;
    enabled_ = !props.disabled_;
    caption_ = QString::fromUtf8(props.caption_ ? props.caption_ : "");
    hint_ = QString::fromUtf8(props.hint_ ? props.hint_ : "");
    tag_ = props.tag_;
    transparent_ = props.transparent_;
    // Font and colours follow the parent unless the design gives their own.
    if (props.font_.family)
        font_ = designFont(props.font_);
    else if (parent_)
        font_ = parent_->font_;
    else
        font_ = designFont({"MS Sans Serif", 13, true});
    // A size given without a family overrides the inherited one: a parent at 13 px and a design
    // size of 16 give the parent's family at 16 px.
    if (props.font_.family == nullptr && props.font_.px > 0)
        font_.setPixelSize(props.font_.px);
    fontColor_ = props.fg_ ? *props.fg_ : (parent_ ? parent_->fontColor_ : rgb(128, 0, 128));
    hasOwnColor_ = props.bg_.has_value();
    color_ = props.bg_ ? *props.bg_ : (parent_ ? parent_->color_ : sys::WindowBackground);
    // Only shapes anywhere, and pictures on the window itself, are graphic; a picture inside a
    // panel gets a widget.
    graphic_ = kind == ControlKind::Shape || (kind == ControlKind::Picture && !parent_);
}

void Control::built()
{
    // When widgets are not made lazily, a hidden control gets its widget here as well.
    if (!makeWidgetsLazily || showing())
        makeWidget();
}

void Control::makeWidget()
{
    // Calling this again does nothing, and a graphic control never gets a widget.
    if (widget_ || graphic_)
        return;
    // The parent's widget is made first because it is needed as the Qt parent; this recurses up
    // the chain.
    if (parent_)
        parent_->makeWidget();
    // The anchor has to exist before the first control widget so that it leads the Tab order;
    // placement runs after the widget exists.
    registry_.widgetComing(host_.clientWidget());
    makeOwnWidget(parent_ ? parent_->widget_ : host_.clientWidget());
    registry_.placeLateWidget(this);
}

void Control::stackUnder(QWidget* above)
{
    if (widget_)
        widget_->stackUnder(above);
}

Control::~Control() = default;

bool Control::isWindowed() const
{
    switch (kind_) {
    case ControlKind::Panel:
    case ControlKind::Edit:
    case ControlKind::LabeledEdit:
    case ControlKind::Memo:
    case ControlKind::Grid:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::Button:
        return true;
    default:
        return false;
    }
}

QRect Control::windowRect() const
{
    QRect r = bounds();
    // Adds each parent's offset: a control at (5,5) inside a panel at (10,20) gives (15,25).
    for (Control* p = parent_; p; p = p->parent_)
        r.translate(p->bounds_.topLeft());
    return r;
}

void Control::setWidget(QWidget* w)
{
    // Every property set before the widget existed is applied to it here.
    widget_ = w;
    if (!w)
        return;
    w->setObjectName(name_);
    w->setToolTip(hint_);
    applyGeometry();
    applyLook();
    w->setEnabled(enabled_);
    w->setVisible(visible_);
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(bounds_);
}

void Control::applyLook()
{
    if (widget_) {
        widget_->setFont(font_);
        widget_->update();
    }
}

void Control::lookChanged()
{
    applyLook();
    changed(ControlHost::Change::Look, QRect());
}

void Control::setBounds(int l, int t, int w, int h)
{
    // Pending label work is settled first so that the comparison and the `before` rectangle use
    // the real bounds, and later settling cannot overwrite the new ones.
    settled();
    // Negative sizes are clamped to zero.
    const QRect nb(l, t, std::max(0, w), std::max(0, h));
    if (nb == bounds_)
        return;
    const QRect before = windowRect();
    bounds_ = nb;
    applyGeometry();
    changed(ControlHost::Change::Geometry, before);
}

void Control::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
    // Becoming visible while some ancestor is hidden makes no widget.
    if (v && showing()) {
        // This control and those inside it that show with it get their widgets.
        makeWidget();
        // Descendants that now show get their widgets too; one that is itself hidden is skipped.
        // Each control's parent chain is walked to see if this control is an ancestor.
        for (Control* c : registry_.all())
            if (!c->widget_ && !c->graphic_ && c != this && c->showing())
                for (Control* p = c->parent_; p; p = p->parent_)
                    if (p == this) {
                        c->makeWidget();
                        break;
                    }
    }
    // For a visibility change the rectangle passed is the current window rectangle.
    changed(ControlHost::Change::Visibility, windowRect());
}

bool Control::showing() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_)
            return false;
    return true;
}

void Control::setEnabled(bool v)
{
    if (v == enabled_)
        return;
    enabled_ = v;
    if (widget_)
        widget_->setEnabled(v);
    changed(ControlHost::Change::Look, QRect());
}

bool Control::effectivelyEnabled() const
{
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return true;
}

void Control::setCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    lookChanged();
}

void Control::setColor(Color c)
{
    // Marks the colour as the control's own even when the value does not change.
    hasOwnColor_ = true;
    if (c == color_)
        return;
    color_ = c;
    lookChanged();
}

void Control::setFontColor(Color c)
{
    if (c == fontColor_)
        return;
    fontColor_ = c;
    lookChanged();
}

// ---------------------------------------------------------------- widgets

MouseArgs mouseArgs(const QMouseEvent* e)
{
    MouseArgs a;
    // Any other button is reported as the left button.
    a.button = e->button() == Qt::RightButton ? MouseButton::Right
               : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                 : MouseButton::Left;
    // Event positions are truncated to whole pixels.
    a.x = int(e->position().x());
    a.y = int(e->position().y());
    return a;
}

ControlWidget::ControlWidget(Control& c, QWidget* parent) : QWidget(parent), control(c)
{
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The widget is not opaque, so what lies below shows through wherever nothing is painted, as
    // for transparent labels.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int labelTextFlags(Align align, bool wrap, bool vcenter)
{
    int flags = align == Align::Center ? Qt::AlignHCenter : align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    flags |= vcenter ? Qt::AlignVCenter : Qt::AlignTop;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QRect labelTextRect(const QRect& r, const QString& text, const QFont& font, int flags)
{
    // The rectangle can extend beyond `r` when the text does not fit.
    return QFontMetrics(font).boundingRect(r, flags, text);
}

void paintLabelText(QPainter& p, const QRect& r, const QString& text, const QFont& font, Color color, int flags,
                    bool enabled)
{
    p.setFont(font);
    // A disabled caption is drawn in grey over a white copy offset by one pixel, which gives an
    // engraved look.
    if (!enabled) {
        p.setPen(Qt::white);
        p.drawText(r.translated(1, 1), flags, text);
        p.setPen(QColor(109, 109, 109));
    } else {
        p.setPen(qcolor(color));
    }
    p.drawText(r, flags, text);
}

void ControlWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    switch (control.kind()) {
    case ControlKind::Panel: {
        // The cast relies on the kind matching the class that built the control; each constructor
        // passes its own kind.
        auto& panel = static_cast<Panel&>(control);
        p.fillRect(r, qcolor(panel.color()));
        // White top and left edges with grey bottom and right edges make the panel look raised.
        if (panel.bevel()) {
            p.setPen(Qt::white);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(QColor(160, 160, 160));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        // A panel caption is a single line centred both ways.
        if (!panel.caption().isEmpty())
            paintLabelText(p, r, panel.caption(), panel.font(), panel.fontColor(),
                           labelTextFlags(Align::Center, false, true), panel.effectivelyEnabled());
        break;
    }
    case ControlKind::Label: {
        auto& label = static_cast<Label&>(control);
        // Transparent labels skip the fill so the parent shows below the text.
        if (!label.transparent())
            p.fillRect(r, qcolor(label.color()));
        paintLabelText(p, r, label.caption(), label.font(), label.fontColor(), label.textFlags(),
                       label.effectivelyEnabled());
        break;
    }
    case ControlKind::Picture: {
        auto& pic = static_cast<Picture&>(control);
        // A stretched picture is scaled to the widget; otherwise it is drawn at its own size from
        // the top left and clipped.
        if (pic.stretch())
            p.drawImage(r, pic.image());
        else
            p.drawImage(0, 0, pic.image());
        break;
    }
    default:
        break;
    }
}

// Mouse input goes to the host, which decides what to do with it.
void ControlWidget::mousePressEvent(QMouseEvent* e) { control.host().mouseDown(control, mouseArgs(e)); }
void ControlWidget::mouseMoveEvent(QMouseEvent* e)
{
    MouseArgs a = mouseArgs(e);
    control.host().mouseMove(control, a);
}
void ControlWidget::mouseReleaseEvent(QMouseEvent* e) { control.host().mouseUp(control, mouseArgs(e)); }

// ---------------------------------------------------------------- Panel, Label

Panel::Panel(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Panel, name, parent, b, p)
{
    // `built()` comes last so the widget is made from a fully set-up control.
    built();
}

void Panel::makeOwnWidget(QWidget* parent) { setWidget(new ControlWidget(*this, parent)); }

Label::Label(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Label, name, parent, b, p)
{
    // Labels without a colour of their own show what lies below them.
    if (!hasOwnColor_)
        transparent_ = true;
    // The design font is kept so that shrinking can start again from it after the font changes.
    designFont_ = font_;
    // A label that sizes itself, or has a zero or negative design size, is sized to its caption.
    if (props_.autoSize_ || b.width() <= 0 || b.height() <= 0)
        sizeToText();
    shrinkToFit();
    built();
}

void Label::makeOwnWidget(QWidget* parent)
{
    // `setWidget` applies `bounds_` and `font_`, so any pending size or fit must be worked out
    // first.
    settled();
    setWidget(new ControlWidget(*this, parent));
}

void Label::settle()
{
    unsettled_ = false;
    // The size comes before the fit because fitting measures against the bounds.
    if (std::exchange(sizePending_, false))
        fitToText();
    if (std::exchange(fitPending_, false))
        fitCaption();
}

void Label::sizeToText()
{
    props_.autoSize_ = true;
    // Without a widget the work is put off; `unsettled_` makes the next `bounds()` or `font()`
    // read carry it out.
    if (!widget_ && makeWidgetsLazily) {
        sizePending_ = unsettled_ = true;
        return;
    }
    fitToText();
}

int Label::textFlags() const
{
    settled();
    const int flags = labelTextFlags(props_.align_, props_.wrap_, props_.vcenter_);
    // `breakAnywhere_` lets the text break inside words as well.
    return breakAnywhere_ ? flags | Qt::TextWrapAnywhere : flags;
}

void Label::setBounds(int l, int t, int w, int h)
{
    const QSize before = bounds().size();
    Control::setBounds(l, t, w, h);
    // Only a change of size refits the caption; moving the label does not.
    if (bounds_.size() != before)
        shrinkToFit();
}

void Label::setCaption(const QString& c)
{
    if (c == caption_)
        return;
    caption_ = c;
    // The label is sized to the new caption before the caption is fitted to that size.
    if (props_.autoSize_)
        sizeToText();
    shrinkToFit();
    lookChanged();
}

// ---------------------------------------------------------------- Picture

Picture::Picture(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Picture, name, parent, b, p)
{
    if (p.picture_) {
        artwork_ = QString::fromUtf8(p.picture_);
        const QSize size = art::pictureSize(artwork_);
        // The artwork's own size is used only when the design gives an empty size.
        if (!size.isEmpty() && (b.width() <= 0 || b.height() <= 0))
            bounds_.setSize(size);
        if (!drawArtworkLazily)
            drawArtwork();
    }
    built();
}

void Picture::makeOwnWidget(QWidget* parent) { setWidget(new ControlWidget(*this, parent)); }

void Picture::drawArtwork() const
{
    image_ = art::picture(artwork_);
    // Clearing the name makes `image()` draw the artwork only once.
    artwork_.clear();
}

void Picture::setImage(const QImage& img)
{
    artwork_.clear();
    image_ = img;
    // The cached opaque runs describe the old image and are thrown away.
    opaqueRuns_.clear();
    lookChanged();
}

void Picture::paint(const std::function<void(Canvas&)>& painter)
{
    // Pending artwork is drawn first so the painter works on it, not on an empty image.
    image();
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    Canvas canvas(&image_);
    painter(canvas);
    opaqueRuns_.clear();
    // A change is reported only when the painter actually touched some pixels.
    if (!canvas.dirtyRect().isEmpty())
        lookChanged();
}

Color Picture::pixel(int x, int y) const
{
    if (!image().valid(x, y))
        return NoColor;
    // Coordinates outside the image give `NoColor`; otherwise the alpha byte is masked off.
    return image_.pixel(x, y) & 0xFFFFFFu;
}

void Picture::drawInto(QImage& target, const QRect& clip) const
{
    if (image().isNull())
        return;
    const QRect r = windowRect();
    const QRect area = r.intersected(clip);
    if (area.isEmpty())
        return;
    // Scaling is used only when stretching and the sizes differ; the opaque-run cache is passed in
    // for reuse.
    raster::CopyPicture(target, area, image_, r, stretch() && image_.size() != r.size(), opaqueRuns_);
}

// ---------------------------------------------------------------- Shape

Shape::Shape(ControlHost& h, ControlRegistry& r, const char* name, const char* parent, QRect b, const P& p)
    : Control(h, r, ControlKind::Shape, name, parent, b, p), shapeKind_(p.shape_)
{
    // Shapes never call `built()`: they are always graphic and never get a widget.
    pen_.color = p.pen_;
    pen_.visible = p.penVisible_;
    brush_.color = p.brush_;
}

void Shape::setShapeKind(ShapeKind k)
{
    if (k == shapeKind_)
        return;
    shapeKind_ = k;
    lookChanged();
}

void Shape::setBrushColor(Color c)
{
    if (c == brush_.color)
        return;
    brush_.color = c;
    lookChanged();
}

void Shape::setPenColor(Color c)
{
    if (c == pen_.color)
        return;
    pen_.color = c;
    lookChanged();
}

void Shape::setPenVisible(bool v)
{
    if (v == pen_.visible)
        return;
    pen_.visible = v;
    lookChanged();
}

void Shape::drawInto(Canvas& canvas) const { drawInto(canvas, windowRect()); }

// Draws at `r` rather than at the shape's own window rectangle.
void Shape::drawInto(Canvas& canvas, const QRect& r) const
{
    canvas.pen = pen_;
    canvas.brush = brush_;
    canvas.shape(shapeKind_, r.left(), r.top(), r.width(), r.height());
}
