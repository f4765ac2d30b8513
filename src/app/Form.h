#pragma once
// The program's composition root: the window and every part built on it.
// Each part is handed the parts it uses when it is built, so the order of
// the members is the order of the layers, from the bottom up.
#include "platform/MainForm.h"

#include <memory>

class Shell;
class Entry;
class Figures;
class HandDrawn;
class Measure;
class Results;
class PointSlider;
class ChordCover;
class Curves;
class CurveMatrix;
class PictureFigure;
class LandPlot;
class MonteCarlo;
class SegmentSums;
class Output;
class Accuracy;
class Convergence;
class ExactWindow;
class ConvergenceWindow;
class WorkFile;

class TForm1 : public MainForm {
public:
    explicit TForm1(Platform& platform);
    ~TForm1() override;

    // The results table, shared by the figures, the entry and every method.
    std::unique_ptr<Results> results;
    std::unique_ptr<Entry> entry;
    std::unique_ptr<Figures> figures;
    std::unique_ptr<HandDrawn> handDrawn;
    std::unique_ptr<PictureFigure> picture;
    std::unique_ptr<LandPlot> landPlot;
    std::unique_ptr<Curves> curves;
    std::unique_ptr<PointSlider> slider;
    std::unique_ptr<Measure> measure;
    std::unique_ptr<CurveMatrix> curveMatrix;
    std::unique_ptr<ChordCover> cover;
    std::unique_ptr<MonteCarlo> monteCarlo;
    std::unique_ptr<SegmentSums> segments;
    // What is added beside the window: it reads the state after every
    // handler and drives nothing of the window.
    std::unique_ptr<Accuracy> accuracy;
    // The convergence of the methods: the pupil's measurements and the
    // automatic experiment, beside the window, likewise.
    std::unique_ptr<Convergence> convergence;
    // The teacher's outputs: saving, printing, and the question on exit.
    std::unique_ptr<Output> output;
    // The window's own handlers: start-up, timers, leaving.
    std::unique_ptr<Shell> shell;
    // The pupil's work saved to a file and opened again.
    std::unique_ptr<WorkFile> workFile;

    // The added windows, once their menu commands have opened them.
    ExactWindow* exactWindow() const;
    ConvergenceWindow* convergenceWindow() const;
};
