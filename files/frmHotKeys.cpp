/*
 * Shows the hot-key records as a list drawn by hand, with an edit row under it for the next record
 * to add. Add only switches to placing mode; the next press on a list row inserts what the edit
 * row holds, and a double click copies a record back into that row. Menu commands, presses and
 * drops change the records through the editor object, after which the list is repainted from the
 * shared HotKeys, HotKeyCount and HotKeyFocusRow. Rows count from 1. Form_Load sets the fonts and
 * sizes that Layout builds on, so it has to come first.
 */
#include "files/frmHotKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDrag>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/helpers.h"
#include "files/hotkeys.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/hot_buttons.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/file_request.h"
#include "ui/frmFile.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// The narrowest list that holds the two key columns, the file column at the width of its
// button and the description column with its whole title: the file and description
// columns share what the key columns leave, so each takes the wider of the two.
int LeastListWidth(const frmHotKeys* f) {
    // With keys 100 wide, a file button of 180 and a title needing 130, the result is 200 + 360 +
    // 3 = 563.
    const int key_width = f->cmbKey->width();
    const QLabel* title = f->lblTitle[3];
    const int description = QFontMetrics(title->font()).horizontalAdvance(title->text()) + 8;
    return 2 * key_width + 2 * std::max(f->cmdSelectAutoBetFile->width(), description) + 3;
}

// The format marks a drag as this list's own. Its data is a mere token, because the rows being
// carried are the ones marked Selected in HotKeys.
constexpr const char* kDragMime = "application/x-marlowen-hot-keys";

// The texts by language: menus, titles, buttons (the File menu stays English).
struct LanguageTexts {
    // The rows of kTexts are filled by position, so a new field needs its text at the same place
    // in each of the six languages.
    const char* edit;
    const char* cut;
    const char* copy;
    const char* paste;
    const char* del;
    const char* select_all;
    const char* print;
    const char* help;
    const char* titles[4];
    const char* show;
    const char* hide;
    const char* add;
    const char* select_file;
};
// clang-format off
const LanguageTexts kTexts[6] = {
    {"&Edit", "C&ut", "&Copy", "&Paste", "&Delete", "&Select All", "&Print", "&Help",
     {"Hot-key", "Button", "Auto-bet file", "Short description"}, "&Show", "&Hide", "&Add", "&Select Auto-bet file"},
    {"&Editar", "C&ortar", "&Copiar", "&Insertar", "&Borrar", "&Selecto todo", "&Imprimir", "&Ayuda",
     {"Hot-key", "Botón", "Archivo de Apuesta Automática", "Breve Descripción"}, "&Mostrar", "&Esconder", "&Añadir",
     "Seleccionar Archivo de Apuesta Automática"},
    {"&Editieren", "&Schnitt", "&Kopie", "&Einfügen", "&Löschen", "&Alle auswählen", "&Drucken", "&Hilfe",
     {"Hotkey", "Knopf", "Auto-&Wette Datei", "Kurzbeschreibung"}, "&Anzeigen", "&Verbergen", "&Addieren",
     "Auswählen Auto-&Wette Datei"},
    {"&Modifier", "Co&uper", "&Copie", "&Insérer", "&Supprimer", "Sélectionner &tout", "&Imprimer", "&Aide",
     {"Hotkey", "Bouton", "Fichier de Mise Automatique", "Brève Description"}, "&Afficher", "&Masquer", "&Ajouter",
     "Sélectionnez le &Fichier de Mise Automatique"},
    {"&Düzenle", "K&esmek", "&Kopya", "&Ekle", "&Silmek", "&Hepsini seç", "&Baski", "&Yardim",
     {"Hotkey", "Dügme", "Otomatik Bahis Dosyasi", "Kisa Açiklama"}, "&Göster", "&Gizle", "&Eklemek",
     "&Otomatik Bahis Dosyasini Seç"},
    {"&Modificare", "&Taglio", "&Copia", "&Incolla", "&Elimina", "&Seleziona tutto", "&Stampare", "&Aiuto",
     {"Hotkey", "Pulsante", "File di scommessa automatica", "Breve descrizione"}, "&Mostra", "&Nascondi",
     "&Inserisci", "&Seleziona il file di scommessa automatica"},
};
// In the same language order as kTexts; both are indexed by UiLanguage.
const char* const kHotKeysFileType[6] = {"Hot-key files", "Archivos de Hot-keys", "Textdateien",
                                         "Fichiers texte", "Metin dosyalari", "File di testo"};
// clang-format on

const LanguageTexts& Texts() {
    // A language number outside 0..5 falls back to English.
    return kTexts[UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0];
}

// Fills the shared Msg globals and shows the box over this window; the globals must be complete
// before ShowMessage.
void Message(const std::string& text, const std::string& title, std::int32_t help,
             std::int32_t style) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(1, frmHotKeys::Instance());
}

// The clipboard's failure, told as every window tells it.
void ClipboardFailed() {
    // The cause is known only from the text of LastError: "#521" in it selects message 61,
    // anything else message 60.
    const bool open_error = LastError.find("#521") != std::string::npos;
    Message(LanguageText(UiLanguage, open_error ? 61 : 60), LanguageText(UiLanguage, 37), 210,
            MsgStyle::ButtonOk | MsgStyle::IconStop);
}

// A font size of zero or less means none is set, and 11 is used.
QFont EditorFont() {
    return platform::WindowFont("Arial", FontSize > 0 ? FontSize : 11, true);
}

}  // namespace

// Found through the register of open forms, so the result is null when no such window is open and
// callers have to test it.
frmHotKeys* frmHotKeys::Instance() {
    return OpenWindowOf<frmHotKeys>();
}

// Builds the controls, then the menus with their handlers, and calls Form_Load last because that
// measures and styles what was built. With an owner the window is a dialog; without one it stands
// free.
frmHotKeys::frmHotKeys(QWidget* owner) : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window) {
    setObjectName("frmHotKeys");
    // Closing destroys the window, so a pointer to it must not be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    // The editor reaches the clipboard through this function, handed to Copy, Cut and Drop. This
    // one puts the text on the system clipboard, reports success and leaves its second argument
    // alone.
    clipboard = [](const std::string& text, int&) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
    };
    auto* central = new QWidget(this);
    setCentralWidget(central);
    for (int c = 0; c < 4; ++c) {
        lblTitle[c] = new QLabel(central);
        lblTitle[c]->setAlignment(Qt::AlignCenter);
        lblTitle[c]->setObjectName(QString("lblTitle%1").arg(c));
    }
    picHotKeys = new HotKeyList(this);
    picHotKeys->setParent(central);
    vsbHotKeys = new QScrollBar(Qt::Vertical, picHotKeys);
    vsbHotKeys->setObjectName("vsbHotKeys");
    // The bar's value is the number of the first row in view, hence a range that starts at 1 even
    // for an empty list.
    vsbHotKeys->setRange(1, 1);
    vsbHotKeys->setPageStep(20);
    connect(vsbHotKeys, &QScrollBar::valueChanged, this, [this] { RepaintList(); });
    // The list's page keys move its focus row, and the list scrolls with it.
    platform::ScrollWithBars(picHotKeys, vsbHotKeys, nullptr, platform::PagingKeys::kHomeEndByBars);
    cmbKey = new QComboBox(central);
    cmbKey->setObjectName("cmbKey");
    cmdYesNo = new QPushButton(central);
    cmdYesNo->setObjectName("cmdYesNo");
    // The Tag holds the button's state: "-1" for a hot-key whose button is shown, "0" for a hidden
    // one. Clicks, language changes and insertion read the Tag, not the translated caption.
    cmdYesNo->setProperty("Tag", "-1");
    picAutobetFile = new QFrame(central);
    txtAutoBetFile = new QLineEdit(picAutobetFile);
    txtAutoBetFile->setObjectName("txtAutoBetFile");
    picDescription = new QFrame(central);
    txtDescription = new QLineEdit(picDescription);
    txtDescription->setObjectName("txtDescription");
    for (QFrame* panel : {picAutobetFile, picDescription}) {
        panel->setAutoFillBackground(true);
        panel->setFrameShape(QFrame::NoFrame);
    }
    for (QLineEdit* box : {txtAutoBetFile, txtDescription}) {
        box->setFrame(false);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
    }
    cmdAddHotKey = new QPushButton(central);
    cmdAddHotKey->setObjectName("cmdAddHotKey");
    cmdSelectAutoBetFile = new QPushButton(central);
    cmdSelectAutoBetFile->setObjectName("cmdSelectAutoBetFile");
    connect(cmdYesNo, &QPushButton::clicked, this, [this] { cmdYesNo_Click(); });
    connect(cmdAddHotKey, &QPushButton::clicked, this, [this] { cmdAddHotKey_Click(); });
    // Pressed comes before clicked, so placing mode has ended by the time the file dialog opens.
    connect(cmdSelectAutoBetFile, &QPushButton::pressed, this, [this] { LeavePlacingMode(); });
    connect(cmdSelectAutoBetFile, &QPushButton::clicked, this,
            [this] { cmdSelectAutoBetFile_Click(); });
    connect(txtAutoBetFile, &QLineEdit::selectionChanged, this, [] {});

    // Adds a menu entry, gives it its shortcut for this window and connects it to its handler; an
    // empty key sequence means no shortcut.
    auto item = [this](QMenu* menu, const char* text, QKeySequence keys, auto run) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    mnuFile = menuBar()->addMenu("&File");
    mnuNewOpen = item(mnuFile, "&New/Open ...", {}, [this] { mnuNewOpen_Click(); });
    mnuSaveAs = item(mnuFile, "Save &as ...", {}, [this] { mnuSaveAs_Click(); });
    mnuPrint = item(mnuFile, "&Print", {}, [this] { mnuPrint_Click(); });
    mnuEdit = menuBar()->addMenu("&Edit");
    mnuCut = item(mnuEdit, "C&ut", QKeySequence("Ctrl+X"), [this] { mnuCut_Click(); });
    mnuCopy = item(mnuEdit, "&Copy", QKeySequence("Ctrl+C"), [this] { mnuCopy_Click(); });
    mnuPaste = item(mnuEdit, "&Paste", QKeySequence("Ctrl+V"), [this] { mnuPaste_Click(); });
    mnuDelete =
        item(mnuEdit, "&Delete", QKeySequence(Qt::Key_Delete), [this] { mnuDelete_Click(); });
    mnuSelectAll =
        item(mnuEdit, "&Select All", QKeySequence("Ctrl+A"), [this] { mnuSelectAll_Click(); });
    mnuHotButtonShow = item(mnuEdit, "Sho&w button(s)", QKeySequence("Ctrl+S"), [this] {
        if (editor.ShowButtons(true)) RepaintList();
    });
    mnuHotButtonHide = item(mnuEdit, "&Hide button(s)", QKeySequence("Ctrl+H"), [this] {
        if (editor.ShowButtons(false)) RepaintList();
    });
    // The entries are enabled or greyed each time the menu opens, from the selection at that
    // moment.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Opening(); });
    mnuHelpMenu = menuBar()->addMenu("&Help");
    mnuHelp = item(mnuHelpMenu, "&Help", {}, [this] {
        LeavePlacingMode();
        platform::ShowHelpTopic(this, help::kHotKeys);
    });
    connect(mnuHelpMenu, &QMenu::aboutToShow, this, [this] { LeavePlacingMode(); });
    connect(cmbKey, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { LeavePlacingMode(); });

    // A default size given in twips; on a first load Form_Load then applies the remembered place.
    resize(10212 / kTwipsPerPixel, 7368 / kTwipsPerPixel);
    Form_Load();
}

frmHotKeys::~frmHotKeys() {
    UnregisterForm();
    // The list reaches back into the window while it goes (its focus leaves): it goes
    // first, while the window is whole.
    delete picHotKeys;
    // Deleting the list also deletes the scroll bar, its child, so neither may be used after this.
    picHotKeys = nullptr;
}

// The first record in view; at least 1, so it can serve as an index into HotKeys.
std::int32_t frmHotKeys::TopRow() const {
    return std::max(1, vsbHotKeys->value());
}

// The rows in view less one, as Layout sets it. With 20 rows in view it is 19, and rows TopRow()
// to TopRow() + 19 are visible.
std::int32_t frmHotKeys::LargeChange() const {
    return vsbHotKeys->pageStep();
}

void frmHotKeys::SetHotKeysLanguage() {
    const LanguageTexts& t = Texts();
    mnuEdit->setTitle(t.edit);
    mnuCut->setText(t.cut);
    mnuCopy->setText(t.copy);
    mnuPaste->setText(t.paste);
    mnuDelete->setText(t.del);
    mnuSelectAll->setText(t.select_all);
    mnuPrint->setText(t.print);
    mnuHelpMenu->setTitle(t.help);
    mnuHelp->setText(t.help);
    // The column headings are no controls' captions: an access key's "&" in one (the
    // German file column's) is not shown.
    for (int c = 0; c < 4; ++c) lblTitle[c]->setText(QString(t.titles[c]).remove('&'));
    // The caption is taken from the Tag, so a change of language keeps the chosen state.
    cmdYesNo->setText(cmdYesNo->property("Tag").toString() == "-1" ? t.show : t.hide);
    cmdAddHotKey->setText(t.add);
    cmdSelectAutoBetFile->setText(t.select_file);
    setWindowTitle("Hot-keys");
}

// Runs from the constructor and again whenever the window is reloaded, so each step must bear
// repeating. HotKeysWindowOpen tells the two cases apart: it is still false on the first load.
void frmHotKeys::Form_Load() {
    SetHotKeysLanguage();
    // Step 2: the remembered place, unless the window is being loaded again.
    if (!HotKeysWindowOpen)
        PlaceForm(this, 0, this, HotKeysWindowLeft, HotKeysWindowTop, HotKeysWindowWidth,
                  HotKeysWindowHeight);
    // Step 3: the key picker.
    if (cmbKey->count() == 0) {
        // Filled once, so a reload keeps the key that the user has picked.
        for (int k = 0; k < 52; ++k) cmbKey->addItem(QString::fromStdString(HotKeyPickerItem(k)));
        cmbKey->setCurrentIndex(0);
    }
    if (HotKeyCount > 1) vsbHotKeys->setMaximum(HotKeyCount);
    // A row left over from a longer list goes back to the first row; an empty list gives 1 as
    // well, the row where a first record can go.
    if (HotKeyFocusRow < 1 || HotKeyFocusRow > HotKeyCount) HotKeyFocusRow = 1;
    // Step 6: colours.
    QPalette back = palette();
    back.setColor(QPalette::Window, ColorFromRgbValue(TableColor[46]));
    setPalette(back);
    setAutoFillBackground(true);
    for (QLabel* title : lblTitle) {
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, ColorFromRgbValue(FormBack1TextColor));
        title->setPalette(p);
    }
    // Passing the current mode keeps the placing colours when a reload happens during placing.
    PaintEditBoxes(placing_);
    // Step 7: the font size.
    const QFont font = EditorFont();
    setFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblTitle[0], lblTitle[1], lblTitle[2], lblTitle[3], picHotKeys, cmbKey, cmdYesNo,
             txtAutoBetFile, txtDescription, cmdAddHotKey, cmdSelectAutoBetFile})
        w->setFont(font);
    // Step 8: the edit row's widths and the titles.
    const QFontMetrics m(font);
    // The widths are measured in the new font, so a larger font size widens the columns and the
    // edit row with it.
    const int key_width = m.horizontalAdvance("Ctrl XXXXX") + 24;
    const int row_height = cmbKey->sizeHint().height();
    cmbKey->resize(key_width, row_height);
    // The "&" is taken out before measuring because it marks the access key and is not drawn; the
    // four X's leave room at the sides.
    cmdSelectAutoBetFile->resize(
        m.horizontalAdvance(cmdSelectAutoBetFile->text().remove('&') + "XXXX"), row_height);
    const int margin = 240 / kTwipsPerPixel;
    lblTitle[0]->setGeometry(margin, 60 / kTwipsPerPixel, key_width - 2, row_height);
    lblTitle[1]->setGeometry(lblTitle[0]->x() + lblTitle[0]->width() + 1, lblTitle[0]->y(),
                             key_width - 2, row_height);
    lblTitle[2]->move(lblTitle[1]->x() + lblTitle[1]->width(), lblTitle[0]->y());
    lblTitle[3]->move(lblTitle[3]->x(), lblTitle[0]->y());
    cmdYesNo->resize(key_width, row_height);
    cmdAddHotKey->resize(key_width, row_height);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblTitle[2], lblTitle[3], picAutobetFile, picDescription})
        w->resize(w->width(), row_height);
    picHotKeys->move(margin, lblTitle[0]->y() + lblTitle[0]->height() - 2);
    // The window never narrower than the columns and their titles need.
    centralWidget()->setMinimumWidth(2 * margin + LeastListWidth(this));
    // Step 9: the caption.
    setWindowTitle(QString::fromStdString(HotKeysCaption()));
    // On a first load the layout is left to the resize event; on a reload the window may keep its
    // size and get no such event, although the font has changed.
    if (HotKeysWindowOpen) Layout();
    // Set last, because the steps above still need to see whether this is a first load.
    HotKeysWindowOpen = true;
}

// A minimised window is not laid out, so the columns keep their places until it comes back.
void frmHotKeys::resizeEvent(QResizeEvent*) {
    if (!isMinimized()) Layout();
}

// Places everything for the present size, starting from the picker's and buttons' sizes that
// Form_Load set. Each column is placed from the one on its left, so the steps cannot be reordered
// freely.
void frmHotKeys::Layout() {
    const int m = picHotKeys->x();
    const int key_width = cmbKey->width();
    const QWidget* area = centralWidget();
    // Steps 1-3: rows, the list's height, the edit row below it.
    HotKeyRowHeight = std::max(1, QFontMetrics(picHotKeys->font()).height());
    // What the edit row, the button row and three margins leave. An area 460 high, a list top at
    // 24, controls of 24 and margins of 16 give 460 - 24 - 24 - 24 - 48 = 340.
    int list_height =
        area->height() - picHotKeys->y() - cmbKey->height() - cmdAddHotKey->height() - 3 * m;
    // However low the window is, one whole row stays visible.
    if (HotKeyRowHeight + 1 > list_height) list_height = HotKeyRowHeight + 2;
    // Step 5: the list's width, at least the key picker and the file-picker button, and
    // room for the description's title beside the file column.
    const int list_width = std::max(
        {area->width() - 2 * m, cmdSelectAutoBetFile->width() + key_width, LeastListWidth(this)});
    picHotKeys->resize(list_width, list_height);
    const int edit_top = picHotKeys->y() + list_height + m;
    cmbKey->move(m, edit_top);
    cmdYesNo->move(cmbKey->x() + key_width - 1, edit_top);
    // Step 4: the scroll bar and the rows in view.
    const int bar = vsbHotKeys->sizeHint().width();
    vsbHotKeys->setGeometry(list_width - bar, 0, bar, list_height);
    // Whole rows only: a list 340 high with rows of 17 shows 20 and gets a page step of 19, so
    // paging keeps one row of the page before in view. The step does not go below 1.
    const int n = list_height / HotKeyRowHeight;
    vsbHotKeys->setPageStep(n < 2 ? 1 : n - 1);
    // Steps 6-9: the columns.
    const int file_width = std::max(static_cast<int>((list_width - 2 * key_width) * 0.5),
                                    cmdSelectAutoBetFile->width());
    // The file column takes half of what the two key columns leave, but no less than its button. A
    // list of 500 with keys of 100 gives 150, so a button of 180 wins and the column is 180.
    lblTitle[2]->resize(file_width, lblTitle[2]->height());
    lblTitle[1]->move(lblTitle[0]->x() + lblTitle[0]->width() + 1, lblTitle[1]->y());
    lblTitle[2]->move(lblTitle[1]->x() + lblTitle[1]->width() + 1, lblTitle[2]->y());
    lblTitle[3]->move(lblTitle[2]->x() + lblTitle[2]->width() + 1, lblTitle[3]->y());
    // The description takes the rest: m + list_width is the right edge of the list.
    const int description_width = m + list_width - lblTitle[3]->x();
    if (description_width >= 0) lblTitle[3]->resize(description_width, lblTitle[3]->height());
    picAutobetFile->setGeometry(cmbKey->x() + key_width + cmdYesNo->width() - 2, edit_top,
                                file_width + 2, cmbKey->height());
    // Centres the text in its panel: a panel 25 high with rows of 17 puts a box of 19 at (25 - 2 -
    // 17) / 2 = 3.
    txtAutoBetFile->setGeometry(0, (picAutobetFile->height() - 2 - HotKeyRowHeight) / 2,
                                picAutobetFile->width(), HotKeyRowHeight + 2);
    picDescription->setGeometry(lblTitle[3]->x(), edit_top, lblTitle[3]->width(), cmbKey->height());
    txtDescription->setGeometry(0, (picDescription->height() - 2 - HotKeyRowHeight) / 2,
                                picDescription->width(), HotKeyRowHeight + 2);
    // Step 10: the buttons under the edit row.
    const int add_top = edit_top + cmbKey->height() + m;
    cmdAddHotKey->move(m, add_top);
    const int picker_left = static_cast<int>(std::lround(
                                (picAutobetFile->width() - cmdSelectAutoBetFile->width()) / 2.0)) +
                            picAutobetFile->x();
    // The picker button is centred under the file box, but moves right when it would otherwise
    // cover the Add button.
    cmdSelectAutoBetFile->move(std::max(picker_left, cmbKey->x() + key_width), add_top);
    // The bevels are painted by the window itself, so it must be redrawn when the controls under
    // them move.
    update();
    RepaintList();
}

void frmHotKeys::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The controls' coordinates count from the central widget, which lies below the menu bar; the
    // bevels are painted in the window's, so its position is added.
    const QPoint at = centralWidget()->pos();
    DrawBevelFrame(p, false, 2, picHotKeys->geometry().translated(at));
    const int edit_width =
        cmdYesNo->width() + cmbKey->width() + picAutobetFile->width() + picDescription->width() - 3;
    DrawBevelFrame(p, false, 2,
                   QRect(cmbKey->x() + at.x(), cmbKey->y() + at.y(), edit_width, cmbKey->height()));
    DrawFormBorder3D(p, *this);
}

// White on dark red tells the user that the edit row is waiting to be placed; black on white is
// the normal state.
void frmHotKeys::PaintEditBoxes(bool placing) {
    const QColor back = placing ? QColor(128, 0, 0) : Qt::white;
    const QColor text = placing ? Qt::white : Qt::black;
    for (QWidget* w : std::initializer_list<QWidget*>{picAutobetFile, txtAutoBetFile,
                                                      picDescription, txtDescription, cmbKey}) {
        QPalette p = w->palette();
        // The same colours go into several roles because panels, text boxes and the key picker do
        // not draw from the same one.
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::Button, back);
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::ButtonText, text);
        w->setPalette(p);
    }
}

// From here the next press on the list inserts the edit row instead of selecting. The cursor is
// set on the list too, and LeavePlacingMode has to undo both.
void frmHotKeys::EnterPlacingMode() {
    placing_ = true;
    setCursor(Qt::UpArrowCursor);
    picHotKeys->setCursor(Qt::UpArrowCursor);
    PaintEditBoxes(true);
}

void frmHotKeys::LeavePlacingMode() {
    // Many handlers call this without knowing the mode; outside placing mode it changes nothing.
    if (!placing_) return;
    placing_ = false;
    unsetCursor();
    picHotKeys->unsetCursor();
    PaintEditBoxes(false);
}

// A press on the window's own surface, outside the list, gives up placing.
void frmHotKeys::mousePressEvent(QMouseEvent* event) {
    LeavePlacingMode();
    QMainWindow::mousePressEvent(event);
}

// To be called after the number of records changes. The bar's maximum follows HotKeyCount, and Qt
// pulls the value down with it: with the top at row 12, a cut to 8 records leaves the top at 8.
void frmHotKeys::RepaintList() {
    vsbHotKeys->setMaximum(std::max(1, HotKeyCount));
    picHotKeys->update();
}

// The list paints the focus box itself as part of its rows, so a repaint is enough.
void frmHotKeys::RemoveHKFocusBox() {
    picHotKeys->update();
}

void frmHotKeys::DrawHKFocusBox(std::int32_t row) {
    if (isMinimized()) return;
    // A row past the end becomes the empty row just after the last record: with 3 records, row 9
    // becomes 4.
    HotKeyFocusRow = row > HotKeyCount ? HotKeyCount + 1 : row;
    picHotKeys->update();
}

// Scrolls just far enough to show the focus row. With the top at 1 and a page step of 19, focus on
// row 25 sets the top to 6, so rows 6 to 25 are in view.
void frmHotKeys::FollowFocus() {
    const std::int32_t v = TopRow();
    if (HotKeyFocusRow < v) vsbHotKeys->setValue(HotKeyFocusRow);
    if (HotKeyFocusRow - v > LargeChange()) vsbHotKeys->setValue(HotKeyFocusRow - LargeChange());
    picHotKeys->update();
}

void frmHotKeys::LoadEditRowFromFocus() {
    // The empty row after the last record can hold the focus but has no record to load.
    if (HotKeyFocusRow < 1 || HotKeyFocusRow > HotKeyCount) return;
    const HotKeyRecord& r = HotKeys[static_cast<std::size_t>(HotKeyFocusRow)];
    const int item = HotKeyPickerIndex(r.Key);
    // A key that the picker does not offer leaves the picker as it was.
    if (item >= 0) cmbKey->setCurrentIndex(item);
    cmdYesNo->setProperty("Tag", r.ShowButton != 0 ? "-1" : "0");
    cmdYesNo->setText(r.ShowButton != 0 ? "&Show" : "&Hide");
    txtAutoBetFile->setText(QString::fromStdString(r.Text));
    txtDescription->setText(QString::fromStdString(r.Description));
    picHotKeys->setFocus();
}

// Flips the Tag and the caption together. The caption names the present state, so "Show" means
// that the button will be shown.
void frmHotKeys::cmdYesNo_Click() {
    const bool shown = cmdYesNo->property("Tag").toString() == "-1";
    cmdYesNo->setProperty("Tag", shown ? "0" : "-1");
    cmdYesNo->setText(shown ? "&Hide" : "&Show");
}

void frmHotKeys::cmdAddHotKey_Click() {
    // Blanks alone do not count as a file name. Nothing is inserted here; the record is made by
    // the press that follows in PressRow.
    if (txtAutoBetFile->text().trimmed().isEmpty()) {
        Message("Please enter an Auto-bet file name to define this Hot-key.", "Hotkey", 110,
                MsgStyle::ButtonOk);
        txtAutoBetFile->setFocus();
        return;
    }
    EnterPlacingMode();
    // The list must have the focus during placing: losing it ends the mode, and having it lets
    // Space or Enter insert at the focus row.
    picHotKeys->setFocus();
}

void frmHotKeys::cmdSelectAutoBetFile_Click() {
    // These are shared with the other file dialogs, so they are set anew before this one is made.
    FileKind = "Auto-bet file";
    FileDefaultName = "";
    auto* dialog = new frmFile(this);
    dialog->FilePurpose = "Select auto-bet file for hot-key";
    dialog->setWindowTitle("Select Auto-bet file for Hot-key");
    dialog->SetFileTypes({LanguageText(UiLanguage, 128) + " (*.bet)",
                          LanguageText(UiLanguage, 144) + " (*.bet;*.txt)",
                          LanguageText(UiLanguage, 130) + " (*.txt)",
                          LanguageText(UiLanguage, 138) + " (*.*)"});
    dialog->exec();
    // The dialog answers through MsgResult and FileChosenPath; any result but Ok leaves the file
    // box unchanged.
    if (MsgResult == MsgResultCode::Ok) {
        QCoreApplication::processEvents();
        txtAutoBetFile->setText(QString::fromStdString(FileChosenPath));
    }
}

void frmHotKeys::mnuEdit_Opening() {
    if (focusWidget() != picHotKeys) return;  // the states of the last time stand
    // One selected record is enough to enable Cut, Copy and Delete.
    bool any = false;
    for (std::int32_t k = 1; k <= HotKeyCount; ++k)
        any = any || HotKeys[static_cast<std::size_t>(k)].Selected != 0;
    mnuCut->setEnabled(any);
    mnuCopy->setEnabled(any);
    mnuDelete->setEnabled(any);
    mnuSelectAll->setEnabled(HotKeyCount > 0);
    // Paste depends on what the editor itself holds, not on the contents of the system clipboard.
    mnuPaste->setEnabled(editor.ClipCount > 0);
    edit_states_set_ = true;
}

namespace {
// Decides what an Edit command acts on: a text box with the focus comes first, then the list; with
// the focus elsewhere the command does nothing.
QLineEdit* FocusedBox(frmHotKeys* w) {
    QWidget* f = w->focusWidget();
    if (f == w->txtAutoBetFile || f == w->txtDescription) return static_cast<QLineEdit*>(f);
    return nullptr;
}
}  // namespace

void frmHotKeys::mnuCopy_Click() {
    if (QLineEdit* box = FocusedBox(this)) {
        if (box->hasSelectedText()) box->copy();
        return;
    }
    if (focusWidget() != picHotKeys) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = editor.Copy(clipboard);
    // The normal cursor is back before a failure message can open.
    QApplication::restoreOverrideCursor();
    if (!ok) ClipboardFailed();
}

void frmHotKeys::mnuCut_Click() {
    if (QLineEdit* box = FocusedBox(this)) {
        if (box->hasSelectedText()) box->cut();
        return;
    }
    if (focusWidget() != picHotKeys) return;
    // A failed cut ends here, before the list is scrolled or repainted.
    if (!editor.Cut(clipboard)) {
        ClipboardFailed();
        return;
    }
    // When fewer records are left than the number of the top row, the last record becomes the top
    // row.
    if (HotKeyCount < vsbHotKeys->value() && vsbHotKeys->value() != 1)
        vsbHotKeys->setValue(std::max(1, HotKeyCount));
    RepaintList();
}

void frmHotKeys::mnuPaste_Click() {
    if (QLineEdit* box = FocusedBox(this)) {
        box->paste();
        return;
    }
    if (focusWidget() != picHotKeys) return;
    if (!editor.Paste())
        Message("Please open a new Hot-key file from the File menu to paste Hot-keys.",
                "Hot-key file", 1010, MsgStyle::ButtonOk);
    RepaintList();
}

void frmHotKeys::mnuDelete_Click() {
    if (QLineEdit* box = FocusedBox(this)) {
        // Without a selection this removes the character after the cursor, as the Delete key does;
        // with one, inserting an empty text replaces the selection with nothing.
        if (!box->hasSelectedText())
            box->del();
        else
            box->insert("");
        return;
    }
    if (focusWidget() != picHotKeys) return;
    editor.Delete();
    RepaintList();
}

void frmHotKeys::mnuSelectAll_Click() {
    if (QLineEdit* box = FocusedBox(this)) {
        box->selectAll();
        return;
    }
    if (focusWidget() != picHotKeys) return;
    editor.SelectAll();
    RepaintList();
}

namespace {
// The file-dialog request of New/Open and Save As.
bool AskHotKeysFile(frmHotKeys* window, const char* purpose, const char* caption) {
    // Sets up the dialog that both commands share and reports whether it was confirmed; the chosen
    // path is then in FileChosenPath. The present file's name is offered as the default.
    FileKind = "Hot-keys file";
    FileDefaultName = FileNameFromPath(HotKeysFilePath);
    auto* dialog = new frmFile(window);
    dialog->FilePurpose = purpose;
    dialog->setWindowTitle(caption);
    dialog->SetFileTypes(
        {std::string(kHotKeysFileType[UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0]) +
             " (*.hky)",
         LanguageText(UiLanguage, 138) + " (*.*)"});
    dialog->SetHelpTopic(help::kHotKeys);
    dialog->exec();
    return MsgResult == MsgResultCode::Ok;
}
}  // namespace

void frmHotKeys::mnuNewOpen_Click() {
    if (!AskHotKeysFile(this, "Open hot-keys file",
                        "Open Hot-keys file or enter name for new file"))
        return;
    // Saved while HotKeysFilePath still names the old file. After the path changes, the same call
    // would write the old records into the newly chosen file.
    SaveHotkeys();
    HotKeysFilePath = FileChosenPath;
    setWindowTitle(QString::fromStdString(HotKeysCaption()));
    LoadHotKeys();
    // The hot buttons are shown again because the loaded records may have different keys, colours
    // or buttons.
    Windows().ShowHotButtons();
    RepaintList();
    GameChanged = true;
}

void frmHotKeys::mnuSaveAs_Click() {
    if (!AskHotKeysFile(this, "Save hot-keys file as", "Save Hot-keys file As")) return;
    // The opposite order to New/Open: the path changes first, so the present records go into the
    // new file.
    HotKeysFilePath = FileChosenPath;
    SaveHotkeys();
    setWindowTitle(QString::fromStdString(HotKeysCaption()));
    RepaintList();
    GameChanged = true;
}

void frmHotKeys::mnuPrint_Click() {
    MsgHelpId = help::kHotKeyScript;
    // A refusal returns before the wait cursor is set. From there on, each way out has to restore
    // the cursor.
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::ChosenPrinter printer = platform::ChoosePrinter(AppPath, "Hot-keys");
    platform::Printer& p = *printer;
    if (!p.BeginDocument()) {
        RecordError("The printer could not start the document", 482, "Form Hotkey Menu Print");
        QApplication::restoreOverrideCursor();
        return;
    }
    const double width = p.PageWidth();
    auto centred = [&](const std::string& text) {
        // Half the free width, rounded down: a page of 10000 and a text of 2501 leave 7499 and
        // start at 3749.
        p.CurrentX = std::floor(std::nearbyint(width - p.TextWidth(text)) / 2);
        p.Print(text, true);
    };
    auto at = [&](double x, const std::string& text, bool end_line) {
        p.CurrentX = x;
        p.Print(text, end_line);
    };
    p.SetFont("Arial", 15);
    p.Print("", true);
    centred("Marlowen Hot-keys");
    p.SetFont("Arial", 9);
    centred(QDateTime::currentDateTime().toString("dd-MMM-yy, hh:mm:ss").toStdString());
    centred("Hot-key file:  " + FileNameFromPath(HotKeysFilePath));
    p.Print("", true);
    p.Print("", true);
    // Kept for the frame, which can be drawn only once the last record has shown where the bottom
    // lies.
    const double top = std::nearbyint(p.CurrentY);
    // The second column starts after a sample key name and a gap, so the file names line up
    // whichever key stands before them.
    const double c = std::nearbyint(p.TextWidth("Ctrl W") + 300);
    for (std::int32_t i = 1; i <= HotKeyCount; ++i) {
        const HotKeyRecord& r = HotKeys[static_cast<std::size_t>(i)];
        // A rule between records, hence none above the first.
        if (i > 1) p.Line(100, p.CurrentY, width - 100, p.CurrentY);
        at(200, HotKeyName(r.Key), false);
        // Each record takes two lines, the key with its file and then the description under the
        // file.
        at(100 + c, QString::fromStdString(r.Text).trimmed().toStdString(), true);
        at(100 + c, QString::fromStdString(r.Description).trimmed().toStdString(), true);
    }
    p.Box(100, top, width - 100, p.CurrentY);
    p.Line(c, top, c, p.CurrentY);
    // EndDocument is called only if nothing has failed so far; its own failure counts too and
    // leads to the abort below.
    const bool sent = !p.Failed() && p.EndDocument();
    if (!sent) {
        p.AbortDocument();
        RecordError("The printer failed", 482, "Form Hotkey Menu Print");
    }
    QApplication::restoreOverrideCursor();
    if (sent) ShowPrintoutFile(p.WrittenFile());
}

void frmHotKeys::RememberPlace() {
    // A minimised window has no useful place, so the one stored before is kept.
    if (!isMinimized()) {
        const QRectF place = OuterTwips(*this);
        HotKeysWindowLeft = static_cast<float>(place.left());
        HotKeysWindowTop = static_cast<float>(place.top());
        HotKeysWindowWidth = static_cast<float>(place.width());
        HotKeysWindowHeight = static_cast<float>(place.height());
    }
    HotKeysWindowOwned = ShownOwned(this);
}

void frmHotKeys::changeEvent(QEvent* event) {
    // The place is stored whenever another window becomes active, not just at closing, so it is
    // current even while this window stays open.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) RememberPlace();
    QMainWindow::changeEvent(event);
}

void frmHotKeys::closeEvent(QCloseEvent* event) {
    RememberPlace();
    // Cleared so that the next window counts as a first load in Form_Load and goes to the place
    // just stored.
    HotKeysWindowOpen = false;
    QMainWindow::closeEvent(event);
}

// --- the list

HotKeyList::HotKeyList(frmHotKeys* owner) : QWidget(owner), form(owner) {
    setObjectName("picHotKeys");
    // Takes the focus by click and by Tab; the Edit commands act on the list only while it has the
    // focus.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

std::int32_t HotKeyList::RowAt(int y) const {
    const int h = std::max(1, form->HotKeyRowHeight);
    // With the top at 5 and rows of 17, y = 40 gives 5 + 2 = 7. Above the list the row before the
    // top is given explicitly, since -5 / 17 is 0 in C++ and would name the top row. The result
    // may lie past the last record, and callers check that.
    return form->TopRow() + (y < 0 ? -1 : y / h);
}

namespace {
// Column c spans these x in the list's own pixels.
std::pair<int, int> Column(const frmHotKeys* f, int c) {
    // Taken from the title labels, so the drawn columns follow whatever Layout did. A title at 116
    // with width 98 over a list at 16 spans 100 to 197, both ends included.
    const int left = f->lblTitle[c]->x() - f->picHotKeys->x();
    return {left, left + f->lblTitle[c]->width() - 1};
}
}  // namespace

// Draws the record r rows below the top, r counting from 0. The caller makes sure that the record
// exists, as HotKeys is indexed without a check.
void HotKeyList::DrawHotKeyRow(QPainter& p, int r) {
    const int h = form->HotKeyRowHeight;
    const std::int32_t record = form->TopRow() + r;
    const HotKeyRecord& k = HotKeys[static_cast<std::size_t>(record)];
    const bool selected = k.Selected != 0;
    const QColor band = selected ? QColor(0, 0, 128) : Qt::white;
    const QColor ink = selected ? Qt::white : Qt::black;
    const QFontMetrics m(font());
    auto fill = [&](int c) {
        const auto [l, rr] = Column(form, c);
        p.fillRect(QRect(l, h * r, rr - l + 1, h), band);
    };
    // The first three backgrounds go down before their texts; the fourth waits until the file name
    // is drawn.
    for (int c = 0; c < 3; ++c) fill(c);
    p.setPen(ink);
    const int base = h * r + m.ascent();
    const bool ctrl = IsCtrlHotKey(k.Key);
    // The position comes from a sample name, not from the key itself, so all Ctrl names start at
    // the same x whatever their letter.
    const int key_x =
        (form->lblTitle[0]->width() - m.horizontalAdvance(ctrl ? "Ctrl W" : "Shift W")) / 2;
    p.drawText(key_x, base, QString::fromStdString(HotKeyName(k.Key)));
    const QString show = k.ShowButton != 0 ? "Show" : "Hide";
    const auto [l1, r1] = Column(form, 1);
    p.drawText(l1 + (r1 - l1 + 1 - m.horizontalAdvance(show)) / 2, base, show);
    // The column shows only the name of the file.
    p.drawText(Column(form, 2).first + 4, base, QString::fromStdString(FileNameFromPath(k.Text)));
    fill(3);  // a file name wider than its column is cut here
    p.setPen(ink);
    p.drawText(Column(form, 3).first + 4, base, QString::fromStdString(k.Description).trimmed());
}

bool HotKeyList::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::int32_t row = RowAt(help->pos().y());
    // Rows without a record or without a text get no tip, and a tip still open from another row is
    // hidden.
    if (row >= 1 && row <= HotKeyCount && !HotKeyText(row).empty())
        QToolTip::showText(
            help->globalPos(),
            QString::fromUtf8("Script: ") + QString::fromStdString(HotKeyScriptPath(row)), this);
    else
        QToolTip::hideText();
    return true;
}

void HotKeyList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const int h = std::max(1, form->HotKeyRowHeight);
    const std::int32_t v = form->TopRow();
    const int inner = width() - form->vsbHotKeys->width();
    // One row more than fits whole, so the strip at the bottom shows part of the next record.
    for (int r = 0; r <= form->LargeChange() + 1; ++r) {
        // The first row past the end clears the rest of the list and ends the loop, which also
        // keeps DrawHotKeyRow from being called for a record that does not exist.
        if (v + r > HotKeyCount) {
            p.fillRect(QRect(0, h * r, inner, height() - h * r), Qt::white);
            break;
        }
        DrawHotKeyRow(p, r);
    }
    // The focus box, dotted, over its row when in view.
    const std::int32_t f = HotKeyFocusRow;
    // The focus may be on the empty row at HotKeyCount + 1, so the next test compares it with the
    // count before using it as an index.
    if (f >= v && f <= v + form->LargeChange()) {
        // Dotted, in the colour that stands out on the row's band.
        const bool on_band = f <= HotKeyCount && HotKeys[static_cast<std::size_t>(f)].Selected != 0;
        QPen pen(on_band ? Qt::white : Qt::black);
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(0, h * (f - v)), QPoint(inner - 2, h * (f - v + 1) - 1)));
    }
    p.setPen(Qt::black);
    for (int c = 1; c <= 3; ++c) {
        const int x = Column(form, c).first - 1;
        p.drawLine(x, 0, x, height());
    }
}

// A press has two meanings: in placing mode it inserts the edit row at p, otherwise it selects
// through the editor. Mouse and keyboard both come through here and so behave alike.
void HotKeyList::PressRow(std::int32_t p, Qt::KeyboardModifiers modifiers) {
    if (form->PlacingMode()) {
        for (std::int32_t k = 1; k <= HotKeyCount; ++k)
            HotKeys[static_cast<std::size_t>(k)].Selected = 0;
        // mouseMoveEvent compares the pointer with this row to tell when a drag begins.
        HotKeyPressedRow = p;
        const bool shown = form->cmdYesNo->property("Tag").toString() == "-1";
        // On failure placing mode stays on and the edit row keeps its contents, so the user can
        // press again once a file is open.
        if (!form->editor.InsertHotKey(p, form->cmbKey->currentText().toStdString(),
                                       form->txtAutoBetFile->text().toStdString(),
                                       form->txtDescription->text().toStdString(), shown)) {
            MsgText = "Please open a new Hot-key file from the File menu to add Hot-keys.";
            MsgTitle = "Hot-key file";
            MsgHelpId = help::kHotKeys;
            MsgStyleFlags = MsgStyle::ButtonOk;
            ShowMessage(1, form);
            update();
            return;
        }
        form->LeavePlacingMode();
        form->RepaintList();
        return;
    }
    // The editor works with its own shift bits, so Qt's modifiers are translated and several can
    // be set together.
    std::int32_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlKey;
    if (modifiers & Qt::AltModifier) shift |= kAltKey;
    form->editor.Press(p, shift);
    update();
}

void HotKeyList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // A right click goes straight to the menu without pressing a row, so the selection the
        // menu will act on stays as it is.
        form->mnuEdit_Opening();
        form->mnuEdit->popup(event->globalPosition().toPoint());
        return;
    }
    drag_armed_ = true;
    PressRow(RowAt(static_cast<int>(std::lround(event->position().y()))), event->modifiers());
}

void HotKeyList::mouseMoveEvent(QMouseEvent* event) {
    const Qt::MouseButtons b = event->buttons();
    // Just one button may be down; both together equal neither value and start nothing.
    if (!drag_armed_ || (b != Qt::LeftButton && b != Qt::RightButton) || HotKeyPressedRow == 0)
        return;
    const QPointF at = event->position();
    const bool over_pressed = at.x() >= 1 && at.x() <= width() - form->vsbHotKeys->width() &&
                              at.y() >= 0 &&
                              RowAt(static_cast<int>(std::lround(at.y()))) == HotKeyPressedRow;
    // A drag begins only when the pointer leaves the pressed row, so small movements during a
    // click do not start one.
    if (over_pressed) return;
    // Only a selected record can be carried. The count is tested first, since the pressed row may
    // lie past the last record.
    if (HotKeyPressedRow > HotKeyCount ||
        HotKeys[static_cast<std::size_t>(HotKeyPressedRow)].Selected == 0)
        return;
    // One press starts at most one drag; the next left press arms it again.
    drag_armed_ = false;
    StartDrag();
}

void HotKeyList::StartDrag() {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kDragMime, QByteArray("rows"));
    drag->setMimeData(mime);
    QPixmap icon(24, 16);
    icon.fill(QColor(0, 0, 128));
    drag->setPixmap(icon);
    // The scroll loop: while the rows are carried above or below the list, it scrolls.
    QTimer scroll;
    connect(&scroll, &QTimer::timeout, this, [this] {
        // Above the list it scrolls up one row per tick. Below, the pointer must pass the list by
        // one and a half picker heights: with a list of 340 and a picker of 24, scrolling down
        // starts beyond y = 376.
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        const std::int32_t v = form->TopRow();
        if (pointer.y() < 0 && v > 1)
            form->vsbHotKeys->setValue(v - 1);
        else if (pointer.y() > height() + 1.5 * form->cmbKey->height() && v < HotKeyCount)
            form->vsbHotKeys->setValue(v + 1);
    });
    scroll.start(30);
    // Returns only when the drag has ended. The timer is a local object that runs during this wait
    // and stops on return.
    drag->exec(Qt::MoveAction);
}

void HotKeyList::dragEnterEvent(QDragEnterEvent* event) {
    // Text or files dragged from elsewhere lack the format and are not accepted; the same test is
    // repeated on each move and at the drop.
    if (event->mimeData()->hasFormat(kDragMime)) event->acceptProposedAction();
}
void HotKeyList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(kDragMime)) event->acceptProposedAction();
}

void HotKeyList::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasFormat(kDragMime)) return;
    event->acceptProposedAction();
    const std::int32_t row = RowAt(static_cast<int>(std::lround(event->position().y())));
    // The row under the pointer is where the selected records go. The editor gets the clipboard
    // function too, hence a failure message like the one for Copy and Cut.
    if (!form->editor.Drop(row, form->clipboard)) {
        MsgText = LanguageText(UiLanguage, 60);
        MsgTitle = LanguageText(UiLanguage, 37);
        MsgHelpId = help::kPrinting;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        ShowMessage(1, form);
    }
    form->RepaintList();
}

void HotKeyList::mouseDoubleClickEvent(QMouseEvent*) {
    // Loads the focus row and not the row under the pointer, so it relies on the press before it
    // having moved the focus there.
    form->LoadEditRowFromFocus();
}

void HotKeyList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The same path as a mouse press, modifiers included; in placing mode this inserts the new
        // hot-key at the focus row.
        PressRow(HotKeyFocusRow, event->modifiers());
        return;
    }
    int move = -1;
    if (key == Qt::Key_Up) move = kFocusUp;
    if (key == Qt::Key_Down) move = kFocusDown;
    if (key == Qt::Key_PageUp) move = kFocusPageUp;
    if (key == Qt::Key_PageDown) move = kFocusPageDown;
    // Keys that do not move the focus change nothing here.
    if (move < 0) return;
    HotKeyFocusRow = FocusRowAfterKey(move, HotKeyFocusRow, form->LargeChange());
    const std::int32_t v = form->TopRow();
    // Scrolls as FollowFocus does: up to the focus row, or down until it is the last row in view.
    if (HotKeyFocusRow < v) form->vsbHotKeys->setValue(HotKeyFocusRow);
    if (HotKeyFocusRow - v > form->LargeChange())
        form->vsbHotKeys->setValue(HotKeyFocusRow - form->LargeChange());
    update();
}

void HotKeyList::focusInEvent(QFocusEvent*) {
    update();
}
void HotKeyList::focusOutEvent(QFocusEvent*) {
    // Placing mode needs the focus on the list, so moving to another control gives it up.
    form->LeavePlacingMode();
    update();
}

}  // namespace marlowen
