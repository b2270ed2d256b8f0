// Game > Save As through the program's own windows: the table window's menu, the file
// dialog answered as a user answers it, the real save and its message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/program_windows.h"
#include "files/files_fixture.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "stats_logs/read_only_folder.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "ui/frmFile.h"
#include "ui/state.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

class SaveAsWindow : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        InstallProgramWindows();
        platform::SetMessagePresenter(&Boxes());
        table_ = new frmCrapTable;
        table_->show();
        QApplication::processEvents();
        answer_.setInterval(10);
        QObject::connect(&answer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer_.stop();
            EXPECT_TRUE(dialog->SetDirPath(folder_)) << folder_;
            dialog->txtFileName->clear();
            QTest::keyClicks(dialog->txtFileName, QString::fromStdString(name_));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
    }
    void TearDown() override {
        answer_.stop();
        Windows().UnloadWindowsButTable();
        QApplication::processEvents();
        delete table_.data();  // gone without the table's own closing questions
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstallWindowCalls({});
        FilesTest::TearDown();
    }

    // The next file dialog: the folder chosen in its folder list, the name typed, OK
    // clicked.
    void AnswerFileDialog(const std::string& folder, const std::string& name) {
        folder_ = folder;
        name_ = name;
        answer_.start();
    }
    void Menu(const char* item) {
        table_->menus->Item(item)->trigger();
        QApplication::processEvents();
    }
    std::string Title() const { return table_->windowTitle().toStdString(); }

    QPointer<frmCrapTable> table_;
    QTimer answer_;
    std::string folder_, name_;
};

bool Holds(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// A Save As that fails leaves the game under the name it was last saved as: the title
// names it, and the next Save writes it.
TEST_F(SaveAsWindow, AFailedSaveAsLeavesTheTitleAndTheNextSaveOnTheOldGame) {
    const std::string keep = Path("keep.crp");
    AnswerFileDialog(AppPath, "keep");
    Menu("mnuSaveAs");
    ASSERT_TRUE(fs::exists(keep)) << LastError;
    EXPECT_EQ(Title(), "Marlowen (keep.crp)");
    EXPECT_EQ(GameFilePath, keep);

    fs::create_directories(dir_ / "locked");
    {
        testing::ReadOnlyFolder locked(dir_ / "locked");
        AnswerFileDialog(Path("locked") + "/", "keep3");
        Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
        Menu("mnuSaveAs");
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
    EXPECT_FALSE(fs::exists(dir_ / "locked" / "keep3.crp"));
    EXPECT_EQ(Title(), "Marlowen (keep.crp)");
    EXPECT_EQ(GameFilePath, keep);

    OnlineGameName = "Saved after the failure";
    Menu("mnuSave");
    EXPECT_TRUE(Holds(Read(keep), OnlineGameName)) << "Save writes the game the title names";
    EXPECT_EQ(Title(), "Marlowen (keep.crp)");
    EXPECT_TRUE(Boxes().Shown().size() == 1u) << "only the failed save was told";
}

// Game > Save As: the file dialog opens over the table window, centred on it, the first
// time and where the place it was left at is not whole on the screen's free area (a place
// kept on a larger screen, or on a screen of another scale where the same pixels lie
// further right and lower: moved onto the screen from there, it opened pushed into the
// screen's bottom-right corner). A place left whole on the free area is where it opens.
TEST_F(SaveAsWindow, TheFileDialogOpensCentredOverTheTableUnlessLeftWholeOnTheScreen) {
    const QRect free = table_->screen()->availableGeometry();
    // The table over the free area's right part, so that its middle is not the screen's.
    const int aside = free.width() / 5;
    table_->move(free.left() + aside, free.top());
    table_->resize(free.width() - aside, free.height());
    QApplication::processEvents();
    struct Kept {
        const char* name;
        QRect place;  // the dialog's outer place, pixels; none the first time
        bool stays;
    } const kept[] = {
        {"the first time", {}, false},
        {"left past the free area's bottom-right corner",
         {free.right() - 200, free.bottom() - 150, 626, 444},
         false},
        {"left at 1920x1080's middle", {646, 306, 628, 465}, false},
        {"left whole on the free area", {free.left() + 10, free.top() + 20, 626, 444}, true},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        FileWindowLeft = static_cast<float>(k.place.left() * 15);
        FileWindowTop = static_cast<float>(k.place.top() * 15);
        FileWindowWidth = static_cast<float>(k.place.width() * 15);
        FileWindowHeight = static_cast<float>(k.place.height() * 15);
        if (k.place.isNull()) FileWindowWidth = FileWindowHeight = 0;
        const bool whole = free.contains(k.place);
        if (!k.place.isNull() && whole != k.stays) continue;  // a free area too small for it
        QRect opened;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
            if (!dialog) return;
            look.stop();
            opened = dialog->frameGeometry();
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        look.start();
        Menu("mnuSaveAs");
        ASSERT_FALSE(opened.isNull()) << "no file dialog";
        const QRect table = table_->frameGeometry();
        EXPECT_TRUE(free.contains(opened))
            << "opens at " << opened.x() << "," << opened.y() << " " << opened.width() << "x"
            << opened.height() << ", off the free area";
        if (k.stays) {
            EXPECT_EQ(opened.topLeft(), k.place.topLeft());
        } else {
            EXPECT_NEAR(opened.center().x(), table.center().x(), 1)
                << "opens at " << opened.x() << "," << opened.y() << " " << opened.width() << "x"
                << opened.height() << " over the table at " << table.x() << "," << table.y() << " "
                << table.width() << "x" << table.height();
            EXPECT_NEAR(opened.center().y(), table.center().y(), 1)
                << "opens at " << opened.x() << "," << opened.y() << " " << opened.width() << "x"
                << opened.height() << " over the table at " << table.x() << "," << table.y() << " "
                << table.width() << "x" << table.height();
        }
    }
}

}  // namespace
}  // namespace marlowen
