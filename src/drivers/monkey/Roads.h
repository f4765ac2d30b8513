#pragma once
// Roads: short sequences of ordinary scenario lines, as a pupil plays them
// to reach a deeper state of the window (two formulas, a range and fill
// limits before the fill and its measurements; a figure with a size and
// its base slid away before the point matrix and its knob; a drawn
// contour; the pictures). Random typing almost never gets there, so the
// random-use test now and then plays a road, with random variations: other
// formulas from a table of sensible and awkward ones, other ways to type
// them (the on-screen keys, the keyboard, the function chooser), random
// ranges, limits and sizes, wrong ones included.
//
// A road is only a plan: the monkey plays each step only on a control a
// pupil can reach at that moment and ends the road where a step cannot be
// played, and it mixes random actions in between.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <random>

class TForm1;

struct RoadStep {
    QString line;                  // the line to play, or
    std::function<QString()> make; // the line made when the step's turn comes, from the window as it is then
    bool optional = false;         // skipped, rather than ending the road, when it cannot be played
    bool glued = false;            // no random action before it (the moves and the release of a drag)
};

struct Road {
    QString name;
    QList<RoadStep> steps;
};

class RoadMaker {
public:
    RoadMaker(TForm1& form, std::mt19937_64& rng);
    // A road of a kind chosen at random.
    Road next();

    // The kinds of road.
    Road curves();         // functions, range, plot, limits, fill, the three methods, the mean
    Road standardFigure(); // a palette figure, its size, the base slid away, the point matrix, the knob
    Road polygon();        // the polygon's sides and size, the point matrix, the knob
    Road handDrawn();      // the pen, a contour on the plane, the point matrix, the knob
    Road pictureFigure();  // the ready picture and its knob
    Road landPlot();       // the map, its base, its plot passes and their knob
    Road solving();        // a plot and the two equation solvers with their point sizes

    // The formulas a road types: sensible ones and awkward ones.
    static const QStringList& sensibleFormulas();
    static const QStringList& awkwardFormulas();
    // The on-screen keys that type a text ("sin(" is one key), or nothing
    // when a character has no key.
    static std::optional<QStringList> keysFor(const QString& text);
    // Whether the keyboard filter of the first function's edit lets every
    // character of the text through.
    static bool typeableInFirstEdit(const QString& text);

private:
    int pick(int n);
    bool chance(double p);
    QString formula();
    QString rangeStart();
    QString rangeEnd();
    QString number(double v);
    void line(Road& r, const QString& text, bool optional = false);
    void made(Road& r, std::function<QString()> make, bool optional = false, bool glued = false);
    void keys(Road& r, const QString& text, bool optional = false);
    // Types into an edit with the keyboard, first erasing what it holds.
    void typeInto(Road& r, const QString& edit, const QString& text);
    void enterFunctions(Road& r);
    // With the keyboard only: the on-screen keys may still serve the function.
    void enterRange(Road& r, double& start, double& end, bool keyboard);
    void plot(Road& r);
    void enterLimits(Road& r, double start, double end);
    void sightTo(Road& r, double x);
    void measureCurveFigure(Road& r);
    void knobDrags(Road& r, const QString& knob, int drags);
    void resultsWork(Road& r);
    void contour(Road& r);
    void sizeOnKeypadOrKeyboard(Road& r, const QString& edit, bool polygonSize);

    TForm1& f_;
    std::mt19937_64& rng_;
};
