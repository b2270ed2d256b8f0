// What other windows ask of the table window: with none open each entry point does
// nothing and answers nothing; with one, each reaches it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <functional>
#include <utility>
#include <vector>

#include "app/program_windows.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_window_qt.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

class TableEntryPoints : public ::testing::Test {
  protected:
    void SetUp() override { InstallProgramWindows(); }
    void TearDown() override {
        InstallWindowCalls({});
        UiLanguage = 0;
    }
};

const QKeyEvent kF11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);

// Every entry point, as another window makes it.
const std::vector<std::pair<const char*, std::function<void()>>> kEntryPoints = {
    {"FocusTableWindow", [] { FocusTableWindow(); }},
    {"ForwardKeyToTable", [] { ForwardKeyToTable(kF11); }},
    {"PressOnTable", [] { PressOnTable(Qt::MiddleButton, Qt::NoModifier); }},
    {"RepaintTableNow", [] { RepaintTableNow(); }},
    {"SettleTableWindow", [] { SettleTableWindow(); }},
    {"SetTableMenuLanguage", [] { SetTableMenuLanguage(); }},
    {"PaintTableOnlineStatus",
     [] { PaintTableOnlineStatus([](QImage& img) { img.fill(Qt::red); }); }},
    {"SetTableToolsFont", [] { SetTableToolsFont(QFont("Arial", 7)); }},
};

TEST_F(TableEntryPoints, WithNoTableWindowEachDoesNothing) {
    ASSERT_EQ(TableWindow(), nullptr);
    const bool shown = DisplayBetAmounts;
    for (const auto& [name, call] : kEntryPoints) {
        SCOPED_TRACE(name);
        call();
    }
    EXPECT_EQ(DisplayBetAmounts, shown);
    const TableDieStrips strips = TableRotatingDice();
    EXPECT_TRUE(strips.red.isNull() && strips.blue.isNull() && strips.mask.isNull());
}

TEST_F(TableEntryPoints, EachReachesTheTableWindow) {
    frmCrapTable table;
    EXPECT_EQ(TableWindow(), &table);

    const bool shown = DisplayBetAmounts;
    ForwardKeyToTable(kF11);  // the table's own key: bets shown as numbers
    EXPECT_NE(DisplayBetAmounts, shown);

    UiLanguage = 3;
    SetTableMenuLanguage();
    EXPECT_EQ(table.menuBar()->actions().front()->text(), "&Jeu");

    ASSERT_FALSE(table.picOnlineStatus.isNull());
    PaintTableOnlineStatus([](QImage& img) { img.fill(Qt::red); });
    EXPECT_EQ(QColor(table.picOnlineStatus.pixel(0, 0)), QColor(Qt::red));
    EXPECT_TRUE(table.picOnlineStatusBox->isVisibleTo(&table));

    SetTableToolsFont(QFont("Arial", 7));
    EXPECT_EQ(table.picToolsFont.pointSize(), 7);

    const TableDieStrips strips = TableRotatingDice();
    EXPECT_EQ(strips.red, table.picRotatingDice);
    EXPECT_EQ(strips.blue, table.picRotatingDiceBlue);
    EXPECT_EQ(strips.mask, table.picRotatingDiceMask);
    EXPECT_FALSE(strips.mask.isNull());
}

// Qt's warnings while the table window is made and shown, as the program makes it:
// before the defaults, with the basic font size not set yet.
std::vector<std::string>* g_qt_warnings = nullptr;

void KeepQtWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && g_qt_warnings)
        g_qt_warnings->push_back(message.toStdString());
}

TEST_F(TableEntryPoints, TheTableWindowMadeBeforeTheDefaultsGivesEveryFontASize) {
    std::vector<std::string> warnings;
    g_qt_warnings = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(KeepQtWarning);
    FontSize = 0;  // what the program starts with: the defaults come after the window
    {
        frmCrapTable table;
        EXPECT_GT(table.picToolsFont.pixelSize(), 0);
        EXPECT_FALSE(table.picToolsFont.bold());
        EXPECT_EQ(table.picToolsFont.family(), "Arial");
        FontSize = 11;  // the defaults
        table.show();
        QApplication::processEvents();
        EXPECT_EQ(FitFontSize("Fits", 500), 11);
        EXPECT_EQ(table.picToolsFont.pixelSize(),
                  platform::WindowFont("Arial", 11, false).pixelSize());
    }
    qInstallMessageHandler(before);
    g_qt_warnings = nullptr;
    for (const std::string& w : warnings) EXPECT_EQ(w.find("QFont::"), std::string::npos) << w;
}

}  // namespace
}  // namespace marlowen::testing
