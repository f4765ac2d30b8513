#include "QtPlatform.h"
#include "Form.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

void setupApplication(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    app.setFont(font);
    app.setApplicationName(QStringLiteral("Площадь фигур"));
    app.setApplicationDisplayName(QStringLiteral("Площадь фигур"));
}

QTranslator* loadToolkitTranslations(QApplication& app)
{
    auto toolkit = std::make_unique<QTranslator>(&app);
    if (!toolkit->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !app.installTranslator(toolkit.get()))
        return nullptr;
    return toolkit.release();
}

QtPlatform::~QtPlatform() { qDeleteAll(timers_); }

QWidget* QtPlatform::parent() const { return form_ ? &form_->window() : nullptr; }

void QtPlatform::messageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Площадь фигур"), text, QMessageBox::Ok, parent());
    box.exec();
}

void QtPlatform::errorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Площадь фигур"), text, QMessageBox::Ok, parent());
    box.exec();
}

Platform::Answer QtPlatform::question(const QString& text)
{
    // The buttons carry their Russian names whatever translations the
    // toolkit has; Escape and the box's close button mean Отмена.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Площадь фигур"), text, QMessageBox::NoButton, parent());
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return Answer::Cancel;
}

std::optional<QString> QtPlatform::chooseSaveFile(const SaveDialog& request)
{
    // The dialog asks before it overwrites a file of the chosen name.
    QFileDialog dialog(parent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.suffix);
    dialog.selectFile(request.suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<Pupil> QtPlatform::askPupil(const Pupil& now)
{
    QDialog dialog(parent());
    dialog.setWindowTitle(QStringLiteral("Ученик и класс"));
    auto* name = new QLineEdit(now.name);
    auto* schoolClass = new QLineEdit(now.schoolClass);
    name->setPlaceholderText(QStringLiteral("Фамилия Имя"));
    schoolClass->setPlaceholderText(QStringLiteral("7 Б"));
    name->setMinimumWidth(260);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ученик"), name);
    form->addRow(QStringLiteral("Класс"), schoolClass);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Pupil{name->text(), schoolClass->text()};
}

std::optional<QString> QtPlatform::chooseOpenFile(const OpenDialog& request)
{
    QFileDialog dialog(parent(), request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The dialog lives in the library of charts and printing, loaded now the
// first time (where it cannot be, the command ends with the error box).
std::unique_ptr<PrintTarget> QtPlatform::choosePrinter(const QString& documentName)
{
    return printDialogs().choosePrinter(parent(), documentName);
}

void QtPlatform::pause(int ms)
{
    // The window does not respond during a pause, as the behaviour asks;
    // only the screen is brought up to date so that the pupil sees the step.
    // A screen shows some 60 pictures a second, so a run of short pauses
    // (a segment a millisecond) updates it once per frame, not at each one;
    // a pause of a frame or longer always shows what came before it.
    static const QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    const qint64 now = clock.elapsed();
    if (form_ && (ms >= 16 || now - lastShown_ >= 16)) {
        form_->flushScreen(true);
        lastShown_ = now;
    }
    QThread::msleep(ulong(std::max(0, ms)));
}

void QtPlatform::pumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::timerChanged(Timer& t)
{
    QTimer*& qt = timers_[&t];
    if (!qt) {
        qt = new QTimer;
        qt->setInterval(t.interval());
        QObject::connect(qt, &QTimer::timeout, qt, [&t] { t.fire(); });
    }
    if (t.enabled())
        qt->start();
    else
        qt->stop();
}
