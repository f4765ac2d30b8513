/*
 * Builds every part of the main window in dependency order and tears some of them down again. Each
 * part takes references to the parts it uses, so it must be built after all of them. The accuracy
 * and convergence parts receive factories for their added windows. Start-up work is handed to
 * dispatch rather than run here. The destructor marks the window closed and releases four parts
 * before the remaining members go.
 */
#include "Form.h"
#include "Shell.h"
#include "WorkFile.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "curves/Curves.h"
#include "entry/Entry.h"
#include "figures/Figures.h"
#include "figures/HandDrawn.h"
#include "figures/LandPlot.h"
#include "figures/PictureFigure.h"
#include "measure/ChordCover.h"
#include "measure/CurveMatrix.h"
#include "measure/Measure.h"
#include "measure/MonteCarlo.h"
#include "measure/PointSlider.h"
#include "measure/SegmentSums.h"
#include "output/Output.h"
#include "platform/Results.h"
#include "windows/ConvergenceWindow.h"
#include "windows/ExactWindow.h"

// Every part is built on the window and handed the parts below it that it
// uses; none reaches another through the window.
TForm1::TForm1(Platform& p) : MainForm(p)
{
    // Results comes first because almost every later part is handed it.
    results = std::make_unique<Results>(*this);
    entry = std::make_unique<Entry>(*this, *results);
    figures = std::make_unique<Figures>(*this, *results);
    handDrawn = std::make_unique<HandDrawn>(*this, *results);
    picture = std::make_unique<PictureFigure>(*this, *figures, *results);
    landPlot = std::make_unique<LandPlot>(*this, *results);
    curves = std::make_unique<Curves>(*this, *entry, *figures);
    slider = std::make_unique<PointSlider>(*this, *curves, *figures, *picture, *results);
    measure = std::make_unique<Measure>(*this, *curves, *figures, *picture, *results, *slider);
    curveMatrix = std::make_unique<CurveMatrix>(*this, *curves, *measure, *slider, *results);
    cover = std::make_unique<ChordCover>(*this, *figures, *results);
    monteCarlo = std::make_unique<MonteCarlo>(*this, *curves, *results);
    segments = std::make_unique<SegmentSums>(*this, *curves, *figures, *results);
    accuracy = std::make_unique<Accuracy>(*this, *results);
    // The factory captures this, so the window it builds depends on the form outliving the
    // accuracy part.
    accuracy->makeWindow = [this] { return std::make_unique<ExactWindow>(*this); };
    convergence = std::make_unique<Convergence>(*this, *accuracy, *results);
    convergence->makeWindow = [this] { return std::make_unique<ConvergenceWindow>(*this, *convergence); };
    output = std::make_unique<Output>(*this, *accuracy, *convergence);
    shell = std::make_unique<Shell>(*this);
    workFile = std::make_unique<WorkFile>(*this);
    // FormCreate is passed to dispatch instead of being called inside the constructor.
    dispatch([this] { shell->FormCreate(); });
    placeOnScreen();
}

TForm1::~TForm1()
{
    setClosed();
    // The added windows go first, while the list they leave still exists.
    convergence.reset();
    accuracy.reset();
    // Shell and workFile are released here, inside the body, before the members are destroyed in
    // reverse declaration order.
    shell.reset();
    workFile.reset();
}

// The static_cast relies on window() holding what makeWindow built, an ExactWindow.
ExactWindow* TForm1::exactWindow() const { return static_cast<ExactWindow*>(accuracy->window()); }

ConvergenceWindow* TForm1::convergenceWindow() const
{
    return static_cast<ConvergenceWindow*>(convergence->window());
}
