// Game > Save As through the program's own windows: the table window's menu, the file
// dialog answered as a user answers it, the real save and its message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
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

}  // namespace
}  // namespace marlowen
