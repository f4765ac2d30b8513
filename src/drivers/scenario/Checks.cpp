// The expect lines of a scenario.
#include "app/Form.h"
#include "Runner.h"
#include "SameWork.h"
#include "app/WorkFile.h"
#include "platform/state/FigureKind.h"
#include "platform/AddedWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {


// Every failure of a check reads "expected X, got Y". Text values arrive already quoted; for
// example, mismatch("3", "4") gives "expected 3, got 4".
QString mismatch(const QString& expected, const QString& actual)
{
    return QStringLiteral("expected %1, got %2").arg(expected, actual);
}

// Written as the three channels separated by spaces, in the same form as the R G B words of the
// check lines, so a failure can be copied back into a line.
QString colorText(Color c)
{
    if (c == NoColor)
        return QStringLiteral("(no surface)");
    return QStringLiteral("%1 %2 %3").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

// Appends the n words that start at from to out as integers. It returns false if the line is too
// short or any word is not an integer; values read before a bad word stay in out, and callers drop
// out whenever it returns false. For "expect pixel 10 20 255 0 0" with from 2 and n 5, out becomes
// 10 20 255 0 0.
bool ints(const QStringList& w, int from, int n, QList<int>& out)
{
    if (w.size() < from + n)
        return false;
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        out << w[from + i].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// 17 significant digits, so two doubles that differ only in their last bits still print
// differently in a mismatch.
QString numberText(double v) { return QString::number(v, 'g', 17); }

} // namespace

// Returns an empty string when the check holds, or else a failure or usage sentence. words[1]
// names the check. Checks about boxes, files, surfaces, pixels, state and timers come first; the
// ones after them need a control or menu item named in words[2].
QString Runner::check(const ScriptLine& line)
{
    const QStringList& a = line.words;
    if (a.size() < 2)
        return QStringLiteral("usage: expect WHAT ...");
    const QString what = a[1];
    ScriptPlatform& p = *platform_;

    // Takes the oldest unread box of that kind, skipping questions. The box is removed whether or
    // not its text matches, so each expect uses up exactly one box. The return right after erase
    // means the iterator is never used again.
    if (what == QLatin1String("message") || what == QLatin1String("error")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect %1 \"text\"").arg(what);
        const bool error = what == QLatin1String("error");
        for (auto it = p.boxes.begin(); it != p.boxes.end(); ++it) {
            if (it->error != error || it->question)
                continue;
            const QString text = it->text;
            p.boxes.erase(it);
            return text == a[2] ? QString() : mismatch(quoteText(a[2]), quoteText(text));
        }
        return mismatch(quoteText(a[2]), QStringLiteral("no unread %1 box").arg(what));
    }
    // `errorline` matches any error box, questions included, but compares only its text up to the
    // first newline; `question` compares the whole text of the oldest question box.
    if (what == QLatin1String("question") || what == QLatin1String("errorline")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect %1 \"text\"").arg(what);
        const bool question = what == QLatin1String("question");
        for (auto it = p.boxes.begin(); it != p.boxes.end(); ++it) {
            if (question ? !it->question : !it->error)
                continue;
            const QString text = question ? it->text : it->text.section(QLatin1Char('\n'), 0, 0);
            p.boxes.erase(it);
            return text == a[2] ? QString() : mismatch(quoteText(a[2]), quoteText(text));
        }
        return mismatch(quoteText(a[2]), QStringLiteral("no unread %1 box").arg(question ? "question" : "error"));
    }
    // Passes only for a regular file of at least one byte; a folder is reported as "no file" and
    // an empty file as "an empty file".
    if (what == QLatin1String("file")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect file \"path\"");
        const QFileInfo file(a[2]);
        if (!file.exists())
            return mismatch(QStringLiteral("a file at %1").arg(quoteText(a[2])), QStringLiteral("none"));
        if (!file.isFile() || file.size() == 0)
            return mismatch(QStringLiteral("a file at %1 that is not empty").arg(quoteText(a[2])),
                            file.isFile() ? QStringLiteral("an empty file") : QStringLiteral("no file"));
        return QString();
    }
    // Compares the saved bytes with what the work file writes at this moment; workDifference
    // supplies the failure text, and an empty one when they agree.
    if (what == QLatin1String("same")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect same \"path\"");
        QFile file(a[2]);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no saved work at %1: %2").arg(quoteText(a[2]), file.errorString());
        return workDifference(file.readAll(), form_->workFile->Write());
    }
    // Only the oldest remaining box is named in the failure, even if several are left.
    if (what == QLatin1String("noboxes")) {
        if (p.boxes.empty())
            return QString();
        const auto& box = p.boxes.front();
        const char* kind = box.question ? "question" : box.error ? "error" : "message";
        return mismatch(QStringLiteral("no boxes"), QStringLiteral("%1 box %2").arg(kind, quoteText(box.text)));
    }
    if (what == QLatin1String("closed"))
        return form_->closed() ? QString() : mismatch(QStringLiteral("closed window"), QStringLiteral("open"));
    if (what == QLatin1String("window")) {
        if (a.size() < 4 || (a[3] != QLatin1String("open") && a[3] != QLatin1String("closed")))
            return QStringLiteral("usage: expect window W open|closed");
        AddedWindow* window = form_->findWindow(a[2]);
        if (!window)
            return QStringLiteral("no window %1").arg(a[2]);
        const QString got = window->isOpen() ? QStringLiteral("open") : QStringLiteral("closed");
        return got == a[3] ? QString() : mismatch(a[3], got);
    }
    // Compares with a surface stored by `keep surface`. The sizes must match first, then every
    // pixel is compared; all differences are counted, and the first in row order is shown,
    // recorded by `differ++ == 0`.
    if (what == QLatin1String("surface")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect surface \"name\"");
        const auto kept = surfaces_.find(a[2]);
        if (kept == surfaces_.end())
            return QStringLiteral("no surface kept as %1").arg(quoteText(a[2]));
        const QImage now = surfaceNow();
        if (now.size() != kept->second.size())
            return mismatch(QStringLiteral("%1 x %2").arg(kept->second.width()).arg(kept->second.height()),
                            QStringLiteral("%1 x %2").arg(now.width()).arg(now.height()));
        int differ = 0;
        QPoint first;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != kept->second.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        if (differ == 0)
            return QString();
        return QStringLiteral("%1 pixels differ from the surface kept as %2, the first at %3 %4: expected %5, got %6")
            .arg(differ)
            .arg(quoteText(a[2]))
            .arg(first.x())
            .arg(first.y())
            .arg(colorText(kept->second.pixel(first)), colorText(now.pixel(first)));
    }

    // `pixel` reads the drawing surface through ReadPixel, and `picture` reads the Image6 image
    // directly.
    if (what == QLatin1String("pixel") || what == QLatin1String("picture")) {
        QList<int> v;
        if (!ints(a, 2, 5, v))
            return QStringLiteral("usage: expect %1 X Y R G B").arg(what);
        const Color got = what == QLatin1String("pixel") ? form_->d.ReadPixel(v[0], v[1])
                                                         : form_->w.Image6.pixel(v[0], v[1]);
        const Color want = rgb(v[2], v[3], v[4]);
        return got == want ? QString() : mismatch(colorText(want), colorText(got));
    }
    // Passes when the colour at X Y is not a catalogue colour; the failure shows the colour found.
    if (what == QLatin1String("offsurface")) {
        QList<int> v;
        if (!ints(a, 2, 2, v))
            return QStringLiteral("usage: expect offsurface X Y");
        const Color got = form_->d.ReadPixel(v[0], v[1]);
        return isCatalogueColor(got) ? mismatch(QStringLiteral("no surface"), colorText(got)) : QString();
    }
    // Counts pixels of exactly that colour in the rectangle L T W H. For example, L 10 T 20 W 3 H
    // 2 scans x 10 to 12 and y 20 to 21, six pixels, and passes when exactly N of them match.
    if (what == QLatin1String("count")) {
        QList<int> v;
        if (!ints(a, 2, 8, v))
            return QStringLiteral("usage: expect count R G B L T W H N");
        const Color want = rgb(v[0], v[1], v[2]);
        int n = 0;
        for (int y = v[4]; y < v[4] + v[6]; ++y)
            for (int x = v[3]; x < v[3] + v[5]; ++x)
                n += form_->d.ReadPixel(x, y) == want;
        return n == v[7] ? QString() : mismatch(QString::number(v[7]), QString::number(n));
    }
    if (what == QLatin1String("state")) {
        if (a.size() < 4)
            return QStringLiteral("usage: expect state F V");
        // Lets a field be named with a signed index, as in Name[3] or Name[-1]; capture 1 is the
        // name and capture 2 is the index.
        static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\[(-?\\d+)\\]$"));
        QString name = a[2];
        std::optional<long long> index;
        const auto m = indexed.match(name);
        if (m.hasMatch()) {
            name = m.captured(1);
            index = m.captured(2).toLongLong();
        }
        const std::string key = name.toStdString();
        if (!form_->s.hasField(key))
            return QStringLiteral("no state field %1").arg(name);
        // No value comes back when the field needs an index and none was given, or when an index
        // was given that the field does not accept; the message then names whichever case applies.
        const auto value = form_->s.field(key, index);
        if (!value)
            return QStringLiteral("%1 needs %2").arg(a[2], index ? "no index or a smaller one" : "an index");
        // value(3) gives false when word 3 was not quoted, so text values must be written in
        // quotes and numbers without them; a quoted "5" against a number fails.
        const bool quotedValue = line.quoted.value(3);
        if (const QString* s = std::get_if<QString>(&*value)) {
            if (!quotedValue)
                return QStringLiteral("%1 is a text; write the value in quotes").arg(name);
            return *s == a[3] ? QString() : mismatch(quoteText(a[3]), quoteText(*s));
        }
        if (const bool* b = std::get_if<bool>(&*value)) {
            if (a[3] != QLatin1String("true") && a[3] != QLatin1String("false"))
                return QStringLiteral("%1 is a flag; write true or false").arg(name);
            const bool want = a[3] == QLatin1String("true");
            return *b == want ? QString() : mismatch(a[3], *b ? "true" : "false");
        }
        // The value is neither text nor flag, so it is read as a number.
        const double got = std::get<double>(*value);
        bool ok = false;
        const double want = a[3].toDouble(&ok);
        if (!ok || quotedValue)
            return QStringLiteral("%1 is a number; bad value %2").arg(name, a[3]);
        // By default the tolerance is relative: 1e-9 of the larger of the two sizes. For example,
        // want 1000 and got 1000.0000005 give a tolerance of 1e-6, and the difference of 5e-7
        // passes. An explicit tolerance reads ±0.01, +-0.01, or the sign alone followed by the
        // number as the next word.
        double tol = 1e-9 * std::max(std::fabs(want), std::fabs(got));
        if (a.size() >= 5) {
            QString t = a[4];
            if (t.startsWith(QStringLiteral("±")))
                t = t.mid(1);
            else if (t.startsWith(QLatin1String("+-")))
                t = t.mid(2);
            else
                return QStringLiteral("bad tolerance %1").arg(a[4]);
            // Only a sign was given, so the number is the next word.
            if (t.isEmpty() && a.size() >= 6)
                t = a[5];
            tol = t.toDouble(&ok);
            if (!ok)
                return QStringLiteral("bad tolerance %1").arg(a[4]);
        }
        return std::fabs(got - want) <= tol ? QString() : mismatch(numberText(want), numberText(got));
    }
    // Compares the timer's enabled flag; an unknown timer fails with its own message.
    if (what == QLatin1String("running") || what == QLatin1String("stopped")) {
        if (a.size() < 3)
            return QStringLiteral("usage: expect %1 T").arg(what);
        Timer* t = form_->t.find(a[2]);
        if (!t)
            return QStringLiteral("no timer %1").arg(a[2]);
        const bool want = what == QLatin1String("running");
        return t->enabled() == want ? QString() : mismatch(what, t->enabled() ? "running" : "stopped");
    }

    // Menu items are looked up first, so a name that is both a menu item and a control is taken as
    // the menu item and c stays null.
    if (a.size() < 3)
        return QStringLiteral("usage: expect %1 C ...").arg(what);
    const QString name = a[2];
    MenuItem* item = form_->m.find(name);
    QString failure;
    Control* c = item ? nullptr : form_->findControl(name);
    if (!c && !item)
        return QStringLiteral("no control %1").arg(name);

    if (what == QLatin1String("caption")) {
        if (a.size() < 4)
            return QStringLiteral("usage: expect caption C \"text\"");
        const QString got = item ? item->caption() : c->caption();
        return got == a[3] ? QString() : mismatch(quoteText(a[3]), quoteText(got));
    }
    if (what == QLatin1String("enabled") || what == QLatin1String("disabled")) {
        const bool on = item ? item->enabled() : c->enabled();
        const bool want = what == QLatin1String("enabled");
        return on == want ? QString() : mismatch(what, on ? "enabled" : "disabled");
    }
    // The checks below read properties that only controls have.
    if (!c)
        return QStringLiteral("%1 is a menu item").arg(name);
    if (what == QLatin1String("focus")) {
        const QWidget* focused = form_->window().focusWidget();
        if (focused && focused == c->widget())
            return QString();
        // On a mismatch, the control is named by the focused widget's object name when one
        // matches; otherwise the failure says "elsewhere".
        const auto* owner = focused ? form_->w.find(focused->objectName()) : nullptr;
        return mismatch(QStringLiteral("the keyboard in %1").arg(name),
                        owner ? QStringLiteral("in %1").arg(owner->name()) : QStringLiteral("elsewhere"));
    }
    if (what == QLatin1String("text")) {
        if (a.size() < 4)
            return QStringLiteral("usage: expect text C \"text\"");
        QString got;
        // Only edits, labelled edits, combo boxes and memos have a text to compare.
        if (c->kind() == ControlKind::Edit || c->kind() == ControlKind::LabeledEdit)
            got = static_cast<Edit*>(c)->text();
        else if (c->kind() == ControlKind::ComboBox)
            got = static_cast<ComboBox*>(c)->text();
        else if (c->kind() == ControlKind::Memo)
            got = static_cast<Memo*>(c)->text();
        else
            return QStringLiteral("%1 has no text").arg(name);
        return got == a[3] ? QString() : mismatch(quoteText(a[3]), quoteText(got));
    }
    if (what == QLatin1String("visible") || what == QLatin1String("hidden")) {
        const bool want = what == QLatin1String("visible");
        return c->visible() == want ? QString() : mismatch(what, c->visible() ? "visible" : "hidden");
    }
    if (what == QLatin1String("bounds")) {
        QList<int> v;
        if (!ints(a, 3, 4, v))
            return QStringLiteral("usage: expect bounds C L T W H");
        // All four numbers are compared as one string, so a failure shows every one of them, not
        // just the first that differs.
        const QString want = QStringLiteral("%1 %2 %3 %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
        const QString got = QStringLiteral("%1 %2 %3 %4").arg(c->left()).arg(c->top()).arg(c->width()).arg(c->height());
        return want == got ? QString() : mismatch(want, got);
    }
    if (what == QLatin1String("left")) {
        QList<int> v;
        if (!ints(a, 3, 1, v))
            return QStringLiteral("usage: expect left C L");
        return c->left() == v[0] ? QString() : mismatch(QString::number(v[0]), QString::number(c->left()));
    }
    if (what == QLatin1String("fontcolor") || what == QLatin1String("color")) {
        QList<int> v;
        if (!ints(a, 3, 3, v))
            return QStringLiteral("usage: expect %1 C R G B").arg(what);
        const Color want = rgb(v[0], v[1], v[2]);
        // `color` reads a shape's brush colour rather than its own colour; `fontcolor` reads the
        // font colour for any control.
        Color got = c->color();
        if (what == QLatin1String("fontcolor"))
            got = c->fontColor();
        else if (c->kind() == ControlKind::Shape)
            got = static_cast<Shape*>(c)->brushColor();
        return got == want ? QString() : mismatch(colorText(want), colorText(got));
    }
    if (what == QLatin1String("cell")) {
        QList<int> v;
        // COL and ROW are words 3 and 4, and the expected text is word 5.
        if (!ints(a, 3, 2, v) || a.size() < 6)
            return QStringLiteral("usage: expect cell C COL ROW \"text\"");
        if (c->kind() != ControlKind::Grid)
            return QStringLiteral("%1 is not a grid").arg(name);
        const QString got = static_cast<Grid*>(c)->cell(v[0], v[1]);
        return got == a[5] ? QString() : mismatch(quoteText(a[5]), quoteText(got));
    }
    if (what == QLatin1String("rows")) {
        QList<int> v;
        if (!ints(a, 3, 1, v))
            return QStringLiteral("usage: expect rows C N");
        if (c->kind() != ControlKind::Grid)
            return QStringLiteral("%1 is not a grid").arg(name);
        const int got = static_cast<Grid*>(c)->rowCount();
        return got == v[0] ? QString() : mismatch(QString::number(v[0]), QString::number(got));
    }
    if (what == QLatin1String("items")) {
        QStringList got;
        if (c->kind() == ControlKind::ListBox)
            got = static_cast<ListBox*>(c)->items();
        else if (c->kind() == ControlKind::ComboBox)
            got = static_cast<ComboBox*>(c)->items();
        else
            return QStringLiteral("%1 has no items").arg(name);
        // The remaining words are the expected items in order. If none are given, an empty list is
        // expected, and an empty side prints as "(none)".
        const QStringList want = a.mid(3);
        if (got == want)
            return QString();
        QStringList w, g;
        for (const QString& s : want)
            w << quoteText(s);
        for (const QString& s : got)
            g << quoteText(s);
        return mismatch(w.isEmpty() ? "(none)" : w.join(' '), g.isEmpty() ? "(none)" : g.join(' '));
    }
    // Reached only for a check word not handled above, once a control or menu item with that name
    // exists.
    return QStringLiteral("unknown check %1").arg(what);
}
