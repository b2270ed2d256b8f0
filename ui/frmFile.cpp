/*
 * Runs a modal file dialog that steers the user to a folder and a file name, with the request and
 * its answer passed through shared globals such as FileKind, FileDefaultName and MsgResult. The
 * constructor builds the widgets and loads the start folder at once, so those globals must be set
 * before it, while the purpose, file types and help topic follow before the dialog is shown. A
 * folder change goes through SetDirPath, which refills the folder list, then the file list, then
 * CurrentFolder; a change of type or typed pattern refills the file list alone. OK, Cancel, Esc
 * and the close box meet in Finish, which stores the window's place and folder once before the
 * dialog closes and is deleted.
 */
#include "ui/frmFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/errors.h"
#include "base/helpers.h"
#include "game/state.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

namespace platform {
// The program's help window on a topic (the Qt platform layer).
void ShowHelpTopic(QWidget* window, int topic);
}  // namespace platform

namespace {

constexpr int kMargin = 16;     // m: the folder list's left edge and the gaps of the layout
constexpr int kTextMargin = 2;  // the room a line edit leaves on each side of its text

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

// Captions of the four labels and three buttons by language.
struct Captions {
    const char* folder;
    const char* drive;
    const char* name;
    const char* type;
    const char* ok;
    const char* help;
    const char* cancel;
};

// clang-format off
constexpr Captions kCaptions[6] = {
    {"&Folder",   "&Drive",    "File &name",          "List files of &type",          "&OK",    "&Help",    "&Cancel"},
    {"&Carpeta",  "&Disco",    "&Nombre de archivo",  "Lista de archivos de &tipo",   "&OK",    "&Ayuda",   "Canc&elar"},
    {"&Ordner",   "&Laufwerk", "&Dateiname",          "Listen Dateien vom &Typ",      "&OK",    "&Hilfe",   "&Abbrechen"},
    {"&Dossier",  "D&isque",   "&Nom du fichier",     "Liste des fichiers de &type",  "&OK",    "&Aide",    "A&nnuler"},
    {"&Klas\xC3\xB6r", "&Disk", "Dosya &adi",         "Dosya t\xC3\xBCr\xC3\xBC &listesi", "&Tamam", "&Yardim", "&Iptal"},
    {"&Cartella", "&Disco",    "&Nome del file",      "&Elenca i file di tipo",       "&OK",    "&Aiuto",   "Ann&ulla"},
};
// Used when UiLanguage lies outside 0 to 5. The "&" marks the Alt key letter, which reaches a list
// or box through its label's buddy.
constexpr Captions kDesign = {"&Folder:", "Dri&ve", "File &Name:", "List Files of &Type", "&OK", "&Help", "&Close"};
// clang-format on

std::string Catalogue(std::int32_t number, const char* english) {
    // An empty catalogue entry falls back to the English text, so a question is not shown blank.
    std::string text = LanguageText(number);
    return text.empty() ? english : text;
}

QString DriveCaption(const std::string& drive) {
    if (drive == "/") return QStringLiteral("/  (file system)");
    if (drive == platform::HomeFolder()) return Q("~  (home: " + drive + ")");
    return Q(drive);
}

// A mount's name may be longer than the drive list is wide: each caption is shortened in
// its middle to what the box shows, and its tip holds it whole.
void FitDriveCaptions(QComboBox* box) {
    // The width is asked of the style for the edit field alone, since the arrow and frame take a
    // share of the box that differs between styles.
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    const int room =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box)
            .width();
    const QFontMetrics fm(box->font());
    for (int i = 0; i < box->count(); ++i) {
        // The caption is rebuilt from the path in the item's data, not from the shown text. A
        // second pass after a resize would otherwise shorten an already shortened caption, and it
        // could not grow back when the box widens.
        const QString whole = DriveCaption(S(box->itemData(i).toString()));
        box->setItemText(i, fm.elidedText(whole, Qt::ElideMiddle, std::max(room, 1)));
        box->setItemData(i, whole, Qt::ToolTipRole);
    }
    box->setToolTip(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString());
}

}  // namespace

frmFile::frmFile(QWidget* owner) : QDialog(owner) {
    setObjectName("frmFile");
    setWindowTitle("Files");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Its close box is its own (a close is Cancel); minimised apart, it would leave the
    // table waiting with nothing to answer.
    platform::KeepOffMinimiseAndMaximise(this);
    // Closing deletes the dialog, so it must be created with new, and a caller must not use the
    // pointer once exec() has returned.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // Moves must arrive with no button held, because mouseMoveEvent shows the splitter cursor
    // while the pointer merely hovers over the gap.
    setMouseTracking(true);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);

    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    lblFolder = label("lblFolder");
    lblDrive = label("lblDrive");
    lblFilename = label("lblFilename");
    lblFiletype = label("lblFiletype");

    dirDirectory = new QTreeWidget(this);
    dirDirectory->setObjectName("dirDirectory");
    dirDirectory->setHeaderHidden(true);
    dirDirectory->setRootIsDecorated(false);
    dirDirectory->setItemsExpandable(false);
    dirDirectory->setIndentation(14);
    dirDirectory->setFrameShape(QFrame::NoFrame);
    dirDirectory->setIconSize(QSize(16, 16));
    // Every level stays open, as in a folder list: no branch marks to click.
    dirDirectory->setStyleSheet("QTreeView::branch { image: none; border-image: none; }");
    drvDrive = new QComboBox(this);
    drvDrive->setObjectName("drvDrive");
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    txtFileName->setMaxLength(60);
    filFiles = new QListWidget(this);
    filFiles->setObjectName("filFiles");
    filFiles->setFrameShape(QFrame::NoFrame);
    filFiles->setUniformItemSizes(true);
    filFiles->setIconSize(QSize(16, 16));
    cmbFileTypes = new QComboBox(this);
    cmbFileTypes->setObjectName("cmbFileTypes");
    cmbFileTypes->setEditable(true);
    // A pattern typed by the user must not become an item: Form_Activate reads item 0 for the
    // default extension, and the items are the caller's.
    cmbFileTypes->setInsertPolicy(QComboBox::NoInsert);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName("cmdCancel");
    // With auto-default off, Cancel does not take over the default role when it has the focus, so
    // Enter still means OK; the same holds for Help below.
    cmdCancel->setAutoDefault(false);
    cmdHelp = new QPushButton(this);
    cmdHelp->setObjectName("cmdHelp");
    cmdHelp->setAutoDefault(false);

    // Design places, pixels (the window stores twips; 15 to a pixel).
    lblFolder->setGeometry(16, 6, 161, 17);
    dirDirectory->setGeometry(16, 24, 161, 159);
    lblDrive->setGeometry(16, 198, 161, 17);
    drvDrive->setGeometry(16, 216, 161, 23);
    lblFilename->setGeometry(200, 6, 161, 17);
    txtFileName->setGeometry(200, 24, 161, 24);
    filFiles->setGeometry(200, 56, 161, 131);
    lblFiletype->setGeometry(200, 198, 217, 17);
    cmbFileTypes->setGeometry(200, 216, 161, 23);
    cmdOK->setGeometry(504, 24, 105, 25);
    cmdCancel->setGeometry(504, 56, 105, 25);
    cmdHelp->setGeometry(504, 88, 105, 25);
    resize(626, 444);

    setTabOrder(txtFileName, filFiles);
    setTabOrder(filFiles, cmbFileTypes);
    setTabOrder(cmbFileTypes, dirDirectory);
    setTabOrder(dirDirectory, drvDrive);
    setTabOrder(drvDrive, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);
    lblFolder->setBuddy(dirDirectory);
    lblDrive->setBuddy(drvDrive);
    lblFilename->setBuddy(txtFileName);
    lblFiletype->setBuddy(cmbFileTypes);

    connect(cmdOK, &QPushButton::clicked, this, &frmFile::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFile::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmFile::cmdHelp_Click);
    connect(cmbFileTypes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &frmFile::cmbFileTypes_Click);
    // textEdited reports the user's typing and not a text set by picking an item. With textChanged
    // a picked description would itself be taken as the pattern.
    connect(cmbFileTypes->lineEdit(), &QLineEdit::textEdited, this, &frmFile::cmbFileTypes_Change);
    // activated comes from a user's choice, not from code. Refilling the box in Form_Load
    // therefore does not move the dialog to another folder.
    connect(drvDrive, QOverload<int>::of(&QComboBox::activated), this, &frmFile::drvDrive_Change);
    // This one does follow changes made by code, which is harmless because it sets nothing but the
    // tip.
    connect(drvDrive, &QComboBox::currentIndexChanged, this, [this](int index) {
        drvDrive->setToolTip(drvDrive->itemData(index, Qt::ToolTipRole).toString());
    });
    connect(dirDirectory, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // The path is copied out of the item before the call, because SetDirPath clears the tree
        // and deletes the item with it.
        if (item) SetDirPath(S(item->data(0, Qt::UserRole).toString()));
    });
    connect(filFiles, &QListWidget::itemSelectionChanged, this, &frmFile::filFiles_Click);
    connect(filFiles, &QListWidget::itemDoubleClicked, this, &frmFile::filFiles_DblClick);
    connect(txtFileName, &QLineEdit::textChanged, this, &frmFile::txtFileName_Change);

    // Keys reach the list itself, while mouse events reach its viewport, so the file list is
    // watched at both. The folder list needs just its viewport, for the right click and the
    // cursor.
    filFiles->installEventFilter(this);
    filFiles->viewport()->installEventFilter(this);
    dirDirectory->viewport()->installEventFilter(this);
    txtFileName->installEventFilter(this);

    // Comes last, since it fills, colours and measures the widgets made above and relies on the
    // connections being in place.
    Form_Load();
}

// Storing the place here still works because the child widgets are deleted later, by the base
// class, so the folder list's width can still be read.
frmFile::~frmFile() {
    // Closed by the program rather than by OK or Cancel: the answer stays Cancel.
    if (!unloaded_) Form_Unload();
}

void frmFile::SetLanguageCaptions() {
    const Captions& c = UiLanguage >= 0 && UiLanguage <= 5 ? kCaptions[UiLanguage] : kDesign;
    lblFolder->setText(Q(c.folder));
    lblDrive->setText(Q(c.drive));
    lblFilename->setText(Q(c.name));
    lblFiletype->setText(Q(c.type));
    cmdOK->setText(Q(c.ok));
    cmdHelp->setText(Q(c.help));
    cmdCancel->setText(Q(c.cancel));
}

// The kept place is in twips and the screen in pixels: at 15 twips to a pixel a left edge of 1500
// becomes 100. The screen tested is the owner's, so a place kept on another monitor fails the test
// and the dialog opens centred instead.
bool frmFile::KeptPlaceOnFreeArea() const {
    const QWidget* over = parentWidget() ? parentWidget() : this;
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    const double tw = kTwipsPerPixel;
    const QRect kept(static_cast<int>(std::lround(FileWindowLeft / tw)),
                     static_cast<int>(std::lround(FileWindowTop / tw)),
                     static_cast<int>(std::lround(FileWindowWidth / tw)),
                     static_cast<int>(std::lround(FileWindowHeight / tw)));
    return screen->availableGeometry().contains(kept);
}

void frmFile::Form_Load() {
    SetLanguageCaptions();
    // A later run skips this block and the one below, which keeps the window's place, the folder
    // reached, the typed name and MsgResult as they are, while captions, drives, colours and fonts
    // are read again.
    if (!loaded_) {
        // It comes back where it was left when that place is whole on the screen's free
        // area. Else, and the first time, it opens centred over the window it was opened
        // from (the table's), kept on the free area: a place kept on a larger screen, or
        // on one of another scale where the same pixels lie further right and lower, would
        // push it into the screen's corner.
        if (FileWindowWidth != 0 && KeptPlaceOnFreeArea())
            PlaceDialog(*this, 0, nullptr, FileWindowLeft, FileWindowTop, FileWindowWidth,
                        FileWindowHeight);
        else
            PlaceDialog(*this, 2, parentWidget(), 0, 0, FileWindowWidth, FileWindowHeight);
        std::string start = FileDialogStartFolder(FileKind);
        // A refused folder leaves the lists and dir_path_ untouched, so the fallback starts from a
        // clean state: the program's folder, or the home folder when AppPath is empty.
        if (!SetDirPath(start)) {
            RecordError("Path not found", kErrPathNotFound, "Form File Form_Load");
            SetDirPath(AppPath.empty() ? platform::HomeFolder() : AppPath);
        }
    }
    drvDrive->clear();
    // The item shows a caption but carries the plain path as its data. Lookups and folder changes
    // use the data, which leaves FitDriveCaptions free to shorten the text.
    for (const std::string& drive : platform::DriveList())
        drvDrive->addItem(DriveCaption(drive), Q(drive));
    // Has to follow both the folder change and the filling of the box, because it looks for the
    // drive of dir_path_ among the items.
    SelectDriveOf(dir_path_);
    if (!loaded_) {
        // The kept splitter position is used when it fits inside the window, so the window must
        // have been placed and sized before this test.
        if (FileDirListWidth > 0 && FileDirListWidth < width())
            dirDirectory->resize(FileDirListWidth, dirDirectory->height());
        txtFileName->setText(Q(FileDefaultName));
        // Cancel is the answer from the start, so a dialog closed without a decision does not
        // leave the result of an earlier message box behind.
        MsgResult = MsgResultCode::Cancel;
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorFromRgbValue(TableColor[46]));
    setPalette(pal);
    for (QLabel* l : {lblFolder, lblDrive, lblFilename, lblFiletype}) {
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, ColorFromRgbValue(FormBack1TextColor));
        l->setPalette(lp);
    }
    QFont f("Arial", FontSize > 0 ? FontSize : 9, QFont::Bold);
    setFont(f);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblFolder, dirDirectory, lblDrive, drvDrive, lblFilename, txtFileName, filFiles,
             lblFiletype, cmbFileTypes, cmdOK, cmdHelp, cmdCancel})
        w->setFont(f);
    // The row heights come from the font, so the fonts must be set first. Form_Resize then builds
    // on the tops found here.
    LayOutVertically();
    // Until this is set resizeEvent does no layout, so the sizes set during loading do not run
    // Form_Resize on half-prepared widgets. The call below makes up for the resizes skipped.
    loaded_ = true;
    Form_Resize();
}

// Sets the heights and the rows that hang from the top edge; Form_Resize does the widths and what
// hangs from the bottom. With a line of 15 and a combo hint of 22, a box is max(22, 21) = 22 and a
// button 26. The folder list then starts at 6 + 15 + 6 = 27, the file list at 27 + 22 + 16 = 65,
// and the buttons at 25, 63 and 101.
void frmFile::LayOutVertically() {
    const int line = QFontMetrics(font()).height();
    for (QLabel* l : {lblFolder, lblDrive, lblFilename, lblFiletype}) l->resize(l->width(), line);
    const int box = std::max(drvDrive->sizeHint().height(), line + 6);
    drvDrive->resize(drvDrive->width(), box);
    cmbFileTypes->resize(cmbFileTypes->width(), box);
    txtFileName->resize(txtFileName->width(), box);
    for (QPushButton* b : {cmdOK, cmdHelp, cmdCancel}) b->resize(b->width(), box + 4);
    dirDirectory->move(dirDirectory->x(), lblFolder->y() + lblFolder->height() + 6);
    txtFileName->move(txtFileName->x(), dirDirectory->y());
    lblFilename->move(lblFilename->x(), lblFolder->y());
    filFiles->move(filFiles->x(), txtFileName->y() + txtFileName->height() + kMargin);
    cmdOK->move(cmdOK->x(), dirDirectory->y() - 2);
    cmdCancel->move(cmdCancel->x(), cmdOK->y() + cmdOK->height() + kMargin - 4);
    cmdHelp->move(cmdHelp->x(), cmdCancel->y() + cmdCancel->height() + kMargin - 4);
}

void frmFile::Form_Resize() {
    const int W = width(), H = height(), m = kMargin;
    // At 280 pixels or less the columns stay as they were; the height is handled on its own
    // further down.
    if (W > 280) {
        // The folder list's width is an input here, set by the splitter or the kept value. The
        // middle column takes up the change when the window is resized.
        const int dir_width = dirDirectory->width();
        lblFolder->resize(dir_width, lblFolder->height());
        lblDrive->resize(dir_width, lblDrive->height());
        drvDrive->resize(dir_width, drvDrive->height());
        // With a window of 626, a folder list of 161 and a button of 105 this gives 626 - 105 -
        // 161 - 64 + 4 = 300. The column then starts at 161 + 32 = 193 and the buttons at 193 +
        // 300 + 14 = 507. The column does not shrink below the width of OK.
        int files_width = std::max(W - cmdOK->width() - dir_width - 4 * m + 4, cmdOK->width());
        int files_left = dir_width + 2 * m;
        filFiles->setGeometry(files_left, filFiles->y(), files_width, filFiles->height());
        txtFileName->setGeometry(files_left, txtFileName->y(), files_width, txtFileName->height());
        cmbFileTypes->setGeometry(files_left, cmbFileTypes->y(), files_width,
                                  cmbFileTypes->height());
        lblFilename->move(files_left, lblFilename->y());
        lblFiletype->move(files_left, lblFiletype->y());
        // The label may reach past its box, so that a long translated caption is not cut off.
        lblFiletype->resize(std::max(files_width, lblFiletype->sizeHint().width()),
                            lblFiletype->height());
        const int buttons_left = files_left + files_width + m - 2;
        for (QPushButton* b : {cmdOK, cmdHelp, cmdCancel}) b->move(buttons_left, b->y());
    }
    if (H > 190) {
        // Built from the bottom up, as each step uses the one before. For a height of 444, a box
        // of 22 and labels of 15, the drive box lands at 444 - 22 - 16 = 406 and its label at 385.
        // A folder list starting at 27 gets 385 - 27 - 10 = 348.
        drvDrive->move(drvDrive->x(), H - drvDrive->height() - m);
        lblDrive->move(lblDrive->x(), drvDrive->y() - lblDrive->height() - 6);
        cmbFileTypes->move(cmbFileTypes->x(), drvDrive->y());
        lblFiletype->move(lblFiletype->x(), lblDrive->y());
        dirDirectory->resize(dirDirectory->width(),
                             std::max(1, lblDrive->y() - dirDirectory->y() - 10));
        filFiles->resize(filFiles->width(), std::max(1, lblFiletype->y() - filFiles->y() - 10));
    }
    // Needs the final width of the drive box, so it comes after the columns are set.
    FitDriveCaptions(drvDrive);
    // The bevels round the lists are painted on the dialog itself, at the widgets' geometry, so
    // moving a widget calls for a repaint of the window.
    update();
}

void frmFile::SetFileTypes(const std::vector<std::string>& items) {
    {
        // Adding the first item to an empty box already makes it current. With signals blocked the
        // folder is read once, by the call after this block, and not also while the box is half
        // filled.
        QSignalBlocker block(cmbFileTypes);
        cmbFileTypes->clear();
        for (const std::string& item : items) cmbFileTypes->addItem(Q(item));
        if (!items.empty()) cmbFileTypes->setCurrentIndex(0);
    }
    // With no items this returns at its range check and the pattern stays as it was.
    cmbFileTypes_Click(0);  // selecting item 0 sets the file list's pattern
    WidenForFileTypes();
}

void frmFile::WidenForFileTypes() {
    const QFontMetrics fm(cmbFileTypes->font());
    int widest = 0;
    for (int i = 0; i < cmbFileTypes->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(cmbFileTypes->itemText(i)));
    // The open list is never narrower than its entries.
    cmbFileTypes->view()->setMinimumWidth(
        widest + 2 * cmbFileTypes->view()->frameWidth() + 4 * kTextMargin +
        cmbFileTypes->view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The closed box: its edit field holds the widest entry between the field's margins.
    QStyleOptionComboBox opt;
    opt.initFrom(cmbFileTypes);
    opt.editable = cmbFileTypes->isEditable();
    opt.frame = cmbFileTypes->hasFrame();
    const QRect field = cmbFileTypes->style()->subControlRect(
        QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cmbFileTypes);
    // The last term is what the arrow and frame take. For a widest entry of 180 in a box of 150
    // whose field is 120, the need is 180 + 4 + 2 + 30 = 216, so the window grows by 66 and its
    // left edge moves 33 to the left.
    const int need = widest + 2 * kTextMargin + 2 + (cmbFileTypes->width() - field.width());
    const int grow = need - cmbFileTypes->width();
    if (grow > 0) {
        // The window grows about its middle, inside the screen; Form_Resize gives the box
        // (and the file list and name box beside it) the room.
        int left = x() - grow / 2;
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            // The right limit is applied first and the left one last, so a window wider than the
            // screen keeps its left edge in view. The + 1 is there because QRect::right() is the
            // last pixel inside.
            left = std::max(area.left(), std::min(left, area.right() + 1 - (width() + grow)));
        }
        setGeometry(left, y(), width() + grow, height());
        // Called directly because Qt holds back the resize event of a hidden window until it is
        // shown, and the dialog is normally still hidden here.
        Form_Resize();
    }
    // Shows the start of the text rather than its end when the entry is longer than the field.
    if (QLineEdit* edit = cmbFileTypes->lineEdit()) edit->setCursorPosition(0);
}

void frmFile::SetHelpTopic(int topic) {
    // The topic is kept twice: F1 reads the member, where 0 means no topic, and the Help button
    // reads its property. Setting it through this method keeps the two equal.
    HelpContextID = topic;
    cmdHelp->setProperty("HelpContextID", topic);
}

// Nothing changes until the folder has proved to exist and be a directory, so after a false the
// caller can still rely on dir_path_. The drive box is not touched: a caller that may leave the
// current drive selects the new one itself.
bool frmFile::SetDirPath(const std::string& folder) {
    std::string path = platform::NormalisePath(folder);
    std::error_code ec;
    auto attributes = platform::GetFileAttributes(path, ec);
    if (!attributes || !attributes->is_directory) return false;
    // "a/./b/../c" is shown as "a/c"; links are kept as the user named them.
    std::string tidy = std::filesystem::path(path).lexically_normal().string();
    // The closing slash matters to the other methods, which append a bare name to dir_path_ to
    // make a path.
    dir_path_ = WithTrailingSlash(tidy.empty() ? path : tidy);
    FillFolderList();
    dirDirectory_Change();
    return true;
}

void frmFile::SelectDriveOf(const std::string& folder) {
    const QString drive = Q(platform::DriveOfFolder(folder));
    // Keeps this from looking like a change to listeners. A folder whose drive is not among the
    // items leaves the selection alone.
    QSignalBlocker block(drvDrive);
    int index = drvDrive->findData(drive);
    if (index >= 0) drvDrive->setCurrentIndex(index);
}

// The folder list shows the way down from the drive to the folder, each step one level
// further in, then the folder's own subfolders.
void frmFile::FillFolderList() {
    dirDirectory->clear();
    const std::string drive = platform::DriveOfFolder(dir_path_);
    const QIcon open_icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed_icon = style()->standardIcon(QStyle::SP_DirIcon);
    auto* item = new QTreeWidgetItem(dirDirectory, QStringList(Q(drive == "/" ? "/" : drive)));
    item->setIcon(0, open_icon);
    item->setData(0, Qt::UserRole, Q(drive));
    std::string walked = drive;
    // The drive's text must be the beginning of dir_path_, as the remainder is cut off by length.
    // The min keeps substr from throwing when the drive is the longer of the two.
    std::string rest = dir_path_.substr(std::min(drive.size(), dir_path_.size()));
    std::size_t start = 0;
    // With drive "/" and folder "/usr/lib/", rest is "usr/lib/". The first round adds "usr" with
    // the path "/usr/", the second "lib" with "/usr/lib/", and start then equals the size of rest
    // and ends the walk.
    while (start < rest.size()) {
        std::size_t slash = rest.find('/', start);
        // Without a further slash, npos minus start is still longer than what remains, so substr
        // takes the whole tail.
        std::string name = rest.substr(start, slash - start);
        walked += name + "/";
        auto* child = new QTreeWidgetItem(item, QStringList(Q(name)));
        child->setIcon(0, open_icon);
        child->setData(0, Qt::UserRole, Q(walked));
        item->setExpanded(true);
        item = child;
        start = slash == std::string::npos ? rest.size() : slash + 1;
    }
    QTreeWidgetItem* current = item;
    for (const std::string& name : platform::ListSubfolders(dir_path_)) {
        auto* child = new QTreeWidgetItem(current, QStringList(Q(name)));
        child->setIcon(0, closed_icon);
        child->setData(0, Qt::UserRole, Q(dir_path_ + name + "/"));
    }
    current->setExpanded(true);
    // Making an item current does not activate it, so this does not lead back into SetDirPath.
    dirDirectory->setCurrentItem(current);
    dirDirectory->scrollToItem(current);
}

void frmFile::FillFileList() {
    // Clearing a list with a selected file would otherwise emit itemSelectionChanged and run
    // filFiles_Click in the middle of the refill.
    QSignalBlocker block(filFiles);
    filFiles->clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const std::string& name : ListFilesForPattern(dir_path_, file_pattern_))
        filFiles->addItem(new QListWidgetItem(icon, Q(name)));
}

void frmFile::dirDirectory_Change() {
    FillFileList();
    CurrentFolder = WithTrailingSlash(dir_path_);
    // The new list starts at its top, so it is scrolled again to the name that stands in the box.
    txtFileName_Change();
}

void frmFile::dirDirectory_RightClick() {
    MsgText = Catalogue(132, "Jump to Marlowen's home folder?");
    MsgTitle = Catalogue(131, "Path");
    MsgHelpId = help::kFolders;
    MsgStyleFlags =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
    ShowMessage(1, this);
    // MsgResult is shared with the dialog's own answer and now holds the reply to this question.
    // Anything but Yes leaves the folder as it is.
    if (MsgResult != MsgResultCode::Yes) return;
    SelectDriveOf(AppPath);
    SetDirPath(AppPath);
    txtFileName_Change();
}

void frmFile::drvDrive_Change(int index) {
    const std::string drive = S(drvDrive->itemData(index).toString());
    // The box already shows the new drive when this runs. If the drive cannot be opened,
    // SetDirPath has kept the old folder, and the last line of the method puts the box back to
    // match it.
    if (SetDirPath(drive)) return;
    std::error_code ec;
    // SetDirPath gives no reason for a refusal, so the attributes are asked for again to get the
    // system's message. A path that gives no error but is not a folder gets the plain text.
    platform::GetFileAttributes(drive, ec);
    std::string description = ec ? ec.message() : "Path not found";
    RecordError(description, kErrPathNotFound, "Form File Drive Change");
    MsgText = description;
    MsgTitle = "Error";
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1, this);
    SelectDriveOf(dir_path_);
}

void frmFile::cmbFileTypes_Click(int index) {
    // Qt reports -1 when the box has no current item, and SetFileTypes passes 0 even for an empty
    // list.
    if (index < 0 || index >= cmbFileTypes->count()) return;
    file_pattern_ = PatternFromType(S(cmbFileTypes->itemText(index)));
    FillFileList();
}

void frmFile::cmbFileTypes_Change(const QString& text) {
    // Typed text is the pattern itself, such as "*.txt", so it is not taken apart like an item's
    // description.
    file_pattern_ = S(text);
    FillFileList();
}

void frmFile::filFiles_Click() {
    QListWidgetItem* item = filFiles->currentItem();
    // The current item can remain after its selection is removed, so both are checked before the
    // name is replaced.
    if (item && item->isSelected()) txtFileName->setText(item->text());
}

void frmFile::filFiles_DblClick() {
    if (QListWidgetItem* item = filFiles->currentItem()) {
        txtFileName->setText(item->text());
        cmdOK_Click();
    }
}

bool frmFile::filFiles_KeyDown(int key) {
    if (key != Qt::Key_Delete) return false;
    QListWidgetItem* item = filFiles->currentItem();
    // Del is consumed even with nothing selected, so the list does not get to handle it.
    if (!item || !item->isSelected()) return true;
    CurrentFolder = WithTrailingSlash(dir_path_);
    // The list is read again after a successful delete alone; otherwise the name and the selection
    // remain.
    if (DeleteFileFromDialog(S(windowTitle()), CurrentFolder, S(item->text()))) {
        txtFileName->clear();
        FillFileList();
    }
    return true;
}

// Scrolls the list to the first file that begins with the typed text. It does not select the file,
// because a selection would run filFiles_Click and overwrite what the user is typing.
void frmFile::txtFileName_Change() {
    const std::string typed = S(txtFileName->text());
    if (filFiles->count() == 0) return;
    if (typed.empty()) {
        filFiles->scrollToTop();
        return;
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(filFiles->count()));
    for (int i = 0; i < filFiles->count(); ++i) names.push_back(S(filFiles->item(i)->text()));
    const int k = FirstFileStartingWith(names, typed);
    if (k < 0) return;
    QListWidgetItem* top_item = filFiles->itemAt(2, 2);
    const int top = top_item ? filFiles->row(top_item) : 0;
    const int line = std::max(1, filFiles->sizeHintForRow(0));
    // The whole rows in view, a cut-off one not counted. With row 10 on top, a viewport of 131 and
    // rows of 16, last is 10 + 8 - 1 = 17: a match in row 12 leaves the list still, one in row 20
    // is brought to the top. The max above keeps this from dividing by zero.
    const int last = top + filFiles->viewport()->height() / line - 1;
    if (k < top || k > last)
        filFiles->scrollToItem(filFiles->item(k), QAbstractItemView::PositionAtTop);
}

void frmFile::Form_Activate() {
    if (cmbFileTypes->count() > 0)
        DefaultExtension = DefaultExtensionFromType(S(cmbFileTypes->itemText(0)));
    txtFileName_Change();
}

void frmFile::cmdOK_Click() {
    // Done before the check, so that after a refused name the dialog stays open with the text
    // selected, ready to be typed over.
    txtFileName->setFocus();
    txtFileName->selectAll();
    if (FileDialogOk(FilePurpose, S(txtFileName->text()), dir_path_, DefaultExtension))
        Finish(QDialog::Accepted);
}

void frmFile::cmdCancel_Click() {
    MsgResult = MsgResultCode::Cancel;
    Finish(QDialog::Rejected);
}

void frmFile::cmdHelp_Click() {
    platform::ShowHelpTopic(this, cmdHelp->property("HelpContextID").toInt());
    txtFileName->setFocus();
}

void frmFile::reject() {
    // Esc and the close box: the answer is Cancel.
    if (unloaded_) return;
    MsgResult = MsgResultCode::Cancel;
    Finish(QDialog::Rejected);
}

void frmFile::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (HelpContextID != 0) platform::ShowHelpTopic(this, HelpContextID);
        // F1 is consumed here even when there is no topic. Other keys go on to QDialog, where
        // Enter presses the default button and Esc leads to reject().
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmFile::Finish(int result) {
    // Place and sizes are read before done() closes the window. Since closing also deletes the
    // dialog, no member is used after it.
    Form_Unload();
    QDialog::done(result);
}

// Runs once, whichever way the dialog ends, so the folder and place are remembered after Cancel as
// well as after OK.
void frmFile::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    QRectF outer = OuterTwips(*this);
    FileWindowLeft = static_cast<float>(outer.left());
    FileWindowTop = static_cast<float>(outer.top());
    FileWindowWidth = static_cast<float>(outer.width());
    FileWindowHeight = static_cast<float>(outer.height());
    FileDirListWidth = dirDirectory->width();
    FileDialogStoreFolder(FileKind, dir_path_);
    // Cleared after the folder is stored, because the kind tells FileDialogStoreFolder which
    // request the folder belongs to.
    FileKind.clear();
}

void frmFile::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The file types are set after construction, so this is where the default extension is first
    // taken from them.
    Form_Activate();
    txtFileName->setFocus();
}

void frmFile::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The event arrives both when the window gains and when it loses activation; the second test
    // lets the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (loaded_) Form_Resize();
}

void frmFile::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    DrawFormBorder3D(painter, *this);
    // The bevels replace the lists' own frames, which the constructor turned off for the folder
    // and file lists.
    for (QWidget* w : std::initializer_list<QWidget*>{filFiles, txtFileName, drvDrive, dirDirectory,
                                                      cmbFileTypes})
        DrawBevelFrame(painter, false, 2, w->geometry());
}

void frmFile::mouseMoveEvent(QMouseEvent* event) {
    const int x = static_cast<int>(std::lround(event->position().x()));
    const int y = static_cast<int>(std::lround(event->position().y()));
    // The cursor's shape is the drag state: it was set while hovering in the gap and is not reset
    // while the left button is down, so the drag goes on even when the pointer runs ahead of the
    // gap.
    if ((event->buttons() & Qt::LeftButton) && cursor().shape() == Qt::SizeHorCursor) {
        if (x != LastSplitterX) {
            LastSplitterX = x;
            const int least = kMargin + QFontMetrics(font()).horizontalAdvance("Folder:");
            // A pointer at 200 gives a list of 200 - 20 = 180. Form_Resize then puts the name box
            // at 180 + 32 = 212, so the pointer is still inside the gap when the button is
            // released. The lower limit keeps room for about the word "Folder:".
            const int width = static_cast<int>(std::max(x, least) - 1.25 * kMargin);
            dirDirectory->resize(std::max(1, width), dirDirectory->height());
            Form_Resize();
        }
        return;
    }
    const QRect dir = dirDirectory->geometry();
    const int name_left = txtFileName->x();
    // The gap is the strip between the folder list and the name column. With the name box at 193
    // it covers x from 180 to 190, over the height of the folder list.
    const bool in_gap = y > dir.top() && y < dir.top() + dir.height() &&
                        x > name_left - kMargin + 2 && x < name_left - 2;
    setCursor(in_gap ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void frmFile::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
}

bool frmFile::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == filFiles && filFiles_KeyDown(static_cast<QKeyEvent*>(event)->key()))
                return true;
            break;
        case QEvent::MouseButtonPress:
            if (watched == dirDirectory->viewport() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                dirDirectory_RightClick();
                return true;
            }
            break;
        case QEvent::MouseMove:
        case QEvent::Enter:
            // Child widgets without a cursor of their own show the dialog's. A pointer that leaves
            // the gap straight into a list would keep the splitter shape, since the dialog itself
            // gets no more moves.
            if (watched != filFiles) setCursor(Qt::ArrowCursor);
            break;
        case QEvent::FocusIn:
            // Put off until the current event is done, because a mouse click that gives the focus
            // also sets the caret and would undo a selection made at once.
            if (watched == txtFileName) QTimer::singleShot(0, txtFileName, &QLineEdit::selectAll);
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace marlowen
