#include "CaptionFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>
#include <unordered_map>

namespace captionfit {

namespace {

QString sizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The pixels a text really inks when drawn into `r` with those flags, as
// the label paints it: the line boxes of the font reach further than most
// glyphs (a digit has no descender), and a caption is cut only where ink
// is. Pixels at half coverage or more count. Captions repeat from line to
// line, so the answers are kept.
QRect inkRect(const QRect& r, const QString& text, const QFont& font, int flags)
{
    struct Key {
        QString text, font;
        QRect r;
        int flags;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            return qHashMulti(0, k.text, k.font, k.r.width(), k.r.height(), k.flags);
        }
    };
    static std::unordered_map<Key, QRect, KeyHash> known;
    const QRect local(QPoint(0, 0), r.size());
    const Key key{text, font.key(), local, flags};
    if (auto it = known.find(key); it != known.end())
        return it->second.translated(r.topLeft());

    const int margin = font.pixelSize() > 0 ? font.pixelSize() : 16;
    const QRect area = (labelTextRect(local, text, font, flags) | local).adjusted(-margin, -margin, margin, margin);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-area.topLeft());
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(local, flags | Qt::TextDontClip, text);
    }
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    const QRect ink = x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1)).translated(area.topLeft());
    known.emplace(key, ink);
    return ink.translated(r.topLeft());
}

// The caption of a control as it is laid out: the rectangle its text
// covers and the rectangle it must stay in, both in the control's own
// coordinates (for a captioned edit, its caption label's).
struct Layout {
    QString text;
    QRect covers;
    QRect room;
};

std::optional<Layout> layoutOf(const Control& c)
{
    const QRect own(0, 0, c.width(), c.height());
    switch (c.kind()) {
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(c);
        if (label.caption().isEmpty())
            return std::nullopt;
        return Layout{label.caption(), inkRect(own, label.caption(), label.font(), label.textFlags()), own};
    }
    case ControlKind::Panel:
        if (c.caption().isEmpty())
            return std::nullopt;
        return Layout{c.caption(), inkRect(own, c.caption(), c.font(), Qt::AlignCenter), own};
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(c.widget());
        if (c.caption().isEmpty() || !button)
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = own;
        option.text = c.caption();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return Layout{c.caption(), inkRect(room, c.caption(), c.font(), Qt::AlignCenter), room};
    }
    case ControlKind::LabeledEdit: {
        const auto& edit = static_cast<const LabeledEdit&>(c);
        if (edit.caption().isEmpty())
            return std::nullopt;
        const QRect room(QPoint(0, 0), edit.captionRect().size());
        return Layout{edit.caption(), inkRect(room, edit.caption(), edit.captionFont(), Qt::AlignLeft | Qt::AlignVCenter), room};
    }
    case ControlKind::Edit: {
        // What the pupil typed: a long text scrolls within the field, so only
        // the part inside the field counts, and it must not lie under
        // another control.
        auto* field = static_cast<QLineEdit*>(c.widget());
        const QString text = static_cast<const Edit&>(c).text();
        if (text.isEmpty() || !field)
            return std::nullopt;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = own;
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        return Layout{text, inkRect(room, text, field->font(), Qt::AlignLeft | Qt::AlignVCenter) & room, room};
    }
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(c.widget());
        const QString text = static_cast<const ComboBox&>(c).text();
        if (text.isEmpty() || !combo)
            return std::nullopt;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = own;
        option.editable = combo->isEditable();
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return Layout{text, inkRect(room, text, combo->font(), Qt::AlignLeft | Qt::AlignVCenter), room};
    }
    default:
        return std::nullopt;
    }
}

bool inside(const QRect& covers, const QRect& room) { return covers.isEmpty() || room.contains(covers); }

// Where the caption's own rectangle lies in the window: a captioned edit's
// caption sits above the edit, in the same panel.
QPoint originInWindow(const Control& c)
{
    if (c.kind() == ControlKind::LabeledEdit) {
        const QRect r = static_cast<const LabeledEdit&>(c).captionRect();
        const QPoint parent = c.parent() ? c.parent()->windowRect().topLeft() : QPoint();
        return parent + r.topLeft();
    }
    return c.windowRect().topLeft();
}

// A control drawn above others that hides what lies below it: a widget,
// unless it is a label that lets the window show through.
bool opaque(const Control& c) { return !c.isGraphic() && !(c.kind() == ControlKind::Label && c.transparent()); }

} // namespace

QString cut(const Control& c, const ControlRegistry& registry, const QRect& client, bool ownRectOnly,
            const QList<const Control*>& overlays)
{
    const std::optional<Layout> l = layoutOf(c);
    if (!l)
        return {};
    if (!inside(l->covers, l->room))
        return QStringLiteral("\"%1\" needs %2, has %3").arg(l->text, sizeText(l->covers.size()), sizeText(l->room.size()));
    if (ownRectOnly)
        return {};

    const QRect text = l->covers.translated(originInWindow(c));
    if (text.isEmpty())
        return {};
    // The panels that hold the control, and the client area, clip it. A
    // caption clipped away whole, or wholly under another control, is not on
    // screen; one partly so is cut.
    if (!client.intersects(text))
        return {};
    if (!client.contains(text))
        return QStringLiteral("\"%1\" runs off the window").arg(l->text);
    for (const Control* p = c.parent(); p; p = p->parent()) {
        if (!p->windowRect().intersects(text))
            return {};
        if (!p->windowRect().contains(text))
            return QStringLiteral("\"%1\" runs out of %2").arg(l->text, p->name());
    }

    // Controls made later lie above it: at its own level, and at the level
    // of each panel that holds it; a panel's caption lies below its children.
    const QList<Control*>& all = registry.all();
    for (const Control* level = &c; level; level = level->parent()) {
        const qsizetype from = all.indexOf(const_cast<Control*>(level));
        for (qsizetype i = from + 1; i < all.size(); ++i) {
            const Control* other = all[i];
            const bool above = other->parent() == level->parent() ||
                               (level == &c && c.kind() == ControlKind::Panel && other->parent() == &c);
            if (!above || !other->showing() || !opaque(*other) || overlays.contains(other))
                continue;
            const QRect over = other->windowRect();
            if (!over.intersects(text))
                continue;
            if (!over.contains(text))
                return QStringLiteral("\"%1\" lies partly under %2").arg(l->text, other->name());
            // A caption hidden whole is not on screen; but a command hidden so
            // cannot be reached.
            if (c.onClick)
                return QStringLiteral("\"%1\" is a command hidden under %2").arg(l->text, other->name());
        }
    }
    return {};
}

QStringList cutOnScreen(const ControlRegistry& registry, const QRect& client, const QList<const Control*>& overlays,
                        const QList<const Control*>& ignored)
{
    QStringList faults;
    for (const Control* c : registry.all()) {
        if (c->kind() == ControlKind::Grid || !c->showing() || ignored.contains(c))
            continue;
        // A control that its panels clip away whole is not on screen at all.
        QRect shown = c->windowRect() & client;
        for (const Control* p = c->parent(); p; p = p->parent())
            shown &= p->windowRect();
        if (shown.isEmpty())
            continue;
        const QString why = cut(*c, registry, client, false, overlays);
        if (!why.isEmpty())
            faults << c->name() + QStringLiteral(": ") + why;
    }
    return faults;
}

} // namespace captionfit

// ---------------------------------------------------------------- a label's own fitting

// The largest font, from the design's down, at which the caption fits when
// broken at blanks; a formula longer than a line has no blank to break at
// (formulas have none), so failing that, the largest at which it fits
// broken anywhere.
void Label::shrinkToFit()
{
    if (!props_.shrink_ || props_.autoSize_)
        return;
    if (!widget_ && makeWidgetsLazily) {
        fitPending_ = unsettled_ = true;
        return;
    }
    fitCaption();
}

void Label::fitCaption()
{
    if (!props_.shrink_ || props_.autoSize_)
        return;
    const QRect r(0, 0, width(), height());
    const int flags = labelTextFlags(props_.align_, props_.wrap_, props_.vcenter_);
    auto largestFitting = [&](int withFlags) -> std::optional<QFont> {
        QFont f = designFont_;
        for (int px = designFont_.pixelSize(); px >= SmallestCaptionPixels; --px) {
            f.setPixelSize(px);
            if (r.contains(labelTextRect(r, caption_, f, withFlags)))
                return f;
        }
        return std::nullopt;
    };
    std::optional<QFont> f = largestFitting(flags);
    bool anywhere = false;
    if (!f && props_.wrap_) {
        f = largestFitting(flags | Qt::TextWrapAnywhere);
        anywhere = f.has_value();
    }
    if (!f) {
        f = designFont_;
        f->setPixelSize(SmallestCaptionPixels);
    }
    if (*f == font_ && anywhere == breakAnywhere_)
        return;
    font_ = *f;
    breakAnywhere_ = anywhere;
    applyLook();
}

void Label::fitToText()
{
    props_.autoSize_ = true;
    const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    auto textWidth = [&text](const QFont& f) {
        const QFontMetrics fm(f);
        int w = 0;
        for (const QString& line : text.split('\n'))
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    // A label that sizes itself and shrinks its caption keeps within its
    // panel: the largest font, from the design's down, at which it does.
    if (props_.shrink_ && parent_) {
        const int room = parent_->width() - left();
        QFont f = designFont_;
        for (int px = designFont_.pixelSize();; --px) {
            f.setPixelSize(px);
            if (px <= SmallestCaptionPixels || textWidth(f) <= room)
                break;
        }
        if (f != font_) {
            font_ = f;
            applyLook();
        }
    }
    const int hgt = QFontMetrics(font_).height() * int(text.count('\n') + 1);
    setBounds(left(), top(), caption_.isEmpty() ? std::max(width(), 0) : textWidth(font_), hgt);
}
