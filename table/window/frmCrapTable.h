#pragma once
// The table window: for now its frame, with the menu commands that reach the New
// Session dialog and the About box, the hidden die strips the dialogs animate with,
// the online status box and the tool picture's font.
#include <QImage>
#include <QMainWindow>

#include "ui/forms_qt.h"

class QAction;
class QLabel;
class QMenu;

namespace marlowen {

class TableView;

class frmCrapTable final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    frmCrapTable();
    ~frmCrapTable() override;
    // The one table window, or nullptr before it is made.
    static frmCrapTable* Instance();

    QString FormName() const override { return "frmCrapTable"; }
    QWidget* Widget() override { return this; }

    // The menu captions in the interface language.
    void SetMainMenuLanguage();
    // Shows the online status box's picture again after it was painted.
    void RefreshOnlineStatus();

    // Hidden pictures: the rotating die strips (16 frames of 47 x 41) and their mask.
    QImage picRotatingDice, picRotatingDiceBlue, picRotatingDiceMask;
    QImage picOnlineStatus;  // painted by ShowOnlineBetStatus
    QFont picToolsFont;      // the tool picture's font, as FitFontSize leaves it

    // The drawn table: the visible picture, the key-in box and the status boxes.
    TableView* table_view() const { return table_view_; }

    QMenu* mnuGame = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void mnuNew_Click();
    void mnuAbout_Click();
    QLabel* online_status_ = nullptr;
    TableView* table_view_ = nullptr;
};

}  // namespace marlowen
