#include "ChartsModule.h"
#include "Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <memory>

namespace chartsmodule {

namespace {

QString& onlyPlace()
{
    static QString path;
    return path;
}

// The libraries loaded, by path. They stay loaded for good: windows and
// charts made by their code live on.
QHash<QString, QLibrary*>& loaded()
{
    static QHash<QString, QLibrary*> libraries;
    return libraries;
}

QLibrary* load(const QString& path, QStringList& reasons)
{
    if (QLibrary* lib = loaded().value(path))
        return lib;
    if (!QFileInfo(path).isFile()) {
        reasons << path + QStringLiteral(": файл не найден");
        return nullptr;
    }
    auto lib = std::make_unique<QLibrary>(path);
    // Every symbol bound now: a library that does not fit fails here, not
    // in the middle of a command.
    lib->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!lib->load()) {
        reasons << path + QStringLiteral(": ") + lib->errorString();
        return nullptr;
    }
    loaded().insert(path, lib.get());
    return lib.release();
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
    for (const QString& path : places()) {
        QLibrary* lib = load(path, reasons);
        if (!lib)
            continue;
        if (const QFunctionPointer f = lib->resolve(entry))
            return f;
        reasons << path + QStringLiteral(": ") + lib->errorString();
    }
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
