// The script editor window offscreen: its lists and pickers, its captions in the six
// languages, typing and clicks reaching the script, the program's opener.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../app/window_checks.h"
#include "app/program_windows.h"
#include "autobet/editor/editor_texts.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/editor/frmFindReplace.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autobet/store/store.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "support/test_support.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen::testing {
namespace {

class EditorWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        Boxes().Clear();
        PlayerName[2] = "Ann";
        PlayerName[5] = "Bob";
        SeatScript[5] = {"", "Bet 5 on Field"};
        EditorSeat = 5;
        FontSize = 11;
        ShowSyntaxLists = true;
        AutoIndent = EditorHighlight = true;
        w = new frmAutoBet;
        w->show();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TearDown() override {
        w->close();
        QApplication::processEvents();
        UiLanguage = 0;
        EXPECT_FALSE(AutoBetWindowOpen);
    }
    frmAutoBet* w = nullptr;
};

TEST_F(EditorWindow, LoadsTheListsPickersAndTheEditedPlayer) {
    const int counts[5] = {19, 260, 77, 32, 47};
    const char* labels[5] = {"If ", "Initializing script ", "playerX ", "Highest( ) ",
                             "Bet X on Y "};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->pickers[static_cast<std::size_t>(i)].list->count(), counts[i]);
        EXPECT_EQ(w->pickers[static_cast<std::size_t>(i)].lbl->text().toStdString(), labels[i]);
    }
    EXPECT_EQ(w->cmbPlayer->count(), 2);
    EXPECT_EQ(w->cmbPlayer->currentText(), "Bob");
    EXPECT_EQ(EditLines, (std::vector<std::string>{"", "Bet 5 on Field"}));
    EXPECT_EQ(w->windowTitle(), "Auto-Bet");
    EXPECT_TRUE(AutoBetWindowOpen);
    // A reload (a change of language) fills nothing twice and translates.
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        UiLanguage = lang;
        w->Form_Load();
        EXPECT_EQ(w->pickers[1].list->count(), 260);
        EXPECT_EQ(w->mnuOptions->title().toStdString(), AutoBetCaption("mnuOptions", lang));
        EXPECT_EQ(w->cmdCheckScript->text().toStdString(), AutoBetCaption("cmdCheckScript", lang));
        EXPECT_EQ(w->pickers[4].cmd->text().toStdString(), AutoBetCaption("cmdAction", lang));
        EXPECT_EQ(w->windowTitle().toStdString(), LanguageText(lang, 156));
    }
    UiLanguage = 4;
    w->Form_Load();
    EXPECT_EQ(w->mnuOptions->title(), QString::fromUtf8("&Seçenekleri"));
    EXPECT_EQ(w->cmdCheckScript->text(), "Kodu &Dogrula");
}

TEST_F(EditorWindow, TypingClicksAndAnArmedPickerReachTheScript) {
    w->picLoggedBets->setFocus();
    SelStartY = SelEndY = 1;
    SelStartX = SelEndX = 14;
    QTest::keyClick(w->picLoggedBets, Qt::Key_Return);
    QTest::keyClicks(w->picLoggedBets, "if point = 0 then");
    EXPECT_EQ(EditLines[2], "if point = 0 then");
    EXPECT_TRUE(ScriptChanged[5]);
    // Choose "Then " in the Logic list, arm it and click at the start of a new line.
    auto& logic = w->pickers[0];
    QTest::mouseClick(logic.lbl, Qt::LeftButton);
    ASSERT_TRUE(logic.list->isVisible());
    logic.list->setCurrentRow(1);
    QTest::keyClick(logic.list, Qt::Key_Return);
    EXPECT_EQ(logic.lbl->text(), "Then ");
    EXPECT_FALSE(logic.list->isVisible());
    QTest::mouseClick(logic.cmd, Qt::LeftButton);
    EXPECT_TRUE(w->model.Armed);
    QTest::keyClick(w->picLoggedBets, Qt::Key_Return);  // the key's release disarms
    EXPECT_FALSE(w->model.Armed);
    QTest::mouseClick(logic.cmd, Qt::LeftButton);
    const int y = (3 - w->model.VValue) * w->model.LineHeight + 2;
    QTest::mouseClick(w->picLoggedBets, Qt::LeftButton, {}, QPoint(1, y));
    EXPECT_EQ(EditLines[3], "Then ");
    EXPECT_FALSE(w->model.Armed);
    // The line drawn without the caret is normalised and its keywords capitalised.
    w->picLoggedBets->DisplayAllLoggedLines();
    EXPECT_EQ(EditLines[2], "If point = 0 Then");
    // Ctrl+Z takes the last step back (the shortcut asks the Edit menu's rules).
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(EditLines.size(), 4u);
    EXPECT_EQ(EditLines[3], "");
}

// Two lines typed through the script area and checked with the button: a line break
// alone does not end a statement, so the two bets are one statement refused over both
// lines; a ":" at the end of the first line makes them two, and a block of nine lines
// typed with Tab and Backspace for the indents checks clean.
TEST_F(EditorWindow, TypedLinesAreCheckedAsTyped) {
    QWidget* area = w->picLoggedBets;
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Delete);
    ASSERT_EQ(EditLines, (std::vector<std::string>{"", ""}));
    QTest::keyClicks(area, "Bet 10 on PassLine");
    QTest::keyClick(area, Qt::Key_Return);
    QTest::keyClicks(area, "Bet 5 on Field");
    Boxes().Expect("Improper assignment or expression.", MsgResultCode::Ok);
    QTest::mouseClick(w->cmdCheckScript, Qt::LeftButton);
    EXPECT_EQ(SeatScript[5],
              (std::vector<std::string>{"", "Bet 10 on PassLine", "Bet 5 on Field"}));
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-bet script error in lines 1 thru 2");
    EXPECT_EQ(SelStartY, 1);
    EXPECT_EQ(SelStartX, 0);
    EXPECT_EQ(SelEndY, 2);
    EXPECT_EQ(SelEndX, 14);

    QTest::keyClick(area, Qt::Key_Up);
    QTest::keyClick(area, Qt::Key_End);
    QTest::keyClicks(area, " :");
    Boxes().Expect("properly structured", MsgResultCode::Ok);
    QTest::mouseClick(w->cmdCheckScript, Qt::LeftButton);

    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Delete);
    auto line = [&](const char* text, int outdent) {
        for (int i = 0; i < outdent; ++i) QTest::keyClick(area, Qt::Key_Backspace);
        QTest::keyClicks(area, text);
        QTest::keyClick(area, Qt::Key_Return);
    };
    line("If Point = 0 Then", 0);
    QTest::keyClick(area, Qt::Key_Tab);
    line("Bet 10 on PassLine :", 0);
    line("Bet 5 on Field", 0);
    line("Else", 3);
    QTest::keyClick(area, Qt::Key_Tab);
    line("if point = 4 or point = 10 then", 0);
    QTest::keyClick(area, Qt::Key_Tab);
    line("bet 10 on place6 :", 0);
    line("bet 10 on place8", 0);
    line("end if", 3);
    line("EndIf", 3);
    Boxes().Expect("properly structured", MsgResultCode::Ok);
    QTest::mouseClick(w->cmdCheckScript, Qt::LeftButton);
    w->picLoggedBets->DisplayAllLoggedLines();
    EXPECT_EQ(EditLines,
              (std::vector<std::string>{
                  "", "If Point = 0 Then", "   Bet 10 on PassLine :", "   Bet 5 on Field", "Else",
                  "   If point = 4 Or point = 10 Then",
                  "      bet 10 on place6 :", "      bet 10 on place8", "   EndIf", "EndIf", ""}));
}

TEST_F(EditorWindow, ThePickersCanBeHiddenAndTheFontChangesTheLineHeight) {
    const int tall = w->picLoggedBets->height();
    w->mnuShowSyntaxLists->trigger();
    EXPECT_FALSE(ShowSyntaxLists);
    EXPECT_FALSE(w->pickers[0].cmd->isVisible());
    EXPECT_GT(w->picLoggedBets->height(), tall);
    w->mnuShowSyntaxLists->trigger();
    EXPECT_TRUE(w->pickers[0].cmd->isVisible());
    const int line = w->ScriptLineHeight;
    w->mnuFontSize[2]->trigger();
    w->mnuFontSize[2]->trigger();
    EXPECT_EQ(EditorFontSize, 13);
    EXPECT_GT(w->ScriptLineHeight, line);
    EXPECT_TRUE(w->mnuFontSize[2]->isChecked());
    // Ctrl+0 from anywhere in the window: back to the windows' size.
    QTest::keyClick(w->picLoggedBets, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(EditorFontSize, 11);
    EXPECT_TRUE(w->mnuFontSize[1]->isChecked());
}

TEST_F(EditorWindow, F4ClosesTheWindowAndKeepsTheScript) {
    w->picLoggedBets->setFocus();
    QTest::keyClicks(w->picLoggedBets, "x");
    QTest::keyClick(w->picLoggedBets, Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(frmAutoBet::Instance(), nullptr);
    EXPECT_FALSE(AutoBetWindowOpen);
    EXPECT_EQ(SeatScript[5][1], "xBet 5 on Field");
    w = new frmAutoBet;  // opened again: the same script
    EXPECT_EQ(EditLines[1], "xBet 5 on Field");
}

TEST_F(EditorWindow, ThePrintoutGoesToAPdf) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("marlowen_editor_print_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AppPath = folder.string() + "/";
    const auto pdf = folder / "Auto-Bets.pdf";
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    Boxes().Expect(pdf.string(), MsgResultCode::Ok);
    w->mnuPrint_Click();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
    std::filesystem::remove_all(folder);
}

// A script the store puts into the open editor (a file opened or pasted, the seat
// cleared, as a game file or a hot key does too) reaches the scroll bars, the view and
// the undo history through the program's own window call.
TEST_F(EditorWindow, TheStoresChangesOfTheScriptReachTheOpenWindow) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    const auto file = std::filesystem::temp_directory_path() /
                      ("marlowen_store_shown_" + std::to_string(::getpid()) + ".bet");
    {
        std::ofstream out(file, std::ios::binary);
        for (int n = 1; n <= 40; ++n) out << "' line " << n << "\r\n";
    }
    w->picLoggedBets->setFocus();
    QTest::keyClicks(w->picLoggedBets, "ab");
    ASSERT_GT(w->model.UndoCount(), 1);
    QScrollBar* vsb = w->picLoggedBets->vsbScript;

    ASSERT_TRUE(OpenAutoBets(5, file.string()));
    EXPECT_EQ(vsb->maximum(), 40);
    EXPECT_EQ(vsb->value(), 1);
    EXPECT_EQ(w->model.UndoCount(), 1) << "a loaded script starts a new history";
    EXPECT_EQ(w->windowTitle().toStdString(), "Auto-Bet (" + file.filename().string() + ")");

    // Pasting the file at the end is one undo step, and Undo takes it back whole.
    SelStartY = SelEndY = 40;
    SelStartX = SelEndX = 9;
    w->model.view.choose_file = [&](const std::string&) { return file.string(); };
    w->model.PasteFrom();
    EXPECT_EQ(EditLineCount(), 79);
    EXPECT_EQ(vsb->maximum(), 79);
    EXPECT_EQ(w->model.UndoCount(), 2);
    w->model.Undo();
    EXPECT_EQ(EditLineCount(), 40);

    // The scroll position shown is the one the store keeps for the seat.
    vsb->setValue(20);
    SaveAutoBetEditorState();
    EXPECT_EQ(ScriptVScroll[5], 20);

    ClearAutoBetScript(5);
    EXPECT_EQ(EditLineCount(), 1);
    EXPECT_EQ(vsb->maximum(), 1);
    EXPECT_EQ(w->model.UndoCount(), 1);
    std::filesystem::remove(file);
    InstallWindowCalls({});
}

// A script opened from a file shows its keywords blue on every line, the first (where the
// caret stands) too.
TEST_F(EditorWindow, AnOpenedScriptShowsItsKeywordsInColourFromTheFirstLine) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    const auto file = std::filesystem::temp_directory_path() /
                      ("marlowen_store_colours_" + std::to_string(::getpid()) + ".bet");
    {
        std::ofstream out(file, std::ios::binary);
        out << "If DiceTotal = 7 Then\r\n   Bet 5 on Field\r\nEndIf\r\n";
    }
    ASSERT_TRUE(OpenAutoBets(5, file.string()));
    ASSERT_EQ(SelEndY, 1);
    QApplication::processEvents();
    const QImage shown = w->picLoggedBets->grab().toImage();
    const int lh = std::max(1, w->model.LineHeight);
    // Blue ink in a row's text, right of the caret (a one-pixel blue bar at column 0).
    auto blue_in_row = [&](int row) {
        int blue = 0;
        for (int y = row * lh; y < (row + 1) * lh && y < shown.height(); ++y)
            for (int x = 8; x < shown.width() / 2; ++x) {
                const QColor c = shown.pixelColor(x, y);
                blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        return blue;
    };
    EXPECT_GT(blue_in_row(2), 0) << "EndIf";
    EXPECT_GT(blue_in_row(0), 0) << "If ... Then on the caret's line";
    std::filesystem::remove(file);
    InstallWindowCalls({});
}

// A step of a running script brings the editor with its statement to the front and
// activates it, also after a click on another window (the program's own window call).
TEST_F(EditorWindow, AStepBringsTheEditorToTheFront) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
    Windows().ShowStepInEditor();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w);
    EXPECT_TRUE(w->isVisible());
    InstallWindowCalls({});
    platform::SetMessagePresenter(&Boxes());
}

// The program's opener: the window call shows the one editor, owned when asked; shown
// free again, the same editor leaves its owner.
TEST(EditorOpener, TheProgramsWindowCallShowsTheEditor) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    PlayerName[1] = "Cy";
    ShowAutoBetEditor(true);
    frmAutoBet* w = frmAutoBet::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ShownOwned(w));
    ShowAutoBetEditor(false);
    EXPECT_EQ(frmAutoBet::Instance(), w);
    EXPECT_FALSE(ShownOwned(w));
    SetAutoBetEditorCaption("Auto-Bet (x.bet)");
    EXPECT_EQ(w->windowTitle(), "Auto-Bet (x.bet)");
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(frmAutoBet::Instance(), nullptr);
    InstallWindowCalls({});
    platform::SetMessagePresenter(&Boxes());
}

// The Find/Replace dialog is loaded when it is made: made and shown by itself, as by the
// editor's Find command, it has its captions, the dialog's font at the chosen size (never
// the application's default, which the machine's fonts decide) and every control inside
// it, in each language and size.
TEST_F(EditorWindow, TheFindDialogIsLoadedInItsOwnFontWhenMade) {
    struct Way {
        const char* name;
        std::function<frmFindReplace*(frmAutoBet*)> open;
    };
    const Way ways[] = {
        {"made and shown",
         [](frmAutoBet* editor) {
             auto* f = new frmFindReplace(editor);
             f->show();
             return f;
         }},
        {"the Find command",
         [](frmAutoBet* editor) {
             editor->mnuFind->trigger();
             return editor->findDialog.data();
         }},
    };
    for (std::int32_t language = 0; language < kLanguageCount; ++language)
        for (const int size : {9, 11, 13})
            for (const Way& way : ways) {
                SCOPED_TRACE(::testing::Message()
                             << way.name << ", language " << language << ", " << size << " pt");
                UiLanguage = language;
                FontSize = size;
                frmFindReplace* f = way.open(w);
                QApplication::processEvents();
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->chkMatchCase->text().toStdString(),
                          FindReplaceCaption("chkMatchCase", language));
                EXPECT_EQ(f->optDirection[1]->text().toStdString(),
                          FindReplaceCaption("optDirection1", language));
                const QFont font = platform::WindowFont("Arial", size, false);
                for (const QWidget* c : std::initializer_list<const QWidget*>{
                         f, f->chkMatchCase, f->optDirection[0], f->cmbFind, f->cmdFindNext}) {
                    EXPECT_EQ(c->font().family().toStdString(), font.family().toStdString())
                        << c->metaObject()->className();
                    EXPECT_EQ(c->font().pixelSize(), font.pixelSize())
                        << c->metaObject()->className();
                }
                for (const std::string& finding : LayoutFindings(f)) ADD_FAILURE() << finding;
                f->close();
                QApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
}

}  // namespace
}  // namespace marlowen::testing
