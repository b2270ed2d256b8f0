#include "table/window/frmCrapTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "game/frmNew.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/table_view_qt.h"
#include "ui/frmAbout.h"
#include "ui/message.h"

namespace marlowen {
namespace {
frmCrapTable* instance = nullptr;
}

frmCrapTable* frmCrapTable::Instance() {
    return instance;
}

frmCrapTable::frmCrapTable() {
    instance = this;
    setObjectName("frmCrapTable");
    setWindowTitle("Marlowen");
    picRotatingDice = platform::LoadPicture("rotating_dice.png");
    picRotatingDiceBlue = platform::LoadPicture("rotating_dice_blue.png");
    picRotatingDiceMask = platform::LoadPicture("rotating_dice_mask.png");
    picOnlineStatus = QImage(160, 40, QImage::Format_RGB32);
    picOnlineStatus.fill(QColor(230, 230, 230));
    picToolsFont = platform::WindowFont("Arial", FontSize, false);

    mnuGame = menuBar()->addMenu("&Game");
    mnuNew = mnuGame->addAction("&New ...", this, &frmCrapTable::mnuNew_Click);
    mnuGame->addSeparator();
    mnuExit = mnuGame->addAction("E&xit", this, &QWidget::close);
    mnuHelp = menuBar()->addMenu("&Help");
    mnuAbout = mnuHelp->addAction("&About Marlowen ...", this, &frmCrapTable::mnuAbout_Click);

    // The drawn table fills the client area and follows its size.
    table_view_ = new TableView(this);
    setCentralWidget(table_view_);
    online_status_ = new QLabel(this);
    online_status_->hide();
    statusBar()->addPermanentWidget(online_status_);
    resize(1000, 700);
    RegisterForm();
}

frmCrapTable::~frmCrapTable() {
    UnregisterForm();
    if (instance == this) instance = nullptr;
}

void frmCrapTable::SetMainMenuLanguage() {
    // The menus keep their English captions until the table window's own texts exist.
    mnuGame->setTitle("&Game");
    mnuNew->setText("&New ...");
    mnuExit->setText("E&xit");
    mnuHelp->setTitle("&Help");
    mnuAbout->setText("&About Marlowen ...");
}

void frmCrapTable::RefreshOnlineStatus() {
    online_status_->setPixmap(QPixmap::fromImage(picOnlineStatus));
    online_status_->show();
}

void frmCrapTable::mnuNew_Click() {
    frmNew dialog;
    dialog.exec();
}

void frmCrapTable::mnuAbout_Click() {
    frmAbout about;
    about.exec();
}

void frmCrapTable::closeEvent(QCloseEvent* event) {
    event->accept();
    UnloadAllForms();
}

}  // namespace marlowen
