// The follow-ups the message box runs itself for its titled questions.
#include "ui/message_keys.h"

#include <gtest/gtest.h>

#include "autobet/runtime/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/state.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// The left side gives 5 minus the digit, so 4L is seat 1 and 1L is seat 4; the right side gives 4
// plus the digit, so 1R is seat 5 and R4 is seat 8. Zero means the text names no position: the
// side letter or the digit is missing, the digit is beyond 4, or something follows a valid pair.
TEST(MessageKeys, RailPositionsInBothOrdersAndAnyCase) {
    struct Case {
        const char* text;
        int seat;
    };
    // clang-format off
    const Case cases[] = {
        {"4l", 1}, {"L4", 1}, {"3L", 2}, {"l3", 3 - 1}, {"2l", 3}, {"1l", 4}, {"l1", 4},
        {"1r", 5}, {"R2", 6}, {"2r", 6}, {"3R", 7}, {"r4", 8},
        {"2", 0}, {"5R", 0}, {"", 0}, {"4lx", 0}, {"ll", 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(RailSeatFromText(c.text), c.seat) << c.text;
}

TEST(MessageKeys, TablePositionTakesTheSeatOrKeepsTheBoxOpen) {
    MsgResult = MsgResultCode::Ok;
    MsgInput = "R2";
    EXPECT_EQ(RunMsgKeyFollowUp("Table position"), FollowUp::Done);
    // An accepted position is replaced in MsgInput by its seat number, 4 + 2 = 6, so later readers
    // find a seat and not the typed form.
    EXPECT_EQ(MsgInput, "6");
    MsgInput = "5R";
    EXPECT_EQ(RunMsgKeyFollowUp("Table position"), FollowUp::KeepOpen);
    MsgResult = MsgResultCode::Cancel;  // only OK acts
    EXPECT_EQ(RunMsgKeyFollowUp("Table position"), FollowUp::Done);
}

// Both limits are themselves allowed, and one hundredth beyond either keeps the box open. A
// leading number is enough, so "250 dollars" counts as 250, while a text without a number is
// turned back like an amount out of range.
TEST(MessageKeys, BuyInWithinTheLimitsOnly) {
    MinBuyIn = Money::Units(100);
    MaxBuyIn = Money::Units(5000);
    MsgResult = MsgResultCode::Ok;
    struct Case {
        const char* text;
        FollowUp want;
    };
    // clang-format off
    const Case cases[] = {
        {"100", FollowUp::Done}, {"5000", FollowUp::Done}, {"99.99", FollowUp::KeepOpen},
        {"5000.01", FollowUp::KeepOpen}, {"250 dollars", FollowUp::Done}, {"lots", FollowUp::KeepOpen},
    };
    // clang-format on
    for (const Case& c : cases) {
        MsgInput = c.text;
        EXPECT_EQ(RunMsgKeyFollowUp("Buy-in"), c.want) << c.text;
    }
}

TEST(MessageKeys, StoppingScriptsFromTheirQuestion) {
    // Under Hyper-Drive the run stops and its stop box gives the reason.
    AutoBetRunning = true;
    AutoRoll = HyperDrive = true;
    RollStopReason.clear();
    MsgResult = MsgResultCode::Yes;
    // The stop box opens inside RunMsgKeyFollowUp, so its answer has to be queued before the call.
    testing::Boxes().Expect("Auto-betting interrupted.", MsgResultCode::Ok);
    RunMsgKeyFollowUp("Auto-Bet Active");
    EXPECT_FALSE(AutoBetRunning);
    EXPECT_FALSE(HyperDrive);
    EXPECT_FALSE(AutoRoll);
    EXPECT_EQ(testing::Boxes().Shown().at(0).title, "Hyper-Drive Stopped");
    // Under Auto-Roll the run stops without a box.
    AutoBetRunning = AutoRoll = true;
    // The answer is set again because the stop box of the first half went through the same
    // MsgResult.
    MsgResult = MsgResultCode::Yes;
    RunMsgKeyFollowUp("Auto-Bet Active");
    EXPECT_FALSE(AutoRoll);
    EXPECT_FALSE(AutoBetRunning);
    // The reason is a global that outlives this test, so it is emptied for the ones that follow.
    RollStopReason.clear();
}

TEST(MessageKeys, OnlyWebLinksReachTheDesktopAfterYes) {
    std::vector<std::string> opened;
    // The link goes into a local list instead of to the desktop, so a row can count what would
    // have been opened.
    Windows().OpenUrl = [&](const std::string& link) { opened.push_back(link); };
    struct Case {
        const char* link;
        int answer;
        bool opens;
    };
    // clang-format off
    const Case cases[] = {
        {"https://example.org/table", MsgResultCode::Yes, true},
        {"HTTP://example.org",        MsgResultCode::Yes, true},
        {"https://example.org",       MsgResultCode::No,  false},
        {"file:///etc/passwd",        MsgResultCode::Yes, false},
        {"calc.exe",                  MsgResultCode::Yes, false},
        {"javascript:alert(1)",       MsgResultCode::Yes, false},
        {"https://",                  MsgResultCode::Yes, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        opened.clear();
        MsgResult = c.answer;
        MsgInput = c.link;
        RunMsgKeyFollowUp("Open browser");
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link;
        EXPECT_EQ(MsgInput, c.link);  // the link stays where it was
    }
    // The lambda holds a reference to the local list and must not stay installed once the test
    // returns.
    Windows().OpenUrl = nullptr;
}

TEST(MessageRequest, ScriptedAnswerFillsTheBlockAndItsAmounts) {
    MsgText = "How much?";
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::TwoInputBoxes | MsgStyle::InputBox;
    testing::Boxes().Expect("How much?", MsgResultCode::Ok, "12.5", "-3");
    ShowMessage(1);
    EXPECT_EQ(MsgResult, MsgResultCode::Ok);
    // Money's raw value counts ten-thousandths, so 12.5 becomes 125000.
    EXPECT_EQ(PendingAmount, Money::FromRaw(125000));
    EXPECT_EQ(MsgInputAmount2, Money::Units(-3));
}

}  // namespace
}  // namespace marlowen

namespace marlowen {
namespace {

// The result has to follow the answer in both directions, so a ConfirmPrint that returned a
// constant would fail one half.
TEST(MessageRequest, ConfirmPrintIsTrueOnlyOnYes) {
    testing::Boxes().Expect("", MsgResultCode::Yes);
    EXPECT_TRUE(ConfirmPrint());
    EXPECT_EQ(testing::Boxes().Shown().back().style_flags, 0x6002406);
    testing::Boxes().Expect("", MsgResultCode::No);
    EXPECT_FALSE(ConfirmPrint());
}

}  // namespace
}  // namespace marlowen
