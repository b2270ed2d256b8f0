// The chat adds a line without laying out the others and drops the oldest the same way:
// what it shows after any run of added, dropped and purged lines is what the same entries
// give drawn whole, and the entries it kept are the blocks it had.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/program_windows.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/chat_view_qt.h"
#include "online/frmOnline.h"
#include "online/session.h"
#include "online/state.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// The speakers of every kind: the host, a light seat (framed), a dark seat, an observer,
// a notice without a speaker, and a text over two lines.
std::string MixedLine(std::size_t i) {
    switch (i % 6) {
        case 0:
            return ChatLine("Boss", "line " + std::to_string(i));
        case 1:
            return ChatLine("Ann", "a longer line " + std::to_string(i) + " of words");
        case 2:
            return ChatLine("Cy", "hey " + std::to_string(i));
        case 3:
            return ChatLine("Zed", "yo " + std::to_string(i));
        case 4:
            return "Connected at 3:07 pm " + std::to_string(i);
        default:
            return ChatLine("Ann", "two\r\nlines " + std::to_string(i));
    }
}

// A mark on a block of the chat that says when the block is gone: drawing the chat again
// takes every block away, adding and dropping lines keeps the others.
class BlockMark final : public QTextBlockUserData {
  public:
    explicit BlockMark(std::shared_ptr<bool> gone) : gone_(std::move(gone)) {}
    ~BlockMark() override { *gone_ = true; }

  private:
    std::shared_ptr<bool> gone_;
};

std::shared_ptr<bool> MarkNewest(const ChatView& view) {
    auto gone = std::make_shared<bool>(false);
    view.document()->lastBlock().setUserData(new BlockMark(gone));
    return gone;
}

void SeatTheSpeakers() {
    OnlineHostName = "Boss";
    PlayerName[3] = "Ann";
    SeatColor[3] = 0x00FFFF;  // yellow: light, framed in black
    PlayerName[5] = "Cy";
    SeatColor[5] = 0x800000;  // dark blue
}

// The view against the same entries drawn whole by a new view.
void ExpectShownAsRebuilt(const ChatView& view, const std::deque<std::string>& lines,
                          std::uint64_t added) {
    ChatView whole(nullptr);
    whole.setFont(view.font());
    whole.ShowEntries(lines, added);
    EXPECT_EQ(view.document()->blockCount(), whole.document()->blockCount());
    EXPECT_EQ(view.document()->toHtml(), whole.document()->toHtml());
    const auto frames = view.Frames(), expected = whole.Frames();
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].position, expected[i].position) << i;
        EXPECT_EQ(frames[i].length, expected[i].length) << i;
        EXPECT_EQ(frames[i].colour, expected[i].colour) << i;
    }
}

TEST(ChatView, AddedAndDroppedEntriesShowAsTheWholeChatDrawnAgain) {
    SeatTheSpeakers();
    ChatView view(nullptr);
    view.resize(420, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The engine's way with the entries, at a small limit: added at the end and counted,
    // the oldest dropped past the limit.
    constexpr std::size_t kLimit = 40;
    std::deque<std::string> lines;
    std::uint64_t added = 1000;  // the count runs on from earlier chats
    std::size_t next = 0;
    const auto add = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            lines.push_back(MixedLine(next++));
            ++added;
            while (lines.size() > kLimit) lines.pop_front();
        }
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool keeps_blocks;  // the newest entry shown before is still the block it was
    };
    const Step steps[] = {
        {"a first line", [&] { add(1); }, false},
        {"a second line", [&] { add(1); }, true},
        {"up to the limit", [&] { add(kLimit - 2); }, true},
        {"one past it: the oldest goes", [&] { add(1); }, true},
        {"three between two paints", [&] { add(3); }, true},
        {"nothing new", [] {}, true},
        {"a seat changes hands: every name coloured again",
         [&] {
             PlayerName[3] = "Bea";
             add(1);
         },
         false},
        {"a seat changes colour", [&] { SeatColor[5] = 0x0000FF; }, false},
        {"purged, then a line before the next paint",
         [&] {
             lines.clear();
             add(1);
         },
         false},
        {"purged", [&] { lines.clear(); }, false},
        {"more than the limit between two paints", [&] { add(kLimit + 5); }, false},
        {"changed without being counted",
         [&] {
             lines.pop_front();
             lines.push_back(ChatLine("Zed", "uncounted"));
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const auto gone = MarkNewest(view);
        step.change();
        view.ShowEntries(lines, added);
        EXPECT_TRUE(!step.keeps_blocks || !*gone);
        ExpectShownAsRebuilt(view, lines, added);
    }
    // A host's line at the end of a long chat is in sight, drawn in its red frame.
    add(kLimit);
    lines.push_back(ChatLine("Boss", "the newest"));
    view.ShowEntries(lines, ++added);
    const QRectF frame = view.FrameRect(view.Frames().back());
    ASSERT_FALSE(frame.isEmpty());
    ASSERT_TRUE(QRectF(view.viewport()->rect()).contains(frame));
    const QImage shot = view.viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(static_cast<int>(frame.left()) + 1,
                                static_cast<int>(frame.center().y()))),
              QColor(255, 0, 0));
}

// The program's own chat: AddText2Chat through the window calls into the online window,
// past the chat's limit.
TEST(ChatView, TheOnlineWindowsChatKeepsItsEntriesPastTheLimit) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    LobbyHost.clear();  // no lobby: nothing to start or reach
    SeatTheSpeakers();
    auto* w = new frmOnline(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose);
    ChatLines.clear();
    w->PaintChat();
    for (std::size_t i = 0; i < kMaxChatLines; ++i) AddText2Chat(MixedLine(i));
    ASSERT_EQ(w->picChat->document()->blockCount(), static_cast<int>(kMaxChatLines));
    const auto gone = MarkNewest(*w->picChat);
    AddText2Chat(ChatLine("Boss", "one past the limit"));
    ASSERT_EQ(ChatLines.size(), kMaxChatLines);
    EXPECT_FALSE(*gone);  // kept, not drawn again
    EXPECT_EQ(w->picChat->document()->firstBlock().text().toStdString(),
              SplitChatEntry(MixedLine(1)).name + SplitChatEntry(MixedLine(1)).text);
    ExpectShownAsRebuilt(*w->picChat, ChatLines, ChatLinesAdded);

    Boxes().Expect("restore your table", MsgResultCode::No);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    InstallWindowCalls({});
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen::testing
