// The running program's question box and file dialog, answered as a
// person would: a click on a button, a name typed, a file that exists.
#include "QtPlatform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal dialog once it is open (the dialog's own event
// loop delivers the timer), trying for a few seconds.
void whenModal(std::function<bool(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, tries = 0]() mutable {
        // Stopped while `act` runs: it may open a dialog of its own.
        timer->stop();
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && act(modal)) || ++tries > 250)
            timer->deleteLater();
        else
            timer->start();
    });
    timer->start();
}

// Clicks the button of a message box that carries `text`.
bool clickButton(QWidget* w, const QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box)
        return false;
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) {
            b->click();
            return true;
        }
    return false;
}

} // namespace

TEST(QtPlatformDialogs, TheQuestionHasRussianButtons)
{
    QtPlatform platform;
    const struct {
        const char* button;
        Platform::Answer answer;
    } cases[] = {
        {"Да", Platform::Answer::Yes},
        {"Нет", Platform::Answer::No},
        {"Отмена", Platform::Answer::Cancel},
    };
    for (const auto& c : cases) {
        QString shown;
        whenModal([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w))
                shown = box->text();
            return clickButton(w, QString::fromUtf8(c.button));
        });
        EXPECT_EQ(platform.question(QStringLiteral("Сохранить результаты перед выходом?")), c.answer) << c.button;
        EXPECT_EQ(shown, QStringLiteral("Сохранить результаты перед выходом?"));
    }
    // Escape is Отмена.
    whenModal([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        box->reject();
        return true;
    });
    EXPECT_EQ(platform.question(QStringLiteral("?")), Platform::Answer::Cancel);
}

// The save dialog opens on the suggested folder and name, adds the suffix
// to a name typed without one, asks before replacing a file, and returns
// nothing when cancelled.
TEST(QtPlatformDialogs, TheSaveDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtPlatform platform;
    const Platform::SaveDialog request{QStringLiteral("Сохранить результаты"),
                                       dir.filePath(QStringLiteral("площадь-квадрат-2026-12-16-1430.csv")),
                                       QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("csv")};
    auto fileDialog = [](QWidget* w) { return qobject_cast<QFileDialog*>(w); };

    // The suggestion, taken as it is.
    QString title, folder;
    QStringList selected;
    whenModal([&](QWidget* w) {
        QFileDialog* d = fileDialog(w);
        if (!d)
            return false;
        title = d->windowTitle();
        folder = d->directory().absolutePath();
        selected = d->selectedFiles();
        static_cast<QDialog*>(d)->accept();
        return true;
    });
    EXPECT_EQ(platform.chooseSaveFile(request), request.suggestedPath);
    EXPECT_EQ(title, request.title);
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(selected, QStringList{request.suggestedPath});

    // A name typed without its suffix gets it. The dialog reads its folder
    // on a thread of its own, and what arrives with the listing may select
    // its suggestion again; and once its name field has the focus, the
    // dialog's selectFile() leaves the field alone. So the name is typed
    // into the field, as a person types it, once the dialog's file model
    // lists the folder's one file and the event loop has gone round once
    // more to deliver what came with the listing.
    {
        QFile earlier(dir.filePath(QStringLiteral("прежние.csv")));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    int roundsSinceListed = 0;
    whenModal([&](QWidget* w) {
        QFileDialog* d = fileDialog(w);
        if (!d)
            return false;
        auto* model = d->findChild<QFileSystemModel*>();
        if (!model || model->rowCount(model->index(dir.path())) == 0 || roundsSinceListed++ == 0)
            return false;
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(QStringLiteral("итоги"));
        static_cast<QDialog*>(d)->accept();
        return true;
    });
    EXPECT_EQ(platform.chooseSaveFile(request), dir.filePath(QStringLiteral("итоги.csv")));

    // An existing file: the dialog asks before replacing it; a "no" keeps
    // the dialog open, and cancelling it chooses nothing.
    {
        QFile f(request.suggestedPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    bool askedToReplace = false;
    whenModal([&](QWidget* w) {
        QFileDialog* d = fileDialog(w);
        if (!d)
            return false;
        whenModal([&, d](QWidget* w2) {
            auto* box = qobject_cast<QMessageBox*>(w2);
            if (!box)
                return false;
            askedToReplace = true;
            box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
            QTimer::singleShot(0, d, [d] { d->reject(); });
            return true;
        });
        static_cast<QDialog*>(d)->accept();
        return true;
    });
    EXPECT_EQ(platform.chooseSaveFile(request), std::nullopt);
    EXPECT_TRUE(askedToReplace);
}

// The print dialog for one page, for the printer set to A4; cancelled, it
// prints nothing.
TEST(QtPlatformDialogs, ThePrintDialogCancelled)
{
    QtPlatform platform;
    QString title;
    QString document;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        if (!d)
            return false;
        title = d->windowTitle();
        document = d->printer()->docName();
        EXPECT_EQ(d->printer()->pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_FALSE(d->testOption(QAbstractPrintDialog::PrintPageRange));
        d->reject();
        return true;
    });
    EXPECT_EQ(platform.choosePrinter(QStringLiteral("площадь-квадрат-2026-12-16-1430")), nullptr);
    EXPECT_EQ(title, QStringLiteral("Печать"));
    EXPECT_EQ(document, QStringLiteral("площадь-квадрат-2026-12-16-1430"));
}

// «Ученик и класс»: two fields that start with what was given before, ОК
// gives what they hold, Отмена nothing.
TEST(QtPlatformDialogs, ThePupilDialog)
{
    QtPlatform platform;
    QString title;
    QStringList shown;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d)
            return false;
        title = d->windowTitle();
        const QList<QLineEdit*> fields = d->findChildren<QLineEdit*>();
        if (fields.size() != 2)
            return false;
        shown = {fields[0]->text(), fields[1]->text()};
        fields[0]->setText(QStringLiteral("Иванов Пётр"));
        fields[1]->setText(QStringLiteral("7 Б"));
        for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == QStringLiteral("ОК"))
                b->click();
        return true;
    });
    const std::optional<Pupil> answer = platform.askPupil({QStringLiteral("Петров"), QStringLiteral("6 А")});
    EXPECT_EQ(title, QStringLiteral("Ученик и класс"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Петров"), QStringLiteral("6 А")}));
    EXPECT_EQ(answer, (Pupil{QStringLiteral("Иванов Пётр"), QStringLiteral("7 Б")}));

    whenModal([&](QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        if (!box)
            return false;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Отмена"))
                b->click();
        return true;
    });
    EXPECT_EQ(platform.askPupil({}), std::nullopt);
}

// The toolkit's own texts in Russian: the file and print dialogs and the
// reasons it gives, from Debian's qt6-translations-l10n (make deps).
TEST(QtPlatformDialogs, TheToolkitSpeaksRussian)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    const QString saveAs = QCoreApplication::translate("QFileDialog", "Save As");
    ASSERT_EQ(saveAs, QStringLiteral("Save As"));
    QTranslator* toolkit = loadToolkitTranslations(*app);
    ASSERT_TRUE(toolkit) << "no qtbase_ru in " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Сохранить как"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Печать"));
    // A reason the toolkit gives for a file it cannot open.
    EXPECT_EQ(QCoreApplication::translate("QIODevice", "file to open is a directory"),
              QStringLiteral("открываемый файл является каталогом"));
    // The other tests go on in the toolkit's own texts.
    QCoreApplication::removeTranslator(toolkit);
    delete toolkit;
}
