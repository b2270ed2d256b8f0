/*
 * Shows a modal grid with one row per seat and three check boxes, and writes a click straight into
 * the shared arrays AllowNewSession, AllowFileActions and AllowActForOthers. The constructor
 * creates the widgets, then Form_Load fills them from the player names and flags, sets colours and
 * fonts, and ends with Layout, which measures those texts and fonts. Layout also draws the row
 * frames into a picture that paintEvent copies to the window. An event filter on the boxes tracks
 * the focus, so that paintEvent can draw a mark around the focused one.
 */
#include "autobet/runtime/frmPermissions.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::TwipsX;
using form_helpers::TwipsY;

// Window title and the four column titles, by language.
const char* const kPermissionsCaptions[6][5] = {
    {"Auto-bet Permissions", "Player", "Allowed to start new sessions",
     "Allowed to activate probability and roll files",
     "Allowed to perform actions for other players"},
    {"Permisos de Apuestas Automáticas", "Jugador", "Se permite iniciar nuevas sesiones",
     "Se permite activar probabilidad y rodar archivos",
     "Permite realizar acciones para otros jugadores"},
    {"Auto-Bet-Berechtigungen", "Spieler", "Erlaubt neue Sessions zu starten",
     "Erlaubt, Wahrscheinlichkeits- und Rolldateien zu aktivieren",
     "Darf Aktionen für andere Spieler ausführen"},
    {"Autorisations de Pari Automatique", "Joueur", "Autorisé à démarrer de nouvelles sessions",
     "Autorisé à activer les probabilités et les fichiers de roulement",
     "Autorisé à effectuer des actions pour d'autres joueurs"},
    {"Otomatik Bahis Izinleri", "Oyuncu", "Yeni oturum baslatmaya izin verildi",
     "Olasiligin etkinlestirilmesine ve dosyalarinin silinmesine izin verildi",
     "Diger oyuncular için islem yapma izni verildi"},
    {"Autorizzazioni di Scommessa Automatica", "Giocatore",
     "Autorizzato ad iniziare nuove sessioni",
     "Autorizzato ad attivare la probabilità e tirare i file",
     "Autorizzato ad eseguire azioni per altri giocatori"},
};

constexpr int kBox = 16;  // check boxes are 16 x 16 pixels at every font size

// The box has already changed state when its clicked signal arrives, so isChecked gives the new
// value. GameChanged is set along with the flag because the permission is part of the game's
// state.
void SetFlag(bool* flags, int seat, const QCheckBox* box) {
    flags[seat] = box->isChecked();
    GameChanged = true;
}

}  // namespace

// The order matters: Form_Load reaches into the labels and boxes, so they must exist first, and
// the form is registered after it is complete.
frmPermissions::frmPermissions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmPermissions");
    platform::KeepOffMinimiseAndMaximise(this);
    setModal(true);
    for (int k = 0; k < 4; ++k) {
        lblTitle[k] = new QLabel(this);
        lblTitle[k]->setObjectName(QString("lblTitle%1").arg(k));
        lblTitle[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblTitle[k]->setAlignment(Qt::AlignCenter);
        lblTitle[k]->setWordWrap(true);
    }
    // Seats are numbered from 1, so entry 0 is unused and kept null. Loops over these arrays must
    // start at 1.
    lblPlayer[0] = nullptr;
    chkAllowReset[0] = chkAllowActProb[0] = chkAllowAct4Others[0] = nullptr;
    for (int i = 1; i <= 8; ++i) {
        lblPlayer[i] = new QLabel(this);
        lblPlayer[i]->setObjectName(QString("lblPlayer%1").arg(i));
        lblPlayer[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblPlayer[i]->setAlignment(Qt::AlignCenter);
        // Takes the member pointer by reference, so the new box lands in the caller's array. The
        // name plus the seat number gives object names such as chkAllowReset3, and the handler is
        // passed as a member pointer so that one helper serves the three columns.
        auto make = [this, i](QCheckBox*& box, const char* name,
                              void (frmPermissions::*click)(int)) {
            box = new QCheckBox(this);
            box->setObjectName(QString("%1%2").arg(name).arg(i));
            // Lets eventFilter see the box gain and lose the focus.
            box->installEventFilter(this);
            // A click by the user (mouse or space bar), not the load's own setChecked.
            connect(box, &QCheckBox::clicked, this, [this, i, click] { (this->*click)(i); });
        };
        make(chkAllowReset[i], "chkAllowReset", &frmPermissions::chkAllowReset_Click);
        make(chkAllowActProb[i], "chkAllowActProb", &frmPermissions::chkAllowActProb_Click);
        make(chkAllowAct4Others[i], "chkAllowAct4Others",
             &frmPermissions::chkAllowAct4Others_Click);
    }
    Form_Load();
    RegisterForm();
}

frmPermissions::~frmPermissions() {
    UnregisterForm();
}

void frmPermissions::SetPermissionsLanguage() {
    // A language number outside the six rows falls back to row 0, which keeps the lookup inside
    // the table.
    const int lang = UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0;
    setWindowTitle(QString::fromUtf8(kPermissionsCaptions[lang][0]));
    // Entry 0 of a row is the window title, so column title k is at k + 1.
    for (int k = 0; k < 4; ++k)
        lblTitle[k]->setText(QString::fromUtf8(kPermissionsCaptions[lang][k + 1]));
}

// Loads the window from the game's state. The texts come first and the fonts before the layout,
// because Layout derives the sizes from both.
void frmPermissions::Form_Load() {
    SetPermissionsLanguage();
    // Step 2: the seats, their names and flags; an empty seat's flags stay as they are.
    for (int i = 1; i <= 8; ++i) {
        // A seat counts as taken when its player has a name. An empty seat shows cleared, disabled
        // boxes even if its stored flag is still true; setChecked does not emit clicked, so
        // showing it this way does not overwrite the flag.
        const bool seated = !PlayerName[i].empty();
        lblPlayer[i]->setText(seated ? QString::fromStdString(PlayerName[i]) : QString());
        chkAllowReset[i]->setChecked(seated && AllowNewSession[i]);
        chkAllowActProb[i]->setChecked(seated && AllowFileActions[i]);
        chkAllowAct4Others[i]->setChecked(seated && AllowActForOthers[i]);
        for (QCheckBox* b : {chkAllowReset[i], chkAllowActProb[i], chkAllowAct4Others[i]})
            b->setEnabled(seated);
    }
    // Step 3: the forms' background, the boxes too.
    const QColor back = platform::ColorFromRgbValue(TableColor[46]);
    const QColor fore = platform::ColorFromRgbValue(FormBack1TextColor);
    setAutoFillBackground(true);
    // The search returns the labels and boxes but not the dialog itself, whose palette is
    // therefore set separately below.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::WindowText, fore);
        w->setPalette(pal);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    const QFont plain = platform::WindowFont("Arial", FontSize, false);
    QFont bold = platform::WindowFont("Arial", FontSize, true);
    // Layout measures the titles with font(), so the dialog needs the plain font too, not just the
    // labels. The player names are bold and are measured with their own font.
    setFont(plain);
    for (QLabel* t : lblTitle) t->setFont(plain);
    for (int i = 1; i <= 8; ++i) lblPlayer[i]->setFont(bold);
    Layout();
}

// Computes the geometry from the current texts and fonts, left to right and then downwards: column
// widths, title height, rows, boxes, window size, and finally the picture of the frames.
void frmPermissions::Layout() {
    const QFontMetrics fm(font());
    const QFontMetrics bold(lblPlayer[1]->font());
    // Positions are kept in twips and turned into pixels. At 15 twips per pixel the titles start
    // at 32, 24 and are 63 high.
    const int title_left = 480 / TwipsX();
    const int title_top = 360 / TwipsY();
    const int title_height = 945 / TwipsY();
    // Steps 1 and 2: the columns.
    // A column is at least as wide as the longest word of its title, which cannot wrap.
    auto longest_word = [&fm](const QLabel* l) {
        int widest = 0;
        for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
        // Adds the label's frame on both sides and 4 pixels of air, so the longest word does not
        // touch the frame.
        return widest + 2 * l->frameWidth() + 4;
    };
    // The sample text is just a measure of width and is not displayed. It gives the player column
    // room for names in the current font.
    lblTitle[0]->setGeometry(
        title_left, title_top,
        std::max(fm.horizontalAdvance("XXXNo players selectedXXX"), longest_word(lblTitle[0])),
        title_height);
    for (int k = 1; k < 4; ++k) {
        const QRect prev = lblTitle[k - 1]->geometry();
        // Each column starts 20 pixels after the end of the one before it, so the columns must be
        // placed in order.
        lblTitle[k]->setGeometry(
            prev.x() + prev.width() + 20, title_top,
            std::max(fm.horizontalAdvance("Allowed to activateXX"), longest_word(lblTitle[k])),
            title_height);
    }
    // A title that wraps onto more lines than the row holds makes every title as high as
    // it needs; the player rows move down by as much.
    int titles_height = title_height;
    for (const QLabel* t : lblTitle)
        titles_height = std::max(titles_height, t->heightForWidth(t->width()));
    // The titles share the greatest height, so their frames line up even if a single translation
    // needs an extra line.
    for (QLabel* t : lblTitle) t->resize(t->width(), titles_height);
    // Step 3: the rows touch.
    const int row_height = bold.height() + 4;
    // At 15 twips per pixel the rows start at 100 when the titles keep their 63 pixels. Titles 80
    // high push the start to 117, which leaves the same gap of 13 below them.
    int top = 1500 / TwipsY() + titles_height - title_height;
    for (int i = 1; i <= 8; ++i) {
        lblPlayer[i]->setGeometry(title_left, top, lblTitle[0]->width(), row_height);
        top += row_height;
    }
    // Step 4: each box centred under its title and in its row.
    for (int i = 1; i <= 8; ++i) {
        QCheckBox* row[3] = {chkAllowReset[i], chkAllowActProb[i], chkAllowAct4Others[i]};
        for (int k = 1; k <= 3; ++k) {
            const QRect t = lblTitle[k]->geometry();
            row[k - 1]->setGeometry(t.x() + t.width() / 2 - 6,
                                    lblPlayer[i]->y() + (lblPlayer[i]->height() - kBox) / 2, kBox,
                                    kBox);
        }
    }
    // Step 5: equal margins right and below.
    const QRect t3 = lblTitle[3]->geometry();
    const QRect last = lblPlayer[8]->geometry();
    // The left and top offsets of the titles are reused as right and bottom margins. The fixed
    // size also stops the user from resizing, so the layout need not be repeated.
    setFixedSize(t3.width() + t3.x() + title_left, last.height() + last.y() + title_top);
    // Step 6: the rows' frames and the border, kept in the window's picture.
    frame_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    frame_.fill(Qt::transparent);
    {
        QPainter p(&frame_);
        p.setPen(platform::ColorFromRgbValue(FormBack1TextColor));
        for (int i = 1; i <= 8; ++i) {
            // One rectangle per row, from the first box column to the right edge of the last. The
            // player column is left out because its labels have frames of their own.
            const QRect r = lblPlayer[i]->geometry();
            p.drawRect(QRect(QPoint(lblTitle[1]->x(), r.y()),
                             QPoint(t3.x() + t3.width(), r.y() + r.height())));
        }
    }
    update();
}

// The order sets what lies on top: the stored frames, then the focus mark, then the border. The
// check boxes are child widgets and appear above all of this.
void frmPermissions::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.drawImage(0, 0, frame_);
    // The focus mark: a frame of about two pixels that the box itself leaves visible.
    if (focus_box_) {
        const QRect b = focus_box_->geometry();
        // A filled rectangle that sticks out 2 pixels on each side. For a box at x 100 and 16 wide
        // it runs from 98 to 117, both included.
        p.fillRect(QRect(QPoint(b.x() - 2, b.y() - 2),
                         QPoint(b.x() + b.width() + 1, b.y() + b.height() + 1)),
                   platform::ColorFromRgbValue(FormBack1TextColor));
    }
    platform::DrawFormBorder3D(p, *this);
}

// Watches without consuming: the result comes from the base class, so the box still handles its
// own focus events.
bool frmPermissions::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        focus_box_ = box;
        update();
    } else if (box && event->type() == QEvent::FocusOut && focus_box_ == box) {
        focus_box_ = nullptr;
        update();
    }
    return QDialog::eventFilter(watched, event);
}

void frmPermissions::chkAllowReset_Click(int index) {
    SetFlag(AllowNewSession, index, chkAllowReset[index]);
}

void frmPermissions::chkAllowActProb_Click(int index) {
    SetFlag(AllowFileActions, index, chkAllowActProb[index]);
}

void frmPermissions::chkAllowAct4Others_Click(int index) {
    SetFlag(AllowActForOthers, index, chkAllowAct4Others[index]);
}

// The window lives on the stack and exec blocks until it is closed, after which the destructor
// unregisters it. There is no result to read, because the clicks have already changed the flags.
void ShowPermissionsWindow(QWidget* owner) {
    frmPermissions window(owner);
    // Centred over the editor; without one, on the work area.
    PlaceForm(&window, owner ? 2 : 1, owner, 0, 0, OuterWidthTwips(&window),
              OuterHeightTwips(&window));
    window.exec();
}

}  // namespace marlowen
