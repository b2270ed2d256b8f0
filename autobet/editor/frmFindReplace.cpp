/*
 * Builds the find and replace window and carries what is typed and picked in it to the editor.
 * Both texts go to the editor's model on each edit, through StoreTexts. A search button stores
 * them again, runs the model's command and lets ShowHistories refill both boxes from the model.
 * Direction and case go straight to the globals FindDirection and FindMatchCase, which outlive the
 * window, so Form_Load can restore them in the next one.
 */
#include "autobet/editor/frmFindReplace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "autobet/editor/editor_texts.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/editor/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"

namespace marlowen {

// The editor becomes the parent, so Qt deletes this window along with it. The pointer must not be
// null and its model must be ready, because Form_Load reads the model before the constructor
// returns.
frmFindReplace::frmFindReplace(frmAutoBet* editor) : QDialog(editor), editor_(editor) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    lblFind = new QLabel(this);
    cmbFind = new QComboBox(this);
    cmbFind->setEditable(true);
    // Enter adds nothing to the list by itself; the entries come only from the model's lists in
    // ShowHistories.
    cmbFind->setInsertPolicy(QComboBox::NoInsert);
    lblReplace = new QLabel(this);
    cmbReplace = new QComboBox(this);
    cmbReplace->setEditable(true);
    cmbReplace->setInsertPolicy(QComboBox::NoInsert);
    chkMatchCase = new QCheckBox(this);
    frameDirection = new QGroupBox(this);
    optDirection[0] = new QRadioButton(frameDirection);
    optDirection[1] = new QRadioButton(frameDirection);
    cmdFindNext = new QPushButton(this);
    cmdReplace = new QPushButton(this);
    cmdReplaceAll = new QPushButton(this);
    cmdHelp = new QPushButton(this);
    cmdFindNext->setDefault(true);
    connect(chkMatchCase, &QCheckBox::toggled, this, [](bool on) { FindMatchCase = on; });
    for (int i = 0; i < 2; ++i)
        connect(optDirection[i], &QRadioButton::toggled, this, [i](bool on) {
            // A change of direction fires both handlers. Going from 0 to 1, button 0 reports off
            // and is ignored, and button 1 reports on and stores 1.
            if (on) FindDirection = i;
        });
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { cmdFindNext_Click(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAll_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { platform::ShowHelpTopic(this, help::kFindReplace); });
    connect(cmbFind, &QComboBox::editTextChanged, this, [this] { StoreTexts(); });
    connect(cmbReplace, &QComboBox::editTextChanged, this, [this] { StoreTexts(); });
    // Loaded when made: however the dialog comes to be shown, it has its captions, its
    // own font and its sizes, never the application's default font (whichever family the
    // machine's fonts make of it) at Qt's default sizes.
    Form_Load();
}

frmFindReplace::~frmFindReplace() = default;

// Sets texts only, for the UiLanguage of the moment. Form_Load calls it before measuring, since
// the sizes come from the captions; called alone, it leaves the sizes as they were.
void frmFindReplace::SetFindReplaceLanguage() {
    auto t = [](const char* c) {
        return QString::fromStdString(FindReplaceCaption(c, UiLanguage));
    };
    setWindowTitle(t("Caption"));
    lblFind->setText(t("lblFind"));
    lblReplace->setText(t("lblReplace"));
    chkMatchCase->setText(t("chkMatchCase"));
    frameDirection->setTitle(t("frameDirection"));
    optDirection[0]->setText(t("optDirection0"));
    optDirection[1]->setText(t("optDirection1"));
    cmdFindNext->setText(t("cmdFindNext"));
    cmdReplace->setText(t("cmdReplace"));
    cmdReplaceAll->setText(t("cmdReplaceAll"));
    cmdHelp->setText(t("cmdHelp"));
}

void frmFindReplace::ShowHistories() {
    ScriptEditorModel& m = editor_->model;
    // Without the blockers, clear() would fire editTextChanged, and StoreTexts would put the
    // emptied text into the model before it is read below.
    const QSignalBlocker a(cmbFind), b(cmbReplace);
    cmbFind->clear();
    for (const std::string& s : m.FindList) cmbFind->addItem(QString::fromStdString(s));
    // Set after the entries are added, because filling an empty box can put its first entry in the
    // edit field.
    cmbFind->setEditText(QString::fromStdString(m.FindText));
    cmbReplace->clear();
    for (const std::string& s : m.ReplaceList) cmbReplace->addItem(QString::fromStdString(s));
    cmbReplace->setEditText(QString::fromStdString(m.ReplaceText));
}

void frmFindReplace::Form_Load() {
    SetFindReplaceLanguage();
    const QFont font = platform::WindowFont("Arial", FontSize, false);
    setFont(font);
    const QFontMetrics fm(font);
    const int margin = 16;
    const int row_h = fm.height() + 10;
    int button_w = 0;
    for (QPushButton* b : {cmdFindNext, cmdReplaceAll, cmdReplace})
        button_w = std::max(button_w, fm.horizontalAdvance(b->text().remove('&') + "X") + 16);
    const int label_w = fm.horizontalAdvance(lblReplace->text()) + 4;
    const int combo_w = static_cast<int>(2.8 * label_w);
    const int combo_x = margin + label_w + 10;
    lblFind->setGeometry(margin, margin, label_w, row_h);
    cmbFind->setGeometry(combo_x, margin, combo_w, row_h);
    lblReplace->setGeometry(margin, 2 * margin + row_h, label_w, row_h);
    cmbReplace->setGeometry(combo_x, 2 * margin + row_h, combo_w, row_h);
    const int bx = combo_x + combo_w + margin;
    int y = margin;
    // With a font height of 16, row_h is 26 and the buttons start at 16, 58, 100 and 142. That
    // puts help_bottom at 168 and the window height at 184.
    for (QPushButton* b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdHelp}) {
        b->setGeometry(bx, y, button_w, row_h);
        y += row_h + margin;
    }
    const int help_bottom = cmdHelp->y() + row_h;
    chkMatchCase->setGeometry(margin, help_bottom - fm.height() - 6,
                              fm.horizontalAdvance("XXX" + chkMatchCase->text()) + 10,
                              fm.height() + 6);
    const int opt_w = std::max(fm.horizontalAdvance("XX" + optDirection[0]->text()),
                               fm.horizontalAdvance("XX" + optDirection[1]->text())) +
                      20;
    const int frame_w =
        std::max(fm.horizontalAdvance("XX" + frameDirection->title()) + 16, 16 + opt_w);
    // The frame reaches a fifth of the font height above Replace All and below Help. At height 16,
    // d is 3, so the frame runs from 97 to 171; its right edge is that of the combo boxes.
    const int d = fm.height() / 5;
    const int frame_top = cmdReplaceAll->y() - d;
    frameDirection->setGeometry(combo_x + combo_w - frame_w, frame_top, frame_w,
                                help_bottom + d - frame_top);
    optDirection[0]->setGeometry(fm.horizontalAdvance("X"), fm.height() + 2, opt_w,
                                 fm.height() + 4);
    optDirection[1]->setGeometry(fm.horizontalAdvance("X"), 2 * fm.height() + 8, opt_w,
                                 fm.height() + 4);
    setFixedSize(bx + button_w + margin, help_bottom + margin);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ColorFromRgbValue(TableColor[46]));
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(FormBack1TextColor));
    setPalette(pal);
    ShowHistories();
    // Any value other than 0 selects the second button; if that was not checked yet, its handler
    // writes 1 back to FindDirection.
    optDirection[FindDirection == 0 ? 0 : 1]->setChecked(true);
    chkMatchCase->setChecked(FindMatchCase);
    PlaceForm(this, 2, editor_, 0, 0, OuterWidthTwips(this), OuterHeightTwips(this));
}

void frmFindReplace::StoreTexts() {
    editor_->model.FindText = cmbFind->currentText().toStdString();
    editor_->model.ReplaceText = cmbReplace->currentText().toStdString();
}

// The texts must reach the model before the command runs, and the refill afterwards shows what the
// command left in the texts and lists. The other two buttons keep the same order.
void frmFindReplace::cmdFindNext_Click() {
    StoreTexts();
    editor_->model.FindNextCommand();
    ShowHistories();
}

void frmFindReplace::cmdReplace_Click() {
    StoreTexts();
    editor_->model.Replace();
    ShowHistories();
}

void frmFindReplace::cmdReplaceAll_Click() {
    StoreTexts();
    editor_->model.ReplaceAll();
    ShowHistories();
}

void frmFindReplace::closeEvent(QCloseEvent* e) {
    StoreTexts();
    // Blank entries are not kept.
    ScriptEditorModel& m = editor_->model;
    auto drop_blank = [](std::vector<std::string>& list) {
        std::erase_if(list, [](const std::string& s) {
            // Only blanks count: "" and "  " go, while a tab or " a" stays. FindText and
            // ReplaceText are not touched.
            return s.find_first_not_of(' ') == std::string::npos;
        });
    };
    drop_blank(m.FindList);
    drop_blank(m.ReplaceList);
    editor_->activateWindow();
    e->accept();
}

}  // namespace marlowen
