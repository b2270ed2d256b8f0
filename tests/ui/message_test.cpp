/*
 * Checks the message block, a set of globals through which callers ask a question and read its
 * answer. ShowMessage packs the globals into a MessageRequest, hands it to the installed presenter
 * and writes the answer back as a result, trimmed texts and amounts. A modal call returns with its
 * answer stored; a modeless one returns with the box still loaded, and AnswerMessageBox or
 * DismissMessageBox followed by MessageBoxUnloaded finishes it later. Most tests use the scripted
 * Boxes() presenter, and those that need an open or nested box switch to WindowPresenter. Because
 * the state is global, the fixture resets it before each test.
 */
#include "ui/message.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "support/test_support.h"
#include "ui/language.h"
#include "ui/message_layout.h"

namespace marlowen {
namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using testing::Boxes;

// A presenter standing for the window: it shows the box, records what it was asked and
// answers with whatever the test's function gives (by default: still open, no answer).
class WindowPresenter final : public platform::MessagePresenter {
  public:
    std::function<MessageAnswer(const MessageRequest&)> on_present;
    // Requests are kept as copies, so they can be read after Present has returned.
    std::vector<MessageRequest> shown;
    // This is sampled during Present because a modal ShowMessage clears MsgBoxLoaded before it
    // returns, when a test could no longer see it.
    bool loaded_while_shown = false;
    MessageAnswer Present(const MessageRequest& request) override {
        // The request is recorded before the test's function runs, so a box opened from inside
        // that function lands after its outer one in the list.
        shown.push_back(request);
        loaded_while_shown = MsgBoxLoaded;
        return on_present ? on_present(request) : MessageAnswer{};
    }
};

class MessageBlock : public ::testing::Test {
  protected:
    void SetUp() override {
        MsgText = "Text";
        MsgTitle = "Title";
        MsgHelpId = 0;
        MsgStyleFlags = MsgStyle::ButtonOk;
        MsgInput.clear();
        MsgInput2.clear();
        MsgResult = 0;
        PendingAmount = MsgInputAmount2 = Money();
        // A flag left on would make the next ShowMessage believe it replaces an open box and store
        // a dismissal for it.
        MsgBoxLoaded = false;
        // All five message classes start switched on, one bit each, so a bit that a test clears
        // shows up.
        NotifyFlags = 0x1F;
        UiLanguage = 0;
        LastError.clear();
    }
    void TearDown() override {
        // The window is a member of the fixture and dies with it, so the global pointer has to go
        // back to the scripted presenter first.
        platform::SetMessagePresenter(&Boxes());
        MsgBoxLoaded = false;
        UiLanguage = 0;
    }
    void UseWindow() { platform::SetMessagePresenter(&window); }
    WindowPresenter window;
};

TEST_F(MessageBlock, RequestGoesOutAndTheAnswerComesBackTrimmed) {
    MsgText = "How much would Ann like to buy-in for?";
    MsgTitle = "Buy-in";
    MsgHelpId = 77;
    MsgStyleFlags =
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::TwoInputBoxes;
    MsgInput = "100";
    MsgInput2 = "second";
    // The expected text is only the beginning of the question. The typed texts carry spaces so
    // that the trimming on the way back can be seen.
    Boxes().Expect("How much would Ann", MsgResultCode::Ok, "  12.5 ", " 3 ");
    ShowMessage(1);

    const MessageRequest& shown = Boxes().Shown().back();
    EXPECT_EQ(shown.text, "How much would Ann like to buy-in for?");
    EXPECT_EQ(shown.title, "Buy-in");
    EXPECT_EQ(shown.help_id, 77);
    // The style word goes out unchanged, and ShowMessage leaves the global as the caller set it.
    EXPECT_EQ(shown.style_flags, MsgStyleFlags);
    EXPECT_EQ(shown.input, "100");
    EXPECT_EQ(shown.input2, "second");
    EXPECT_EQ(shown.mode, 1);
    EXPECT_EQ(MsgResult, MsgResultCode::Ok);
    EXPECT_EQ(MsgInput, "12.5");
    EXPECT_EQ(MsgInput2, "3");
    EXPECT_EQ(PendingAmount, Money::FromRaw(125000));
    EXPECT_EQ(MsgInputAmount2, Money::Units(3));
    // A modal box is already gone when ShowMessage returns, so no separate unload call is needed.
    EXPECT_FALSE(MsgBoxLoaded);
}

// An amount is read only if the whole trimmed text is a number, thousands commas included:
// "1,234.5" gives 1234.5 * 10000 = 12345000 raw. Text such as "12abc" gives zero without an error,
// although it begins with digits. "1e30" is a number but too large for Money, so it also gives
// zero and is the one case that records an error.
TEST_F(MessageBlock, TypedTextsAreReadAsAmounts) {
    // clang-format off
    const struct { const char* typed; const char* trimmed; Money amount; bool error; } cases[] = {
        {"  12.5 ",  "12.5",    Money::FromRaw(125000),     false},
        {"abc",      "abc",     Money(),                    false},
        {"",         "",        Money(),                    false},
        {"1,234.5",  "1,234.5", Money::FromRaw(12345000),   false},
        {" -3 ",     "-3",      Money::Units(-3),           false},
        {"12abc",    "12abc",   Money(),                    false},
        {"1e30",     "1e30",    Money(),                    true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Cleared for each row, so that an error found below belongs to this conversion and not to
        // an earlier one.
        LastError.clear();
        Boxes().Expect("", MsgResultCode::Ok, c.typed);
        ShowMessage(1);
        EXPECT_EQ(MsgInput, c.trimmed) << c.typed;
        EXPECT_EQ(PendingAmount, c.amount) << c.typed;
        EXPECT_EQ(LastError.find("occurred at: Currency conversion function") != std::string::npos,
                  c.error)
            << c.typed;
    }
}

// When the answer brings no typed texts, those of the request are used and treated as if typed:
// trimmed, then read as amounts. So " 7 " comes back as "7" with the amount 7, while "x" stays as
// text and gives zero.
TEST_F(MessageBlock, UntouchedInputBoxesGiveBackTheRequestsTexts) {
    MsgInput = " 7 ";
    MsgInput2 = "x";
    Boxes().Expect("Text", MsgResultCode::Yes);
    ShowMessage(1);
    EXPECT_EQ(MsgInput, "7");
    EXPECT_EQ(PendingAmount, Money::Units(7));
    EXPECT_EQ(MsgInput2, "x");
    EXPECT_EQ(MsgInputAmount2, Money());
}

// This title is an exception to the rules above. The result is stored, but MsgInput keeps even its
// outer spaces and PendingAmount keeps its 5. The follow-up for the same title takes its link from
// MsgInput, so text typed into the box cannot replace it.
TEST_F(MessageBlock, OpenBrowserKeepsTheLinkExactly) {
    MsgTitle = "Open browser";
    MsgInput = " https://example.org/ ";
    PendingAmount = Money::Units(5);
    Boxes().Expect("", MsgResultCode::Yes, "typed over");
    ShowMessage(1);
    EXPECT_EQ(MsgResult, MsgResultCode::Yes);
    EXPECT_EQ(MsgInput, " https://example.org/ ");
    EXPECT_EQ(PendingAmount, Money::Units(5));
}

TEST_F(MessageBlock, PrinterListAnswersThePrintersPosition) {
    UseWindow();
    window.on_present = [](const MessageRequest&) {
        MessageAnswer answer;
        // Without this flag the answer counts as "still open", and the fields below would not be
        // taken over.
        answer.answered = true;
        answer.result = MsgResultCode::Yes;
        answer.input = "5";
        answer.printer_position = 2;
        return answer;
    };
    MsgStyleFlags = MsgStyle::PrinterCombo | MsgStyle::ButtonYes | MsgStyle::ButtonNo;
    ShowMessage(1);
    // With the printer list in the style, the amount is the chosen position, 2, and not the 5 from
    // the input text.
    EXPECT_EQ(PendingAmount, Money::Units(2));
}

// Only exactly 1 is modal; any other number is a modeless box whose rounded value is its seconds
// on screen. 1.2 lingers for 1 second but sends mode 0, since a request with mode 1 would read as
// modal. Negative numbers become 0, which means no self-closing, and 1e12 is held at INT_MAX
// instead of overflowing.
TEST_F(MessageBlock, ModesGiveModalModelessAndSelfClosingBoxes) {
    // clang-format off
    const struct { double mode; bool modal; std::int32_t request_mode, linger; } cases[] = {
        {1,    true,  1,  0},
        {0,    false, 0,  0},
        {6,    false, 6,  6},
        {10,   false, 10, 10},
        {30,   false, 30, 30},
        {10.5, false, 10, 10},  // rounded half to even, as the box's seconds are whole
        {1.2,  false, 0,  1},
        {0.4,  false, 0,  0},
        {-3,   false, 0,  0},
        {1e12, false, INT_MAX, INT_MAX},
    };
    // clang-format on
    UseWindow();
    for (const auto& c : cases) {
        const MessageMode how = MessageModeOf(c.mode);
        EXPECT_EQ(how.modal, c.modal) << c.mode;
        EXPECT_EQ(how.linger_seconds, c.linger) << c.mode;
        // The modeless box of the row before is still marked as loaded, and without this the next
        // call would first dismiss it.
        MsgBoxLoaded = false;
        ShowMessage(c.mode);
        EXPECT_EQ(window.shown.back().mode, c.request_mode) << c.mode;
        EXPECT_EQ(window.shown.back().linger_seconds, c.linger) << c.mode;
    }
}

// A modeless box stays loaded after ShowMessage returns; the window's click stores the
// answer, its closing clears MsgBoxLoaded and lets a waiting script step run at once.
TEST_F(MessageBlock, ModelessBoxIsAnsweredByTheWindowLater) {
    // PaceTimer is compared with the current time below, so the clock has to stand still during
    // the test.
    testing::ScopedFakeClock clock;
    UseWindow();
    MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::InputBox;
    ShowMessage(0);
    EXPECT_TRUE(window.loaded_while_shown);
    EXPECT_TRUE(MsgBoxLoaded);
    // The presenter's default answer is unanswered, so ShowMessage stores no result and leaves the
    // block waiting for the window.
    EXPECT_EQ(MsgResult, 0);

    // The click is stored before the box is unloaded, the order in which a window would report
    // them. Button 1 is Yes, and the texts go through the same trimming and conversion as in a
    // modal answer.
    AnswerMessageBox(MsgResultForButton(1), " 40 ", "");
    MessageBoxUnloaded();
    EXPECT_EQ(MsgResult, MsgResultCode::Yes);
    EXPECT_EQ(MsgInput, "40");
    EXPECT_EQ(PendingAmount, Money::Units(40));
    EXPECT_FALSE(MsgBoxLoaded);
    // The timer is set 0.6 seconds into the past, so a script step that paces itself by it finds
    // that time already used up.
    EXPECT_DOUBLE_EQ(PaceTimer, clock.clock.seconds - 0.6);
}

// The index is the button's place in the layout: OK, Yes, No, Cancel, Help. The results are the
// usual Windows dialog codes, so they do not rise with the index: Yes is 6, while Cancel, two
// places later, is 2.
TEST_F(MessageBlock, ButtonsGiveTheirAnswers) {
    const std::int32_t expected[5] = {1, 6, 7, 2, 1};  // Help closes like OK
    for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(MsgResultForButton(k), expected[k]) << k;
}

// A box that closes without a click answers Cancel, or No where it has No but no Cancel,
// never the previous box's answer.
TEST_F(MessageBlock, ReplacedOrSelfClosedBoxesAnswerAsDismissed) {
    // clang-format off
    const struct { std::int32_t style; std::int32_t dismissed; } cases[] = {
        {MsgStyle::ButtonYes | MsgStyle::ButtonNo,                         MsgResultCode::No},
        {MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel, MsgResultCode::Cancel},
        {MsgStyle::ButtonOk,                                                MsgResultCode::Cancel},
        {0,                                                                 MsgResultCode::Cancel},
    };
    // clang-format on
    UseWindow();
    for (const auto& c : cases) {
        EXPECT_EQ(DismissedResult(c.style), c.dismissed);
        // Replaced by the next request.
        MsgStyleFlags = c.style;
        ShowMessage(0);
        // Yes is planted because it is neither dismissal value, so a result that was never written
        // would be noticed.
        MsgResult = MsgResultCode::Yes;  // an earlier box's answer
        // The globals now describe the new box, yet the dismissal must come from the style of the
        // one being replaced. In the first row ButtonOk would give Cancel, while the old Yes/No
        // box gives No, so ShowMessage has to remember the style it opened with.
        MsgStyleFlags = MsgStyle::ButtonOk;
        ShowMessage(0);
        EXPECT_EQ(MsgResult, c.dismissed) << c.style;
        // The replacing box is closed here so that the timer half starts with nothing loaded.
        MessageBoxUnloaded();
        // Closed by its own timer after its seconds of ticks.
        MsgStyleFlags = c.style;
        ShowMessage(10);
        MsgResult = MsgResultCode::Yes;
        MessageLinger linger{window.shown.back().linger_seconds};
        // The count starts at 1 because the tick that ends the loop is not counted inside it.
        // Ticks are 80 ms apart, so 10 seconds take 10000 / 80 = 125.
        int ticks = 1;
        while (!linger.Tick()) ++ticks;
        EXPECT_EQ(ticks, 125);
        // Dismissing stores the answer and unloading then clears the loaded flag, the same two
        // steps as after a click.
        DismissMessageBox();
        MessageBoxUnloaded();
        EXPECT_EQ(MsgResult, c.dismissed) << c.style;
    }
}

TEST_F(MessageBlock, ModalCallerReplacedWhileWaitingReadsItsOwnDismissal) {
    UseWindow();
    std::int32_t inner_answer = 0;
    window.on_present = [&](const MessageRequest& request) {
        MessageAnswer answer;
        answer.answered = true;
        answer.result = MsgResultCode::Yes;
        if (request.text == "outer") {
            // A timer handler asks something else while the outer box waits.
            MsgText = "inner";
            MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo;
            ShowMessage(1);
            // The inner answer must be copied at once, because the outer ShowMessage writes its
            // own result to MsgResult when it resumes.
            inner_answer = MsgResult;
        }
        return answer;  // the outer "answer" comes from a box that is gone
    };
    MsgText = "outer";
    MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel;
    ShowMessage(1);
    EXPECT_EQ(inner_answer, MsgResultCode::Yes);
    // The outer box offered Cancel, so its dismissal is Cancel, and the late Yes is dropped. The
    // inner style has no Cancel and would have given No, which shows that the outer call judges by
    // its own style and not by the globals it finds on return.
    EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
    EXPECT_FALSE(MsgBoxLoaded);
}

TEST_F(MessageBlock, SelfClosingCountRunsOnTicksOnly) {
    // Zero seconds means the box never closes itself, however many ticks arrive.
    MessageLinger never{0};
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(never.Tick());
    MessageLinger six{6};
    for (int i = 1; i < 75; ++i) ASSERT_FALSE(six.Tick()) << i;
    EXPECT_TRUE(six.Tick());  // 75 ticks of 80 ms are 6 seconds
}

// Each style bit clears its own class: 0x01, 0x02 or 0x04, and two bits together clear both, 0x1F
// to 0x19. The auto-bet bit depends on the second argument: it clears 0x18 normally, leaving 0x07,
// but only 0x10 under Hyper-Drive, leaving 0x0F. A style without a Hide bit changes nothing.
TEST_F(MessageBlock, HideBoxSwitchesOffTheNamedClassesOnly) {
    // clang-format off
    const struct { std::int32_t style; bool hyper; std::int32_t flags; } cases[] = {
        {MsgStyle::ButtonOk,                                false, 0x1F},
        {MsgStyle::HideActionsNotAllowed,                   false, 0x1E},
        {MsgStyle::HideBettingLimits,                       false, 0x1D},
        {MsgStyle::HideCharges,                             true,  0x1B},
        {MsgStyle::HideAutoBetMessages,                     false, 0x07},
        {MsgStyle::HideAutoBetMessages,                     true,  0x0F},
        {MsgStyle::HideBettingLimits | MsgStyle::HideCharges, false, 0x19},
    };
    // clang-format on
    for (const auto& c : cases) {
        NotifyFlags = 0x1F;
        ApplyHideBox(c.style, c.hyper);
        EXPECT_EQ(NotifyFlags, c.flags) << std::hex << c.style;
    }
    // 0x15 already lacks 0x02, the bit for betting limits. Clearing it again must change nothing,
    // whereas toggling or subtracting it would damage the flags.
    NotifyFlags = 0x15;  // bits already off stay off, the others stay on
    ApplyHideBox(MsgStyle::HideBettingLimits, false);
    EXPECT_EQ(NotifyFlags, 0x15);
}

TEST_F(MessageBlock, ConfirmPrintAsksInTheInterfaceLanguage) {
    MsgHelpId = 55;
    Boxes().Expect("Confirm ready to print?", MsgResultCode::No);
    // ConfirmPrint fills in text, title and style itself, so the values from SetUp do not reach
    // the box.
    EXPECT_FALSE(ConfirmPrint());
    const MessageRequest& shown = Boxes().Shown().back();
    EXPECT_EQ(shown.title, "Print");
    EXPECT_EQ(shown.style_flags, 0x6002406);
    EXPECT_EQ(shown.help_id, 55);  // kept: the box has no Help button
    EXPECT_EQ(shown.mode, 1);

    // The language is read on each call, so the same question comes out in German without any
    // other preparation.
    UiLanguage = 2;
    Boxes().Expect("Bereit zum Drucken?", MsgResultCode::Yes);
    EXPECT_TRUE(ConfirmPrint());
    EXPECT_EQ(Boxes().Shown().back().title, "Drucken");
}

TEST_F(MessageBlock, WithNobodyToAskTheBoxAnswersAsDismissed) {
    // With no presenter installed, ShowMessage cannot wait for anyone and falls back to the
    // dismissal of the style. Here that is No, as the box has no Cancel, and it overwrites the Yes
    // planted below. TearDown installs the scripted presenter again.
    platform::SetMessagePresenter(nullptr);
    MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo;
    MsgResult = MsgResultCode::Yes;
    ShowMessage(1);
    EXPECT_EQ(MsgResult, MsgResultCode::No);
    EXPECT_FALSE(MsgBoxLoaded);
}

}  // namespace
}  // namespace marlowen
