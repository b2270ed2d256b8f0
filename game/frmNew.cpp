/*
 * Asks what a new session keeps and starts that session on OK. The constructor ties the boxes and
 * options to shared settings, then Form_Load sets the texts, measures them, lays out the rows and
 * loads the settings into the controls. A changed tick is stored at once, so Cancel does not take
 * it back. OK reads the controls, clears the auto-bet scripts unless they are kept, and hands the
 * other choices to ResetTable.
 */
#include "game/frmNew.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "autobet/runtime/state.h"
#include "dice/state.h"
#include "game/reset.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "stats/bankroll/auto_print.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_window_qt.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// Captions by control, one column per language: window, the five boxes, rewind, OK,
// Cancel, Help.
const char* const kCaptions[10][6] = {
    {"New Session", "Nueva sesión", "Neue Sitzung", "Nouvelle session", "Yeni Oturum",
     "Nuova Sessione"},
    {"Preserve checkstacks", "Preserve pilas de &cheques", "Scheckstapel beibehalten",
     "Conserver les piles de chèques", "Çek yiginlari koru", "Conserva cheques-pile"},
    {"Preserve previous sessions data", "Preserve datos de &sesiones anteriores",
     "Vorherige sitzungsdaten beibehalten", "Conserver les données des sessions précédentes",
     "Önceki oturumlar verilerini koru", "Conserva dati delle sessioni precedenti"},
    {"Preserve sessions logs", "Preserve &registros de sesiones", "Sitzungsprotokolle beibehalten",
     "Conserver les journaux de sessions", "Oturumlari koru günlükleri",
     "Conserva registri delle sessioni"},
    {"Preserve auto-bet scripts", "Preserve scripts de apuesta automática",
     "Auto-wette skripte beibehalten", "Conserver les scripts de mise automatique",
     "Otomatik bahis scriptleri koru", "Conserva script di auto-scommessa"},
    {"Preserve dice roll file", "Preserve el archivo de dados rollos",
     "Würfelrollen-datei beibehalten", "Conserver le fichier de rouleau de dés",
     "Zar rulo dosyalari koru", "Conserva file dei dadi"},
    {"rewind and playback", "rebobinado y reproducción", "rücklauf und wiedergabe",
     "rembobinage et lecture", "geri sarma ve oynatma", "riavvolgimento e riproduzione"},
    {"&OK", "&OK", "&OK", "&OK", "&Tamam", "&OK"},
    {"&Cancel", "&Cancelar", "&Abbrechen", "&Annuler", "&Iptal", "&Annulla"},
    {"&Help", "&Ayuda", "&Hilfe", "&Aide", "&Yardim", "&Aiuto"},
};

const char kOnlineNotice[] =
    "Your host has started a NEW session, resetting all players, bets, and bankrolls.\n\n"
    "Please decide if you wish to preserve any of the following data:";

}  // namespace

frmNew::frmNew(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmNew");
    lblInfo = new QLabel(this);
    lblInfo->setWordWrap(true);
    lblInfo->hide();
    // The slot copies the pointer, not the reference b, so it still works after this helper is
    // gone. The setting must outlive the form.
    auto box = [this](QCheckBox*& b, bool* setting) {
        b = new QCheckBox(this);
        platform::UseDottedFocusMark(b);
        connect(b, &QCheckBox::toggled, this, [setting](bool on) { *setting = on; });
    };
    box(chkPreserveCheckstacks, &PreserveCheckstacks);
    box(chkPreservePrevSessions, &PreservePrevSessions);
    box(chkPreserveSessionsLogs, &PreserveSessionsLogs);
    box(chkPreserveAutoBets, &PreserveAutoBets);
    box(chkPreserveDiceRollFile, &PreserveDiceRollFile);
    for (int k = 0; k < 2; ++k) {
        optRewind[k] = new QRadioButton(this);
        platform::UseDottedFocusMark(optRewind[k]);
        // The two options exclude each other, so one click makes both emit toggled. Only the one
        // turned on writes: going from the first to the second stores 1, whichever signal comes
        // first.
        connect(optRewind[k], &QRadioButton::toggled, this, [k](bool on) {
            if (on) NewRollFileMode = k;
        });
    }
    cmdOK = new QPushButton(this);
    cmdCancel = new QPushButton(this);
    cmdHelp = new QPushButton(this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmNew::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmNew::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmNew::cmdHelp_Click);
    // The online form cannot be cancelled: its OK is the way out.
    platform::KeepOffMinimiseAndMaximise(
        this, [this] { return cmdCancel->isEnabled() ? cmdCancel : cmdOK; });
    // Needs every control and connection made above: it measures all of them, and its setChecked
    // calls rely on the slots to store values.
    Form_Load();
    RegisterForm();
}

frmNew::~frmNew() {
    UnregisterForm();
}

// A language outside 0 to 5 leaves the texts as they are, since it would index past the caption
// columns. The second option gets no text here because Form_Load picks it from RecorderState.
// Widths are not measured again, so longer captions need Form_Load to fit.
void frmNew::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    auto t = [](int row) { return QString::fromUtf8(kCaptions[row][UiLanguage]); };
    setWindowTitle(t(0));
    chkPreserveCheckstacks->setText(t(1));
    chkPreservePrevSessions->setText(t(2));
    chkPreserveSessionsLogs->setText(t(3));
    chkPreserveAutoBets->setText(t(4));
    chkPreserveDiceRollFile->setText(t(5));
    optRewind[0]->setText(t(6));
    cmdOK->setText(t(7));
    cmdCancel->setText(t(8));
    cmdHelp->setText(t(9));
}

void frmNew::Form_Load() {
    SetLanguageCaptions();
    const QFont f = platform::WindowFont("Arial", FontSize, true);
    setFont(f);
    for (QWidget* w : findChildren<QWidget*>()) w->setFont(f);
    const QFontMetrics fm(f);
    const int row_height = fm.height() + 8, xxx = fm.horizontalAdvance("XXX");
    // 480 twips at 15 per pixel give a margin of 32 pixels. The fallback to 15 also keeps a zero
    // from being divided by.
    const int left = 480 / (TwipsPerPixelX > 0 ? TwipsPerPixelX : 15);
    QCheckBox* boxes[5] = {chkPreserveCheckstacks, chkPreservePrevSessions, chkPreserveSessionsLogs,
                           chkPreserveAutoBets, chkPreserveDiceRollFile};
    // Step 2. Sizes from the texts.
    for (QCheckBox* b : boxes)
        b->setGeometry(left, b->y(), xxx + fm.horizontalAdvance(b->text()), row_height);
    const int opt_left = left + xxx;
    const int button_width = fm.horizontalAdvance(cmdCancel->text() + "XX");
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) b->resize(button_width, row_height);
    // Step 3. Equal margins round the widest design box, and room for three buttons.
    int inner = 2 * left + chkPreservePrevSessions->width();
    // With a margin of 32, a box 250 wide asks for 314, but buttons 90 wide ask for 3 * 122 = 366,
    // which wins. OK then starts at 32, Help at 244 and Cancel midway at 138, leaving gaps of 16.
    inner = std::max(inner, 3 * (button_width + left));
    for (QRadioButton* o : optRewind)
        o->setGeometry(opt_left, o->y(), inner - opt_left - 2, row_height);
    // Step 5. Buttons across.
    cmdOK->move(left, cmdOK->y());
    cmdHelp->move(inner - button_width - left, cmdHelp->y());
    cmdCancel->move((cmdHelp->x() + cmdOK->x()) / 2, cmdCancel->y());
    // Step 6. An online client's notice, and no Cancel.
    const bool client = OnlineRole == 3 && !ClientHosting;
    lblInfo->setVisible(client);
    // The lookup given to KeepOffMinimiseAndMaximise tests this state when it is called, so it
    // gives OK from here on.
    cmdCancel->setEnabled(!client);
    int top = 30;
    if (client) {
        lblInfo->setText(kOnlineNotice);
        // The text wraps, so its height depends on the width and can be asked for only once the
        // text is set.
        lblInfo->setGeometry(30, 30, inner - 60, lblInfo->heightForWidth(inner - 60));
        top = lblInfo->y() + lblInfo->height() + 30;
    }
    // Step 7. Rows down.
    for (QCheckBox* b : boxes) {
        b->move(left, top);
        // Half a row of space, rounded down: with rows 25 high and no notice, the boxes stand at
        // 30, 67, 104, 141 and 178, and the two options follow without gaps at 203 and 228.
        top += static_cast<int>(1.5 * b->height());
    }
    optRewind[0]->move(opt_left, chkPreserveDiceRollFile->y() + chkPreserveDiceRollFile->height());
    optRewind[1]->move(opt_left, optRewind[0]->y() + optRewind[0]->height());
    // Step 8. The dice roll file rows, only with a file open.
    QWidget* last = optRewind[1];
    if (!DiceRollFilePath.empty()) {
        const int text = RecorderState == 2 ? 133 : RecorderState == 1 ? 134 : 135;
        optRewind[1]->setText(QString::fromStdString(LanguageText(text)));
        chkPreserveDiceRollFile->show();
        optRewind[0]->show();
        optRewind[1]->show();
        // On a fresh form this fires the slot, which sets NewRollFileMode to 1, so step 11 finds 1
        // and keeps this choice instead of going back to the first option.
        if (text == 135) optRewind[1]->setChecked(true);
    } else {
        chkPreserveDiceRollFile->setChecked(false);
        // Written directly because toggled fires only on a change: a box that is already unticked
        // would leave an old true in the setting.
        PreserveDiceRollFile = false;
        chkPreserveDiceRollFile->hide();
        optRewind[0]->hide();
        optRewind[1]->hide();
        // Lets the buttons move up into the place of the hidden rows: with the rows above, they
        // land at 141 + 50 = 191 instead of 278.
        last = chkPreserveAutoBets;
    }
    // Step 9. The buttons two rows below the last.
    const int buttons_top = last->y() + 2 * last->height();
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) b->move(b->x(), buttons_top);
    setFixedSize(inner, buttons_top + row_height + left);
    // Step 10. Colours.
    const QColor back = platform::ColorFromRgbValue(TableColor[46]);
    const QColor fore = platform::ColorFromRgbValue(FormBack1TextColor);
    setAutoFillBackground(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{this, lblInfo, boxes[0], boxes[1], boxes[2], boxes[3],
                                         boxes[4], optRewind[0], optRewind[1]}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, back);
        if (w != this) pal.setColor(QPalette::WindowText, fore);
        w->setPalette(pal);
    }
    // Step 11. The settings as they stand; each change stores itself.
    chkPreserveCheckstacks->setChecked(PreserveCheckstacks);
    chkPreservePrevSessions->setChecked(PreservePrevSessions);
    chkPreserveSessionsLogs->setChecked(PreserveSessionsLogs);
    chkPreserveAutoBets->setChecked(PreserveAutoBets);
    if (!DiceRollFilePath.empty()) chkPreserveDiceRollFile->setChecked(PreserveDiceRollFile);
    // Any mode other than 1 selects the first option, whose slot then stores 0 on a fresh form.
    optRewind[NewRollFileMode == 1 ? 1 : 0]->setChecked(true);
    // Comes last because the outer size it passes depends on the fixed size set above.
    PlaceForm(this, 2, TableWindow(), 0, 0, OuterWidthTwips(this), OuterHeightTwips(this));
}

void frmNew::cmdOK_Click() {
    hide();
    EndAutoPrint();
    // The controls still answer after hide. The mode is 0 with the box unticked, otherwise one
    // more than the option's index: the second option, stored as NewRollFileMode 1, is passed as
    // 2.
    const std::int32_t roll_file_mode = !chkPreserveDiceRollFile->isChecked() ? 0
                                        : optRewind[0]->isChecked()           ? 1
                                                                              : 2;
    if (!chkPreserveAutoBets->isChecked()) {
        for (int seat = 1; seat <= 8; ++seat) {
            ClearAutoBetScript(seat);
            AutoBetActive[seat] = false;
        }
        // Seats run from 1 to 8; entry 0 of the flags is outside the loop and has to be cleared on
        // its own.
        AutoBetActive[0] = false;
    }
    ResetTable(chkPreservePrevSessions->isChecked(), chkPreserveCheckstacks->isChecked(),
               chkPreserveSessionsLogs->isChecked(), roll_file_mode);
    done(0);
}

// Both buttons end with done(0), so the dialog's result does not tell them apart; MsgResult
// carries the cancel, and cmdOK_Click does not set it itself.
void frmNew::cmdCancel_Click() {
    MsgResult = MsgResultCode::Cancel;
    done(0);
}

void frmNew::cmdHelp_Click() {
    platform::ShowHelpTopic(this, help::kNewSession);
}

void frmNew::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
}

// QDialog sends Escape and close requests here, and doing nothing keeps the form open. The buttons
// get out because done does not pass through reject.
void frmNew::reject() {}  // no control box: OK or Cancel closes it

}  // namespace marlowen
