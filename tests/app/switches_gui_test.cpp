// The program's on/off switches, clicked as a user clicks them: each shows its state flat
// from edge to edge, green while on and light grey while off, on a light and on a black
// window background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "app/every_window.h"
#include "autobet/runtime/state.h"
#include "config/odds_pages_qt.h"
#include "game/model.h"
#include "game/shutdown.h"
#include "odds/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "ui/switch_button_qt.h"

namespace marlowen {
namespace {

struct SwitchRow {
    std::string window;
    std::function<QPushButton*()> open;
    std::function<bool()> on;
    // The question a switch asks when it is switched on, answered No; empty when none.
    std::string asks = {};
};

std::vector<SwitchRow> Switches() {
    return {
        {"Events Log",
         [] {
             ShowWindowByName("frmEventsLog", false);
             return frmEventsLog::Instance()->cmdRecordEvents;
         },
         [] { return EventsLogOn; }},
        {"script editor",
         [] {
             ShowWindowByName("frmAutoBet", false);
             return frmAutoBet::Instance()->cmdAutobetsActive;
         },
         [] { return AutoBetActive[1]; }, "initialize Ann's auto-bet script"},
        {"Probability page",
         [] {
             ConfigurePage = 8;
             auto* w = new frmConfigure(frmCrapTable::Instance());
             w->setAttribute(Qt::WA_DeleteOnClose);
             testing::Shown(w);
             return static_cast<QPushButton*>(w->Probability().cmdProbabilityActive);
         },
         [] { return ProbabilityActive; }},
    };
}

// How many pixels inside the raised edge, above and below the caption, are not `face`.
int OffFace(QPushButton* b, const QColor& face) {
    QApplication::processEvents();
    const QImage image = b->grab().toImage();
    int off = 0;
    for (int x = 3; x < image.width() - 3; ++x)
        for (int y : {3, image.height() - 4}) off += image.pixelColor(x, y) != face;
    return off;
}

TEST(OnOffSwitches, ShowTheirStateFlatOnEveryBackground) {
    const QColor on(0, 255, 0), off(235, 235, 235);
    for (const std::int32_t bg1 : {-1, 0x000000}) {
        for (const SwitchRow& row : Switches()) {
            SCOPED_TRACE(row.window + (bg1 < 0 ? " at the default colours" : " on black"));
            ResetGameModel();
            if (bg1 >= 0) TableColor[46] = bg1;
            SetHighlightColors();
            InstallProgramWindows();
            platform::SetMessagePresenter(&testing::Boxes());
            testing::Boxes().Clear();
            PlayerName[1] = "Ann";
            PlayerCount = 1;
            QPointer<frmCrapTable> table = new frmCrapTable;
            table->setAttribute(Qt::WA_DeleteOnClose);
            Windows().ShowTableWindow();
            QPushButton* b = row.open();
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isEnabled());
            ASSERT_FALSE(row.on());
            EXPECT_EQ(OffFace(b, off), 0);
            if (!row.asks.empty()) testing::Boxes().Expect(row.asks, MsgResultCode::No);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_TRUE(row.on());
            EXPECT_EQ(OffFace(b, on), 0);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_FALSE(row.on());
            EXPECT_EQ(OffFace(b, off), 0);
            EXPECT_EQ(testing::Boxes().Remaining(), 0u);
            testing::CloseAllButTable();
            GameChanged = false;
            if (table) table->close();
            QApplication::processEvents();
            InstallWindowCalls({});
            Closing = false;
        }
    }
    ResetGameModel();
    SetHighlightColors();
}

}  // namespace
}  // namespace marlowen
