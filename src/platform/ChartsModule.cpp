#include "ChartsModule.h"
#include "Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

namespace chartsmodule {

namespace {

QString& onlyPlace()
{
    static QString path;
    return path;
}

// The functions found, by the library's path and their name. A library
// once loaded stays loaded for good (a QLibrary going out of scope does not
// unload it): windows and charts made by its code live on.
QHash<QString, QFunctionPointer>& found()
{
    static QHash<QString, QFunctionPointer> functions;
    return functions;
}

QFunctionPointer find(const QString& path, const char* entry, QStringList& reasons)
{
    const QString key = path + QLatin1Char('\n') + QLatin1String(entry);
    if (const QFunctionPointer f = found().value(key))
        return f;
    if (!QFileInfo(path).isFile()) {
        reasons << path + QStringLiteral(": файл не найден");
        return nullptr;
    }
    QLibrary lib(path);
    // Every symbol bound now: a library that does not fit fails here, not
    // in the middle of a command.
    lib.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!lib.load()) {
        reasons << path + QStringLiteral(": ") + lib.errorString();
        return nullptr;
    }
    const QFunctionPointer f = lib.resolve(entry);
    if (!f) {
        reasons << path + QStringLiteral(": ") + lib.errorString();
        return nullptr;
    }
    found().insert(key, f);
    return f;
}

} // namespace

QStringList places()
{
    if (!onlyPlace().isEmpty())
        return {onlyPlace()};
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString name = QString::fromUtf8(FileName);
    return {bin.filePath(name),
            QDir::cleanPath(bin.filePath(QStringLiteral(AREA_MODULE_FROM_BIN) + QLatin1Char('/') + name))};
}

QFunctionPointer resolve(const char* entry)
{
    QStringList reasons;
    for (const QString& path : places())
        if (const QFunctionPointer f = find(path, entry, reasons))
            return f;
    throw ChartsModuleMissing(
        (QString::fromUtf8(MissingText) + QLatin1Char('\n') + reasons.join(QLatin1Char('\n'))).toStdString());
}

void lookOnlyAt(const QString& path) { onlyPlace() = path; }

} // namespace chartsmodule

PrintDialogs& printDialogs()
{
    using Entry = PrintDialogs* (*)();
    return *reinterpret_cast<Entry>(chartsmodule::resolve(chartsmodule::PrintEntry))();
}
