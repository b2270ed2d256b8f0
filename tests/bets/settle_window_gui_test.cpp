// The settle window as the program asks it: a won or lost bet with the Manual choice
// shows its rows and buttons, the default button is the one the seat pressed last, and
// the button pressed (with its boxes) settles the bet as chosen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "bets/frmSettleBet.h"
#include "bets/settle.h"
#include "bets/settle_window.h"
#include "bets_fixture.h"
#include "table/sprites/state.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

// Runs SettleBet against the real window instead of a function that answers at once. SettleBet
// does not return until a button is pressed, so the checks on the window have to run from inside
// that wait.
class SettleWindow : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        SetSettleDecider(&AskSettleWindow);
        NotifyFlags = 0;
        // Handling 0 is the manual choice; with another value the bet would be settled without the
        // window.
        WinningBetHandling[1] = LosingBetHandling[1] = 0;
        FormBack2Luminance = 255;  // a light pane keeps the rows' own colours
    }
    void TearDown() override {
        // The decider is taken away before the window goes. Deleting it gives the next test a new
        // window, and deleting a null pointer does nothing if none was made.
        SetSettleDecider(nullptr);
        delete frmSettleBet::Existing();
    }

    // Runs `settle` while `answer` looks at the shown window and presses a button.
    static void WhileShown(const std::function<void(frmSettleBet&)>& answer,
                           const std::function<void()>& settle) {
        // Set by the timer's function, so a bet settled without any window is noticed at the end.
        bool seen = false;
        // Has to be queued before settle() is called, because that call blocks. The timer fires in
        // the event loop that runs while the window waits, and its references stay valid since
        // this function is still on the stack then.
        QTimer::singleShot(0, [&] {
            frmSettleBet* w = frmSettleBet::Existing();
            if (!w || !w->isVisible()) {
                ADD_FAILURE() << "the settle window is not shown";
                return;
            }
            seen = true;
            answer(*w);
            // An answer that only looks at the window presses nothing; button 0 then ends the wait
            // so that settle() can return.
            if (w->isVisible()) w->cmdHandle[0]->click();  // never left waiting
        });
        settle();
        EXPECT_TRUE(seen);
    }

    static void Roll(int d1, int d2) {
        Die1 = d1;
        Die2 = d2;
        DiceTotal = d1 + d2;
    }
    static QString Text(QLabel* l) { return l->text(); }
    // Asks whether the widget would show along with its window, so the result depends on the
    // widget's own hiding and not on the window's state.
    static bool Shown(QWidget* w) { return w->isVisibleTo(w->window()); }

    // Keeps the bet, its amount at the roll and the table total in step. The total is overwritten,
    // not added to, so a test with a second bet must set it again afterwards.
    static void PassLine(double amount) {
        Bets[1][K(BetKind::PassLine)] = BetsAtRoll[1][K(BetKind::PassLine)] = TotalOnTable[1] =
            M(amount);
        BetWorkingState[1][K(BetKind::PassLine)] = 1;
    }
};

TEST_F(SettleWindow, LossRowsButtonsAndTheRemainderChoice) {
    PointNumber = RollPoint = 6;
    PassLine(10);
    // A remembered choice other than 0, so that the default button checked below cannot be button
    // 0 by chance.
    SettleLossChoice[1] = 2;
    Roll(3, 4);
    WhileShown(
        [](frmSettleBet& w) {
            EXPECT_EQ(Text(w.lblTitle), "Joe lost");
            EXPECT_EQ(Text(w.lblBet[0]), "Pass Line bet:");
            EXPECT_EQ(Text(w.lblAmount[0]), "$10");
            EXPECT_EQ(Text(w.lblBet[1]), "Loss at -1 to 1:");
            EXPECT_EQ(Text(w.lblAmount[1]), "$-10");
            // This is how the window draws a row whose model has Color 1.
            EXPECT_EQ(w.lblAmount[1]->palette().color(QPalette::WindowText), QColor(192, 0, 0));
            EXPECT_EQ(Text(w.lblBet[2]), "Remainder: ");
            EXPECT_EQ(Text(w.lblAmount[2]), "$0");
            EXPECT_TRUE(Shown(w.lblBet[2]));
            EXPECT_FALSE(Shown(w.lblBet[3]));
            // The ampersand marks the Alt key letter of each button and is part of the text
            // compared here.
            const char* captions[] = {"&No Bet",
                                      "&Same Bet",
                                      "Bet &Remainder",
                                      "Press &1 Unit - Add $5 to Bet",
                                      "&Double Bet",
                                      "Sa&me Bet",
                                      "&Bet"};
            for (int i = 0; i < 7; ++i) {
                EXPECT_EQ(w.cmdHandle[i]->text(), captions[i]);
                EXPECT_TRUE(Shown(w.cmdHandle[i]));
            }
            // The seat's last choice for a loss is the default button.
            EXPECT_TRUE(w.cmdHandle[2]->isDefault());
            EXPECT_EQ(w.HelpContext, 501);
            // Buttons stack below the pane, the window ends 16 pixels below button 6.
            EXPECT_GT(w.cmdHandle[0]->y(), w.picSettleBet->y() + w.picSettleBet->height());
            EXPECT_EQ(w.cmdHandle[1]->y() - w.cmdHandle[0]->y(), w.cmdHandle[0]->height() + 10);
            EXPECT_EQ(w.height(), w.cmdHandle[6]->y() + w.cmdHandle[6]->height() + 16);
            // The click comes last because it ends the window's wait.
            w.cmdHandle[1]->click();  // same bet
        },
        [] { SettleBet(1, -1, K(BetKind::PassLine)); });
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
    // The button just pressed replaces the 2 set above and becomes the default for the next loss.
    EXPECT_EQ(SettleLossChoice[1], 1);
    EXPECT_EQ(Bankroll[1], M(990));
}

TEST_F(SettleWindow, WinPressOneUnitAndItsDefaultNextTime) {
    PassLine(10);
    SettleWinChoice[1] = 0;
    Roll(3, 4);
    WhileShown(
        [](frmSettleBet& w) {
            EXPECT_EQ(Text(w.lblTitle), "Joe won");
            // The window system lists it by a title of its own (Alt+Tab), not a blank.
            EXPECT_EQ(w.windowTitle(), "Settle Bet");
            EXPECT_EQ(Text(w.lblBet[1]), "Payoff at 1 to 1:");
            EXPECT_EQ(w.cmdHandle[0]->text(), "&Take bet");
            EXPECT_EQ(w.cmdHandle[2]->text(), "Press &1 unit ($5)");
            EXPECT_EQ(w.cmdHandle[4]->text(), "&Parlay");
            EXPECT_TRUE(w.cmdHandle[0]->isDefault());
            EXPECT_EQ(w.HelpContext, 500);
            w.cmdHandle[2]->click();
        },
        [] { SettleBet(1, 1, K(BetKind::PassLine)); });
    // One unit is 5, as the button's caption says: 10 + 5 = 15.
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(15));
    EXPECT_EQ(SettleWinChoice[1], 2);
    // The next win of the seat offers the same button first.
    BetsAtRoll[1][K(BetKind::PassLine)] = M(15);
    WhileShown(
        [](frmSettleBet& w) {
            EXPECT_TRUE(w.cmdHandle[2]->isDefault());
            EXPECT_TRUE(w.cmdHandle[2]->hasFocus());
            // A change of language reloads it with the title in the new language.
            UiLanguage = 2;
            w.Form_Load();
            EXPECT_EQ(w.windowTitle(), "Wette abrechnen");
            // The language is a global, so it is put back before the window closes and later
            // checks read English again.
            UiLanguage = 0;
            w.cmdHandle[0]->click();
        },
        [] { SettleBet(1, 1, K(BetKind::PassLine)); });
    EXPECT_TRUE(Bets[1][K(BetKind::PassLine)].IsZero());
}

TEST_F(SettleWindow, SameBetTimesAPercentageFromTheBoxes) {
    PassLine(10);
    Roll(3, 4);
    WhileShown(
        [](frmSettleBet& w) {
            // "+" to "x": two clicks; "$" to "%": one.
            w.cmdMathOperator->click();
            w.cmdMathOperator->click();
            EXPECT_EQ(w.cmdMathOperator->text(), "x");
            w.cmdUnits[5]->click();
            EXPECT_EQ(w.cmdUnits[5]->text(), "%");
            // The bet is multiplied by the percentage: 10 × 150% = 15.
            w.txtModifyAmount[5]->setText("150");
            w.cmdHandle[5]->click();
        },
        [] { SettleBet(1, 1, K(BetKind::PassLine)); });
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(15));
    // The boxes are remembered in the won columns and come back next time.
    EXPECT_EQ(AdjustAmount[1][0], M(150));
    // Operators are numbered in the order of the clicks, "+" 0, "-" 1 and "x" 2. Units likewise
    // have "$" as 0 and "%" as 1, but are stored as a money value.
    EXPECT_EQ(AdjustOperator[1][0], 2);
    EXPECT_EQ(AdjustUnits[1][0], M(1));
    BetsAtRoll[1][K(BetKind::PassLine)] = M(15);
    WhileShown(
        [](frmSettleBet& w) {
            EXPECT_EQ(w.txtModifyAmount[5]->text(), "150");
            EXPECT_EQ(w.cmdMathOperator->text(), "x");
            EXPECT_EQ(w.cmdUnits[5]->text(), "%");
            w.cmdHandle[0]->click();
        },
        [] { SettleBet(1, 1, K(BetKind::PassLine)); });
}

TEST_F(SettleWindow, SameBetMinusUnitsOfTheSecondCheck) {
    const int k = K(BetKind::Place6);
    Bets[1][k] = BetsAtRoll[1][k] = TotalOnTable[1] = M(120);
    BetWorkingState[1][k] = 1;
    PointNumber = RollPoint = 5;
    Roll(3, 3);
    WhileShown(
        [](frmSettleBet& w) {
            w.cmdMathOperator->click();  // "-"
            // The minus operator shows a non-zero amount in red.
            w.txtModifyAmount[5]->setText("3");
            EXPECT_EQ(w.txtModifyAmount[5]->palette().color(QPalette::Text), QColor(255, 0, 0));
            w.cmdUnits[5]->click();  // %
            w.cmdUnits[5]->click();  // $6 Units (the smallest check times the stake 6)
            EXPECT_EQ(w.cmdUnits[5]->text(), "$6 Units");
            // The second check is 5, and 5 times the stake of 6 makes a unit of 30.
            w.cmdUnits[5]->click();
            EXPECT_EQ(w.cmdUnits[5]->text(), "$30 Units");
            w.cmdHandle[5]->click();
        },
        [&] { SettleBet(1, 1, k); });
    // Three units of 30 are taken off: 120 - 90 = 30.
    EXPECT_EQ(Bets[1][k], M(30));
}

TEST_F(SettleWindow, BetBoxCyclesUnitsWithoutPercentAndSetsTheBet) {
    const int k = K(BetKind::Place6);
    Bets[1][k] = BetsAtRoll[1][k] = TotalOnTable[1] = M(12);
    BetWorkingState[1][k] = 1;
    PointNumber = RollPoint = 5;
    Roll(3, 3);
    WhileShown(
        [](frmSettleBet& w) {
            QStringList seen;
            // Six captions make up the cycle, so the seventh reading is "$" again and the seventh
            // click moves on to "$6 Units".
            for (int i = 0; i < 7; ++i) {
                seen << w.cmdUnits[6]->text();
                w.cmdUnits[6]->click();
            }
            EXPECT_EQ(seen, (QStringList{"$", "$6 Units", "$30 Units", "$150 Units", "$600 Units",
                                         "$3000 Units", "$"}));
            EXPECT_EQ(w.cmdUnits[6]->text(), "$6 Units");
            w.txtModifyAmount[6]->setText("4");
            w.cmdHandle[6]->click();
        },
        [&] { SettleBet(1, 1, k); });
    // This box sets the bet instead of changing it: 4 units of 6 give 24, whatever the 12 was
    // before.
    EXPECT_EQ(Bets[1][k], M(24));
}

TEST_F(SettleWindow, OddsThatMayOnlyComeDownShowOnlyTheFirstButton) {
    PointNumber = RollPoint = 6;
    PassLine(10);
    const int odds = K(BetKind::PassLineOdds);
    Bets[1][odds] = BetsAtRoll[1][odds] = M(10);
    // The Pass Line's 10 and the odds' 10 are both on the table; the line bet stays for the second
    // settlement.
    TotalOnTable[1] = M(20);
    BetWorkingState[1][odds] = 1;
    // The remembered button 3 is hidden for this bet, so the default has to fall back to button 0.
    SettleWinChoice[1] = 3;
    Roll(3, 3);
    WhileShown(
        [](frmSettleBet& w) {
            for (int i = 1; i <= 6; ++i) EXPECT_FALSE(Shown(w.cmdHandle[i])) << i;
            EXPECT_FALSE(w.txtModifyAmount[5]->isEnabled());
            EXPECT_TRUE(w.cmdHandle[0]->isDefault());
            // The same 16 pixel margin as with all the buttons, now measured from button 0, so the
            // window shrinks with them.
            EXPECT_EQ(w.height(), w.cmdHandle[0]->y() + w.cmdHandle[0]->height() + 16);
            w.cmdHandle[0]->click();
        },
        [&] { SettleBet(1, 2, odds); });
    EXPECT_TRUE(Bets[1][odds].IsZero());
    // The next dialog has every button again.
    WhileShown([](frmSettleBet& w) { EXPECT_TRUE(Shown(w.cmdHandle[6])); },
               [] { SettleBet(1, 1, K(BetKind::PassLine)); });
}

TEST_F(SettleWindow, ARoundedPayoffMakesTheWindowOneRowTaller) {
    const int k = K(BetKind::Place6);
    PointNumber = RollPoint = 5;
    // Settles a Place 6 of the given size and returns the window's height, read while it is shown
    // because the window is closed afterwards. Its answer presses nothing, so WhileShown takes the
    // bet down.
    auto height_for = [&](double bet) {
        Bets[1][k] = BetsAtRoll[1][k] = TotalOnTable[1] = M(bet);
        BetWorkingState[1][k] = 1;
        Roll(3, 3);
        int h = 0;
        WhileShown([&](frmSettleBet& w) { h = w.height(); }, [&] { SettleBet(1, 1, k); });
        return h;
    };
    // 6 at 7 to 6 pays exactly 7, while 5 pays 5.8333 and needs an extra row for the rounded net.
    const int exact = height_for(6);
    const int rounded = height_for(5);
    EXPECT_GT(rounded, exact);
}

// The window's rules without a window: the captions and cycles.
TEST(SettleWindowRules, CaptionsAndCycles) {
    EXPECT_EQ(SettleBoxRowCaption(0, 5), "Sa&me Bet");
    EXPECT_EQ(SettleBoxRowCaption(3, 5), "&Même Pari");
    EXPECT_EQ(SettleBoxRowCaption(5, 6), "&Scommessa");
    // An unknown language gives an empty box caption, whereas the window title below must have
    // text even for -1 and 6.
    EXPECT_EQ(SettleBoxRowCaption(6, 5), "");
    for (std::int32_t language = -1; language <= 6; ++language) {
        const std::string title = SettleWindowTitle(language);
        // The empty check must come first, since front() and back() are undefined on an empty
        // string.
        EXPECT_FALSE(title.empty() || title.front() == ' ' || title.back() == ' ') << language;
    }
    EXPECT_EQ(SettleWindowTitle(4), "Bahsi sonuçlandir");
    // Operator 3 is the last and wraps to 0; a value below the range also starts again at 0.
    EXPECT_EQ(NextSettleOperator(3), 0);
    EXPECT_EQ(NextSettleOperator(-1), 0);
    EXPECT_EQ(NextSettleUnit(5, 0), 1);
    // Box 6 has no percentage, so it steps from 0 straight to 2 where box 5 stops at 1.
    EXPECT_EQ(NextSettleUnit(6, 0), 2);
    EXPECT_EQ(NextSettleUnit(6, 6), 0);
    EXPECT_EQ(SettleBoxColor(5, 0, 1), 0);
    EXPECT_EQ(SettleBoxColor(6, 2, 1), 0xFF0000);
}

}  // namespace
}  // namespace marlowen::testing
