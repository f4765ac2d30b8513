// The program's start-up to its first frame: what main() does, then quit.
// Timed as a whole process against startup_bare (bench/startup.sh).
#include "FirstFrame.h"
#include "Form.h"
#include "QtPlatform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setupApplication(app);
    QtPlatform platform;
    TForm1 form(platform);
    platform.setForm(&form);
    form.show();
    QuitAfterFirstFrame quit(form.screenWindow());
    const int rc = app.exec();
    form.close();
    return rc;
}
