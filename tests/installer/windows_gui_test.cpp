// The installer's windows on the offscreen platform: their drawing read back pixel by
// pixel, their keys and answers, the folder choice, and the whole installation with
// every modal window answered by a script.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "../app/window_checks.h"
#include "installer/command_line_qt.h"
#include "installer/entries.h"
#include "installer/frmFile.h"
#include "installer/frmInstall.h"
#include "installer/frmMsg.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "installer/uninstall_qt.h"
#include "setup_fixture.h"

extern char** environ;

namespace marlowen::setup {
namespace {

using testing::Exists;
using testing::MakeDistribution;
using testing::Read;
using testing::TempFolder;
using testing::Write;

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// Every modal window handed to the next step of the script; a window with no step left
// fails the test and is closed.
class ModalScript {
  public:
    using Step = std::function<void(QDialog&)>;
    ModalScript() {
        SetModalHook([this](QDialog& d) {
            shown.push_back(d.objectName().toStdString());
            if (steps.empty()) {
                ADD_FAILURE() << "no answer scripted for " << shown.back();
                d.close();
                return;
            }
            Step step = std::move(steps.front());
            steps.pop_front();
            step(d);
        });
        SetSystemMessageHook([this](const std::string& title, const std::string& text, SystemIcon) {
            system.push_back(title + ": " + text);
        });
    }
    ~ModalScript() {
        SetModalHook(nullptr);
        SetSystemMessageHook(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(steps.empty()) << steps.size() << " scripted window(s) never shown";
    }
    ModalScript& Then(Step step) {
        steps.push_back(std::move(step));
        return *this;
    }
    std::deque<Step> steps;
    std::vector<std::string> shown;
    std::vector<std::string> system;
};

// A step answering the message box with button `index`, keeping its text.
ModalScript::Step Answer(int index, std::string* text = nullptr) {
    return [index, text](QDialog& d) {
        auto& box = dynamic_cast<frmMsg&>(d);
        if (text) *text = MsgTitle + ": " + MsgText;
        QTest::mouseClick(box.cmdButton[index], Qt::LeftButton);
    };
}

// A step typing `folder` in the folder choice and pressing Install (or Cancel).
ModalScript::Step Choose(const std::string& folder, bool cancel = false) {
    return [folder, cancel](QDialog& d) {
        auto& f = dynamic_cast<frmFile&>(d);
        f.txtInstallFolder->setText(QString::fromStdString(folder));
        QTest::mouseClick(cancel ? f.cmdCancel : f.cmdInstall, Qt::LeftButton);
    };
}

// A step answering the uninstall's question: Yes or No, clicked; the question's text kept.
ModalScript::Step AnswerQuestion(bool yes, std::string* text = nullptr) {
    return [yes, text](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        EXPECT_EQ(box.objectName(), "frmQuestion");
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        if (text) *text = box.text().toStdString();
        QTest::mouseClick(box.button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    };
}

ModalScript::Step Click(const char* button) {
    return [button](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
    };
}

TEST(InstallWindowPixels, BevelBorderGradientAndBar) {
    frmInstall w;
    w.show();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage();
    const QRect panel = w.picProgress->geometry();
    const QRgb grey = Rgb(128, 128, 128), white = Rgb(255, 255, 255);
    // Two sunken rings just outside the panel.
    for (int ring = 0; ring < 2; ++ring) {
        EXPECT_EQ(shot.pixel(panel.left() - 1 - ring, panel.top() + 40), grey) << ring;
        EXPECT_EQ(shot.pixel(panel.left() + 40, panel.top() - 1 - ring), grey) << ring;
        EXPECT_EQ(shot.pixel(panel.right() + 1 + ring, panel.top() + 40), white) << ring;
        EXPECT_EQ(shot.pixel(panel.left() + 40, panel.bottom() + 1 + ring), white) << ring;
    }
    // The window's raised edge.
    EXPECT_EQ(shot.pixel(0, 50), white);
    EXPECT_EQ(shot.pixel(50, 0), white);
    EXPECT_EQ(shot.pixel(w.width() - 1, 50), grey);
    EXPECT_EQ(shot.pixel(50, w.height() - 1), grey);
    EXPECT_EQ(shot.pixel(w.width() - 1, 0), grey);
    // The gradient: row r of the panel (2r, 2r, 255), blue from row 128 down.
    const QPoint inner = panel.topLeft() + QPoint(2, 2);
    for (int r : {0, 5, 60, 127})
        EXPECT_EQ(shot.pixel(inner.x() + 1, inner.y() + r), Rgb(2 * r, 2 * r, 255)) << r;
    EXPECT_EQ(shot.pixel(inner.x() + 1, inner.y() + 130), Rgb(0, 0, 255));
    // Half the bar: light cyan from the left over the whole height, the rest as it was.
    w.picProgress->FillBar(1, 2);
    const QImage bar = w.grab().toImage();
    EXPECT_EQ(bar.pixel(inner.x() + 1, inner.y() + 130), Rgb(0, 255, 255));
    EXPECT_EQ(bar.pixel(inner.x() + 1, inner.y() + 5), Rgb(0, 255, 255));
    EXPECT_EQ(bar.pixel(inner.x() + panel.width() - 10, inner.y() + 130), Rgb(0, 0, 255));
    EXPECT_EQ(bar.pixel(inner.x() + panel.width() - 10, inner.y() + 5), Rgb(10, 10, 255));
}

TEST(InstallWindowKeys, EnterAndEscAnswerExitAndCtrlAltEShowsTheRecord) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Case& c :
         {Case{Qt::Key_Return, Qt::NoModifier}, Case{Qt::Key_Escape, Qt::NoModifier}}) {
        MsgResult = 0;
        auto* w = new frmInstall;
        w->show();
        QApplication::processEvents();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, c.key, c.mods);
        EXPECT_EQ(MsgResult, kAnswerNo) << c.key;
        EXPECT_FALSE(w->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ModalScript script;
    frmInstall w;
    w.show();
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(script.system.empty()) << "an empty record shows nothing";
    LastError = "Disk full, Error #61\r occurred, at: Form File Command OK";
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(script.system.empty());
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(script.system, std::vector<std::string>{"Last Error: " + LastError});
    // Ctrl and Alt let go: the application keeps them as held for the next test's keys.
    for (Qt::Key key : {Qt::Key_Control, Qt::Key_Alt}) QTest::keyRelease(&w, key, Qt::NoModifier);
}

TEST(InstallWindowDie, FramesAndClickSpeeds) {
    frmInstall w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Timer1.interval(), 80);
    for (int k = 1; k <= 16; ++k) {
        w.Timer1_Timer();
        EXPECT_EQ(w.DieFrame(), k % 16);
    }
    // Presses on the left part while turning forward: 110, then the reverse, then 80,
    // 50, 20 and 30 from then on.
    const int expected[] = {110, 110, 80, 50, 20, 30, 30};
    for (int interval : expected) {
        w.DieClick(40, 40);
        EXPECT_EQ(w.Timer1.interval(), interval);
    }
    EXPECT_EQ(w.DieDirection(), -1);
    w.Timer1_Timer();
    EXPECT_EQ(w.DieFrame(), 15);
    w.DieClick(40, 10);  // above the die: nothing
    EXPECT_EQ(w.Timer1.interval(), 30);
}

TEST(InstallMessageBox, ButtonsAnswerAndTheDefaultHoldsTheFocusUntilMoved) {
    const std::pair<int, std::int32_t> answers[] = {{0, 1}, {1, 6}, {2, 7}, {3, 2}, {4, 1}};
    for (const auto& [index, answer] : answers) {
        MsgStyleFlags = 0x1F;
        MsgText = "Which?";
        MsgTitle = "Question";
        MsgResult = 0;
        ModalScript script;
        script.Then(Answer(index));
        ShowMessage(1);
        EXPECT_EQ(MsgResult, answer) << index;
    }
    MsgStyleFlags = 513;
    MsgText = "File, folder, or device error.\r\rCheck drive and path.";
    MsgTitle = "Error";
    ModalScript script;
    script.Then([](QDialog& d) {
        auto& box = dynamic_cast<frmMsg&>(d);
        QApplication::setActiveWindow(&box);
        EXPECT_TRUE(box.cmdButton[0]->isDefault());
        EXPECT_EQ(box.focusWidget(), box.cmdButton[0]);
        EXPECT_TRUE(box.picDisplay->isVisible());
        EXPECT_FALSE(box.cmdButton[1]->isVisible());
        EXPECT_EQ(box.windowTitle(), "Error");
        // A repaint leaves the focus where the user put it.
        box.txtInput[0]->show();
        box.txtInput[0]->setFocus();
        box.repaint();
        EXPECT_EQ(box.focusWidget(), box.txtInput[0]);
        box.txtInput[0]->setText("1,250.5");
        QTest::keyClick(box.cmdButton[0], Qt::Key_Return);
    });
    ShowMessage(1);
    EXPECT_EQ(MsgResult, 1);
    EXPECT_EQ(MsgInputAmount, 12505000);
}

// The welcome window and the message box have no minimise or maximise box: minimised or
// maximised all the same by a window manager that draws those buttons on every dialog
// (openbox), each is put back as it was at once. The close button such managers draw too
// closes either window and leaves the answer as it was.
TEST(InstallWindowButtons, NoMinimiseOrMaximiseAndTheWindowManagersCloseLeavesTheAnswer) {
    struct Row {
        const char* name;
        std::function<QDialog*()> open;
        std::int32_t answer = 0;  // what the close leaves
    };
    const Row rows[] = {
        {"welcome", [] { return new frmInstall; }},
        {"folder choice: any close answers 2", [] { return new frmFile; }, 2},
        {"message box",
         [] {
             MsgStyleFlags = 0x1F;
             MsgText = "Which?";
             MsgTitle = "Question";
             ShowMessage(0);
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (auto* box = qobject_cast<frmMsg*>(w); box && box->isVisible()) return box;
             return static_cast<frmMsg*>(nullptr);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MsgResult = 0;
        QPointer<QDialog> w = row.open();
        ASSERT_TRUE(w);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
            w->setWindowState(state);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return w->windowState() == Qt::WindowNoState; }, 5000))
                << "not put back from " << state;
        }
        QCloseEvent close;  // as the window system hands it over
        QCoreApplication::sendEvent(w->windowHandle(), &close);
        QApplication::processEvents();
        EXPECT_FALSE(w && w->isVisible());
        EXPECT_EQ(MsgResult, row.answer);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// HOME set to `folder` for the life of the object.
class HomeAt {
  public:
    explicit HomeAt(const std::string& folder) {
        if (const char* own = std::getenv("HOME")) own_ = own;
        had_ = std::getenv("HOME") != nullptr;
        setenv("HOME", folder.c_str(), 1);
    }
    ~HomeAt() {
        if (had_)
            setenv("HOME", own_.c_str(), 1);
        else
            unsetenv("HOME");
    }

  private:
    std::string own_;
    bool had_ = false;
};

TEST(TypedFolder, OnlyALeadingTildeStandsForTheHomeFolder) {
    const HomeAt home("/home/ann");
    const std::pair<std::string, std::string> cases[] = {
        {"~", "/home/ann"},
        {"~/", "/home/ann/"},
        {"~/Games", "/home/ann/Games"},
        {"~/My Games/~/x", "/home/ann/My Games/~/x"},
        {"~ann/Games", "~ann/Games"},
        {"~ann", "~ann"},
        {"~~/x", "~~/x"},
        {"/opt/a~b", "/opt/a~b"},
        {"a~/b", "a~/b"},
        {" ~/x", " ~/x"},
        {"", ""},
    };
    for (const auto& [typed, expanded] : cases)
        EXPECT_EQ(WithHomeExpanded(typed), expanded) << typed;
    const HomeAt root("/");
    EXPECT_EQ(WithHomeExpanded("~/x"), "/x");
    EXPECT_EQ(WithHomeExpanded("~"), "/");
}

TEST(FolderChoice, TheTextBoxDecidesTheFolder) {
    TempFolder place, dist, home_folder;
    const std::string home = home_folder.path().substr(0, home_folder.path().size() - 1);
    const HomeAt at(home);
    AppPath = dist.path();
    struct Case {
        std::string typed;
        std::int32_t answer;
        std::string folder;  // InstallFolder after an accepted Install
        std::string box;     // the message box title, or "" when none
    };
    const Case cases[] = {
        {"   ", 2, "", "Missing folder name"},
        {place / "New/Sub", 2, "", "Path error"},
        {"  " + place / "Games" + "  ", 1, place / "Games/", ""},
        {place.path(), 1, place.path(), ""},
        {dist / "inside", 2, "", "Path error"},
        {"relative/folder", 2, "", "Path error"},
        {" ~/Games ", 1, home + "/Games/", ""},
        {"~", 1, home + "/", ""},
        {"~/Missing/Sub", 2, "", "Path error"},
        {"~nobody/Games", 2, "", "Path error"},
        {place / "a~b", 1, place / "a~b/", ""},
    };
    for (const Case& c : cases) {
        InstallFolder.clear();
        LastError.clear();
        std::string box;
        ModalScript script;
        script.Then([&](QDialog& d) {
            auto& f = dynamic_cast<frmFile&>(d);
            EXPECT_EQ(f.txtInstallFolder->text(), DefaultInstallFolder());
            EXPECT_EQ(MsgResult, 2);
            f.txtInstallFolder->setText(QString::fromStdString(c.typed));
            if (!c.box.empty()) script.Then(Answer(0, &box));
            QTest::keyClick(f.txtInstallFolder, Qt::Key_Return);  // Enter: Install
            // After the box the window is still open; Cancel answers 2 all the same.
            if (f.isVisible()) QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        });
        RunModal(*new frmFile);
        EXPECT_EQ(MsgResult, c.answer) << c.typed;
        EXPECT_EQ(InstallFolder, c.folder) << c.typed;
        EXPECT_EQ(box.substr(0, c.box.size()), c.box) << c.typed;
        if (c.box == "Path error" && c.typed.find("New") != std::string::npos) {
            EXPECT_EQ(LastError, "Path not found, Error #76 occurred, at: cmdInstall frmFile\r");
        }
    }
    EXPECT_TRUE(Exists(place / "Games"));
    EXPECT_TRUE(Exists(home + "/Games"));
    EXPECT_FALSE(Exists(home + "/Missing"));
    EXPECT_FALSE(Exists(dist / "inside"));
}

class InstallRun : public ::testing::Test {
  protected:
    void SetUp() override {
        shipped = MakeDistribution(dist.path(), {{"marlowen", "program"},
                                                 {"marlowen_setup", "setup"},
                                                 {"autorun.inf", "x"},
                                                 {"help/0.html", "contents"}});
        Write(dist / "from-the-downloads.txt", "not ours");
        AppPath = dist.path();
        if (const char* own = std::getenv("HOME")) own_home = own;
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    }
    void TearDown() override {
        // The next test's home is the real one again: this one's folder is deleted.
        if (own_home.empty())
            unsetenv("HOME");
        else
            setenv("HOME", own_home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
    }
    std::string own_home;
    TempFolder dist, home, place;
    std::vector<ManifestEntry> shipped;
};

TEST_F(InstallRun, CancelKeepsTheWelcomeAndACopyFillsTheFolder) {
    const std::string dest = place / "My Games";
    std::vector<int> bar;
    ModalScript script;
    script.Then([&](QDialog& d) {
        auto& w = dynamic_cast<frmInstall&>(d);
        // Cancel in the folder choice: the welcome stays, no bar.
        script.Then(Choose(dest, true));
        QTest::mouseClick(w.cmdInstall, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(MsgResult, 2);
        script.Then(Choose(dest));
        QTest::mouseClick(w.cmdInstall, Qt::LeftButton);
    });
    RunModal(*new frmInstall);
    EXPECT_EQ(MsgResult, kAnswerYes);
    EXPECT_EQ(Read(dest + "/marlowen"), "program");
    EXPECT_EQ(Read(dest + "/marlowen_setup"), "setup");  // the installer as uninstaller
    EXPECT_EQ(Read(dest + "/help/0.html"), "contents");
    EXPECT_FALSE(Exists(dest + "/autorun.inf"));
    EXPECT_FALSE(Exists(dest + "/from-the-downloads.txt"));
}

TEST_F(InstallRun, FilesNoInstallWroteAreReplacedOnlyAfterAYes) {
    const std::string dest = place.path();
    Write(dest + "marlowen", "the user's own");
    for (int answer : {2, 1}) {  // No, then Yes
        std::string question;
        ModalScript script;
        script.Then([&](QDialog& d) {
            auto& w = dynamic_cast<frmInstall&>(d);
            script.Then(Choose(dest)).Then(Answer(answer, &question));
            QTest::mouseClick(w.cmdInstall, Qt::LeftButton);
            if (w.isVisible()) w.close();
        });
        MsgResult = 0;
        RunModal(*new frmInstall);
        EXPECT_EQ(question.substr(0, 16), "Replace files: 1") << answer;
        EXPECT_EQ(Read(dest + "marlowen"), answer == 2 ? "the user's own" : "program");
    }
}

TEST_F(InstallRun, AFailedCopyIsReportedAndTheWelcomeStays) {
    Write(dist / "help/0.html", "changed after the build");
    std::string box;
    ModalScript script;
    script.Then([&](QDialog& d) {
        auto& w = dynamic_cast<frmInstall&>(d);
        script.Then(Choose(place.path())).Then(Answer(0, &box));
        QTest::mouseClick(w.cmdInstall, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    });
    RunModal(*new frmInstall);
    EXPECT_EQ(MsgResult, kAnswerNo);
    // Every file is checked before the first is copied: the folder stays empty.
    EXPECT_EQ(box,
              "Error: The distribution is damaged: help/0.html is not the file its manifest "
              "lists. Nothing was copied; download Marlowen again.");
    EXPECT_EQ(LastError, "Path/File access error, Error #75\r occurred, at: Form File Command OK");
    EXPECT_FALSE(Exists(place / "marlowen"));
    EXPECT_FALSE(Exists(place / kManifestName));
}

// Starts a desktop entry as a desktop does (GLib's gio); false when there is no gio.
bool Launch(const std::string& entry) {
    pid_t pid = 0;
    std::string a0 = "gio", a1 = "launch", a2 = entry;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    if (posix_spawnp(&pid, "gio", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return true;
}

// The folders users choose, from the command line: each installs, its desktop entry
// starts the installed program and the uninstall takes it away again; a damaged download
// copies nothing, and the download itself is no installation to remove.
TEST_F(InstallRun, AwkwardFoldersInstallStartAndUninstall) {
    struct Case {
        std::string folder;  // under `place`; "" the distribution folder itself
        bool damaged;        // a byte appended to one shipped file
        int status;
        std::string said;  // in what the command line prints
    };
    const Case cases[] = {
        {"back\\slash", false, 0, "Marlowen installed in"},
        {"100% sure", false, 0, "Marlowen installed in"},
        {"%f %u", false, 0, "Marlowen installed in"},
        {"My Games", false, 0, "Marlowen installed in"},
        {"Ünïcødé Spiele", false, 0, "Marlowen installed in"},
        {"Damaged", true, 1,
         "marlowen_setup: The distribution is damaged: help/0.html is not the file its "
         "manifest lists. Nothing was copied"},
        {"", false, 1, "Marlowen is installed from " + dist.path() + ", not installed in it"},
    };
    const std::string program = "#!/bin/sh\necho \"$0\" > \"$HOME/started\"\n";
    for (const Case& c : cases) {
        const auto files = MakeDistribution(
            dist.path(),
            {{"marlowen", program}, {"marlowen_setup", "setup"}, {"help/0.html", "contents"}});
        if (c.damaged) Write(dist / "help/0.html", "contents!");
        const std::string dest = c.folder.empty() ? dist.path() : place / c.folder + "/";
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int status = 0;
        if (c.folder.empty()) {
            status = UninstallFrom(dest, false, UserEntryPlaces(), "icon");
        } else {
            status = InstallTo(dest, true, false, "icon");
        }
        std::fflush(nullptr);
        const std::string said =
            ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << c.folder << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.folder << ": " << said;
        if (c.status != 0) {
            // Nothing made, nothing taken away.
            EXPECT_EQ(Exists(dest), c.folder.empty()) << c.folder;
            EXPECT_EQ(Read(dist / "marlowen"), program) << c.folder;
            continue;
        }
        EXPECT_EQ(Read(dest + "help/0.html"), "contents") << c.folder;
        const std::string entry = EntryPath(UserEntryPlaces(), 1);
        std::filesystem::remove(home / "started");
        if (Launch(entry)) {
            // The program runs on its own after gio has started it; the shell makes the
            // file before it writes the line into it.
            for (int i = 0; i < 200 && Read(home / "started").empty(); ++i) QTest::qWait(50);
            EXPECT_EQ(Read(home / "started"), dest + "marlowen\n") << c.folder;
        }
        EXPECT_EQ(UninstallFrom(dest, false, UserEntryPlaces(), "icon"), 0) << c.folder;
        EXPECT_FALSE(Exists(dest + "marlowen")) << c.folder;
        EXPECT_FALSE(Exists(entry)) << c.folder;
    }
}

TEST_F(InstallRun, TheWholeSequenceWithEntriesAndTheClosingTexts) {
    struct Case {
        int desktop, menu;  // 6 Yes, 7 No
        const char* closing;
    };
    const std::string dest = place / "Marlowen/";
    const Case cases[] = {{6, 6, "\nEnjoy!"}, {7, 7, nullptr}, {6, 7, "\nEnjoy!"}};
    for (const Case& c : cases) {
        ResetSetupState();
        std::filesystem::remove_all(dest);
        std::filesystem::remove_all(home / "share");
        std::filesystem::remove_all(home / "Desktop");
        QString closing;
        ModalScript script;
        script.Then(Click("cmdInstall")).Then(Choose(dest));
        for (int answer : {c.desktop, c.menu})
            script.Then([answer](QDialog& d) {
                auto& w = dynamic_cast<frmInstall&>(d);
                EXPECT_EQ(w.Label5[0]->text(), "Game files installed");
                EXPECT_EQ(w.cmdInstall->text(), "&Yes");
                EXPECT_EQ(w.cmdExit->text(), "&No");
                QTest::mouseClick(answer == 6 ? w.cmdInstall : w.cmdExit, Qt::LeftButton);
            });
        script.Then([&](QDialog& d) {
            auto& w = dynamic_cast<frmInstall&>(d);
            EXPECT_EQ(w.Label5[0]->text(), "Installation complete");
            closing = w.Label5[1]->text().remove(QChar(0x200B));  // the folder's break marks
            EXPECT_FALSE(w.cmdInstall->isVisible());
            EXPECT_EQ(w.cmdExit->text(), "E&xit");
            EXPECT_EQ(w.cmdExit->x(), w.cmdInstall->x());
            EXPECT_EQ(w.cmdExit->x() + w.cmdExit->width(), w.width() - w.cmdInstall->x());
            QTest::mouseClick(w.cmdExit, Qt::LeftButton);
        });
        EXPECT_EQ(Main(dist.path()), 0);
        const EntryPlaces places = UserEntryPlaces();
        EXPECT_EQ(Exists(EntryPath(places, 1)), c.desktop == 6);
        EXPECT_EQ(Exists(EntryPath(places, 2)), c.menu == 6);
        EXPECT_EQ(ShortcutsMade, (c.desktop == 6) + (c.menu == 6));
        const QString expected =
            c.closing ? QString(c.closing)
                      : QString::fromStdString("To play Marlowen navigate to \n" + dest +
                                               "\nand run the file named \nmarlowen\nEnjoy!");
        EXPECT_EQ(closing, expected);
        EXPECT_EQ(Read(dest + "marlowen"), "program");
    }
}

// A folder too long for a line of the closing text breaks after one of its separators,
// its folders' names whole; a folder's name too long for a line of its own breaks within
// the name. Every line lies inside the label, as the label lays it out (at blanks and
// break marks, never within a word).
TEST_F(InstallRun, ALongFolderBreaksBetweenItsFoldersOrWithinAName) {
    struct Case {
        std::string within;  // the folders under `place`
        bool names_whole;    // every line but the last ends after a separator
    };
    const Case cases[] = {
        {"an_uncommonly_long_folder_name/for_the_game_files/of_this_machine/Marlowen", true},
        {"Marlowen_the_craps_table_for_everyone_at_this_desk42", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.within);
        const std::string dest = place / (c.within + "/");
        std::filesystem::create_directories(
            std::filesystem::path(dest).parent_path().parent_path());
        // The lines the folder's own line of the text wraps to, and the label's width.
        std::vector<QString> lines;
        int width = 0;
        ModalScript script;
        script.Then(Click("cmdInstall")).Then(Choose(dest));
        for (int i = 0; i < 2; ++i)
            script.Then([](QDialog& d) {
                QTest::mouseClick(dynamic_cast<frmInstall&>(d).cmdExit, Qt::LeftButton);
            });
        script.Then([&](QDialog& d) {
            auto& w = dynamic_cast<frmInstall&>(d);
            const QLabel* body = w.Label5[1];
            width = body->contentsRect().width();
            for (const QString& paragraph : body->text().split('\n')) {
                if (QString(paragraph).remove(QChar(0x200B)) != QString::fromStdString(dest))
                    continue;
                QTextLayout layout(paragraph, body->font());
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid();
                     line = layout.createLine()) {
                    line.setLineWidth(width);
                    EXPECT_LE(line.naturalTextWidth(), width);
                    lines.push_back(
                        paragraph.mid(line.textStart(), line.textLength()).remove(QChar(0x200B)));
                }
                layout.endLayout();
            }
            QTest::mouseClick(w.cmdExit, Qt::LeftButton);
        });
        ResetSetupState();
        EXPECT_EQ(Main(dist.path()), 0);
        ASSERT_GT(lines.size(), 1u) << "the folder fits one line";
        QString joined;
        for (const QString& line : lines) joined += line;
        EXPECT_EQ(joined.toStdString(), dest);
        for (std::size_t i = 0; c.names_whole && i + 1 < lines.size(); ++i)
            EXPECT_TRUE(lines[i].endsWith('/')) << lines[i].toStdString();
    }
}

TEST_F(InstallRun, ExitOrTheCloseBoxOnTheWelcomeEndsWithNothingMore) {
    for (bool close_box : {false, true}) {
        ModalScript script;
        script.Then([close_box](QDialog& d) {
            if (close_box) {
                d.close();
            } else {
                QTest::mouseClick(d.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
            }
        });
        ResetSetupState();
        EXPECT_EQ(Main(dist.path()), 0);
        EXPECT_EQ(script.shown, std::vector<std::string>{"frmInstall"});
        EXPECT_EQ(MsgResult, close_box ? 0 : kAnswerNo);
    }
}

// The entry's Uninstall action: a progress window naming each file as it is checked,
// then the report of what was kept in a box.
TEST_F(InstallRun, TheUninstallWindowNamesEachFileCheckedThenReportsWhatItKept) {
    const std::string dest = place / "Marlowen/";
    std::string failed;
    std::filesystem::create_directories(dest);
    ASSERT_FALSE(CopyFiles(PlanCopy(shipped, dest), dist.path(), dest, nullptr, failed));
    Write(dest + "default.crp", "the user's game");
    std::vector<QString> labels;
    std::vector<int> values;
    SetUninstallWindowHook([&](QProgressDialog& w) {
        EXPECT_EQ(w.windowTitle(), "Uninstall Marlowen");
        EXPECT_EQ(w.maximum(), 1000);
        if (labels.empty() || labels.back() != w.labelText()) labels.push_back(w.labelText());
        values.push_back(w.value());
    });
    ModalScript script;
    // First the question: No leaves every file; Yes goes on.
    std::string question;
    script.Then(AnswerQuestion(false, &question));
    EXPECT_EQ(UninstallFrom(dest, true, UserEntryPlaces(), "icon"), 1);
    EXPECT_NE(question.find("Remove Marlowen from " + dest.substr(0, dest.size() - 1) + "?"),
              std::string::npos)
        << question;
    EXPECT_TRUE(Exists(dest + "marlowen"));
    EXPECT_TRUE(labels.empty());
    EXPECT_TRUE(script.system.empty());
    script.Then(AnswerQuestion(true));
    EXPECT_EQ(UninstallFrom(dest, true, UserEntryPlaces(), "icon"), 0);
    SetUninstallWindowHook(nullptr);
    EXPECT_EQ(labels, (std::vector<QString>{"Checking help/0.html", "Checking marlowen",
                                            "Checking marlowen_setup"}));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.back(), 1000);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_EQ(script.system.size(), 1u);
    EXPECT_NE(script.system[0].find("Uninstall Marlowen: Marlowen has been removed from " + dest),
              std::string::npos);
    EXPECT_NE(script.system[0].find("default.crp"), std::string::npos);
    EXPECT_FALSE(Exists(dest + "marlowen"));
    EXPECT_TRUE(Exists(dest + "default.crp"));
    // A second time there is nothing to remove: said in a stop box, and the status.
    EXPECT_EQ(UninstallFrom(dest, true, UserEntryPlaces(), "icon"), 1);
    ASSERT_EQ(script.system.size(), 2u);
    EXPECT_NE(script.system[1].find("No installation of Marlowen was found"), std::string::npos);
}

// The command line takes "~/" as the home folder for --prefix and --uninstall alike;
// "~name" makes no folder of that name where the installer was started.
TEST_F(InstallRun, TheCommandLineTakesALeadingTildeAsTheHomeFolder) {
    struct Case {
        std::string prefix;
        int status;
        std::string made;  // the folder installed in, or "" when none
    };
    const Case cases[] = {
        {"~/Games", 0, home / "Games/"},
        {"~/My Games/~/x", 0, home / "My Games/~/x/"},
        {"~", 0, home.path()},
        {"~nobody/Games", 1, ""},
        {"~nobody", 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InstallTo(c.prefix, false, false, "icon"), c.status) << c.prefix;
        if (!c.made.empty()) {
            EXPECT_EQ(Read(c.made + "marlowen"), "program") << c.prefix;
            const std::string typed = c.prefix == "~" ? "~/" : c.prefix;
            EXPECT_EQ(UninstallFrom(typed, false, UserEntryPlaces(), "icon"), 0) << c.prefix;
            EXPECT_FALSE(Exists(c.made + "marlowen")) << c.prefix;
        }
        EXPECT_FALSE(Exists(std::filesystem::current_path() / "~nobody")) << c.prefix;
    }
    EXPECT_EQ(UninstallFrom("~/Games", false, UserEntryPlaces(), "icon"), 1);
}

// An uninstall takes away the folders the install made, once they are empty: those above
// the installation and those of the entries and the icon. A folder that was there before,
// or that holds a file of the user's, stays.
TEST_F(InstallRun, TheUninstallRemovesTheEmptyFoldersTheInstallMade) {
    const auto folders_in = [](const std::filesystem::path& root) {
        std::set<std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(root))
            if (e.is_directory()) out.insert(e.path().lexically_relative(root).string());
        return out;
    };
    std::filesystem::create_directories(home / "Games");  // the user's own, made before
    const std::set<std::string> before = folders_in(home.path());
    ASSERT_EQ(InstallTo("~/Games/Casino/Marlowen", true, true, "icon"), 0);
    ASSERT_TRUE(Exists(EntryPath(UserEntryPlaces(), 2)));
    ASSERT_TRUE(Exists(home / "Games/Casino"));
    // A second install over the first keeps the record of what the first one made.
    ASSERT_EQ(InstallTo("~/Games/Casino/Marlowen", true, true, "icon"), 0);
    EXPECT_EQ(UninstallFrom("~/Games/Casino/Marlowen", false, UserEntryPlaces(), "icon"), 0);
    EXPECT_EQ(folders_in(home.path()), before);

    // The user's game keeps the folder, and so the folders above it.
    ASSERT_EQ(InstallTo("~/Games/Casino/Marlowen", false, false, "icon"), 0);
    Write(home / "Games/Casino/Marlowen/default.crp", "the user's game");
    EXPECT_EQ(UninstallFrom("~/Games/Casino/Marlowen", false, UserEntryPlaces(), "icon"), 0);
    EXPECT_EQ(Read(home / "Games/Casino/Marlowen/default.crp"), "the user's game");
}

// The record's note of the folders made names only absolute, plain paths: a tampered
// record cannot lead the uninstall elsewhere (and it removes only empty folders anyway).
TEST(MadeFolders, OnlyAbsolutePlainPathsAreRead) {
    const std::string text = std::string(64, 'a') +
                             "  marlowen\n#made /home/u/Games\n"
                             "#made relative/x\n#made /home/u/../etc\n#made /\n"
                             "#made /home/u/Games\n#made /home/u/a//b\n# a comment\n";
    EXPECT_EQ(MadeFolders(text), std::vector<std::string>{"/home/u/Games"});
    std::vector<ManifestEntry> entries;
    std::string error;
    EXPECT_TRUE(ParseManifest(text, entries, error)) << error;
    EXPECT_EQ(entries.size(), 1u);
}

// Every window of the installer, read as it is shown: the welcome, the folder choice, the
// box about files no installation wrote, the two questions, the closing page with and
// without the folder named, and the uninstall window. Each finding is kept with its window.
class ReadableInstaller : public InstallRun {
  protected:
    using Check = std::function<std::vector<std::string>(QWidget&)>;
    void OverEveryWindow(const Check& check) {
        auto read = [&](const std::string& window, QWidget& w) {
            QApplication::processEvents();
            for (const std::string& f : check(w)) found[window].push_back(f);
        };
        struct Run {
            std::string folder;
            bool foreign_file;
            int answer;  // to both questions: 1 Yes, 0 No
        };
        const Run runs[] = {
            {place / "Marlowen/", true, 1},
            {place / "A folder of games with a name much longer than the panel is wide/", false, 0},
            {place / "Marlowen_the_craps_table_for_everyone_at_this_desk42/", false, 0},
        };
        for (const Run& r : runs) {
            ResetSetupState();
            std::filesystem::remove_all(r.folder);
            if (r.foreign_file) Write(r.folder + "marlowen", "the user's own");
            const std::string end = r.answer ? "the closing page" : "the closing page, a folder";
            ModalScript script;
            script
                .Then([&](QDialog& d) {
                    read("the welcome", d);
                    QTest::mouseClick(d.findChild<QPushButton*>("cmdInstall"), Qt::LeftButton);
                })
                .Then([&](QDialog& d) {
                    read("the folder choice", d);
                    Choose(r.folder)(d);
                });
            if (r.foreign_file)
                script.Then([&](QDialog& d) {
                    read("the message box", d);
                    Answer(1)(d);
                });
            for (const char* question : {"the desktop question", "the menu question"})
                script.Then([&, question](QDialog& d) {
                    read(question, d);
                    auto& w = dynamic_cast<frmInstall&>(d);
                    QTest::mouseClick(r.answer ? w.cmdInstall : w.cmdExit, Qt::LeftButton);
                });
            script.Then([&](QDialog& d) {
                read(end, d);
                QTest::mouseClick(d.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
            });
            EXPECT_EQ(Main(dist.path()), 0);
        }
        bool seen = false;
        SetUninstallWindowHook([&](QProgressDialog& w) {
            if (!seen) read("the uninstall window", w);
            seen = true;
        });
        ModalScript script;
        script.Then([&](QDialog& d) {
            read("the uninstall question", d);
            AnswerQuestion(true)(d);
        });
        UninstallFrom(runs[0].folder, true, UserEntryPlaces(), "icon");
        SetUninstallWindowHook(nullptr);
        EXPECT_TRUE(seen);
    }
    std::string Text() const {
        std::ostringstream s;
        for (const auto& [window, findings] : found)
            for (const std::string& f : findings) s << "  " << window << ": " << f << "\n";
        return s.str();
    }
    std::map<std::string, std::vector<std::string>> found;
};

TEST_F(ReadableInstaller, EveryCaptionFitsItsControl) {
    OverEveryWindow([](QWidget& w) {
        auto f = marlowen::testing::LayoutFindings(&w);
        for (auto& t : marlowen::testing::TitleFindings(&w)) f.push_back(t);
        return f;
    });
    EXPECT_TRUE(found.empty()) << Text();
}

TEST_F(ReadableInstaller, EveryTextStandsOutFromItsGround) {
    OverEveryWindow([](QWidget& w) { return marlowen::testing::ContrastFindings(&w); });
    EXPECT_TRUE(found.empty()) << Text();
}

}  // namespace
}  // namespace marlowen::setup
