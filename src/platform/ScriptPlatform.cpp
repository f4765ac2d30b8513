/*
 * Answers a scenario's dialogs from the queues of ScriptPlatform. Each call takes and pops the
 * front answer; an empty queue adds a line to unanswered and returns that dialog's cancel value.
 */
#include "ScriptPlatform.h"

namespace {

// The printer a scenario's answer sets up: it prints into a PDF file.
class PdfFile : public PrintTarget {
public:
    explicit PdfFile(QString path) : path_(std::move(path)) {}
    QString pdfFile() const override { return path_; }
    QPaintDevice* device() override { return nullptr; }
    QString printerName() const override { return QString(); }

private:
    QString path_;
};

} // namespace

Platform::Answer ScriptPlatform::question(const QString& text)
{
    // The question is recorded before its answer is looked up, so it is kept even when unanswered.
    boxes.push_back({false, text, true});
    if (questionAnswers.empty()) {
        unanswered << QStringLiteral("a question box opened with no answer queued");
        return Answer::Cancel;
    }
    const Answer a = questionAnswers.front();
    questionAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptPlatform::chooseSaveFile(const SaveDialog& dialog)
{
    saveDialogs.push_back(dialog);
    if (fileAnswers.empty()) {
        unanswered << QStringLiteral("the file dialog \"%1\" opened with no answer queued").arg(dialog.title);
        return std::nullopt;
    }
    std::optional<QString> a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

std::optional<Pupil> ScriptPlatform::askPupil(const Pupil&)
{
    if (pupilAnswers.empty()) {
        unanswered << QStringLiteral("the pupil dialog opened with no answer queued");
        return std::nullopt;
    }
    std::optional<Pupil> a = pupilAnswers.front();
    pupilAnswers.pop_front();
    return a;
}

std::optional<QString> ScriptPlatform::chooseOpenFile(const OpenDialog& dialog)
{
    // The open dialog is logged in saveDialogs and takes fileAnswers, with its fourth field left
    // empty.
    return chooseSaveFile({dialog.title, dialog.folder, dialog.filter, QString()});
}

std::unique_ptr<PrintTarget> ScriptPlatform::choosePrinter(const QString&)
{
    // Print dialogs share fileAnswers with the file dialogs, so the answers must be queued in the
    // order the dialogs open.
    if (fileAnswers.empty()) {
        unanswered << QStringLiteral("the print dialog opened with no answer queued");
        return nullptr;
    }
    const std::optional<QString> a = fileAnswers.front();
    fileAnswers.pop_front();
    if (!a)
        return nullptr;
    return std::make_unique<PdfFile>(*a);
}
