/*
 * Keeps the catalogue of figure kinds as a table built on first use, looks kinds up by exact name
 * with a linear scan, and gathers the colours the counting methods use. The colour list is built
 * once, and the membership test checks a 4096-bit filter built from it before scanning the list.
 */
#include "FigureKind.h"

#include <algorithm>
#include <bitset>

const std::vector<FigureKind>& figureKinds()
{
    static const std::vector<FigureKind> kinds = {
        {kind::Square, "Image10", rgb(0, 128, 0)},
        {kind::Rectangle, "Image11", rgb(240, 50, 180)},
        {kind::Circle, "Image12", rgb(51, 153, 255)},
        {kind::Ellipse, "Image13", rgb(128, 0, 0)},
        {kind::Polygon, "Image14", rgb(0, 0, 255)},
        {kind::CircleInSquare, "Image17", rgb(51, 153, 255)},
        {kind::SquareInCircle, "Image18", rgb(0, 200, 0)},
        {kind::Picture, "Image20", rgb(0, 200, 0)},
        {kind::HandDrawn, "Image16", rgb(255, 140, 75)},
        {kind::Curves, "", rgb(51, 153, 255)},
        {kind::LandPlot, "Image24", colors::LandPlot},
    };
    return kinds;
}

const FigureKind* findFigureKind(const QString& name)
{
    for (const auto& k : figureKinds())
        if (name == QString::fromUtf8(k.name))
            return &k;
    return nullptr;
}

std::optional<Color> figureColor(const QString& name)
{
    const FigureKind* k = findFigureKind(name);
    return k ? k->color : std::nullopt;
}

const std::vector<Color>& catalogueColors()
{
    static const std::vector<Color> all = [] {
        std::vector<Color> c;
        // First occurrence wins: Circle and Circle in square share one blue, so it is listed once,
        // as is the green shared by Square in circle and Picture.
        for (const auto& k : figureKinds())
            if (k.color && std::find(c.begin(), c.end(), *k.color) == c.end())
                c.push_back(*k.color);
        // GraphF1 equals the Polygon colour already listed, so only colours not yet present are
        // appended after the figure colours.
        for (Color x : {colors::Base, colors::FigureHit, colors::BaseHit, colors::GraphF1, colors::GraphF2})
            if (std::find(c.begin(), c.end(), x) == c.end())
                c.push_back(x);
        return c;
    }();
    return all;
}

bool isCatalogueColor(Color c)
{
    // A quick filter first: a colour whose bit is clear is in no catalogue,
    // which is the answer for most colours of a picture (its anti-aliased
    // edges above all) when the artwork is finished pixel by pixel.
    const auto slot = [](Color rgb) { return (rgb ^ (rgb >> 11) ^ (rgb >> 19)) & 4095u; };
    static const std::bitset<4096> maybe = [&] {
        std::bitset<4096> b;
        for (Color x : catalogueColors())
            b.set(slot(x));
        return b;
    }();
    // Distinct colours can share a slot, so a set bit only means maybe; the scan of the list
    // settles it.
    if (!maybe.test(slot(c)))
        return false;
    const auto& all = catalogueColors();
    return std::find(all.begin(), all.end(), c) != all.end();
}
