// The hot-keys editor and the Path window, driven with the mouse and keys on Qt's
// offscreen platform. Message boxes are the scripted ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "files/files_fixture.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "files/hotkeys.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

class HotKeysWindowTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        HotKeys.assign(1, HotKeyRecord{});
        for (int k = 1; k <= 3; ++k)
            HotKeys.push_back({"A", std::to_string(k) + ".bet", "row " + std::to_string(k)});
        HotKeyCount = 3;
        SaveHotkeys();
        window = new frmHotKeys();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete window;
        FilesTest::TearDown();
    }
    QPoint RowCentre(int row) const {
        const int h = window->HotKeyRowHeight;
        return QPoint(40, h * (row - 1) + h / 2);
    }
    frmHotKeys* window = nullptr;
};

TEST_F(HotKeysWindowTest, ClicksSelectRowsAndTheKeysMoveTheFocus) {
    EXPECT_EQ(window->windowTitle(), "Hot-keys");
    ASSERT_GT(window->HotKeyRowHeight, 0);
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, {}, RowCentre(2));
    EXPECT_EQ(HotKeys[2].Selected, -1);
    EXPECT_EQ(HotKeys[1].Selected, 0);
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, Qt::ControlModifier, RowCentre(3));
    EXPECT_EQ(HotKeys[3].Selected, -1);
    EXPECT_EQ(HotKeyFocusRow, 3);
    QTest::keyClick(window->picHotKeys, Qt::Key_Up);
    EXPECT_EQ(HotKeyFocusRow, 2);
    // Delete through the window's shortcut, with the list in focus.
    window->picHotKeys->setFocus();
    window->mnuDelete_Click();
    EXPECT_EQ(HotKeyCount, 1);
    EXPECT_EQ(HotKeys[1].Text, "1.bet");
}

TEST_F(HotKeysWindowTest, AddThenAClickPlacesTheNewEntry) {
    Boxes().Expect("Please enter an Auto-bet file name", MsgResultCode::Ok);
    QTest::mouseClick(window->cmdAddHotKey, Qt::LeftButton);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    window->txtAutoBetFile->setText("/scripts/new.bet");
    window->txtDescription->setText("New one");
    window->cmbKey->setCurrentIndex(27);  // Shift B
    QTest::mouseClick(window->cmdAddHotKey, Qt::LeftButton);
    EXPECT_TRUE(window->PlacingMode());
    QTest::mouseClick(window->picHotKeys, Qt::LeftButton, {}, RowCentre(2));
    EXPECT_FALSE(window->PlacingMode());
    ASSERT_EQ(HotKeyCount, 4);
    EXPECT_EQ(HotKeys[2].Key, "b");
    EXPECT_EQ(HotKeys[2].Text, "/scripts/new.bet");
    EXPECT_EQ(HotKeys[2].Selected, -1);
    EXPECT_EQ(HotKeys[3].Text, "2.bet");
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 4) << "saved at once";
}

TEST_F(FilesTest, ThePathWindowDrawsItsSectionsAndScrolls) {
    frmPath window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Path");
    const QImage before = window.picpath->image;
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(before.pixelColor(5, 5), QColor(0, 0, 255)) << "the first heading's blue box";
    window.hsbPath->setValue(10);
    EXPECT_NE(window.picpath->image, before);
    EXPECT_EQ(window.picpath->image.pixelColor(5, 5), QColor(0, 0, 255)) << "headings stay";
    // A very narrow window keeps a picture of 4 margins.
    window.resize(60, 300);
    QApplication::processEvents();
    EXPECT_EQ(window.picpath->width(), 4 * window.picpath->x());
}

}  // namespace
}  // namespace marlowen
