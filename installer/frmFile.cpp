/*
 * Shows the dialog that asks for the install folder and checks the answer. The list of places sets
 * the root of the folder tree, and a folder opened in the tree is copied into the text box, whose
 * text alone decides where the install goes. Install checks that text, makes the folder if need be
 * and leaves it in InstallFolder; a refusal shows a message and keeps the window open. The window
 * deletes itself on closing, so the caller reads the answer from the globals MsgResult and
 * InstallFolder, not from the dialog.
 */
#include "installer/frmFile.h"

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <cerrno>
#include <cmath>

#include "installer/entries.h"
#include "installer/frmMsg.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "platform/files.h"
#include "platform/qt/window_buttons_qt.h"

namespace marlowen::setup {
namespace {

// Each of the four values is divided and cut to whole pixels by itself, so a right or bottom edge
// can lie a pixel short of its own converted position.
QRect Twips(int left, int top, int width, int height) {
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    return QRect(left / tx, top / ty, width / tx, height / ty);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

// The places in the list: a name wider than the box shows its start and end with its
// middle left out; the whole path is the entry's data and its tip.
void FillPlaces(QComboBox* box, const QStringList& places) {
    // The room is measured from the box as it is now, so its geometry must be set before this is
    // called.
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box)
            .width();
    for (const QString& place : places) {
        box->addItem(box->fontMetrics().elidedText(place, Qt::ElideMiddle, room), place);
        box->setItemData(box->count() - 1, place, Qt::ToolTipRole);
    }
}

// The message goes to its window through these globals, so all three are set before ShowMessage.
void Box(const char* text, const char* title, std::int32_t flags) {
    MsgText = text;
    MsgTitle = title;
    MsgStyleFlags = flags;
    ShowMessage(1);
}

// The places of the list: the home folder, the root, then every mounted volume that is
// a real file system.
QStringList Places() {
    // The order matters: home is index 0, where Form_Load starts, and the root is index 1, which
    // PlaceOf falls back on.
    QStringList places{QDir::homePath(), "/"};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (places.contains(root) || root.startsWith("/proc") || root.startsWith("/sys") ||
            root.startsWith("/dev") || root.startsWith("/run") || root == "/boot")
            continue;
        places << root;
    }
    return places;
}

// The place a folder lies in: the longest place that holds it.
int PlaceOf(const QStringList& places, const QString& folder) {
    int best = 1, length = 0;
    for (int k = 0; k < places.size(); ++k) {
        const QString p = places[k] == "/" ? "/" : places[k] + "/";
        // Both sides end in "/" so that only whole folder names match. With the places /home/u, /
        // and /mnt/a, the folder /mnt/a/x matches "/" (length 1), then "/mnt/a/" (length 7), and
        // gives 2; /mnt/ab matches only "/" and gives 1.
        if ((folder + "/").startsWith(p) && p.size() > length) {
            best = k;
            length = static_cast<int>(p.size());
        }
    }
    return best;
}

}  // namespace

QString DefaultInstallFolder() {
    return QDir::homePath() + "/Marlowen";
}

frmFile::frmFile() {
    setObjectName("frmFile");
    setWindowTitle("Select folder to install Marlowen");
    // Resizable, with no close box: Install or Cancel answers.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::KeepOffMinimiseAndMaximise(this);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, StoredColour(0xC0C0C0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SetupFont(9));
    // Qt holds the resize event of a hidden window back until it is shown, so resizeEvent, which
    // uses nearly every control, runs after they are made.
    resize(7332 / TwipsPerPixelX, 5448 / TwipsPerPixelY);

    txtInstallFolder = new QLineEdit(DefaultInstallFolder(), this);
    txtInstallFolder->setObjectName("txtInstallFolder");
    txtInstallFolder->setGeometry(Twips(240, 4800, 6855, 360));
    txtInstallFolder->installEventFilter(this);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model starts at the root so that it covers every place; drvDrive_Change narrows what the
    // tree shows with setRootIndex.
    model_->setRootPath("/");
    dirDirectory = new QTreeView(this);
    dirDirectory->setObjectName("dirDirectory");
    dirDirectory->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) dirDirectory->hideColumn(c);
    dirDirectory->header()->hide();
    dirDirectory->setGeometry(Twips(240, 1200, 4095, 3150));
    drvDrive = new QComboBox(this);
    drvDrive->setObjectName("drvDrive");
    drvDrive->setGeometry(Twips(240, 360, 4095, 345));
    // Filled before the signals are connected: the first item added becomes the current one, and
    // drvDrive_Change must not run for it here.
    FillPlaces(drvDrive, Places());
    cmdInstall = new QPushButton("&Install", this);
    cmdInstall->setObjectName("cmdInstall");
    cmdInstall->setGeometry(Twips(4680, 360, 2412, 375));
    cmdInstall->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(Twips(4680, 960, 2412, 375));
    // Otherwise Qt would make Cancel the default button while it has the focus, and Enter would
    // press it; so Enter stays with Install.
    cmdCancel->setAutoDefault(false);
    Label1 = MakeLabel(this, "Label1", "Install to folder:", Twips(240, 4545, 2415, 255));
    Label3 = MakeLabel(this, "Label3", "Dri&ve or place:", Twips(240, 105, 2415, 255));
    Label4 = MakeLabel(this, "Label4", "&Folder:", Twips(240, 945, 2415, 255));
    Label3->setBuddy(drvDrive);
    Label4->setBuddy(dirDirectory);
    picInstructions = new QWidget(this);
    picInstructions->setObjectName("picInstructions");
    picInstructions->setGeometry(Twips(4680, 1680, 2415, 2655));
    picInstructions->setAutoFillBackground(true);
    QPalette blue = picInstructions->palette();
    blue.setColor(QPalette::Window, StoredColour(0xFF0000));
    blue.setColor(QPalette::WindowText, Qt::white);
    picInstructions->setPalette(blue);
    Label7 =
        MakeLabel(picInstructions, "Label7", "Please choose a folder in which to install Marlowen.",
                  Twips(120, 120, 2055, 735));
    lblDefaultFolderEntered =
        MakeLabel(picInstructions, "lblDefaultFolderEntered",
                  "The default folder ~/Marlowen may already be entered below but you may "
                  "choose another or enter a new one if you like.",
                  Twips(120, 1080, 2055, 1455));
    for (QLabel* l : {Label7, lblDefaultFolderEntered}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
    }
    setTabOrder(txtInstallFolder, dirDirectory);
    setTabOrder(dirDirectory, drvDrive);
    setTabOrder(drvDrive, cmdInstall);
    setTabOrder(cmdInstall, cmdCancel);

    connect(cmdInstall, &QPushButton::clicked, this, &frmFile::cmdInstall_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFile::cmdCancel_Click);
    connect(drvDrive, &QComboBox::currentIndexChanged, this, [this] { drvDrive_Change(); });
    // A double click (or Enter) opens a folder; a single click or an arrow shows the open
    // folder in the text box again.
    connect(dirDirectory, &QTreeView::activated, this,
            [this](const QModelIndex& index) { OpenFolder(model_->filePath(index)); });
    connect(dirDirectory, &QTreeView::clicked, this, [this] { dirDirectory_Change(); });
    Form_Load();
}

void frmFile::Form_Load() {
    // While this is set, dirDirectory_Change leaves the text box alone. If ~/Marlowen does not
    // exist yet, the tree opens at the home folder but the box still offers ~/Marlowen.
    loading_ = true;
    PlaceWindow(*this, 1);
    const QStringList places = Places();
    // The home folder is the first place; the list opens at ~/Marlowen when it exists,
    // else at the home folder itself.
    drvDrive->setCurrentIndex(0);
    // Called directly because index 0 is already current after the filling, so setting it again
    // sends no signal.
    drvDrive_Change();
    if (!OpenFolder(DefaultInstallFolder()) && !OpenFolder(QDir::homePath())) {
        const QString own = QString::fromStdString(AppPath);
        // A changed index runs drvDrive_Change, which opens the place itself; the next line then
        // goes down to the program's own folder within it.
        drvDrive->setCurrentIndex(PlaceOf(places, own));
        OpenFolder(own);
    }
    // Cancel is the answer until cmdInstall_Click has accepted a folder, so a window closed in
    // some other way counts as cancelled.
    MsgResult = kAnswerCancel;
    loading_ = false;
    txtInstallFolder->setFocus();
    txtInstallFolder->selectAll();
}

bool frmFile::OpenFolder(const QString& folder) {
    const QFileInfo info(folder);
    // A folder needs the execute permission to be entered as well as the read permission to be
    // listed. A refused folder changes nothing, and the false result lets Form_Load try the next
    // one.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    open_folder_ = QDir::cleanPath(info.absoluteFilePath());
    const QModelIndex index = model_->index(open_folder_);
    dirDirectory->setCurrentIndex(index);
    dirDirectory->expand(index);
    dirDirectory->scrollTo(index);
    dirDirectory_Change();
    return true;
}

void frmFile::dirDirectory_Change() {
    if (loading_) return;
    // Shows the folder last opened, not the one under the mouse: a single click only brings this
    // text back over what was typed.
    txtInstallFolder->setText(open_folder_);
}

void frmFile::drvDrive_Change() {
    const int k = drvDrive->currentIndex();
    // No selection, or the place already shown: opening it again would throw away the folder the
    // user has reached in it.
    if (k < 0 || k == shown_place_) return;
    const QString place = drvDrive->itemData(k).toString();
    const QFileInfo info(place);
    // Checked when the place is chosen, since the list is filled only once and a volume may have
    // gone since then. shown_place_ moves only on success.
    if (info.isDir() && info.isReadable() && info.isExecutable()) {
        shown_place_ = k;
        dirDirectory->setRootIndex(model_->index(place));
        OpenFolder(place);
        return;
    }
    LastError = ErrorRecord(kErrPathNotFound, "Form File Drive Change");
    Box("Drive not ready or not available.", "Error", 0x101);
    // Back to the place of the folder the list is open at.
    const int back = open_folder_.isEmpty() ? 0 : PlaceOf(Places(), open_folder_);
    // Without the blocker, setting the index back would run this method again from within itself.
    QSignalBlocker quiet(drvDrive);
    drvDrive->setCurrentIndex(back);
}

void frmFile::PathError(const std::string& first_line) {
    MsgText = first_line + kCR + kCR + "Check path and name.";
    MsgTitle = "Path error";
    MsgStyleFlags = 0x201;
    ShowMessage(1);
}

void frmFile::cmdInstall_Click() {
    // The focus goes to the box first, so that after a refusal the user is back at the text to
    // correct, which eventFilter selects.
    txtInstallFolder->setFocus();
    const std::string text = WithHomeExpanded(txtInstallFolder->text().trimmed().toStdString());
    if (text.empty()) {
        Box("Please select or enter a folder name.", "Missing folder name", 0x201);
        return;
    }
    const std::string folder = platform::WithTrailingSlash(text);
    // A folder must be named from the root, may not hold the files being installed,
    // and must be a name that a menu entry can start a program in.
    if (folder.front() != '/' || !DesktopEntryText(folder)) {
        LastError += ErrorLine(kErrPathNotFound, "cmdInstall frmFile");
        return PathError("Unable to install in the selected location.");
    }
    if (!AppPath.empty() && InsideFolder(AppPath, folder)) {
        LastError += ErrorLine(kErrPermissionDenied, "cmdInstall frmFile");
        return PathError("Marlowen cannot be installed into the folder it is installed from.");
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        // One new folder, in a parent that exists.
        if (::mkdir(folder.c_str(), 0755) != 0) {
            LastError +=
                ErrorLine(ErrorNumberOf({errno, std::generic_category()}), "cmdInstall frmFile");
            return PathError("Unable to install in the selected location.");
        }
    }
    // Both globals are set before close(), after which the dialog is due to be deleted.
    MsgResult = kAnswerOk;
    InstallFolder = folder;
    close();
}

void frmFile::cmdCancel_Click() {
    MsgResult = kAnswerCancel;
    close();
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    // The order counts, as each position is taken from a control just moved. With w = 600, a panel
    // 160 wide goes to x = 600 - 160 - 15 = 425, and a tree at x = 16 becomes 425 - 16 - 15 = 394
    // wide. At 490 or less the controls keep their last places across.
    if (w > 490) {
        cmdInstall->move(w - cmdInstall->width() - 15, cmdInstall->y());
        cmdCancel->move(cmdInstall->x(), cmdCancel->y());
        picInstructions->move(w - picInstructions->width() - 15, picInstructions->y());
        dirDirectory->resize(picInstructions->x() - dirDirectory->x() - 15, dirDirectory->height());
        for (QWidget* c : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label3),
                           static_cast<QWidget*>(drvDrive)})
            c->resize(dirDirectory->width(), c->height());
        txtInstallFolder->resize(w - txtInstallFolder->x() - 15, txtInstallFolder->height());
    }
    // Worked from the bottom up: with h = 400 and a text box 24 high, the box goes to y = 361 and
    // its label to 344, and a tree at y = 80 becomes 344 - 80 - 10 = 254 high.
    if (h > 360) {
        txtInstallFolder->move(txtInstallFolder->x(), h - txtInstallFolder->height() - 15);
        Label1->move(Label1->x(), txtInstallFolder->y() - 17);
        dirDirectory->resize(dirDirectory->width(), Label1->y() - dirDirectory->y() - 10);
    }
    // The bevels are drawn on the window itself, not by the controls, so they must be painted
    // again where the controls now stand.
    update();
}

void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // BevelStrokes takes x, width, y, height, which is not the order of a QRect.
    for (QWidget* c : {static_cast<QWidget*>(txtInstallFolder), static_cast<QWidget*>(drvDrive),
                       static_cast<QWidget*>(dirDirectory)})
        DrawStrokes(p, BevelStrokes(0, 2, c->x(), c->width(), c->y(), c->height()));
}

void frmFile::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::AltModifier) {
        QWidget* to = event->key() == Qt::Key_D   ? static_cast<QWidget*>(dirDirectory)
                      : event->key() == Qt::Key_V ? static_cast<QWidget*>(drvDrive)
                      : event->key() == Qt::Key_N ? static_cast<QWidget*>(txtInstallFolder)
                                                  : nullptr;
        if (to) {
            QApplication::processEvents();
            to->setFocus();
            if (to == txtInstallFolder) txtInstallFolder->selectAll();
            return;
        }
    }
    // Handled here rather than by QDialog, so that Escape sets MsgResult and closes the window
    // just as the Cancel button does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        return cmdCancel_Click();
    QDialog::keyPressEvent(event);
}

bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInstallFolder && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtInstallFolder, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

}  // namespace marlowen::setup
