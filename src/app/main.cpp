// «Площадь фигур»: measuring the area of plane figures.
#include "Form.h"
#include "QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    QtPlatform platform;
    TForm1 form(platform);
    platform.setForm(&form);
    form.show();
    return app.exec();
}
