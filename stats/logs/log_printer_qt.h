#pragma once
// The printer the log windows print on: the one a test or the program installed for the
// statistics printouts, else the current printer (a PDF file beside the program when the
// PDF printer is chosen).
#include <QCoreApplication>
#include <memory>
#include <string>

#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/summary/stats_frame_qt.h"

namespace marlowen {

inline platform::Printer* LogPrinter(std::unique_ptr<platform::Printer>& own,
                                     const std::string& title) {
    if (StatsWindowFrame::Printers())
        if (platform::Printer* p = StatsWindowFrame::Printers()()) return p;
    QString pdf = StatsWindowFrame::PrintPdfPath;
    if (pdf.isEmpty() && platform::CurrentPrinterName() == platform::kPdfPrinterName)
        pdf = QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(title) + ".pdf";
    own = std::make_unique<platform::QtPrinter>(pdf);
    return own.get();
}

}  // namespace marlowen
