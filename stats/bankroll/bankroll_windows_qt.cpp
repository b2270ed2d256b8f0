#include "stats/bankroll/bankroll_windows_qt.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "dice/frmRYON.h"
#include "dice/ryon_pad.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/print_graph.h"
#include "stats/bankroll/state.h"
#include "stats/bankroll/throttle_bar_qt.h"
#include "table/draw/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// The printer of the page of graphs still open, let go once the page is sent: each new
// page chooses again (the user may have chosen another printer meanwhile).
std::optional<platform::ChosenPrinter>& Page() {
    static std::optional<platform::ChosenPrinter> page;
    return page;
}

platform::Printer& PagePrinter() {
    if (GraphsOnPage == 0 || !Page())
        Page().emplace(platform::ChoosePrinter(AppPath, "Bankroll Graphs"));
    return **Page();
}

std::int32_t CaptionNumber() {
    if (HyperDriveThrottle == 12) return AutoRoll ? 116 : 115;
    return AutoRoll ? 113 : 112;
}

}  // namespace

void BankrollThrottleChange(std::int32_t value) {
    // The dice-rolls pad's procedure moves the run and every bankroll throttle bar; the
    // pad's own bar is shown at the value without running its handler again.
    RyonThrottleChange(value);
    if (frmRYON* w = frmRYON::Existing()) w->hsbThrottle->ShowThrottle(HyperDriveThrottle);
    const QString caption = QString::fromStdString(LanguageText(CaptionNumber()));
    for (frmBankroll* w : frmBankroll::OpenWindows()) w->SetHyperDriveCaption(caption);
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

void PrintBankrollGraphPage(BankrollGraph& g, bool as_displayed) {
    platform::Printer& printer = PagePrinter();
    if (PrintGraph(g, as_displayed, printer, ReportColours(), LocalNow())) {
        // A page that this graph filled has gone; one printed automatically says so in a
        // box that closes itself.
        if (GraphsOnPage == 0) {
            const std::string file = printer.WrittenFile();
            Page().reset();
            ShowPrintoutFile(file, !as_displayed);
        }
        return;
    }
    // A printer that failed stops the automatic printing, and says so once.
    Page().reset();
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
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
}

void FinishGraphPage(bool unasked) {
    if (GraphsOnPage == 0 || !Page()) return;
    const bool sent = EndGraphDocument(**Page());
    const std::string file = (*Page())->WrittenFile();
    Page().reset();
    if (sent) ShowPrintoutFile(file, unasked);
}

void InstallBankrollWindows(WindowCalls& calls) {
    calls.ResetOpenBankrollGraphs = [](bool center_graph) {
        for (frmBankroll* w : frmBankroll::OpenWindows()) w->ResetBankrollGraph(center_graph);
    };
    // At the end of each page of rolls. Where the next page starts from the range this one
    // left, a window whose paints Hyper-Drive holds back takes up its rolls here (without
    // drawing): then the ring still holds every one of them. Elsewhere the paint takes up
    // the latest page alone when it comes. A printed page shows them all, averages too.
    calls.AutoPrintBankrollGraphs = [] {
        for (frmBankroll* w : frmBankroll::OpenWindows()) {
            if (w->BRGraphAutoPrint || RangeCarriesOverPages(w->g))
                w->TakeUpRolls(w->BRGraphAutoPrint);
            if (w->BRGraphAutoPrint) w->PrintGraph(false);
        }
    };
    calls.EndAutoPrint = [] {
        if (LastAutoPrintRoll < SessionRolls())
            for (frmBankroll* w : frmBankroll::OpenWindows())
                if (w->BRGraphAutoPrint) {
                    w->TakeUpRolls(true);
                    w->PrintGraph(false);
                }
        FinishGraphPage(true);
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
