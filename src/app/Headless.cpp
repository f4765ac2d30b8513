#include "Headless.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>
#include <unistd.h>

void prepareHeadless()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString path = QDir::tempPath() + QStringLiteral("/areameter-offscreen-%1.json").arg(getuid());
    // Tests run in parallel processes: the file is replaced atomically, so a
    // reader never sees it half written.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(R"({"windowFrameMargins": false, "screens": [{"name": "OFF", "x": 0, "y": 0, )"
                R"("width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.commit();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No session bus is wanted for a headless run, and a private runtime
    // directory keeps Qt from complaining about a missing one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/areameter-runtime-%1").arg(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
}
