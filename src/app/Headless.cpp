#include "Headless.h"
#include "platform/UserSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <unistd.h>

void setSettingsAside()
{
    // A folder of this process's own, removed when it ends.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/areameter-settings-XXXXXX"));
    if (folder.isValid())
        useSettingsFolder(folder.path());
}

void prepareHeadless(QSize screen)
{
    setSettingsAside();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString path = QDir::tempPath() + QStringLiteral("/areameter-offscreen-%1-%2x%3.json")
                                                .arg(getuid())
                                                .arg(screen.width())
                                                .arg(screen.height());
    // Tests run in parallel processes: the file is replaced atomically, so a
    // reader never sees it half written.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "OFF", "x": 0, "y": 0, )"
                               R"("width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(screen.width())
                    .arg(screen.height())
                    .toUtf8());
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

bool parseScreenSize(const QString& text, QSize& size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return false;
    bool okW = false, okH = false;
    const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
    if (!okW || !okH || w < 100 || h < 100 || w > 10000 || h > 10000)
        return false;
    size = QSize(w, h);
    return true;
}
