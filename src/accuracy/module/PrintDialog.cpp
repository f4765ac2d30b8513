// The library of charts and printing, part two: the toolkit's print dialog
// and the printer it sets up, behind platform/Printing.h.
#include "ModuleExport.h"
#include "platform/Printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class Printer final : public PrintTarget {
public:
    Printer() : printer_(QPrinter::HighResolution) {}
    QPrinter& printer() { return printer_; }
    QString pdfFile() const override
    {
        return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
    }
    QPaintDevice* device() override { return &printer_; }
    QString printerName() const override { return printer_.printerName(); }

private:
    QPrinter printer_;
};

class Dialogs final : public PrintDialogs {
public:
    std::unique_ptr<PrintTarget> choosePrinter(QWidget* parent, const QString& documentName) override
    {
        auto target = std::make_unique<Printer>();
        QPrinter& printer = target->printer();
        printer.setDocName(documentName);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Печать"));
        // One page: there is no range of pages to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return target;
    }
};

} // namespace

AREA_MODULE_ENTRY PrintDialogs* areameter_print_dialogs()
{
    static Dialogs dialogs;
    return &dialogs;
}
