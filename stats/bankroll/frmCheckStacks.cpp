/*
 * Shows and edits one seat's hundred checkstacks, numbered 0 to 99, in a painted grid with a
 * single line editor laid over the current cell. The editor carries its own position: its row sits
 * in its Tag property and its column follows from its x, so moving the editor is what selects a
 * cell. A keystroke passes EditorKey, changes the text, is stored in the module's bets or names,
 * is saved to the undo history and then refreshes the statistics windows. Loading a cell also
 * changes the text, so EditorLoading keeps that from being stored as an edit. LayOut must set the
 * column positions and row height before painting or clicks make sense. The same window chooses
 * which four stacks appear on the rail and sends a range of stacks to the printer, a file or the
 * clipboard.
 */
#include "stats/bankroll/frmCheckStacks.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <ctime>
#include <utility>

#include "base/helpers.h"
#include "bets/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/print_graph.h"
#include "stats/bankroll/state.h"
#include "stats/summary/periods.h"
#include "stats/summary/refresh.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/geometry/chips.h"
#include "table/sprites/state.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Colour;
using form_helpers::Q;
using form_helpers::SetBackFore;

StatsWindowKind CheckStacksKind() {
    StatsWindowKind k;
    k.form = "frmCheckStacks";
    k.help_topic = help::kCheckStacks;
    // The remembered scroll position lives in this shared state: StoreState writes its vscroll and
    // FirstLoad reads it back.
    k.state = &CheckStacksWindows;
    // The seat is the window's own (CSPlayer, chosen in cmbPlayer); the grid scrolls
    // with its own bar.
    k.player_list = false;
    k.scroll_bars = false;
    return k;
}

constexpr int kMargin = 8;  // the grid's left edge in the window (m)

// The members are filled by position from the table below, so a new caption must take the same
// place here and in each language row.
struct CheckStackTexts {
    const char *caption, *new_, *edit, *options, *help, *value, *name;
};
// Rows are indexed by UiLanguage, held to 0 to 5, and the accented letters are UTF-8 bytes. Some
// literals are split after an escape because a following "e" is a hex digit: "\x87ek" written in
// one piece would read the e as part of the escape.
constexpr CheckStackTexts kCheckStackTexts[6] = {
    {"CheckStacks", "&New", "&Edit", "&Options", "&Help", "Value", "Name"},
    {"Pilas de Cheques", "&Nuevo", "&Editar", "&Opciones", "&Ayuda", "Valor", "Nombre"},
    {"Scheckstapel", "&Neu", "&Editieren", "&Optionen", "&Hilfe", "Wert", "Name"},
    {"Piles de Ch\xC3\xA8ques", "&Nouveau", "&Modifier", "&Options", "&Aide", "Valeur", "Nom"},
    {"\xC3\x87"
     "ek Yiginlari",
     "&Yeni", "&D\xC3\xBCzenle",
     "&Se\xC3\xA7"
     "enekleri",
     "&Yardim", "Deger", "Isim"},
    {"Pile di Assegni", "&Nuovo", "&Modificare", "&Opzioni", "&Aiuto", "Valore", "Nome"},
};

// Local time for the printout and the reports. localtime_r fills the caller's own structure
// instead of the shared one that localtime returns.
std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

CheckStackGrid::CheckStackGrid(QWidget* parent) : FigurePicture(parent) {}

// Hands the press to the owning window, with the position in grid coordinates. Without a handler
// the press is dropped, and the base class does not see it.
void CheckStackGrid::mousePressEvent(QMouseEvent* event) {
    if (on_press) on_press(event);
}

// The menus and controls must exist before Form_Load, because the loading steps tick menu items,
// fill the seat list and place the controls. The window is registered last, once it is complete.
frmCheckStacks::frmCheckStacks(QWidget* owner) : StatsWindowFrame(CheckStacksKind(), owner) {
    BuildMenus();
    BuildControls();
    // The design size, for a place never stored.
    resize(440, 380);
    Form_Load();
    RegisterForm();
}

// The cast is unchecked, so it relies on windows listed under this form name being of this class.
std::vector<frmCheckStacks*> frmCheckStacks::OpenWindows() {
    std::vector<frmCheckStacks*> out;
    for (StatsWindowFrame* w : OpenStatsWindows("frmCheckStacks"))
        out.push_back(static_cast<frmCheckStacks*>(w));
    return out;
}

// Builds the menus and ties each command to its handler. Each new menu is inserted before Help, so
// the calls add them from left to right: Edit, Options, Output, Help.
void frmCheckStacks::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The printout is one of the reports of the Output menu.
    StatsWindowFrame::mnuPrint->setVisible(false);
    mnuEdit = new QMenu("&Edit", this);
    bar->insertMenu(mnuHelp, mnuEdit);
    // Adds one command; an empty key leaves it without a shortcut. The shortcut belongs to its
    // window, so with several checkstack windows open the key acts on the active one.
    auto item = [this](QMenu* menu, const char* text, QKeySequence key, auto fn) {
        QAction* a = menu->addAction(text, this, fn);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    mnuUndo = item(mnuEdit, "&Undo", QKeySequence("Ctrl+Z"), [this] { mnuUndo_Click(); });
    mnuRedo = item(mnuEdit, "&Redo", QKeySequence("Ctrl+R"), [this] { mnuRedo_Click(); });
    mnuEdit->addSeparator();
    mnuCut = item(mnuEdit, "C&ut", QKeySequence("Ctrl+X"), [this] { mnuCut_Click(); });
    mnuCopy = item(mnuEdit, "&Copy", QKeySequence("Ctrl+C"), [this] { mnuCopy_Click(); });
    mnuPaste = item(mnuEdit, "&Paste", QKeySequence("Ctrl+V"), [this] { mnuPaste_Click(); });
    mnuDelete =
        item(mnuEdit, "&Delete", QKeySequence(Qt::Key_Delete), [this] { mnuDelete_Click(); });
    mnuEdit->addSeparator();
    // The argument chooses what goes: 0 values and names, 1 values alone, 2 names alone.
    mnuDeleteAll =
        item(mnuEdit, "Delete &All", QKeySequence("Shift+Del"), [this] { mnuDeleteAll_Click(0); });
    mnuDeleteAllValues = item(mnuEdit, "Delete all val&ues", QKeySequence("Ctrl+U"),
                              [this] { mnuDeleteAll_Click(1); });
    mnuDeleteAllNames = item(mnuEdit, "Delete all &names", QKeySequence("Ctrl+N"),
                             [this] { mnuDeleteAll_Click(2); });
    // The states are worked out as the menu opens. Cut, Paste, Delete and the Delete all commands
    // test CSPlayer again in their handlers, since a shortcut reaches them without the menu
    // opening.
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] {
        mnuUndo->setEnabled(history.CanUndo());
        mnuRedo->setEnabled(history.CanRedo());
        for (QAction* a : {mnuCut, mnuCopy, mnuPaste, mnuDelete, mnuDeleteAll, mnuDeleteAllValues,
                           mnuDeleteAllNames})
            a->setEnabled(CSPlayer != 0);
    });
    mnuOptions = new QMenu("&Options", this);
    bar->insertMenu(mnuHelp, mnuOptions);
    mnuDisplayZero = item(mnuOptions, "Display &zero values", QKeySequence("Ctrl+E"),
                          [this] { mnuDisplayZero_Click(); });
    mnuDisplayZero->setCheckable(true);
    mnuSetStacks = item(mnuOptions, "&Set visible checkstacks", QKeySequence("Ctrl+S"),
                        [this] { mnuSetStacks_Click(); });
    connect(mnuOptions, &QMenu::aboutToShow, this,
            [this] { mnuSetStacks->setEnabled(CSPlayer != 0); });
    mnuFont = mnuOptions->addMenu("&Font");
    mnuFontProportional[0] =
        item(mnuFont, "&Fixed-width", {}, [this] { mnuFontProportional_Click(0); });
    mnuFontProportional[1] =
        item(mnuFont, "&Proportional", {}, [this] { mnuFontProportional_Click(1); });
    mnuFont->addSeparator();
    mnuFontItalic = item(mnuFont, "&Italic", {}, [this] { mnuFontItalic_Click(); });
    mnuFontBold = item(mnuFont, "&Bold", {}, [this] { mnuFontBold_Click(); });
    mnuFont->addSeparator();
    // The text after the tab is only displayed in the shortcut column; the Ctrl keys themselves
    // are handled in keyPressEvent.
    mnuFontSize[0] = item(mnuFont, "&Smaller\tCtrl -", {}, [this] { mnuFontSize_Click(0); });
    mnuFontSize[1] = item(mnuFont, "&Normal\tCtrl 0", {}, [this] { mnuFontSize_Click(1); });
    mnuFontSize[2] = item(mnuFont, "&Larger\tCtrl +", {}, [this] { mnuFontSize_Click(2); });
    for (QAction* a : {mnuFontProportional[0], mnuFontProportional[1], mnuFontItalic, mnuFontBold,
                       mnuFontSize[0], mnuFontSize[1], mnuFontSize[2]})
        a->setCheckable(true);
    mnuOutput = new QMenu("O&utput", this);
    bar->insertMenu(mnuHelp, mnuOutput);
    // The number passed to Output fixes the destination: 0 printer, 1 text file, 2 tab-separated
    // file, 3 clipboard, 4 tab-separated clipboard. Output treats 3 and above as clipboard and
    // indexes a table with the number, so the order matters.
    mnuPrint = item(mnuOutput, "&Print", {}, [this] { Output(0); });
    item(mnuOutput, "&Text file ...", {}, [this] { Output(1); });
    item(mnuOutput, "Te&xt file TSV ...", {}, [this] { Output(2); });
    item(mnuOutput, "&Clipboard", {}, [this] { Output(3); });
    item(mnuOutput, "Clipboard T&SV", {}, [this] { Output(4); });
}

// Creates the controls without placing them: LayOut positions the grid and its headings, and
// mnuSetStacks_Click sizes the panel each time it opens.
void frmCheckStacks::BuildControls() {
    QWidget* central = client;
    cmbPlayer = new QComboBox(central);
    // This signal also comes when code fills or clears the list, which is why LoadSteps blocks it
    // while it rebuilds the seats.
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int) { cmbPlayer_Click(); });
    lblNum = new QLabel("#", central);
    lblValue = new QLabel("Value", central);
    lblName = new QLabel("Name", central);
    for (QLabel* l : {lblNum, lblValue, lblName}) l->setAlignment(Qt::AlignCenter);
    picCheckStacks = new CheckStackGrid(central);
    picCheckStacks->on_press = [this](QMouseEvent* e) {
        picCheckStacks_MouseDown(static_cast<int>(e->position().x()),
                                 static_cast<int>(e->position().y()));
    };
    vsbCheckStacks = new QScrollBar(Qt::Vertical, central);
    // Scrolling repaints the grid, and the repaint also moves the editor along with its row. While
    // the window loads there is no layout to paint with.
    connect(vsbCheckStacks, &QScrollBar::valueChanged, this, [this](int) {
        if (!FormLoading) ShowCheckStacks();
    });
    platform::ScrollWithBars(picCheckStacks, vsbCheckStacks, nullptr);
    // The editor is a child of the grid, so its coordinates are grid coordinates: a row's top is
    // LineHeight times its distance from the first row shown. What hangs over the grid's edge is
    // clipped.
    txtCheckStack = new QLineEdit(picCheckStacks);
    txtCheckStack->setFrame(false);
    txtCheckStack->setMaxLength(256);
    // Tag holds the editor's row as text; EditorRow reads it.
    txtCheckStack->setProperty("Tag", "0");
    txtCheckStack->installEventFilter(this);
    // textChanged fires for setText as well as for typing, cutting and pasting. Edits of every
    // kind are thus stored in one place, and program loads have to be masked with EditorLoading.
    connect(txtCheckStack, &QLineEdit::textChanged, this, [this] { txtCheckStack_Change(); });
    // The visible-stacks panel.
    picSetStacks = new QFrame(central);
    picSetStacks->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lblSetStacks = new QLabel(picSetStacks);
    lblSetStacks->setWordWrap(true);
    // The four boxes are numbered from 1 to match RailStackMap; index 0 stays unused.
    for (int k = 1; k <= 4; ++k) {
        lblStackNum[k] = new QLabel(picSetStacks);
        txtStackNum[k] = new QLineEdit(picSetStacks);
        txtStackNum[k]->setMaxLength(2);
        txtStackNum[k]->setAlignment(Qt::AlignCenter);
        txtStackNum[k]->setValidator(nullptr);
        txtStackNum[k]->installEventFilter(this);
        connect(txtStackNum[k], &QLineEdit::textChanged, this,
                [this, k] { ColorAmountTextBox(txtStackNum[k]); });
    }
    cmdOK = new QPushButton("&Accept", picSetStacks);
    cmdCancel = new QPushButton("&Cancel", picSetStacks);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // Cancel needs no undoing: nothing is stored before Accept, and the boxes are filled afresh at
    // the next opening.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { picSetStacks->hide(); });
    picSetStacks->hide();
}

// Sets the captions for the current language. The panel's explanation exists in Italian, Spanish
// and English, and its four row labels in Italian and English; the other languages get the English
// text there.
void frmCheckStacks::SetLanguageCaptions() {
    const int lang = std::clamp(UiLanguage, 0, 5);
    const CheckStackTexts& t = kCheckStackTexts[lang];
    setWindowTitle(t.caption);
    mnuNew->setText(t.new_);
    mnuEdit->setTitle(t.edit);
    mnuOptions->setTitle(t.options);
    mnuHelp->setText(t.help);
    lblValue->setText(t.value);
    lblName->setText(t.name);
    const bool it = lang == 5, es = lang == 1;
    lblSetStacks->setText(it ? "I numeri di stack immessi qui verranno visualizzati sulla tabella "
                               "in ordine antiorario."
                          : es ? "Los n\xC3\xBAmeros de la pila de cheques ingresados aqu\xC3\xAD "
                                 "aparecer\xC3\xA1n en la "
                                 "barra en sentido antihorario."
                               : "The checkstack #'s entered here will appear on the rail in "
                                 "counter clockwise order.");
    const char* en[4] = {"Set 1st checkstack # to", "Set 2nd checkstack # to",
                         "Set 3rd checkstack # to", "Set 4th checkstack # to"};
    const char* itl[4] = {"Impostare il primo stack # su", "Impostare il secondo stack # su",
                          "Impostare il terzo stack # su", "Impostare il quarto stack # su"};
    // The labels count from 1 and the text arrays from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) lblStackNum[k]->setText(it ? itl[k - 1] : en[k - 1]);
}

// The font the grid is both measured and painted with; LayOut and ShowCheckStacks must use the
// same one, or the text would not fit the rows. The floor of 2 points matches the smallest size
// the Smaller command reaches.
QFont frmCheckStacks::GridFont() const {
    QFont f(CSProportional == 1 ? "Arial" : "Courier New");
    f.setPointSize(std::max(2, CSFontSize));
    f.setItalic(CSItalic);
    f.setBold(CSBold);
    return f;
}

// Headings and the seat list use the program's FontSize, while the grid has its own CSFontSize, so
// the Font menu changes the grid and leaves the headings alone.
void frmCheckStacks::SetColours() {
    QFont window_font("Arial");
    window_font.setPointSize(FontSize);
    setFont(window_font);
    client->setFont(window_font);
    SetBackFore(client, TableColor[46], FormBack1TextColor);
    SetBackFore(picSetStacks, TableColor[47], FormBack2TextColor);
}

// Takes over the stored options; StoreState is its counterpart, so an option added to one belongs
// in the other too.
void frmCheckStacks::FirstLoad() {
    // The options of the window deactivated last.
    CSPlayer = CheckStacksSeat;
    CSProportional = CheckStacksProportional;
    CSFontSize = CheckStacksFontSize;
    CSItalic = CheckStacksItalic != 0;
    CSBold = CheckStacksBold != 0;
    CSShowZero = CheckStacksShowZero != 0;
    {
        // Setting the remembered position must not trigger a repaint, as the grid has no layout
        // yet. The range 0 to 99 is provisional, wide enough for a stored value; LayOut narrows it
        // to what the window's height needs.
        const QSignalBlocker quiet(vsbCheckStacks);
        vsbCheckStacks->setRange(0, 99);
        if (CheckStacksWindows.vscroll >= 0 && CheckStacksWindows.vscroll <= 99)
            vsbCheckStacks->setValue(CheckStacksWindows.vscroll);
    }
    // The stored row is clamped because it later indexes the seat's names and bets.
    txtCheckStack->setProperty("Tag", QString::number(std::clamp(CheckStacksEditorRow, 0, 99)));
}

// Brings the menu ticks, the seat list and the editor into line with the options. FormLoading
// holds off layout and painting until all of it is consistent.
void frmCheckStacks::LoadSteps() {
    FormLoading = true;
    mnuFontProportional_Click(CSProportional);
    mnuFontItalic->setChecked(CSItalic);
    mnuFontBold->setChecked(CSBold);
    // A size below 1 is not usable, so the program's font size stands in. This must come before
    // the next call, which compares the size to set its ticks.
    if (CSFontSize < 1) CSFontSize = FontSize;
    // Index 3 matches none of the three size commands, so the size stays and only the ticks are
    // set.
    mnuFontSize_Click(3);
    mnuDisplayZero->setChecked(CSShowZero);
    {
        // Unblocked, adding the first seat would run cmbPlayer_Click and overwrite CSPlayer before
        // the remembered seat had been looked for.
        const QSignalBlocker block(cmbPlayer);
        cmbPlayer->clear();
        int remembered = -1;
        for (int seat = 1; seat <= 8 && PlayerCount >= 1; ++seat) {
            // Empty seats are skipped, so a list position is not a seat number and each item
            // carries its seat as data. With names at seats 2 and 5, positions 0 and 1 hold 2 and
            // 5; a remembered seat 5 selects position 1.
            if (PlayerName[seat].empty()) continue;
            if (seat == CSPlayer) remembered = cmbPlayer->count();
            cmbPlayer->addItem(Q(PlayerName[seat]), seat);
        }
        // With nobody seated CSPlayer becomes 0, the value the commands test before they touch a
        // seat's data.
        if (cmbPlayer->count() == 0) {
            CSPlayer = 0;
            txtCheckStack->hide();
            history.Clear();
        } else {
            cmbPlayer->setCurrentIndex(remembered < 0 ? 0 : remembered);
            txtCheckStack->show();
        }
    }
    // The signals were blocked above, so the choice is applied by hand: it sets CSPlayer, starts
    // the undo history and loads the editor.
    if (cmbPlayer->count() > 0) cmbPlayer_Click();
    FormLoading = false;
}

// Makes the chosen seat current. An empty list reports index -1 and changes nothing.
void frmCheckStacks::cmbPlayer_Click() {
    if (cmbPlayer->currentIndex() < 0) return;
    CSPlayer = cmbPlayer->currentData().toInt();
    // The history is set up again for the new seat, so it starts from that seat's present stacks.
    SaveUndo(true);
    if (!FormLoading) ShowCheckStacks();
    // ShowCheckStacks loads the editor too, but it is skipped while loading and returns early
    // before the grid is laid out, so the editor is loaded here in any case.
    LoadTxtCheckStack();
}

void frmCheckStacks::SaveUndo(bool init) {
    if (init)
        history.Init(CSPlayer);
    else
        history.Save(CSPlayer);
}

// The row the editor stands on, 0 to 99. Text that is no number converts to 0, so the result can
// index the arrays directly.
int frmCheckStacks::EditorRow() const {
    return std::clamp(txtCheckStack->property("Tag").toString().toInt(), 0, 99);
}

// The column is read from the editor's position: it stands at value_left_ + 4 or name_left_ + 4.
// With the name column at 200, an x of 204 means the name and an x of 34 the value.
bool frmCheckStacks::EditorOnName() const {
    return txtCheckStack->x() >= name_left_;
}

// Measures the fonts and from them derives the row height, the columns and the scroll range, then
// repaints. The font commands come through here as well, because a new grid font alters all of
// these.
void frmCheckStacks::LayOut(bool) {
    // The grid fills the window at every resize; there is no layout area to keep.
    if (FormLoading) return;
    const QWidget* central = client;
    const int m = kMargin;
    const QFontMetrics wf(font());
    const QFont grid_font = GridFont();
    const QFontMetrics gf(grid_font);
    cmbPlayer->setGeometry(m, 6, wf.horizontalAdvance("XXNo players selectedXX"),
                           cmbPlayer->sizeHint().height());
    const int head_top = cmbPlayer->y() + cmbPlayer->height() + 10;
    const int head_h = wf.height();
    const int grid_top = head_top + head_h + 6;
    // One pixel more than the text height, for the rule under each row.
    LineHeight = gf.height() + 1;
    number_width_ = gf.horizontalAdvance("99") + 20;
    lblNum->setGeometry(m, head_top, number_width_, head_h);
    const int value_left = m + number_width_;
    // The floor leaves room for at least one row, so rows_ does not fall to 0 in a very low
    // window.
    const int grid_h = std::max(central->height() - grid_top - m, LineHeight + 1);
    const int grid_w = std::max(40, central->width() - 2 * m);
    const int sb_w = vsbCheckStacks->sizeHint().width();
    vsbCheckStacks->setGeometry(grid_w + m - sb_w, grid_top, sb_w, grid_h);
    rows_ = grid_h / LineHeight;
    // A page is one row less than the full rows shown, so a row stays in view when paging. A grid
    // 300 high with rows of 19 gives 15 rows, a page of 14 and a range of 0 to 85, where row 99 is
    // the last one shown.
    vsbCheckStacks->setPageStep(rows_ - 1 > 1 ? rows_ - 1 : 1);
    // If the range ends below the present position, the bar moves and repaints at once with the
    // former column positions; the ShowCheckStacks at the end paints with the new ones.
    vsbCheckStacks->setRange(0, std::max(0, 100 - rows_));
    // The value column is as wide as this sample amount in the grid font. When that would run
    // under the scroll bar, the column takes just the space up to the bar.
    int w = gf.horizontalAdvance("99-99999999999999.9999");
    if (value_left + w > vsbCheckStacks->x()) w = central->width() - m - sb_w - value_left;
    // A heading wider than its column is hidden rather than cut off or laid over its neighbour.
    if (wf.horizontalAdvance(lblValue->text()) > w) {
        lblValue->hide();
    } else {
        lblValue->setGeometry(value_left, head_top, w, head_h);
        lblValue->show();
    }
    const int name_left = value_left + w - 1;
    const int name_w = grid_w + m - name_left - sb_w;
    if (wf.horizontalAdvance(lblName->text()) > name_w) {
        lblName->hide();
    } else {
        lblName->setGeometry(name_left, head_top, name_w, head_h);
        lblName->show();
    }
    // From window to grid coordinates: the grid starts at the margin, and painting, clicks and the
    // editor all count from the grid's left edge.
    value_left_ = value_left - m;
    value_width_ = w;
    name_left_ = name_left - m;
    // The editor keeps a fixed-width face even when the grid is set to the proportional one; size,
    // italic and bold follow the grid.
    QFont editor_font("Courier New");
    editor_font.setPointSize(grid_font.pointSize());
    editor_font.setItalic(CSItalic);
    editor_font.setBold(CSBold);
    txtCheckStack->setFont(editor_font);
    const bool on_name = txtCheckStack->x() >= name_left_ && txtCheckStack->x() > 0;
    if (on_name)
        txtCheckStack->setGeometry(name_left_ + 4, txtCheckStack->y(), 2000, LineHeight - 1);
    else
        txtCheckStack->setGeometry(value_left_ + 4, txtCheckStack->y(), value_width_ - 7,
                                   LineHeight - 1);
    picSetStacks->move((central->width() - picSetStacks->width()) / 2,
                       (central->height() - picSetStacks->height()) / 2);
    picCheckStacks->setGeometry(m, grid_top, grid_w, grid_h);
    picCheckStacks->SizeTo();
    ShowCheckStacks();
}

// Paints the rows from the scroll position down, then sets the editor on its row and reloads it.
// Before the first layout there is nothing to paint on.
void frmCheckStacks::ShowCheckStacks() {
    if (!picCheckStacks->LaidOut()) return;
    const int seat = cmbPlayer->currentIndex() >= 0 ? cmbPlayer->currentData().toInt() : 0;
    const int first = vsbCheckStacks->value();
    FigureCanvas& p = picCheckStacks->Begin(RgbValue(255, 255, 255), GridFont());
    const QFontMetrics fm(p.font());
    const int VL = value_left_, NL = name_left_, h = LineHeight, right = p.size().width() - 1;
    const QColor light(192, 192, 192), dark(128, 128, 128);
    int y = 0, last_bottom = 0;
    // The loop runs until the rows pass the lower edge, so a last row that only partly fits is
    // painted too.
    for (int n = first; n < 100 && y < p.size().height(); ++n, y += h) {
        // Each row gets a light rule below and a blue number cell, which looks raised through
        // white lines at its left and top and dark ones at its right.
        p.setPen(light);
        p.drawLine(VL, y + h - 1, right, y + h - 1);
        p.setPen(dark);
        p.drawLine(VL - 1, y, VL - 1, y + h - 1);
        p.drawLine(VL - 2, y + 1, VL - 2, y + h - 2);
        p.setPen(light);
        p.drawLine(VL - 2, y + h - 1, -1, y + h - 1);
        p.setPen(Qt::white);
        p.drawLine(VL - 2, y, -1, y);
        p.drawLine(0, y + 1, 0, y + h - 2);
        p.fillRect(QRect(QPoint(1, y + 1), QPoint(VL - 3, y + h - 2)), QColor(0, 0, 255));
        const QString number = QString::number(n);
        // Green numbers mark the stacks shown on the rail, so a change of the visible stacks calls
        // for a repaint.
        p.setPen(IsRailCheckStack(CSPlayer, n) ? QColor(0, 255, 0) : QColor(Qt::white));
        const int baseline = y + fm.ascent();
        // Centres the number with the canvas's own text measure rather than the widget's font
        // metrics.
        p.DrawText(QPoint((number_width_ - platform::LaidOutAdvance(p.Measure(), number)) / 2 - 1,
                          baseline),
                   number);
        // Without a seat only the rules and the numbers are drawn.
        if (seat > 0) {
            // Checkstack values are kept among the seat's bets, at the slot CheckStackSlot gives
            // for the number; names are indexed by the number itself.
            const Money v = Bets[seat][CheckStackSlot(n)];
            if (CheckStackValueShown(seat, n, CSShowZero)) {
                // Negative amounts take the program's negative colour, zero is black and positive
                // amounts are blue.
                p.setPen(v < Money()  ? Colour(NegativeAmountColor)
                         : v.IsZero() ? QColor(Qt::black)
                                      : QColor(0, 0, 255));
                p.DrawText(QPoint(VL + 4, baseline), Q(PlainCheckStackValue(v)));
            }
            p.setPen(Qt::black);
            const std::string name = ConvertNonPrintingCharacters(CheckStackName[seat][n]);
            p.DrawText(QPoint(NL + 4, baseline), Q(name));
        }
        last_bottom = y + h;
    }
    p.setPen(dark);
    // Drawn after the loop because only then is the bottom of the last row known.
    p.drawLine(NL - 1, 0, NL - 1, last_bottom);
    // A row scrolled out of view takes the editor with it: row 20 with row 25 first and rows of 18
    // puts it at -90, above the grid, where it is clipped but keeps its row.
    txtCheckStack->move(txtCheckStack->x(), LineHeight * (EditorRow() - first));
    LoadTxtCheckStack();
    // The scroll bar over the grid's right edge repaints itself when it moves.
    picCheckStacks->Present(vsbCheckStacks->geometry().translated(-picCheckStacks->pos()));
}

// Puts the current cell's stored content into the editor without storing it back; EditorLoading
// makes txtCheckStack_Change ignore the text set here.
void frmCheckStacks::LoadTxtCheckStack() {
    EditorLoading = true;
    const int row = EditorRow();
    if (CSPlayer > 0) {
        if (EditorOnName()) {
            QPalette pal = txtCheckStack->palette();
            pal.setColor(QPalette::Text, Qt::black);
            txtCheckStack->setPalette(pal);
            const QString name = Q(CheckStackName[CSPlayer][row]);
            // Setting the same text again would send the caret to the end while a name is being
            // typed.
            if (txtCheckStack->text() != name) txtCheckStack->setText(name);
        } else {
            const Money v = Bets[CSPlayer][CheckStackSlot(row)];
            // A zero appears when zeros are to be shown or when the stack has a name; an unnamed
            // zero leaves the editor empty.
            if (CSShowZero || !CheckStackName[CSPlayer][row].empty() || !v.IsZero()) {
                // While an amount is being typed the stored value is not written back, so a
                // half-finished entry is not reformatted under the caret. The colour is still
                // brought up to date.
                if (!KeepEditorText) txtCheckStack->setText(Q(PlainCheckStackValue(v)));
                ColorAmountTextBox(txtCheckStack);
            } else if (!KeepEditorText) {
                txtCheckStack->setText("");
            }
        }
    }
    EditorLoading = false;
    // The request to keep the text holds for one load only, so code that expects a repaint has to
    // set it anew.
    KeepEditorText = false;
}

// Changes the column and keeps the row's height. The name editor is far wider than the grid, so
// that a long name is clipped at the edge instead of scrolling inside the box.
void frmCheckStacks::MoveEditorTo(bool name_column) {
    if (name_column)
        txtCheckStack->setGeometry(name_left_ + 4, txtCheckStack->y(), 2000, LineHeight - 1);
    else
        txtCheckStack->setGeometry(value_left_ + 4, txtCheckStack->y(), value_width_ - 7,
                                   LineHeight - 1);
}

// Moves the editor to the cell at a grid position, scrolls it into view and selects its text. The
// arrow and page keys use it too, with computed positions that may lie above or below the visible
// grid.
void frmCheckStacks::picCheckStacks_MouseDown(int x, int y) {
    // The editor is about to show another cell, so the typed text must give way to that cell's
    // content.
    KeepEditorText = false;
    if (CSPlayer == 0) return;
    MoveEditorTo(x >= name_left_);
    const int first = vsbCheckStacks->value();
    // With rows of 18 and row 10 first, a y of 40 gives 40 / 18 = 2 and so row 12. A position
    // beyond either end settles on row 0 or 99.
    const int row = std::clamp(y / std::max(1, LineHeight) + first, 0, 99);
    // The row must be set before the bar moves, since the repaint that follows places the editor
    // by EditorRow.
    txtCheckStack->setProperty("Tag", QString::number(row));
    const int d = row - first, page = vsbCheckStacks->pageStep();
    // A row above the view becomes the first one; a row below it becomes the last full one. With a
    // page of 14 and row 10 first, row 26 is 16 down, so the view moves to 26 - 14 = 12. When a
    // page is a single row, the target row goes to the top.
    int new_first = first;
    if (d < 0 || page == 1)
        new_first = row;
    else if (d > page)
        new_first = row - page;
    new_first = std::clamp(new_first, 0, vsbCheckStacks->maximum());
    // A changed bar value repaints and moves the editor by itself; with the same value no signal
    // comes, so the editor is moved directly.
    if (new_first != first)
        vsbCheckStacks->setValue(new_first);
    else
        txtCheckStack->move(txtCheckStack->x(), (row - first) * LineHeight);
    LoadTxtCheckStack();
    txtCheckStack->setFocus();
    txtCheckStack->selectAll();
}

// Handles a key before the editor sees it: true swallows the key, false lets the editor have it.
// Movement keys change the cell, and typed characters in the value column must pass the numeric
// filter.
bool frmCheckStacks::EditorKey(QKeyEvent* event) {
    const int row = EditorRow(), first = vsbCheckStacks->value();
    const int page = vsbCheckStacks->pageStep();
    const int top = txtCheckStack->y(), x = txtCheckStack->x();
    switch (event->key()) {
        case Qt::Key_PageUp: {
            // The target row is turned into a grid position for picCheckStacks_MouseDown. From row
            // 30 with row 25 first, a page of 14 and rows of 18, the target 16 gives y = -162,
            // which divides back to -9 and row 16.
            const int r = std::max(0, row - page);
            picCheckStacks_MouseDown(x, (r - first) * LineHeight);
            return true;
        }
        case Qt::Key_PageDown: {
            const int r = std::min(99, row + page);
            picCheckStacks_MouseDown(x, (r - first) * LineHeight);
            return true;
        }
        case Qt::Key_Left:
            // Left and Right choose the column and do not move the caret. The 10 pixels land the
            // position well inside the target column.
            if (EditorOnName()) picCheckStacks_MouseDown(value_left_ + 10, top);
            return true;
        case Qt::Key_Right:
            if (!EditorOnName()) picCheckStacks_MouseDown(name_left_ + 10, top);
            return true;
        case Qt::Key_Up:
            // On row 0 at the top of the grid there is nowhere to go; otherwise a position one row
            // higher scrolls if it has to.
            if (top > 0 || first > 0) picCheckStacks_MouseDown(x, top - LineHeight);
            return true;
        case Qt::Key_Down:
            // Near the lower edge the next row is not wholly visible, so Down goes on only while
            // the bar can still scroll. Higher up, it moves freely until row 99.
            if (top >= picCheckStacks->height() - 1.8 * LineHeight) {
                if (first < vsbCheckStacks->maximum())
                    picCheckStacks_MouseDown(x, top + LineHeight + 2);
            } else if (row < 99) {
                picCheckStacks_MouseDown(x, top + LineHeight);
            }
            return true;
        default:
            break;
    }
    // Keys that produce no text, and combinations with Ctrl or Alt, are not typing and go on to
    // the editor.
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Typing brings the row back into view.
    if (row < first)
        vsbCheckStacks->setValue(row);
    else if (row - first > page)
        vsbCheckStacks->setValue(row - page);
    // Names accept whatever is typed; only amounts are filtered.
    if (EditorOnName()) return false;
    NumericBox box;
    box.text = txtCheckStack->text().toStdString();
    // With a selection the caret counts as its start, because the typed character will replace the
    // selection there. selectionStart is -1 when nothing is selected.
    box.caret = txtCheckStack->selectionStart() >= 0 ? txtCheckStack->selectionStart()
                                                     : txtCheckStack->cursorPosition();
    box.selection_length = static_cast<std::int32_t>(txtCheckStack->selectedText().size());
    // Backspace is given the code 8 explicitly rather than relying on the text the platform
    // attaches to the key.
    std::uint16_t key = event->key() == Qt::Key_Backspace ? 8 : text.at(0).unicode();
    NumericKeyFilter(box, key, 4, true);
    // Set before the editor applies the key, so that the repaint the edit sets off leaves the
    // typed text alone.
    KeepEditorText = true;
    return key == 0;  // a refused key goes no further
}

// Stores the editor's text in the current cell as it changes, whether by typing, cutting, deleting
// or pasting.
void frmCheckStacks::txtCheckStack_Change() {
    if (EditorLoading || CSPlayer == 0) return;
    const int row = EditorRow();
    bool changed;
    if (EditorOnName()) {
        changed = StoreCheckStackName(CSPlayer, row, txtCheckStack->text().toStdString());
    } else {
        ColorAmountTextBox(txtCheckStack);
        changed = StoreCheckStackValue(CSPlayer, row,
                                       CurrencyConversion(txtCheckStack->text().toStdString()));
        // A value is also a bet on the table, so the table is brought up to date; a name has no
        // such drawing.
        DrawBet(CSPlayer, CheckStackSlot(row));
        RedrawTable();
    }
    (void)changed;
    // Comes after the store, so the history saves the seat with the new content.
    SaveUndo(false);
    RefreshAfterEdit();
}

void frmCheckStacks::RefreshAfterEdit() {
    // In the value column the text is kept through the refresh even when the edit came from a menu
    // command and not from EditorKey.
    KeepEditorText = !EditorOnName() || KeepEditorText;
    RefreshStatisticsWindows();
}

// Sees events of the cell editor and the four stack number boxes before those widgets do; the rest
// goes to the frame.
bool frmCheckStacks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCheckStack) {
        if (event->type() == QEvent::ShortcutOverride) {
            // The window's Edit commands take Del and the Ctrl letters before the editor.
            auto* k = static_cast<QKeyEvent*>(event);
            const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
            if (k->key() == Qt::Key_Delete ||
                (ctrl &&
                 (k->key() == Qt::Key_X || k->key() == Qt::Key_C || k->key() == Qt::Key_V ||
                  k->key() == Qt::Key_Z || k->key() == Qt::Key_R || k->key() == Qt::Key_U ||
                  k->key() == Qt::Key_N || k->key() == Qt::Key_E || k->key() == Qt::Key_S))) {
                // An accepted override would deliver the key to the editor as ordinary input.
                // Reported as handled yet left ignored, it goes on to the window's menu shortcut.
                event->ignore();
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) return EditorKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            // Selecting is queued, because a mouse press that gives the focus sets the caret
            // afterwards and would clear a selection made now.
            QMetaObject::invokeMethod(txtCheckStack, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        if (watched != txtStackNum[k] || event->type() != QEvent::KeyPress) continue;
        auto* e = static_cast<QKeyEvent*>(event);
        // Tab and keys without text pass through, so the focus can move between the boxes.
        if (e->text().isEmpty() || e->key() == Qt::Key_Tab) return false;
        NumericBox box;
        box.text = txtStackNum[k]->text().toStdString();
        box.caret = txtStackNum[k]->cursorPosition();
        box.selection_length = static_cast<std::int32_t>(txtStackNum[k]->selectedText().size());
        box.max_length = 2;
        std::uint16_t key = e->key() == Qt::Key_Backspace ? 8 : e->text().at(0).unicode();
        NumericKeyFilter(box, key, 0, false);
        return key == 0;
    }
    return StatsWindowFrame::eventFilter(watched, event);
}

void frmCheckStacks::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_Minus) return mnuFontSize_Click(0);
        if (event->key() == Qt::Key_0) return mnuFontSize_Click(1);
        // Ctrl with = counts as Larger too, since on many keyboards plus is the shifted = key.
        if (event->key() == Qt::Key_Equal || event->key() == Qt::Key_Plus)
            return mnuFontSize_Click(2);
    }
    StatsWindowFrame::keyPressEvent(event);
}

// --- Edit

void frmCheckStacks::mnuUndo_Click() {
    // Undo writes to the stored stacks, so the editor is reloaded from them; that load is not
    // recorded as a new edit.
    if (!history.Undo(CSPlayer)) return;
    LoadTxtCheckStack();
    QCoreApplication::processEvents();
    // Another open window may show the same seat, so all are repainted. The list is taken after
    // the pending events have run.
    for (frmCheckStacks* w : OpenWindows()) w->ShowCheckStacks();
}

void frmCheckStacks::mnuRedo_Click() {
    if (!history.Redo(CSPlayer)) return;
    LoadTxtCheckStack();
    QCoreApplication::processEvents();
    for (frmCheckStacks* w : OpenWindows()) w->ShowCheckStacks();
}

void frmCheckStacks::mnuCut_Click() {
    // The shortcut works anywhere in the window, so the command checks that the cell editor really
    // has the focus.
    if (QApplication::focusWidget() != txtCheckStack || CSPlayer == 0) return;
    if (txtCheckStack->hasSelectedText()) {
        // The text goes to the clipboard first, as del removes the selection.
        QApplication::clipboard()->setText(txtCheckStack->selectedText());
        // The cell keeps what the editor shows once the selection has gone.
        txtCheckStack->del();
        DrawBet(CSPlayer, CheckStackSlot(EditorRow()));
    }
    SaveUndo(false);
}

void frmCheckStacks::mnuCopy_Click() {
    if (QApplication::focusWidget() != txtCheckStack) return;
    if (txtCheckStack->hasSelectedText())
        QApplication::clipboard()->setText(txtCheckStack->selectedText());
}

void frmCheckStacks::mnuPaste_Click() {
    if (QApplication::focusWidget() != txtCheckStack || CSPlayer == 0) return;
    // The insertion replaces any selection and fires textChanged, which stores the result and
    // saves it for undo.
    txtCheckStack->insert(QApplication::clipboard()->text());
}

void frmCheckStacks::mnuDelete_Click() {
    if (QApplication::focusWidget() != txtCheckStack || CSPlayer == 0) return;
    // Removes the selection, or else the character after the caret; textChanged then stores what
    // is left.
    txtCheckStack->del();
    if (!EditorOnName()) DrawBet(CSPlayer, CheckStackSlot(EditorRow()));
    SaveUndo(false);
}

// Clears the seat's values, names or both after a question. It writes to the stored stacks
// directly instead of through the editor, so the whole clearing is saved to the history once, at
// the end.
void frmCheckStacks::mnuDeleteAll_Click(int which) {
    if (CSPlayer == 0) return;
    static const char* texts[3] = {
        "Are you sure you want to delete ALL the CheckStack values and names for ",
        "Are you sure you want to delete ALL the CheckStack values for ",
        "Are you sure you want to delete ALL the CheckStack names for "};
    static const char* titles[3] = {"Delete All", "Delete All Values", "Delete All Names"};
    // Message boxes work through these module variables: text, title, help and style are set
    // beforehand, and the answer is read from MsgResult.
    MsgText = std::string(texts[which]) + cmbPlayer->currentText().toStdString() + "?";
    MsgTitle = titles[which];
    MsgHelpId = help::kNewSession;
    MsgStyleFlags = 9222;
    ShowMessage(1, this);
    if (MsgResult == 7) return;
    for (int n = 0; n < kCheckStacks; ++n) {
        if (which != 2) {
            StoreCheckStackValue(CSPlayer, n, Money());
            DrawBet(CSPlayer, CheckStackSlot(n));
        }
        if (which != 1) StoreCheckStackName(CSPlayer, n, "");
    }
    SaveUndo(false);
    RefreshAfterEdit();
    // The table is redrawn once after all the bets rather than for each stack, and not at all when
    // only names went.
    if (which != 2) RedrawTable();
}

// --- Options

void frmCheckStacks::mnuDisplayZero_Click() {
    CSShowZero = !CSShowZero;
    mnuDisplayZero->setChecked(CSShowZero);
    LoadTxtCheckStack();
    ShowCheckStacks();
    // Reloading the editor dropped its selection; selecting again lets the next key replace the
    // amount.
    if (!EditorOnName() && QApplication::focusWidget() == txtCheckStack) txtCheckStack->selectAll();
}

void frmCheckStacks::mnuFontProportional_Click(int index) {
    CSProportional = index == 1 ? 1 : 0;
    mnuFontProportional[0]->setChecked(CSProportional == 0);
    mnuFontProportional[1]->setChecked(CSProportional == 1);
    // LoadSteps calls this just to set the ticks, so loading neither marks the game as changed nor
    // lays out.
    if (FormLoading) return;
    GameChanged = true;
    Form_Resize();
}

void frmCheckStacks::mnuFontItalic_Click() {
    CSItalic = !CSItalic;
    mnuFontItalic->setChecked(CSItalic);
    GameChanged = true;
    Form_Resize();
}

void frmCheckStacks::mnuFontBold_Click() {
    CSBold = !CSBold;
    mnuFontBold->setChecked(CSBold);
    GameChanged = true;
    Form_Resize();
}

// Steps the grid's size or returns it to the program's FontSize. Another index only refreshes the
// ticks, of which exactly one is set: with a FontSize of 10, a grid size of 9 ticks Smaller.
void frmCheckStacks::mnuFontSize_Click(int index) {
    if (index == 0 && CSFontSize > 2) --CSFontSize;
    if (index == 1) CSFontSize = FontSize;
    if (index == 2) ++CSFontSize;
    mnuFontSize[0]->setChecked(CSFontSize < FontSize);
    mnuFontSize[1]->setChecked(CSFontSize == FontSize);
    mnuFontSize[2]->setChecked(CSFontSize > FontSize);
    GameChanged = true;
    Form_Resize();
}

// --- the visible-stacks panel

void frmCheckStacks::mnuSetStacks_Click() {
    if (CSPlayer == 0) return;
    const QFontMetrics wf(font());
    const int margin = 8;
    const int label_w = wf.horizontalAdvance("Set 2nd checkstack to #XX") + 20;
    const int box_w = wf.horizontalAdvance("9999"), box_h = wf.height() + 6;
    const int inner_w = margin + label_w + box_w + margin;
    lblSetStacks->setGeometry(margin, margin, inner_w - 2 * margin, 4 * wf.height());
    int top = lblSetStacks->y() + lblSetStacks->height();
    for (int k = 1; k <= 4; ++k) {
        txtStackNum[k]->setGeometry(margin + label_w, top, box_w, box_h);
        lblStackNum[k]->setGeometry(margin, top, label_w, box_h);
        // The map holds bet slots; taking off the base gives the checkstack number the user knows.
        // cmdOK_Click converts back with CheckStackSlot.
        txtStackNum[k]->setText(QString::number(RailStackMap[CSPlayer][k] - kCheckStackBase));
        top += box_h - 1;
    }
    const int buttons_top = top + 2 * margin + 2;
    const int button_w = (inner_w - 3 * margin) / 2;
    cmdOK->setGeometry(margin, buttons_top, button_w, cmdOK->sizeHint().height());
    cmdCancel->setGeometry(inner_w - button_w - margin, buttons_top, button_w, cmdOK->height());
    picSetStacks->resize(inner_w, buttons_top + cmdOK->height() + margin + 2);
    const QWidget* central = client;
    picSetStacks->move((central->width() - picSetStacks->width()) / 2,
                       (central->height() - picSetStacks->height()) / 2);
    picSetStacks->show();
    picSetStacks->raise();
    txtStackNum[1]->setFocus();
    txtStackNum[1]->selectAll();
}

// Checks the four numbers and makes them the seat's rail stacks.
void frmCheckStacks::cmdOK_Click() {
    int number[5] = {};
    // Text that is no number reads as 0, so two empty boxes count as the same entry and are
    // refused.
    for (int k = 1; k <= 4; ++k) number[k] = txtStackNum[k]->text().toInt();
    for (int i = 1; i <= 3; ++i)
        for (int j = i + 1; j <= 4; ++j)
            if (number[i] == number[j]) {
                MsgText = "Each CheckStack entry should be a different number.";
                MsgTitle = "Set Visible CheckStacks";
                MsgHelpId = 0;
                MsgStyleFlags = MsgStyle::ButtonOk;
                ShowMessage(1);
                txtStackNum[j]->setFocus();
                return;
            }
    // Chip drops logged on this seat's former rail stacks have their slot set to 0. This needs the
    // old map, so it must run before the loop that replaces it.
    for (int e = 1; e <= ChipDropCount && e < kChipDropRows; ++e)
        if (ChipDropLog[e][0] == CSPlayer)
            for (int k = 1; k <= 4; ++k)
                if (ChipDropLog[e][1] == RailStackMap[CSPlayer][k]) ChipDropLog[e][1] = 0;
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t slot = CheckStackSlot(std::clamp(number[k], 0, 99));
        // The game counts as changed only when a stack really differs from the one before.
        if (RailStackMap[CSPlayer][k] != slot) GameChanged = true;
        RailStackMap[CSPlayer][k] = slot;
    }
    // The positions follow from the map, so they are set after it and before the stacks are drawn.
    SetCheckStackPositions(CSPlayer);
    for (int k = 1; k <= 4; ++k) DrawBet(CSPlayer, RailStackMap[CSPlayer][k]);
    Windows().DrawTable();
    RedrawTable();
    picSetStacks->hide();
    // Every open window marks the rail stacks in green and may show this seat.
    for (frmCheckStacks* w : OpenWindows()) w->ShowCheckStacks();
}

// --- Output

void frmCheckStacks::Output(int which) {
    if (CSPlayer == 0) return;
    // 1. The range.
    const bool clipboard = which >= 3;
    MsgInput = "0";
    MsgInput2 = "99";
    MsgTitle = "Checkstack range";
    MsgHelpId = help::kCheckstackRange;
    MsgStyleFlags = 233;
    const char* second = clipboard    ? "that you'd like to copy to the clipboard:"
                         : which == 0 ? "that you'd like to print:"
                                      : "that you'd like to include:";
    const char* eol = clipboard ? "\r\n" : "\r";
    MsgText = std::string("Enter the beginning and ending checkstacks") + eol + second + eol;
    ShowMessage(1, this);
    if (MsgResult == 2) return;
    // The two answers arrive as amounts and are rounded to whole stack numbers.
    const auto first = static_cast<std::int32_t>(std::nearbyint(PendingAmount.ToDouble()));
    const auto last = static_cast<std::int32_t>(std::nearbyint(MsgInputAmount2.ToDouble()));
    static const char* where[5] = {
        "frmCheckStacks mnuPrint_Click", "frmCheckStacks mnuCopy2TextFile_Click",
        "frmCheckStacks mnuTxtTSV_Click", "frmCheckStacks mnuClipboard_Click",
        "frmCheckStacks mnuClipboardCSV_Click"};
    if (which == 0) {
        MsgHelpId = help::kCheckstackRange;
        // Confirmation comes before the printer is chosen, so declining leaves nothing to clean
        // up.
        if (!ConfirmPrint()) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const platform::ChosenPrinter printer = platform::ChoosePrinter(AppPath, "CheckStacks");
        const bool printed = PrintCheckStacks(CSPlayer, first, last, CSShowZero, *printer,
                                              ReportColours(), Now(), where[0]);
        // The normal cursor must be back before the result or an error message is shown.
        QApplication::restoreOverrideCursor();
        if (printed) return ShowPrintoutFile(printer->WrittenFile());
        // The cause is told from the range: 0 to 120 gives the message about the numbering, while
        // a range within 0 to 99 means that printing itself failed.
        MsgText = first < 0 || last > 99 ? "The checkstacks to print are numbered 0 to 99."
                                         : "The checkstacks could not be printed.";
        MsgTitle = "Checkstack range";
        MsgHelpId = help::kCheckstackRange;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        ShowMessage(1, this);
        return;
    }
    // The plain table serves both the text file and the clipboard; the tab-separated form has one
    // variant for each.
    const CheckStackFormat format = which == 1 || which == 3 ? CheckStackFormat::kTable
                                    : which == 2             ? CheckStackFormat::kTsvFile
                                                             : CheckStackFormat::kTsvClipboard;
    const auto report =
        CheckStackReport(format, CSPlayer, first, last, CSShowZero, Now(), where[which]);
    if (!report) {
        if (clipboard) return;  // the clipboard keeps what it held; the error is recorded
        MsgText = "The checkstacks to report are numbered 0 to 99.";
        MsgTitle = "Checkstack range";
        MsgHelpId = help::kCheckstackRange;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        ShowMessage(1, this);
        return;
    }
    if (clipboard) {
        QApplication::clipboard()->setText(Q(*report));
        return;
    }
    FileKind.clear();
    FileDefaultName.clear();
    // Set beforehand, so that a dialog which leaves no answer counts as cancelled; only 1 goes on
    // to write.
    MsgResult = 2;
    Windows().FileDialog("Output checkstack data to file", "Output checkstack data to file",
                         {LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"}, 400);
    if (MsgResult != 1) return;
    // The result is the reason for a failure, which is shown to the user together with the file's
    // path.
    const std::string failure = WriteCheckStackReport(FileChosenPath, *report);
    if (failure.empty()) return;
    MsgText = "The checkstacks could not be written to " + FileChosenPath + ":\r" + failure;
    MsgTitle = "Output checkstack data to file";
    MsgHelpId = help::kCheckStackFiles;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, this);
}

// --- the window's life

void frmCheckStacks::StoreState() {
    CheckStacksSeat = CSPlayer;
    CheckStacksProportional = CSProportional;
    CheckStacksFontSize = CSFontSize;
    CheckStacksItalic = CSItalic ? -1 : 0;
    CheckStacksBold = CSBold ? -1 : 0;
    CheckStacksShowZero = CSShowZero ? -1 : 0;
    CheckStacksWindows.vscroll = vsbCheckStacks->value();
    CheckStacksEditorRow = EditorRow();
}

}  // namespace marlowen
