// The file dialog window on Qt's offscreen platform, over a temporary folder.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "autobet/editor/state.h"
#include "dice/state.h"
#include "game/defaults.h"
#include "game/state.h"
#include "odds/state.h"
#include "platform/qt/help_qt.h"
#include "rollfiles/state.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "ui/file_request.h"
#include "ui/frmFile.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;

// Each test works on its own copy of a small folder tree. The dialog reads and writes its state
// through globals: start folder, kind, default name and place and size go in; MsgResult,
// FileChosenPath and the remembered folder and size come out. A test therefore sets what it needs
// after SetUp, opens the window, drives its handlers directly, closes it and calls Flush before it
// looks at the results.
class FileDialogWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps two runs at the same time apart, and the test's name keeps the
        // tests of one run apart. A folder left by an earlier run that had the same id is removed
        // before the tree is made.
        dir_ = fs::temp_directory_path() /
               ("marlowen_fdw_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "rolls" / "archive");
        fs::create_directories(dir_ / "other");
        // Ends in a slash because paths are made by plain joining, as in folder_ + "rolls/";
        // without it the names would run together.
        folder_ = dir_.string() + "/";
        AppPath = folder_;
        // Each file holds the one byte 4 + 32 = 36, a roll of (1, 1) when the first die counts in
        // fours and the second in thirty-twos. The capital in Beta.rol shows whether the list
        // sorts without regard to case, and notes.txt is there to be filtered out.
        for (const char* name :
             {"rolls/alpha.rol", "rolls/Beta.rol", "rolls/gamma.rol", "rolls/notes.txt"})
            std::ofstream(folder_ + name) << char(4 + 32);
        // Closing the dialog writes these again, so they are cleared here to keep one test's
        // window size out of the next.
        FileWindowLeft = FileWindowTop = FileWindowWidth = FileWindowHeight = 0;
        FileDirListWidth = 0;
        LastRollFolder = folder_ + "rolls/";
        FileKind = "Roll file";
        FileDefaultName = "";
        DiceRollFilePath.clear();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Steps 2 and 3 of the request.
    frmFile* Open(const std::string& purpose) {
        // Nothing here owns the window: it deletes itself once closed. Callers hold it in a
        // QPointer, which turns null at that moment, where a plain pointer would be left dangling.
        auto* dialog = new frmFile;
        dialog->FilePurpose = purpose;
        dialog->setWindowTitle(QString::fromStdString(purpose));
        dialog->SetFileTypes({"Roll files (*.rol)", "All files (*.*)"});
        dialog->show();
        // The show and resize events have to be delivered first, or a test would read positions
        // from before the layout.
        QApplication::processEvents();
        return dialog;
    }
    static QStringList Files(const frmFile& d) {
        QStringList names;
        for (int i = 0; i < d.filFiles->count(); ++i) names << d.filFiles->item(i)->text();
        return names;
    }
    // An object given to deleteLater goes away when its DeferredDelete event is delivered, and
    // processEvents called outside a running event loop leaves that event waiting. Sending the
    // posted events of that type, for all receivers, completes the deletion at once.
    static void Flush() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void CloseHelpWindows() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Marlowen Help") w->close();
        Flush();
    }

    fs::path dir_;
    std::string folder_;
};

TEST_F(FileDialogWindowTest, OpensInTheRememberedFolderAndAcceptsAName) {
    FileDefaultName = "start";
    QPointer<frmFile> d = Open("Save as dice roll file");
    // The result is already 2, Cancel, while the window is open, so any way of closing it other
    // than an accepted OK reads as Cancel.
    EXPECT_EQ(MsgResult, 2);
    EXPECT_EQ(d->CurrentFolder, folder_ + "rolls/");
    EXPECT_EQ(d->txtFileName->text(), "start");
    EXPECT_EQ(Files(*d), (QStringList{"alpha.rol", "Beta.rol", "gamma.rol"}));
    EXPECT_EQ(d->DefaultExtension, ".rol");
    d->cmbFileTypes->setCurrentIndex(1);
    // The handler is called directly after the index is set, so the check does not depend on which
    // signal of the box it is connected to. The fourth name is notes.txt, which "*.rol" had kept
    // out.
    d->cmbFileTypes_Click(1);
    EXPECT_EQ(Files(*d).size(), 4);

    d->txtFileName->setText("recorded");
    d->cmdOK_Click();
    Flush();
    EXPECT_TRUE(d.isNull());  // released when it closes
    EXPECT_EQ(MsgResult, 1);
    // The typed "recorded" still gets .rol although "All files (*.*)" is now the selected type:
    // widening the list does not take away the default extension. No such file exists, so no
    // overwrite question comes up.
    EXPECT_EQ(FileChosenPath, folder_ + "rolls/recorded.rol");
    EXPECT_EQ(FileKind, "");
    EXPECT_GT(FileWindowWidth, 0);
}

TEST_F(FileDialogWindowTest, CancelAfterChangingFolderStillRemembersIt) {
    QPointer<frmFile> d = Open("Open pop-up roll file");
    // The path is given without a final slash, and CurrentFolder adds one, which the joining of
    // folder and file name relies on.
    ASSERT_TRUE(d->SetDirPath(folder_ + "other"));
    EXPECT_EQ(d->CurrentFolder, folder_ + "other/");
    EXPECT_EQ(d->filFiles->count(), 0);
    d->cmdCancel_Click();
    Flush();
    EXPECT_EQ(MsgResult, 2);
    EXPECT_EQ(LastRollFolder, folder_ + "other/");

    // A refused name, then the close box: still Cancel, with the refused path kept.
    FileKind = "Roll file";
    d = Open("Save as dice roll file");
    d->SetDirPath(folder_ + "rolls");
    d->txtFileName->setText("alpha");
    // Queues the box the next step must show, by a part of its text, with the answer to give. The
    // numbers are those of Windows message boxes: 1 is OK, 2 Cancel, 6 Yes and 7 No. Here No turns
    // down the overwriting of alpha.rol, so the dialog stays open.
    Boxes().Expect("already on file", 7);
    d->cmdOK_Click();
    EXPECT_FALSE(d.isNull());
    d->close();
    Flush();
    EXPECT_EQ(MsgResult, 2);
    EXPECT_EQ(FileChosenPath, folder_ + "rolls/alpha.rol");
}

TEST_F(FileDialogWindowTest, ComesBackAtItsPlaceAndSize) {
    QPointer<frmFile> d = Open("Open pop-up roll file");
    d->resize(700, 480);
    d->move(40, 30);
    d->cmdCancel_Click();
    Flush();
    // Copied because the second opening and closing writes the globals again. Comparing the two
    // shows that a round trip neither grows nor shrinks the window, as it would if the frame were
    // counted on one side alone.
    const float width = FileWindowWidth, height = FileWindowHeight;
    FileKind = "Roll file";
    d = Open("Open pop-up roll file");
    // The remembered place is kept at 15 units to the pixel and refers to the outer frame, so x =
    // 40 is stored as about 600. The tolerance of 15 below is one pixel.
    QRectF outer = QRectF(d->frameGeometry().x() * 15.0, d->frameGeometry().y() * 15.0, 0, 0);
    EXPECT_EQ(d->width(), 700);
    EXPECT_NEAR(outer.x(), FileWindowLeft, 15);
    d->cmdCancel_Click();
    Flush();
    EXPECT_FLOAT_EQ(FileWindowWidth, width);
    EXPECT_FLOAT_EQ(FileWindowHeight, height);
}

TEST_F(FileDialogWindowTest, LayoutFollowsTheFolderListWidthAndTheSplitter) {
    FileDirListWidth = 5000;  // wider than the window: not applied
    QPointer<frmFile> d = Open("Open pop-up roll file");
    EXPECT_EQ(d->dirDirectory->width(), 161);
    const int m = 16;
    // One margin left of the folder list and one between the lists: 161 + 2 * 16 = 193.
    EXPECT_EQ(d->filFiles->x(), 161 + 2 * m);
    EXPECT_EQ(d->txtFileName->x(), d->filFiles->x());
    EXPECT_EQ(d->cmdOK->x(), d->filFiles->x() + d->filFiles->width() + m - 2);
    EXPECT_EQ(d->drvDrive->y(), d->height() - d->drvDrive->height() - m);

    // In the gap between the lists the pointer becomes the sizing arrow; dragging to the
    // far left stops at the width of "Folder:".
    QPoint gap(d->txtFileName->x() - m / 2, d->dirDirectory->y() + 20);
    QMouseEvent hover(QEvent::MouseMove, gap, d->mapToGlobal(gap), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(d, &hover);
    EXPECT_EQ(d->cursor().shape(), Qt::SizeHorCursor);
    QPoint far_left(1, gap.y());
    // A move event names no button as its cause, but carries the held ones in its second button
    // argument. That held left button is what makes this a drag and the earlier event a mere
    // hover.
    QMouseEvent drag(QEvent::MouseMove, far_left, d->mapToGlobal(far_left), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &drag);
    const int least = m + QFontMetrics(d->font()).horizontalAdvance("Folder:");
    // The list ends 1.25 margins, 20 pixels, left of the pointer position. If "Folder:" were 40
    // pixels wide, the least position would be 16 + 40 = 56 and the list 36 wide.
    EXPECT_EQ(d->dirDirectory->width(), static_cast<int>(least - 1.25 * m));
    EXPECT_EQ(d->filFiles->x(), d->dirDirectory->width() + 2 * m);

    // Far right: the file list keeps the OK button's width.
    QPoint far_right(5000, gap.y());
    QMouseEvent drag2(QEvent::MouseMove, far_right, d->mapToGlobal(far_right), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d, &drag2);
    EXPECT_EQ(d->filFiles->width(), d->cmdOK->width());
    d->cmdCancel_Click();
    Flush();
    // What is remembered is the width the pointer asked for, 5000 - 20 = 4980, and not the
    // narrower one the window could show.
    EXPECT_EQ(FileDirListWidth, static_cast<int>(5000 - 1.25 * m));
}

TEST_F(FileDialogWindowTest, DelDeletesTheChosenFileAfterAsking) {
    QPointer<frmFile> d = Open("Open pop-up roll file");
    d->filFiles->setCurrentRow(1);
    EXPECT_EQ(d->txtFileName->text(), "Beta.rol");
    Boxes().Expect("Are you sure you want to delete:\rBeta.rol", 7);
    // The handler returns true for No as well as for Yes: the key counts as used once the question
    // has been asked, and the answer decides only whether the file goes.
    EXPECT_TRUE(d->filFiles_KeyDown(Qt::Key_Delete));
    EXPECT_TRUE(fs::exists(folder_ + "rolls/Beta.rol"));
    Boxes().Expect("Are you sure you want to delete:\rBeta.rol", 6);
    EXPECT_TRUE(d->filFiles_KeyDown(Qt::Key_Delete));
    EXPECT_FALSE(fs::exists(folder_ + "rolls/Beta.rol"));
    // The name box is emptied with the deletion, so it does not go on naming a file that is gone.
    EXPECT_EQ(d->txtFileName->text(), "");
    EXPECT_EQ(Files(*d), (QStringList{"alpha.rol", "gamma.rol"}));
    d->cmdCancel_Click();
    Flush();
}

// F1 in the dialog, wherever the focus is, opens the help topic its caller gave it; a
// dialog given none takes no F1 (its Help button still opens the contents).
TEST_F(FileDialogWindowTest, F1OpensTheTopicTheCallerGaveTheWindow) {
    CloseHelpWindows();
    for (const int topic : {600, 0}) {
        SCOPED_TRACE(topic);
        QPointer<frmFile> d = Open("Open pop-up roll file");
        d->SetHelpTopic(topic);
        d->activateWindow();
        for (QWidget* focus :
             {static_cast<QWidget*>(d->txtFileName), static_cast<QWidget*>(d->filFiles)}) {
            focus->setFocus();
            // The key goes to the child that has the focus, not to the window, so this also proves
            // that neither the name box nor the list keeps F1 for itself.
            QTest::keyClick(focus, Qt::Key_F1);
            QApplication::processEvents();
            const QString shown = platform::HelpWindowText();
            if (topic != 0) {
                EXPECT_TRUE(shown.contains(QString("Help topic %1").arg(topic)))
                    << shown.toStdString();
            } else {
                EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
            }
            EXPECT_FALSE(d.isNull()) << "the dialog stays open";
        }
        d->cmdCancel_Click();
        // Has to come between the passes: a help window left from topic 600 would still have text
        // when topic 0 expects none. Its Flush also destroys the dialog just cancelled.
        CloseHelpWindows();
    }
}

TEST_F(FileDialogWindowTest, RightClickJumpsToTheProgramFolder) {
    QPointer<frmFile> d = Open("Open pop-up roll file");
    Boxes().Expect("", 6);
    QPoint p(10, 10);
    // Item views take their mouse events on the viewport, so the click is sent there, in the
    // viewport's own coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, p, d->dirDirectory->viewport()->mapToGlobal(p),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(d->dirDirectory->viewport(), &press);
    EXPECT_EQ(d->CurrentFolder, AppPath);
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x2406);
    d->cmdCancel_Click();
    Flush();
}

TEST_F(FileDialogWindowTest, ReloadKeepsTheFolderAndRetranslates) {
    QPointer<frmFile> d = Open("Open pop-up roll file");
    d->SetDirPath(folder_ + "other");
    UiLanguage = 2;
    // Loading the form a second time, with the window open, must redo the captions without going
    // back to the remembered rolls folder.
    d->Form_Load();
    EXPECT_EQ(d->cmdCancel->text(), "&Abbrechen");
    EXPECT_EQ(d->CurrentFolder, folder_ + "other/");
    // SetUp does not touch UiLanguage, so it is put back to English here for the tests that
    // follow.
    UiLanguage = 0;
    d->Form_Load();
    EXPECT_EQ(d->lblFiletype->text(), "List files of &type");
    d->cmdCancel_Click();
    Flush();
}

// Writes what the dialog looks like to $MARLOWEN_SCREENSHOTS/file_dialog.png when that
// folder is given, for a person to look at.
// The ground between the two lists, where nothing but the window is drawn.
QRgb GroundBetweenLists(frmFile& d) {
    const QImage shot = d.grab().toImage();
    const QRect dir = d.dirDirectory->geometry();
    // Takes the pixel halfway between the folder list's right edge and the name box, at half the
    // list's height. The alpha byte is forced to opaque because QColor::rgb(), with which the
    // result is compared, gives an opaque value.
    return shot.pixel((dir.right() + d.txtFileName->x()) / 2, dir.center().y()) | 0xFF000000u;
}

TEST_F(FileDialogWindowTest, OpensInTheWindowColoursOfTheMoment) {
    // Opened and closed on a light ground, then the ground turns black: the next opening
    // is black, and so is its own reopening.
    for (const std::int32_t back : {0xF0F0F0, 0x000000, 0x000000, 0xFFFFFF}) {
        TableColor[46] = back;
        SetHighlightColors();
        QPointer<frmFile> d = Open("Open pop-up roll file");
        // The colours tried are greys, with red, green and blue alike, so the order in which
        // TableColor packs the three does not matter here.
        EXPECT_EQ(GroundBetweenLists(*d), QColor::fromRgb(back).rgb()) << std::hex << back;
        d->cmdCancel_Click();
        Flush();
    }
}

TEST_F(FileDialogWindowTest, TheTypeBoxAndItsListHoldTheWidestType) {
    FontSize = 13;
    FileWindowWidth = 626 * 15;  // the design width, remembered
    FileWindowHeight = 444 * 15;
    // Made by hand instead of through Open because the types must be in the box before the window
    // is first laid out, and Open fills in its own two.
    auto* d = new frmFile;
    const std::string wide = "File di scommesse automatiche & di testo (*.bet;*.txt)";
    d->SetFileTypes({"Short (*.bet)", wide});
    d->show();
    QApplication::processEvents();
    const int need = d->cmbFileTypes->fontMetrics().horizontalAdvance(QString::fromStdString(wide));
    // The edit field is narrower than the box around it, so measuring the field proves that the
    // whole text can be read; the drop-down list is checked separately.
    EXPECT_GE(d->cmbFileTypes->lineEdit()->width(), need + 4);
    EXPECT_GE(d->cmbFileTypes->view()->minimumWidth(), need);
    // The rest of the window laid out round the wider box.
    EXPECT_EQ(d->cmbFileTypes->width(), d->filFiles->width());
    EXPECT_LE(d->cmdOK->geometry().right(), d->width());
    d->cmdCancel_Click();
    Flush();
}

TEST_F(FileDialogWindowTest, Screenshot) {
    const QByteArray out = qgetenv("MARLOWEN_SCREENSHOTS");
    if (out.isEmpty()) GTEST_SKIP() << "set MARLOWEN_SCREENSHOTS to a folder to write one";
    SetDefaultGame();  // the colours and font size a new game has
    // Set again after SetDefaultGame, so the picture does not depend on what that does to the
    // folder or the kind.
    LastRollFolder = folder_ + "rolls/";
    FileKind = "Roll file";
    for (int i = 0; i < 14; ++i)
        std::ofstream(folder_ + "rolls/session " + std::to_string(i) + ".rol") << char(36);
    FileDefaultName = "session 3.rol";
    QPointer<frmFile> d = Open("New/open dice roll file");
    d->setWindowTitle("Open Dice Roll File or Enter Name For A New File");
    d->filFiles->setCurrentRow(4);
    // Comes after the row is chosen, because choosing a row puts that file's name in the box.
    d->txtFileName->setText("session 3.rol");
    QApplication::processEvents();
    EXPECT_TRUE(d->grab().save(QString::fromUtf8(out) + "/file_dialog.png"));
    d->cmdCancel_Click();
    Flush();
}

}  // namespace
}  // namespace marlowen
