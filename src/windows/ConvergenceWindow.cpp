#include "ConvergenceWindow.h"
#include "accuracy/Convergence.h"
#include "accuracy/ConvergenceChart.h"
#include "accuracy/ExactTexts.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// A method's line under the chart: its slope from the experiment and from
// the pupil's measurements, where there are some.
QString slopeLine(conv::Method method, const conv::MethodView& m)
{
    QString text = conv::MethodName(method) + QStringLiteral(": ");
    if (m.experimentDone && !m.applies)
        text += QStringLiteral("к этой фигуре метод не применяется");
    else if (m.experimentFit)
        text += QStringLiteral("по опыту ") + conv::SlopeWords(m.experimentFit->slope);
    else if (m.experimentDone && m.experiment.empty() && m.exactExperiment > 0)
        // Errors at the rounding of the numbers: a slope would be fitted to
        // that noise.
        text += QStringLiteral("по опыту все %1 %2 точны, ошибки нет")
                    .arg(m.exactExperiment)
                    .arg(exacttext::Plural(m.exactExperiment, "измерение", "измерения", "измерений"));
    else if (m.experimentDone)
        text += QStringLiteral("по опыту наклона нет: ") + conv::SlopeWanted(m.experimentSupport);
    else
        text += QStringLiteral("опыт ещё не проводился");
    if (m.pupilFit)
        text += QStringLiteral("; по %1 %2 ученика %3")
                    .arg(m.pupilFit->used)
                    .arg(exacttext::Plural(m.pupilFit->used, "измерению", "измерениям", "измерениям"))
                    .arg(conv::SlopeWords(m.pupilFit->slope).replace(QStringLiteral("ошибка "), QString()));
    else if (!m.pupil.empty())
        // Too few densities, or too close together, to tell how the error
        // falls: what the pupil still has to measure.
        text += QStringLiteral("; по измерениям ученика наклона нет: ") + conv::SlopeWanted(m.pupilSupport);
    // Measurements that hit the exact area to the rounding of the numbers
    // have no logarithm and are not on the chart.
    const int exact = (m.experimentDone && m.applies && !m.experiment.empty() ? m.exactExperiment : 0) + m.exactPupil;
    if (exact > 0)
        text += QStringLiteral("; точных измерений: %1").arg(exact);
    return text;
}

} // namespace

ConvergenceWindow::ConvergenceWindow(MainForm& form, Convergence& convergence)
    : ConvergenceDisplay(form, "ConvergenceForm", u8(convwindow::Title), QSize(ConvergenceFormWidth, ConvergenceFormHeight))
{
    w.ConvRun.onClick = [&convergence] { convergence.ConvRunClick(); };
    w.ConvStop.onClick = [&convergence] { convergence.ConvStopClick(); };
    w.ConvSave.onClick = [&convergence] { convergence.ConvSaveClick(); };
    w.ConvClose.onClick = [&convergence] { convergence.ConvCloseClick(); };
    w.ConvNote.setCaption(u8(convwindow::Note));
    chartView_ = conv::chartDrawing().newView(conv::BuildChart(view_), w.ConvChart.widget());
    chartView_->setGeometry(0, 0, w.ConvChart.width(), w.ConvChart.height());
    chartView_->show();
}

// The chart view and its chart go with the window's widgets.
ConvergenceWindow::~ConvergenceWindow() = default;

QChart* ConvergenceWindow::chart() const { return conv::chartDrawing().chartOf(chartView_); }

void ConvergenceWindow::Show(const conv::View& v)
{
    if (shown_ && v == view_)
        return;
    const bool chartChanged = !shown_ || v.figure != view_.figure || v.methods != view_.methods;
    view_ = v;
    shown_ = true;
    w.ConvFigure.setCaption(v.figure);
    ShowSlopes(v);
    ShowProgress(v);
    if (chartChanged) {
        conv::chartDrawing().replaceChart(chartView_, conv::BuildChart(v));
    }
}

void ConvergenceWindow::ShowSlopes(const conv::View& v)
{
    Label* lines[] = {&w.ConvSlopeMatrix, &w.ConvSlopeMonteCarlo, &w.ConvSlopeSegments};
    for (int i = 0; i < conv::MethodCount; ++i)
        lines[i]->setCaption(slopeLine(conv::Method(i), v.methods[std::size_t(i)]));
}

void ConvergenceWindow::ShowProgress(const conv::View& v)
{
    w.ConvSeed.setCaption(v.seed);
    w.ConvStatus.setCaption(v.status);
    const double done = std::clamp(v.progress, 0.0, 1.0);
    w.ConvBar.setWidth(std::max(1, int(std::lround(done * ConvergenceTrackWidth))));
    w.ConvBar.setVisible(v.running || done > 0);
    w.ConvRun.setEnabled(!v.running);
    w.ConvStop.setEnabled(v.running);
    w.ConvSave.setEnabled(!v.running);
}
