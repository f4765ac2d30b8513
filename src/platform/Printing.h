#pragma once
// Printing without the toolkit's print support in the program: the print
// dialog and the printer it sets up live in the program's own library of
// charts and printing (ChartsModule.h), loaded the first time the pupil
// prints; the program sees the printer through PrintTarget only.
#include <QString>
#include <memory>

QT_BEGIN_NAMESPACE
class QPaintDevice;
class QWidget;
QT_END_NAMESPACE

// A printer as the print dialog left it.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The PDF file the printer prints into, or empty for a real printer.
    virtual QString pdfFile() const = 0;
    // The page to paint on (null where there is none).
    virtual QPaintDevice* device() = 0;
    // The printer's name, for a message when printing fails.
    virtual QString printerName() const = 0;
};

// The toolkit's print dialog, as the library of charts and printing shows it.
class PrintDialogs {
public:
    // The dialog over `parent` for a document of that name: the printer as
    // the user set it up, or null when the user cancelled.
    virtual std::unique_ptr<PrintTarget> choosePrinter(QWidget* parent, const QString& documentName) = 0;

protected:
    ~PrintDialogs() = default;
};

// The print dialogs of the library, loaded the first time; throws
// ChartsModuleMissing where it cannot be loaded.
PrintDialogs& printDialogs();
