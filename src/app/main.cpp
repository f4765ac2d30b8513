// «Площадь фигур»: measuring the area of plane figures.
#include "Form.h"
#include "QtPlatform.h"
#include "WorkFile.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    // The window speaks Russian whatever the system's language, and so do
    // the toolkit's own file and print dialogs (Debian's
    // qt6-translations-l10n, which the package depends on).
    loadToolkitTranslations(app);
    QtPlatform platform;
    TForm1 form(platform);
    platform.setForm(&form);
    form.show();
    // A work file named on the command line (a double-click in the file
    // manager) opens in the window.
    form.workFile->OpenFromCommandLine(app.arguments().mid(1));
    return app.exec();
}
