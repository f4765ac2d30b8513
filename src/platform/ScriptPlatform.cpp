#include "ScriptPlatform.h"

#include <QPrinter>

Platform::Answer ScriptPlatform::question(const QString& text)
{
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
    return chooseSaveFile({dialog.title, dialog.folder, dialog.filter, QString()});
}

std::unique_ptr<QPrinter> ScriptPlatform::choosePrinter(const QString& documentName)
{
    if (fileAnswers.empty()) {
        unanswered << QStringLiteral("the print dialog opened with no answer queued");
        return nullptr;
    }
    const std::optional<QString> a = fileAnswers.front();
    fileAnswers.pop_front();
    if (!a)
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(*a);
    printer->setDocName(documentName);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}
