// «Площадь фигур»: measuring the area of plane figures.
#include "Form.h"
#include "QtPlatform.h"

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
    return app.exec();
}
