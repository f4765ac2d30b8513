#pragma once
#include "Snapshot.h"
#include "platform/Subsystem.h"

#include <QImage>
#include <functional>
#include <optional>

class Accuracy;
class Convergence;

// The teacher's outputs, in the menu "File": the results as CSV, the
// one-page report as PDF, the same page on the printer, and the plane as a
// picture; and the question before unsaved measurements are lost on exit.
// Everything here reads the window (through a snapshot) and never changes
// what it shows or counts.
class Output : public Subsystem {
public:
    Output(MainForm& form, Accuracy& accuracy, Convergence& convergence);

    // What the window shows now, with the plane picture, and the exact area
    // with the methods' relative errors and the convergence chart where the
    // accuracy part has them.
    ResultsSnapshot TakeSnapshot() const;
    // The plane with the figure and its base, as the window shows them,
    // and as much of the drawing beside it as holds the figure and its base.
    QImage PlanePicture() const;

    // «Ученик и класс…»: the pupil and the class the outputs name, kept
    // in the user's settings between starts.
    void NPupilClick();
    void NSaveResultsClick();
    void NSaveReportClick();
    void NPrintClick();
    void NSavePictureClick();

    // Whether the window holds measurements that have not been saved (as
    // results or as a report) since they were made.
    bool HasUnsavedMeasurements() const;
    // The measurements the window holds now count as saved (a work file
    // holds them).
    void MarkSaved();
    // Asked before the window closes: with unsaved measurements the pupil
    // chooses to save them first (the window closes only once they are
    // saved), to leave without them, or to stay.
    bool MayClose();

private:
    // The figure, its parameters, the series, the comparison and the mean.
    ResultsSnapshot ReadResults() const;
    QList<std::pair<QString, QString>> FigureParameters() const;
    // The smallest rectangle of the drawing that holds every pixel of the
    // figure and its base colours; empty where there is none.
    QRect FigureAndBase(const QImage& drawing) const;
    // Saves the results as CSV through the file dialog; whether they were.
    bool SaveResults();
    std::optional<QString> ChooseFile(const QString& title, const ResultsSnapshot& r, const QString& suffix,
                                      const QString& filter) const;
    // Writes the file whole; on failure the error box, and false.
    bool Save(const QString& path, const QByteArray& bytes);

    // The measurements as they were when last saved.
    QString savedKey_;
    bool asking_ = false;
private:
    // Puts the exact area and the last Monte Carlo count's interval, as the
    // accuracy window gives them, into what the teacher saves or prints.
    void AddAccuracy(ResultsSnapshot& r) const;
    // Marks the methods whose comparison row shows the mean of the series.
    void AddSeriesMeans(ResultsSnapshot& r) const;

    Accuracy& accuracy_;
    Convergence& convergence_;
};

// Texts of the outputs.
namespace outputtext {
inline constexpr const char* ExitQuestion = "Сохранить результаты перед выходом?";
inline constexpr const char* PrintFailed = "Не удалось напечатать.";
} // namespace outputtext
