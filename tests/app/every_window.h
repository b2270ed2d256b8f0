#pragma once
// Every window of the program, opened the way the program opens it (or, for a modal
// window, made and shown without waiting), on a table window with two seated players.
// One row per window; the Configure window has a row per page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "app/window_checks.h"
#include "app/window_registry_qt.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/editor/frmFindReplace.h"
#include "autobet/runtime/frmPermissions.h"
#include "autobet/runtime/frmSteps.h"
#include "autoplay/frmAutoPlay.h"
#include "autoplay/state.h"
#include "bets/frmSettleBet.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "config/frmConfigure.h"
#include "config/state.h"
#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "files/startup_game.h"
#include "game/bet_kinds.h"
#include "game/frmNew.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frmOnline.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "platform/message_presenter.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/state.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "support/test_support.h"
#include "table/geometry/state.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "ui/forms_qt.h"
#include "ui/frmAbout.h"
#include "ui/frmColorPal.h"
#include "ui/frmFile.h"
#include "ui/frmMsg.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {

struct WindowRow {
    std::string name;
    std::function<QWidget*()> open;
    // Controls a check leaves alone, with the reason.
    Exemptions exempt = {};
    // A window of several pages shows each in turn.
    int pages = 1;
    std::function<void(QWidget*, int)> show_page = {};
};

// The newest open window of a form name.
inline QWidget* Newest(const char* form) {
    QWidget* w = nullptr;
    for (FormEntry* f : OpenForms())
        if (f->FormName() == form) w = f->Widget();
    return w;
}

// Shown without waiting: a dialog the program runs modally is shown modeless here.
inline QWidget* Shown(QWidget* w) {
    if (w && !w->isVisible()) {
        w->setWindowModality(Qt::NonModal);
        w->show();
    }
    QApplication::processEvents();
    return w;
}

// The online window without the lobby: nothing to start or reach.
inline frmOnline* OnlineWindow() {
    LobbyHost.clear();
    auto* w = new frmOnline(frmCrapTable::Instance());
    w->setAttribute(Qt::WA_DeleteOnClose);
    Shown(w);
    return w;
}

inline QWidget* Tool(const char* form) {
    Windows().ShowNewToolWindow(form, false);
    return Shown(Newest(form));
}

// Ann's sessions log with figures of every sign: the nets 25, -5 and 0 give a positive
// sum, a negative low and a median of 0, so every figure the window colours by its sign
// is read in each of its colours.
inline void WriteSessionsWithFigures() {
    SessionsLogPath[1] = DefaultSessionsLogPath(PlayerName[1]);
    std::string bytes = SessionsHeaderBytes(3);
    for (const std::int64_t net : {25, -5, 0}) {
        SessionRecord r{};
        r[8] = Money::Units(net);
        r[0] = Money::Units(20);
        bytes += SessionRecordBytes(r);
    }
    std::ofstream(SessionsLogPath[1], std::ios::binary | std::ios::trunc) << bytes;
    SessionsStat = 8;
}

// The Sessions Log in each state whose figures read differently: the band over every
// session, the band over a bar that holds none (0 sessions, 0%), and the data view.
inline constexpr int kSessionsStates = 3;
inline void ShowSessionsState(QWidget* window, int state) {
    auto* w = static_cast<frmSessions*>(window);
    w->optDisplay_Click(state == 2 ? 1 : 0);
    w->optDisplay[state == 2 ? 1 : 0]->setChecked(true);
    w->UpdateSessionsLog(true);
    if (state == 1) w->HistogramPointer(0, 1, 100, true);  // Shift: the bar of bucket 100
    QApplication::processEvents();
}

// Ann's $10 Pass Line bet won on a 7 with the choice left to her: the settle window asks
// her what to do with it.
inline void SettleAnnsWonPassLine() {
    const std::int32_t pass = K(BetKind::PassLine);
    Bankroll[1] = *Money::FromDouble(1000);
    Bets[1][pass] = BetsAtRoll[1][pass] = TotalOnTable[1] = *Money::FromDouble(10);
    BetWorkingState[1][pass] = 1;
    WinningBetHandling[1] = 0;
    Die1 = 3;
    Die2 = 4;
    DiceTotal = 7;
    SettleBet(1, 1, pass);
}

inline const Exemptions kConfigureExempt = {
    {"body", "the painted tab strip under the pages"},
};

inline std::vector<WindowRow> EveryWindow() {
    std::vector<WindowRow> rows = {
        {"table window", [] { return Shown(frmCrapTable::Instance()); }},
        {"Auto-Play",
         [] {
             // Ann chosen: the window's switches and options are enabled.
             PlayerCount = 2;
             AutoPlaySeats = 1 << 1;
             ShowWindowByName("frmAutoPlay", false);
             return Shown(frmAutoPlay::Instance());
         }},
        {"script editor",
         [] {
             ShowWindowByName("frmAutoBet", false);
             return Shown(frmAutoBet::Instance());
         }},
        {"find and replace",
         [] {
             ShowWindowByName("frmAutoBet", false);
             return Shown(new frmFindReplace(frmAutoBet::Instance()));
         }},
        {"script permissions", [] { return Shown(new frmPermissions(frmCrapTable::Instance())); }},
        {"script steps",
         [] {
             frmSteps::ShowStep("Ann", "Bet 5 on the Pass Line");
             return Shown(frmSteps::Instance());
         }},
        {"hot-keys",
         [] {
             ShowWindowByName("frmHotKeys", false);
             return Shown(frmHotKeys::Instance());
         }},
        {"paths", [] { return Shown(new frmPath(frmCrapTable::Instance())); }},
        {"table palette",
         [] {
             ShowTablePalette(true);
             return Shown(TablePalette());
         }},
        {"centre bets",
         [] {
             ShowWindowByName("frmProp", true);
             return Shown(Newest("frmProp"));
         }},
        {"Dice Rolls", [] { return Shown(frmRYON::Show()); }},
        {"dice", [] { return Shown(frmDice::Show()); }},
        {"new session", [] { return Shown(new frmNew(frmCrapTable::Instance())); }},
        {"about", [] { return Shown(new frmAbout(frmCrapTable::Instance())); }},
        {"colour palette",
         [] { return Shown(frmColorPal::Open(6, nullptr, frmCrapTable::Instance())); }},
        {"file dialog",
         [] {
             auto* d = new frmFile(frmCrapTable::Instance());
             // The script editor's Open: the longest file types the program offers.
             d->FilePurpose = "Open auto-bet file";
             d->setWindowTitle("Open Auto-bet file");
             d->SetFileTypes({LanguageText(UiLanguage, 128) + " (*.bet)",
                              LanguageText(UiLanguage, 144) + " (*.bet;*.txt)",
                              LanguageText(UiLanguage, 130) + " (*.txt)",
                              LanguageText(UiLanguage, 138) + " (*.*)"});
             return Shown(d);
         }},
        {"message box",
         [] {
             platform::MessageRequest r;
             r.text = "You are not allowed to make this bet at this time.\rIt stays on the rail.";
             r.title = "Bet Limits";
             r.style_flags = MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::ButtonHelp |
                             MsgStyle::IconAlert | MsgStyle::HideBettingLimits;
             r.mode = 0;
             frmMsg::ShowRequest(r);
             return Shown(frmMsg::Current());
         }},
        {"Summary", [] { return Tool("frmSummary"); }},
        {"Hands", [] { return Tool("frmHands"); }},
        {"Bet Results", [] { return Tool("frmBetResults"); }},
        {"Bet Trends", [] { return Tool("frmBetTrends"); }},
        {"Bet Possibilities", [] { return Tool("frmBetPossibilities"); }},
        {"Roll Totals", [] { return Tool("frmRollTotals"); }},
        {"Roll Frequencies", [] { return Tool("frmRollFreqs"); }},
        {"rolls strip",
         [] {
             ShowWindowByName("frmRolls", false);
             return Shown(frmRolls::Instance());
         }},
        {"Bankroll",
         [] {
             ShowWindowByName("frmBankroll", false, true);
             return Shown(Newest("frmBankroll"));
         }},
        {"CheckStacks",
         [] {
             ShowWindowByName("frmCheckStacks", false, true);
             return Shown(Newest("frmCheckStacks"));
         }},
        {"Sessions Log",
         [] {
             WriteSessionsWithFigures();
             ShowWindowByName("frmSessions", false);
             return Shown(frmSessions::Instance());
         },
         {},
         kSessionsStates,
         ShowSessionsState},
        {"Events Log",
         [] {
             ShowWindowByName("frmEventsLog", false);
             return Shown(frmEventsLog::Instance());
         }},
        {"Dice Roll Files",
         [] {
             ShowWindowByName("frmDiceRollFiles", false);
             return Shown(frmDiceRollFiles::Instance());
         }},
        {"settle",
         [] {
             // The program fills and shows the window; it is answered at once and shown
             // again to be read.
             QTimer::singleShot(0, [] {
                 if (frmSettleBet* w = frmSettleBet::Existing()) w->hide();
             });
             SettleAnnsWonPassLine();
             return Shown(frmSettleBet::Existing());
         }},
        {"online host",
         [] {
             frmOnline* w = OnlineWindow();
             EnterHostMode();
             w->Refresh();
             return Shown(w);
         }},
        {"online client",
         [] {
             frmOnline* w = OnlineWindow();
             OnlineRole = 3;
             OnlineState = 2;
             TableListShown = true;
             LobbyTables.resize(3);
             for (std::size_t i = 0; i < LobbyTables.size(); ++i) {
                 LobbyTables[i].GameName = "Table " + std::to_string(i + 1);
                 LobbyTables[i].HostName = "Bartholomew";
                 LobbyTables[i].Status = "Open";
             }
             w->Refresh();
             return Shown(w);
         }},
    };
    rows.push_back({"Configure",
                    [] {
                        ConfigurePage = 0;
                        auto* w = new frmConfigure(frmCrapTable::Instance());
                        w->setAttribute(Qt::WA_DeleteOnClose);
                        return Shown(w);
                    },
                    kConfigureExempt, kConfigurePages,
                    [](QWidget* w, int page) {
                        ConfigurePage = page;
                        static_cast<frmConfigure*>(w)->ShowPage();
                        QApplication::processEvents();
                    }});
    return rows;
}

// Closes what a row opened and whatever it left open beside it, but the table window.
inline void CloseAllButTable() {
    // An online window asks before it ends its session: it ends here without a question.
    if (frmOnline* online = frmOnline::Existing()) {
        OnlineRole = 0;
        OnlineState = 0;
        GameChanged = false;
        delete online;
        ResetOnlineSession();
    }
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != frmCrapTable::Instance() && w->isVisible()) open.push_back(w);
        for (FormEntry* f : OpenForms())
            if (f->Widget() && f->Widget() != frmCrapTable::Instance()) open.push_back(f->Widget());
        if (open.empty()) break;
        for (auto& w : open)
            if (w) w->close();
        QApplication::processEvents();
        for (auto& w : open)
            if (w && w != frmCrapTable::Instance() && !w->isVisible()) delete w.data();
        QApplication::processEvents();
    }
}

// A fresh program folder, as on a first start: no default game in it.
class FreshProgramFolder {
  public:
    FreshProgramFolder()
        : dir_(std::filesystem::temp_directory_path() /
               ("marlowen_program_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Enter();
    }
    // The program's paths into the folder (again after a restart's reset of the model).
    void Enter() const {
        AppPath = dir_.string() + "/";
        RollHistoryPath = AppPath + "current roll history.rol";
        CommandLine.clear();
    }
    ~FreshProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

  private:
    std::filesystem::path dir_;
};

// A table window with two seated players, wired as the program wires it; shown at once,
// or by Show() after what start-up does before it shows the table.
class ProgramTable {
  public:
    explicit ProgramTable(bool shown = true) {
        InstallProgramWindows();
        platform::SetMessagePresenter(&testing::Boxes());
        PlayerName[1] = "Ann";
        PlayerName[2] = "Bartholomew";
        table_ = new frmCrapTable;
        table_->setAttribute(Qt::WA_DeleteOnClose);
        if (shown) Show();
    }
    void Show() {
        Windows().ShowTableWindow();
        if (!QTest::qWaitForWindowExposed(table_, kStuckMs))
            ADD_FAILURE() << "the table window is not shown";
        // The table view builds the table a moment after the window's first resize, on its
        // own timer; the windows opened on the table take their sizes from it (the centre
        // bets window is a part of the table). Waited for however long the machine takes:
        // only a program that never builds it ends the wait.
        if (!QTest::qWaitFor([] { return TableWidth != 0; }, kStuckMs))
            ADD_FAILURE() << "the table is not built";
        QApplication::processEvents();
    }
    ~ProgramTable() {
        CloseAllButTable();
        GameChanged = false;
        if (table_) table_->close();
        QApplication::processEvents();
        PlayerName[1].clear();
        PlayerName[2].clear();
        InstallWindowCalls({});
        Closing = false;
    }
    frmCrapTable* Table() const { return table_; }

  private:
    // How long a wait lasts before the program counts as stuck, far beyond what the
    // slowest machine takes.
    static constexpr int kStuckMs = 120'000;
    QPointer<frmCrapTable> table_;
};

}  // namespace marlowen::testing
