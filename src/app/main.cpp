// «Площадь фигур»: measuring the area of plane figures.
#include "Form.h"
#include "QtPlatform.h"
#include "WorkFile.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    // The window speaks Russian whatever the system's language, and so do
    // the toolkit's own file and print dialogs where their translations are
    // installed (Debian's qt6-translations-l10n).
    QTranslator toolkit;
    if (toolkit.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkit);
    QtPlatform platform;
    TForm1 form(platform);
    platform.setForm(&form);
    form.show();
    // A work file named on the command line (a double-click in the file
    // manager) opens in the window.
    form.workFile->OpenFromCommandLine(app.arguments().mid(1));
    return app.exec();
}
