#pragma once
#include "platform/Subsystem.h"

#include <QString>
#include <functional>
#include <vector>

class Figures;
class Results;

// The segment sums of a circle or an ellipse: after its point-matrix count,
// `Label44` covers the figure with vertical chords computed from the
// parametric form x = R·sin t, y = ±R·cos t (±R/2·cos t for the ellipse),
// and `Label48` sets base chords beside them and computes the area from the
// summed lengths with calibrated constants.
//
// The cover writes the parametric form into the function fields and the
// chords into the fill-line arrays; it leaves the scan box as the figure set
// it, so that the point-spacing knob can count the figure again afterwards.
class ChordCover : public Subsystem {
public:
    ChordCover(MainForm& form, Figures& figures, Results& results);

    void Label44Click();
    void Label48Click();
private:
    Figures& figures_;
    Results& results_;
};

// The chords of the cover for parameters t0 < t < t1 in steps of 0.02 (the
// last one at or just beyond t1), with x = X(t) and half-height Y(t) in
// radii, radius `radiusPixels` and centre (cx, cy): chord n runs from
// (x1, y1) = (round(R·X + cx), round(R·Y + cy)) to (x1, round(cy − R·Y)).
struct Chord {
    int x1, y1, x2, y2;
};
std::vector<Chord> coverChords(double t0, double t1, double radiusPixels, int cx, int cy,
                               const std::function<double(double)>& X, const std::function<double(double)>& Y);

// The calibrated base sum of the cover: 6n × height / 44.31 for the circle,
// 6n × height / 40 for the ellipse (n chords), with the height of the base
// in plane units. The base is the figure's bounding box as drawn, so the sum
// scales with any size, whole or not.
double coverBaseSum(int chordCount, double regionHeight, bool ellipse);
