#include "Roads.h"
#include "app/Form.h"
#include "entry/Entry.h"
#include "scenario/Script.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The on-screen keys by the text they type.
const QList<QPair<QString, QString>>& keyTable()
{
    static const QList<QPair<QString, QString>> table = {
        // the longer texts first, so that "x^2" is one key and not three
        {"sqrt(", "Label121"}, {"sin(", "Label117"}, {"cos(", "Label116"}, {"tan(", "Label118"},
        {"Ln(", "Label119"},   {"abs(", "Label120"}, {"1/x", "Label114"},  {"x^2", "Label115"},
        {"x^3", "Label122"},   {"x", "Label113"},    {"(", "Label103"},    {")", "Label104"},
        {"-", "Label128"},     {"+", "Label129"},    {"*", "Label130"},    {"^", "Label110"},
        {"/", "Label131"},     {",", "Label135"},    {"0", "Label99"},     {"1", "Label100"},
        {"2", "Label102"},     {"3", "Label112"},    {"4", "Label111"},    {"5", "Label123"},
        {"6", "Label124"},     {"7", "Label125"},    {"8", "Label126"},    {"9", "Label127"},
        {".", "LabelDot"},
    };
    return table;
}

const QString& digitKey(int d) { return keyTable()[18 + d].second; }

// The chooser's items, which it writes whole into the function's edit.
const QStringList& chooserItems()
{
    static const QStringList items = {"x",      "x^2",   "x^3",  "abs(x)", "1/x",   "sin(x)",
                                      "cos(x)", "tan(x)", "1/tan(x)", "arctan(x)", "ln(x)", "sqrt(x)"};
    return items;
}

bool reachableNow(const Control* c) { return c && c->showing() && c->effectivelyEnabled(); }

} // namespace

RoadMaker::RoadMaker(TForm1& form, std::mt19937_64& rng) : f_(form), rng_(rng) {}

int RoadMaker::pick(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }

bool RoadMaker::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

// Sensible formulas are defined over the whole screen; awkward ones fail
// somewhere (a pole, a logarithm of a negative, a number too large), do not
// compile, or are merely unusual.
const QStringList& RoadMaker::sensibleFormulas()
{
    static const QStringList list = {
        "x*x",     "sin(x)",   "cos(x)",     "x",        "2",         "1",       "abs(x)",   "x+1",
        "-x",      "0.5*x+1",  "2*cos(3*x)", "4-x*x",    "sin(x)+2",  "x*x-1",   "cos(x)-1", "3-x",
        "x/2",     "0",        "abs(x)-2",   "x^2",      "x^3",       "x^2-2",   "x^3-x",    "exp(x)",
        "arctan(x)", "sqrt(x+5)",
    };
    return list;
}

const QStringList& RoadMaker::awkwardFormulas()
{
    static const QStringList list = {
        "1/x",      "tan(x)",     "Ln(x)",       "sqrt(x)",   "1/(x-1)",     "x^x",         "sqrt(1-x*x)",
        "1e300*x*x", "ln(0)",     "x^(-1)",      "100*x",     "sin(1/x)",    "1/tan(x)",    "x^2+",
        "(x",       "2x",         "x,5",         "max(x,0.5)", "min(x*x,2)", "rnd(x)",      "heav(x)",
        "sign(x)",  "sinh(x)",    "x^1000",      "exp(x*x*100)", "10^x",     "",            "x/0",
        "0/0",      "x DIV 2",    "xDIV0",       "xMOD2",     "1/(x*x)",     "-x^2",        "((((x))))",
        "sin(x",    ")x(",        "x*1e200*1e200", "sqrt(-1)", "y",          "x+y",         "exp(1000)",
        "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", "Ln(x*x)",
    };
    return list;
}

std::optional<QStringList> RoadMaker::keysFor(const QString& text)
{
    QStringList keys;
    for (int i = 0; i < text.size();) {
        bool found = false;
        for (const auto& [typed, key] : keyTable()) {
            if (QStringView(text).mid(i).startsWith(typed)) {
                keys << key;
                i += int(typed.size());
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return keys;
}

bool RoadMaker::typeableInFirstEdit(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return Entry::FormulaChar(c); });
}

QString RoadMaker::formula()
{
    if (chance(0.88))
        return sensibleFormulas()[pick(int(sensibleFormulas().size()))];
    return awkwardFormulas()[pick(int(awkwardFormulas().size()))];
}

// A number as the pupil types it, with the decimal comma.
QString RoadMaker::number(double v)
{
    QString s = QString::number(v, 'g', 6);
    s.replace('.', ',');
    return s;
}

QString RoadMaker::rangeStart()
{
    static const QStringList awkward = {"-5", "-5,5", "-7", "5", "7", "0", "", "-", ",", "-0,001", "3", "-4,9999",
                                        "--2", "1,2,3", "-99999999999999999999", "4,5"};
    if (chance(0.88))
        return number(-(1 + pick(5)) + (chance(0.3) ? 0.5 : 0));
    return awkward[pick(int(awkward.size()))];
}

QString RoadMaker::rangeEnd()
{
    static const QStringList awkward = {"5", "5,1", "6", "-7", "0", "", "-3", "4,99999", "-5", ",5", "1e3", "-"};
    if (chance(0.88))
        return number(1 + pick(5) - (chance(0.3) ? 0.5 : 0));
    return awkward[pick(int(awkward.size()))];
}

void RoadMaker::line(Road& r, const QString& text, bool optional)
{
    RoadStep s;
    s.line = text;
    s.optional = optional;
    r.steps << s;
}

void RoadMaker::made(Road& r, std::function<QString()> make, bool optional, bool glued)
{
    RoadStep s;
    s.make = std::move(make);
    s.optional = optional;
    s.glued = glued;
    r.steps << s;
}

// Clicks the on-screen keys of a text; a character without a key is left
// out (the pupil cannot type it there).
void RoadMaker::keys(Road& r, const QString& text, bool optional)
{
    for (const QChar c : text) {
        const auto k = keysFor(QString(c));
        if (k)
            line(r, QStringLiteral("click %1").arg(k->first()), optional);
    }
}

void RoadMaker::typeInto(Road& r, const QString& edit, const QString& text)
{
    const bool erase = chance(0.85);
    made(r, [this, edit, text, erase] {
        auto* e = static_cast<Edit*>(f_.w.find(edit));
        const QString backspaces = erase ? QString(int(e->text().size()), QChar(8)) : QString();
        return QStringLiteral("type %1 %2").arg(edit, quoteText(backspaces + text));
    });
}

// The two functions, each typed on the on-screen keys, with the keyboard or
// taken from the chooser, and committed; or the example.
void RoadMaker::enterFunctions(Road& r)
{
    if (chance(0.3)) {
        line(r, QStringLiteral("click Label7"));
        // The example's formulas edited with the keyboard.
        if (chance(0.3)) {
            const QString f1 = formula();
            if (typeableInFirstEdit(f1))
                typeInto(r, QStringLiteral("Edit1"), f1);
        }
        if (chance(0.3))
            typeInto(r, QStringLiteral("Edit2"), formula());
        return;
    }
    bool keyboard = false;
    for (int field = 1; field <= 2; ++field) {
        const QString edit = QStringLiteral("Edit%1").arg(field);
        QString text = formula();
        // A pupil who began with the keyboard mostly goes on with it.
        const int way = keyboard && chance(0.9) ? 1 : pick(field == 1 ? 3 : 3);
        if (way == 2 && chance(0.5)) {
            line(r, QStringLiteral("select CBf %1").arg(quoteText(chooserItems()[pick(int(chooserItems().size()))])));
            line(r, QStringLiteral("click Label132"));
            continue;
        }
        if (way == 1 || !keysFor(text)) {
            if (field == 1 && !typeableInFirstEdit(text)) {
                QStringList typeable;
                for (const QString& f : sensibleFormulas())
                    if (typeableInFirstEdit(f))
                        typeable << f;
                text = typeable[pick(int(typeable.size()))];
            }
            typeInto(r, edit, text);
            line(r, QStringLiteral("key %1 Enter").arg(edit));
            keyboard = true;
            continue;
        }
        const QStringList onKeys = *keysFor(text);
        for (const QString& key : onKeys)
            line(r, QStringLiteral("click %1").arg(key));
        if (chance(0.05))
            line(r, QStringLiteral("click Label134")); // "Delete": the field is emptied
        line(r, QStringLiteral("click Label132"));
    }
}

// The start and the end of the range, on the keys or with the keyboard.
// The numbers the road means are returned for the limits that follow.
void RoadMaker::enterRange(Road& r, double& start, double& end, bool keyboard)
{
    const QString a = rangeStart(), b = rangeEnd();
    bool ok = false;
    start = QString(a).replace(',', '.').toDouble(&ok);
    if (!ok)
        start = -3;
    end = QString(b).replace(',', '.').toDouble(&ok);
    if (!ok)
        end = 3;
    if (!keyboard && chance(0.5)) {
        keys(r, a, true); // the sign and comma keys lie on the operator panel, which may be off
        line(r, QStringLiteral("click Label132"));
        keys(r, b, true);
    } else {
        typeInto(r, QStringLiteral("Edit3"), a);
        line(r, QStringLiteral("key Edit3 Enter"));
        typeInto(r, QStringLiteral("Edit4"), b);
        line(r, QStringLiteral("key Edit4 Enter"));
    }
}

void RoadMaker::plot(Road& r)
{
    if (chance(0.7))
        line(r, QStringLiteral("click Image26"));
    else
        line(r, QStringLiteral("menu N9"));
}

// The sighting circle dragged until the line reads x, then released.
void RoadMaker::sightTo(Road& r, double x)
{
    made(r, [] { return QStringLiteral("press Shape1 1 1"); });
    const int jitters = pick(3);
    for (int i = 0; i < jitters; ++i) {
        const int dx = pick(121) - 60;
        made(r, [dx] { return QStringLiteral("move Shape1 %1 1").arg(dx); }, false, true);
    }
    made(
        r,
        [this, x] {
            // the line reads (left + 7 - centre) / 50
            const int target = int(std::lround(f_.s.PlaneCentreX - 7 + 50 * x));
            return QStringLiteral("move Shape1 %1 1").arg(target - f_.w.Shape1.left());
        },
        false, true);
    made(r, [] { return QStringLiteral("release Shape1 1 1"); }, false, true);
}

// The two fill limits: on the keys, with the keyboard or with the sight;
// mostly inside the range, sometimes not, the left one sometimes right of
// the right one.
void RoadMaker::enterLimits(Road& r, double start, double end)
{
    if (end < start)
        std::swap(start, end);
    const double width = std::max(end - start, 0.5);
    double left = start + std::round(width * 0.4 * (pick(11) / 10.0) * 10) / 10;
    double right = end - std::round(width * 0.4 * (pick(11) / 10.0) * 10) / 10;
    switch (chance(0.15) ? pick(5) : 5) {
    case 0: left = start - 0.5; break;
    case 1: right = end + 0.5; break;
    case 2: std::swap(left, right); break;
    case 3: right = left; break;
    case 4: left = -6; break;
    default: break;
    }
    const int way = pick(3);
    if (way == 0) {
        keys(r, number(left), true);
        line(r, QStringLiteral("click Label132"));
        keys(r, number(right), true);
        line(r, QStringLiteral("click Label132"));
    } else if (way == 1) {
        typeInto(r, QStringLiteral("Edit5"), number(left));
        line(r, QStringLiteral("key Edit5 Enter"));
        typeInto(r, QStringLiteral("Edit6"), number(right));
        line(r, QStringLiteral("key Edit6 Enter"));
    } else {
        sightTo(r, left);
        line(r, QStringLiteral("click Label132"));
        sightTo(r, right);
        line(r, QStringLiteral("click Label132"));
    }
    // Where a limit was refused on the error panel, its "Ok".
    line(r, QStringLiteral("click Button1"), true);
}

// Drags of a knob: a press, a few moves, the release. With no knob named,
// the knob the slider panel shows at that moment.
void RoadMaker::knobDrags(Road& r, const QString& knob, int drags)
{
    for (int i = 0; i < drags; ++i) {
        auto chosen = std::make_shared<QString>(knob);
        made(
            r,
            [this, chosen] {
                if (chosen->isEmpty()) {
                    for (const char* k : {"Image9", "Image19", "Image8", "Image27"})
                        if (reachableNow(f_.w.find(QLatin1String(k))))
                            *chosen = QLatin1String(k);
                    if (chosen->isEmpty())
                        return QString();
                }
                return QStringLiteral("press %1 8 8").arg(*chosen);
            },
            true);
        const int moves = pick(3);
        for (int m = 0; m < moves; ++m) {
            const int dx = pick(2) ? pick(101) - 50 : pick(401) - 200;
            made(r, [chosen, dx] { return QStringLiteral("move %1 %2 8").arg(*chosen).arg(dx); }, true, true);
        }
        made(r, [chosen] { return QStringLiteral("release %1 0 8").arg(*chosen); }, true, true);
    }
}

// The work on the results: zeroing rows of the table, the mean of the
// methods, closing the slider panel.
void RoadMaker::resultsWork(Road& r)
{
    for (int i = pick(3); i > 0; --i)
        made(
            r,
            [this] {
                const int rows = f_.w.Sg.rowCount();
                return rows > 0 ? QStringLiteral("cell Sg %1 %2").arg(pick(f_.w.Sg.colCount())).arg(pick(rows))
                                : QString();
            },
            true);
    if (chance(0.5))
        line(r, QStringLiteral("click Label21"), true);
    if (chance(0.2))
        line(r, QStringLiteral("click Label56"), true);
}

// The three methods on the filled figure, in any order, each with its knob.
void RoadMaker::measureCurveFigure(Road& r)
{
    struct Method {
        const char* command;
        const char* knob;
    };
    QList<Method> methods = {{"Label28", "Image9"}, {"Label45", "Image19"}, {"Label18", "Image8"}};
    std::shuffle(methods.begin(), methods.end(), rng_);
    for (const Method& m : methods) {
        if (!chance(0.92))
            continue;
        line(r, QStringLiteral("click %1").arg(QLatin1String(m.command)), true);
        knobDrags(r, QLatin1String(m.knob), pick(4));
        if (chance(0.15))
            resultsWork(r);
    }
    if (chance(0.1))
        line(r, QStringLiteral("click Label49"), true);
    line(r, QStringLiteral("click Label21"), true);
    resultsWork(r);
}

Road RoadMaker::curves()
{
    Road r{QStringLiteral("curves"), {}};
    line(r, QStringLiteral("click Label22"));
    enterFunctions(r);
    double start = -3, end = 3;
    const bool example = r.steps.size() >= 2 && r.steps[1].line == QLatin1String("click Label7");
    if (!example || chance(0.3))
        enterRange(r, start, end, example);
    plot(r);
    if (chance(0.2)) {
        line(r, QStringLiteral("click Label14"), true);
        if (chance(0.5))
            line(r, QStringLiteral("click Label58"), true);
    }
    enterLimits(r, start, end);
    line(r, QStringLiteral("click Label9"));
    // A figure too tall is refused: back to the left limit.
    line(r, QStringLiteral("click Label16"), true);
    measureCurveFigure(r);
    return r;
}

Road RoadMaker::solving()
{
    Road r{QStringLiteral("solving"), {}};
    line(r, QStringLiteral("click Label22"));
    enterFunctions(r);
    double start = -3, end = 3;
    const bool example = r.steps.size() >= 2 && r.steps[1].line == QLatin1String("click Label7");
    if (!example || chance(0.3))
        enterRange(r, start, end, example);
    line(r, QStringLiteral("click Image26"));
    // The matrix solver is offered after the computational one.
    if (chance(0.8))
        line(r, QStringLiteral("click Label14"), true);
    for (int i = 1 + pick(4); i > 0; --i) {
        switch (pick(6)) {
        case 0: line(r, QStringLiteral("click Label14"), true); break;
        case 1: line(r, QStringLiteral("click Label58"), true); break;
        case 2:
            for (int k = 1 + pick(6); k > 0; --k)
                line(r, QStringLiteral("click %1").arg(chance(0.5) ? "Label41" : "Label42"), true);
            break;
        case 3: line(r, QStringLiteral("click Panel15"), true); break;
        case 4: sightTo(r, start + (end - start) * pick(11) / 10.0); break;
        default: line(r, QStringLiteral("click ListBox4"), true); break;
        }
    }
    return r;
}

// The size of a standard figure: digits on the keys (two digits make a
// size that is refused, which "Delete" clears) or typed.
void RoadMaker::sizeOnKeypadOrKeyboard(Road& r, const QString& edit, bool polygonSize)
{
    static const QStringList typed = {"1", "2", "3", "4", "5", "2,5", "1,5", "4,9", "0,5", "6", "0", "5,1", "",
                                      ",", "12", "1.5", "3,25"};
    if (chance(0.6)) {
        const int d = chance(0.9) ? 1 + pick(5) : 6 + pick(4);
        line(r, QStringLiteral("click %1").arg(digitKey(d)));
        if (!polygonSize && chance(0.1)) {
            line(r, QStringLiteral("click %1").arg(digitKey(1 + pick(9))));
            line(r, QStringLiteral("click Label134"));
            line(r, QStringLiteral("click %1").arg(digitKey(1 + pick(5))));
        }
    } else {
        typeInto(r, edit, typed[pick(int(typed.size()))]);
    }
}

Road RoadMaker::standardFigure()
{
    static const char* const icons[] = {"Image10", "Image11", "Image12", "Image13", "Image17", "Image18"};
    Road r{QStringLiteral("standard figure"), {}};
    const QString icon = QLatin1String(icons[pick(6)]);
    line(r, QStringLiteral("click %1").arg(icon));
    sizeOnKeypadOrKeyboard(r, QStringLiteral("LabeledEdit1"), false);
    // The right click on the base shift counts at once, the base still under the figure.
    if (chance(0.1))
        line(r, QStringLiteral("rclick Label19"), true);
    line(r, QStringLiteral("click Label19"));
    line(r, QStringLiteral("tick Timer5 %1").arg(chance(0.8) ? 10 + pick(30) : 1 + pick(9)));
    if (chance(0.1))
        line(r, QStringLiteral("rclick Shape3"), true);
    line(r, QStringLiteral("click Label51"));
    knobDrags(r, QStringLiteral("Image9"), pick(7));
    resultsWork(r);
    // The chord cover of the circle and the ellipse, offered after a zeroing.
    if (icon == QLatin1String("Image12") || icon == QLatin1String("Image13")) {
        line(r, QStringLiteral("click Label44"), true);
        line(r, QStringLiteral("click Label48"), true);
        knobDrags(r, QString(), pick(3));
    }
    if (chance(0.3)) {
        line(r, QStringLiteral("click Image16"), true);
        contour(r);
        line(r, QStringLiteral("click Label51"));
        knobDrags(r, QString(), pick(5));
        resultsWork(r);
    }
    return r;
}

Road RoadMaker::polygon()
{
    Road r{QStringLiteral("polygon"), {}};
    line(r, QStringLiteral("click Image14"));
    if (chance(0.6)) {
        line(r, QStringLiteral("click %1").arg(digitKey(chance(0.9) ? 3 + pick(7) : pick(3))));
        line(r, QStringLiteral("click Label132"));
        line(r, QStringLiteral("click %1").arg(digitKey(chance(0.9) ? 1 + pick(5) : 6 + pick(4))));
    } else {
        static const QStringList sides = {"3", "4", "5", "6", "8", "12", "20", "2", "0", "100", "", "x"};
        typeInto(r, QStringLiteral("LabeledEdit2"), sides[pick(int(sides.size()))]);
        sizeOnKeypadOrKeyboard(r, QStringLiteral("LabeledEdit3"), true);
    }
    if (chance(0.3)) {
        line(r, QStringLiteral("press Label19 5 5"), true);
        line(r, QStringLiteral("release Label19 5 5"), true);
    }
    line(r, QStringLiteral("click Label51"));
    knobDrags(r, QStringLiteral("Image9"), pick(7));
    resultsWork(r);
    return r;
}

// A contour drawn on the plane: mostly a closed oval, sometimes a figure
// eight, an open stroke, a dot, or a stroke that leaves the picture.
void RoadMaker::contour(Road& r)
{
    const int cx = 150 + pick(191), cy = 150 + pick(181);
    const int rx = 20 + pick(120), ry = 20 + pick(120);
    const int kind = chance(0.7) ? 0 : 1 + pick(4);
    const int n = kind == 3 ? 0 : 8 + pick(40);
    line(r, QStringLiteral("press Image6 %1 %2").arg(cx + rx).arg(cy));
    for (int i = 1; i <= n; ++i) {
        const double t = 2 * M_PI * i / n * (kind == 2 ? 0.6 : 1);
        int x = cx + int(std::lround(rx * std::cos(t)));
        int y = cy + int(std::lround(ry * (kind == 1 ? std::sin(2 * t) : std::sin(t))));
        if (kind == 4)
            x += 3 * rx * i / n; // off the picture on the right
        made(r, [x, y] { return QStringLiteral("move Image6 %1 %2").arg(x).arg(y); }, false, true);
    }
    made(r, [cx, rx, cy] { return QStringLiteral("release Image6 %1 %2").arg(cx + rx).arg(cy); }, false, true);
}

Road RoadMaker::handDrawn()
{
    Road r{QStringLiteral("hand-drawn"), {}};
    // The pen is offered after a first area: measure a square first.
    if (!reachableNow(&f_.w.Image16)) {
        line(r, QStringLiteral("click Image10"));
        line(r, QStringLiteral("click %1").arg(digitKey(1 + pick(3))));
        line(r, QStringLiteral("click Label19"));
        line(r, QStringLiteral("tick Timer5 %1").arg(20 + pick(10)));
        line(r, QStringLiteral("click Label51"));
    }
    line(r, QStringLiteral("click Image16"));
    contour(r);
    if (chance(0.2))
        contour(r); // a second contour replaces the first
    line(r, QStringLiteral("click Label51"));
    knobDrags(r, QString(), pick(6));
    resultsWork(r);
    return r;
}

Road RoadMaker::pictureFigure()
{
    Road r{QStringLiteral("picture"), {}};
    line(r, QStringLiteral("click Image20"));
    if (chance(0.2))
        line(r, QStringLiteral("click Uchastok"), true);
    line(r, QStringLiteral("click Label51"));
    knobDrags(r, QStringLiteral("Image9"), pick(7));
    resultsWork(r);
    return r;
}

Road RoadMaker::landPlot()
{
    Road r{QStringLiteral("land plot"), {}};
    line(r, QStringLiteral("click Image24"));
    line(r, QStringLiteral("click Label17"));
    line(r, QStringLiteral("click Label32"));
    for (int i = pick(6); i > 0; --i) {
        knobDrags(r, QStringLiteral("Image27"), 1);
        line(r, QStringLiteral("click Label32"), true);
    }
    if (chance(0.3))
        line(r, QStringLiteral("click Uchastok"), true);
    resultsWork(r);
    return r;
}

Road RoadMaker::next()
{
    const int roll = pick(100);
    if (roll < 40)
        return curves();
    if (roll < 50)
        return solving();
    if (roll < 68)
        return standardFigure();
    if (roll < 75)
        return polygon();
    if (roll < 85)
        return handDrawn();
    if (roll < 92)
        return pictureFigure();
    return landPlot();
}
