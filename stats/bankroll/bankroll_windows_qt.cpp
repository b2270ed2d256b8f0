#include "stats/bankroll/bankroll_windows_qt.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <ctime>
#include <memory>

#include "app/window_registry_qt.h"
#include "dice/frmRYON.h"
#include "dice/ryon_pad.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/print_graph.h"
#include "stats/bankroll/state.h"
#include "table/draw/state.h"
#include "table/window/frmCrapTable.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

platform::Printer* g_test_printer = nullptr;
std::unique_ptr<platform::Printer> g_printer;

// Shows a new window modeless; owned by the table window (Tag "-1") with Ctrl held.
void ShowWindow(QWidget* w, bool owned) {
    if (owned) w->setProperty("Tag", "-1");
    w->show();
    w->raise();
    w->activateWindow();
}

std::int32_t CaptionNumber() {
    if (HyperDriveThrottle == 12) return AutoRoll ? 116 : 115;
    return AutoRoll ? 113 : 112;
}

}  // namespace

void ShowNewBankrollWindow(bool owned) {
    frmCrapTable* table = frmCrapTable::Instance();
    ShowWindow(new frmBankroll(owned ? table : nullptr), owned);
}

void ShowNewCheckStacksWindow(bool owned) {
    frmCrapTable* table = frmCrapTable::Instance();
    ShowWindow(new frmCheckStacks(owned ? table : nullptr), owned);
}

void BankrollThrottleChange(std::int32_t value) {
    // The dice-rolls pad's procedure moves the run and every bankroll throttle bar; the
    // pad's own bar is shown at the value without running its handler again.
    RyonThrottleChange(value);
    if (frmRYON* w = frmRYON::Existing()) {
        const QSignalBlocker block(w->hsbThrottle);
        w->hsbThrottle->setValue(HyperDriveThrottle);
    }
    const QString caption = QString::fromStdString(LanguageText(CaptionNumber()));
    for (frmBankroll* w : frmBankroll::OpenWindows()) w->SetHyperDriveCaption(caption);
}

platform::Printer& GraphPrinter() {
    if (g_test_printer) return *g_test_printer;
    if (!g_printer) {
        const bool pdf = platform::CurrentPrinterName() == platform::kPdfPrinterName;
        // Each page of graphs is a document of its own: to a PDF file, a new file.
        const std::string folder = QCoreApplication::applicationDirPath().toStdString();
        g_printer = std::make_unique<platform::QtPrinter>(
            pdf ? QString::fromStdString(FreeGraphPdfPath(folder, "Bankroll Graphs")) : QString());
    }
    return *g_printer;
}

void SetGraphPrinter(platform::Printer* printer) {
    g_test_printer = printer;
}

GraphPrintColours ReportColours() {
    return {platform::PaletteColor(PrintColorPositive), platform::PaletteColor(PrintColorNegative)};
}

std::tm LocalNow() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

platform::Printer& ReportPrinter() {
    if (g_test_printer) return *g_test_printer;
    static std::unique_ptr<platform::Printer> printer;
    const bool pdf = platform::CurrentPrinterName() == platform::kPdfPrinterName;
    printer = std::make_unique<platform::QtPrinter>(
        pdf ? QCoreApplication::applicationDirPath() + "/CheckStacks.pdf" : QString());
    return *printer;
}

void PrintBankrollGraphPage(BankrollGraph& g, bool as_displayed) {
    if (PrintGraph(g, as_displayed, GraphPrinter(), ReportColours(), LocalNow())) return;
    // A printer that failed stops the automatic printing, and says so once.
    if (!g_test_printer) g_printer.reset();
    bool was_auto = BankrollGraphAutoPrint;
    for (frmBankroll* w : frmBankroll::OpenWindows()) {
        was_auto = was_auto || w->BRGraphAutoPrint;
        w->BRGraphAutoPrint = false;
        w->mnuAutoPrint->setChecked(false);
        w->lblAutoPrint->hide();
    }
    BankrollGraphAutoPrint = false;
    MsgText = "The bankroll graph could not be printed" +
              std::string(was_auto ? "; auto-print has been turned off." : ".");
    MsgTitle = "Print Bankroll Graph";
    MsgHelpId = help::kBankroll;
    MsgStyleFlags = 16;
    ShowMessage(1);
}

void FinishGraphPage() {
    EndGraphDocument(GraphPrinter());
    // The next page asks the current printer again (the user may have chosen another).
    if (!g_test_printer) g_printer.reset();
}

void InstallBankrollWindows(WindowCalls& calls) {
    RegisterToolWindowShow("frmBankroll", [](bool owned) { ShowNewBankrollWindow(owned); });
    RegisterToolWindowShow("frmCheckStacks", [](bool owned) { ShowNewCheckStacksWindow(owned); });
    calls.ResetOpenBankrollGraphs = [](bool center_graph) {
        for (frmBankroll* w : frmBankroll::OpenWindows()) w->ResetBankrollGraph(center_graph);
    };
    calls.AutoPrintBankrollGraphs = [] {
        for (frmBankroll* w : frmBankroll::OpenWindows())
            if (w->BRGraphAutoPrint) w->PrintGraph(false);
    };
    calls.EndAutoPrint = [] {
        if (LastAutoPrintRoll < SessionRolls())
            for (frmBankroll* w : frmBankroll::OpenWindows())
                if (w->BRGraphAutoPrint) w->PrintGraph(false);
        FinishGraphPage();
    };
    calls.SetBankrollHyperDriveCaptions = [](const std::string& caption) {
        for (frmBankroll* w : frmBankroll::OpenWindows())
            w->SetHyperDriveCaption(QString::fromStdString(caption));
    };
    calls.SetBankrollThrottles = [](std::int32_t value) {
        for (frmBankroll* w : frmBankroll::OpenWindows()) w->MirrorThrottle(value);
    };
    calls.ShowAllCheckStacks = [] {
        for (frmCheckStacks* w : frmCheckStacks::OpenWindows()) w->ShowCheckStacks();
    };
}

}  // namespace marlowen
