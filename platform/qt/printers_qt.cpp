/*
 * Keeps the name of the program's current printer and answers questions about page heights in
 * twips. The name is settled on first use and then shared by all callers in the process.
 */
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {
// Empty means that no printer has been settled yet.
QString& Current() {
    static QString name;
    return name;
}
}  // namespace

QStringList PrinterNames() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (names.isEmpty()) names << kPdfPrinterName;
    return names;
}

QString CurrentPrinterName() {
    if (Current().isEmpty()) {
        const QString def = QPrinterInfo::defaultPrinterName();
        // PrinterNames is never empty, so front() is valid even without a system printer.
        Current() = def.isEmpty() ? PrinterNames().front() : def;
    }
    return Current();
}

std::optional<double> DefaultPrinterPageHeightTwips() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info);
    // 20 twips to the point.
    return printer.pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
}

void SetCurrentPrinterName(const QString& name) {
    // A name not in the list is ignored and the current printer stays.
    if (PrinterNames().contains(name)) Current() = name;
}

std::optional<double> PrinterPageHeightTwips() {
    const QString name = CurrentPrinterName();
    // Optional because the two branches construct the device differently.
    std::optional<QPrinter> printer;
    if (name == kPdfPrinterName) {
        printer.emplace(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return std::nullopt;
        printer.emplace(info, QPrinter::HighResolution);
    }
    if (!printer->isValid()) return std::nullopt;
    const double inches = printer->pageLayout().paintRect(QPageLayout::Inch).height();
    // Written this way round, the test rejects NaN too; 10 inches give 14400 twips.
    if (!(inches > 0)) return std::nullopt;
    return inches * 1440.0;
}

}  // namespace marlowen::platform
