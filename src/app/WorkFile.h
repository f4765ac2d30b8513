#pragma once
// The pupil's work in a file of its own (`*.ploshad`): «Сохранить работу…»
// and «Открыть работу…» in the menu "File", and a file named on the command
// line. The file is a snapshot of the whole window (platform/work): the
// state, every control, the drawing pixel for pixel, the two formulas, and
// what the parts beside the window remember (the hand-drawn figure's pen,
// the accuracy's earlier areas and last Monte Carlo count, the convergence
// part's measurements and last experiment, which added windows are open).
// Opened, it continues exactly where it was saved; a file that cannot be
// opened changes nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TForm1;

class WorkFile {
public:
    explicit WorkFile(TForm1& form);

    void NSaveWorkClick();
    void NOpenWorkClick();

    // The whole window as a work file.
    QByteArray Write() const;
    // Puts the work of `bytes` on the window; throws work::Fault, leaving the
    // window as it was, when they are no work file this program opens.
    void Load(const QByteArray& bytes);
    // Opens the file at `path`: whether it was opened. A refused file gets
    // the error box «Не удалось открыть файл.» with the file and the reason.
    bool Open(const QString& path);
    // Saves through the file dialog: whether it was saved.
    bool Save();

    // The file named on the program's command line (the arguments after the
    // program's own name), opened as the window starts; nothing without one.
    void OpenFromCommandLine(const QStringList& arguments);

private:
    TForm1& f;
};

// Texts of the work file.
namespace worktext {
inline constexpr const char* OpenFailed = "Не удалось открыть файл.";
inline constexpr const char* SaveQuestion = "Сохранить текущую работу?";
inline constexpr const char* Filter = "Работа «Площадь фигур» (*.ploshad)";
inline constexpr const char* Suffix = "ploshad";
} // namespace worktext
