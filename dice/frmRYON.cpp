/*
 * Lets the player choose the dice of the next roll from a pad of cells, or roll at random, with
 * buttons and a throttle for Hyper-Drive. Form_Load turns the saved RYON globals into menu ticks
 * and visible controls; Form_Resize stacks those controls, fits the pad below them and calls
 * DrawButtons, which paints into picture_. paintEvent only copies that picture to the screen. A
 * press goes through Form_MouseDown, which finds the cell in Pad, sets the manual dice and starts
 * the roll. Form_Deactivate writes ticks and place back to the globals.
 */
#include "dice/frmRYON.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/helpers.h"
#include "bets/operations.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "stats/bankroll/throttle_bar_qt.h"
#include "stats/rolls/state.h"
#include "table/draw/colors.h"
#include "table/sprites/sprites.h"
#include "table/window/table_state.h"
#include "table/window/table_window_qt.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

// Captions by language: window, Hide, the four displays, counter, button, random,
// delay, auto-stop, colours, Random Roll.
const char* const kCaptions[14][6] = {
    {"Dice Rolls", "Rollos de Dados", "Würfel Rollen", "Rouleaux de dés", "Zar Rulolari",
     "Rotoli di Dadi"},
    {"&Hide", "&Ocultar", "&Ausblenden", "&Cacher", "&Gizle", "&Nascondere"},
    {"&11 dice totals", "&11 números básicos", "&11 grundnummern", "&11 nombres de base",
     "&11 temel sayi", "&11 numeri di base"},
    {"&36 combinations (triangle)", "&36 combinaciones (triángulo)", "&36 kombinationen (dreieck)",
     "&36 combinaisons (triangle)", "&36 kombinasyon (üçgen)", "&36 combinazioni (triangolo)"},
    {"3&6 combinations (box)", "3&6 combinaciones (caja)", "3&6 kombinationen (box)",
     "3&6 combinaisons (box)", "3&6 kombinasyon (kutu)", "3&6 combinazioni (scatola)"},
    {"&Individual dice faces", "Caras de dados &individuales", "&Individuelle würfel gesichter",
     "&Faces de dés individuelles", "&Bireysel zar yüzler", "&Volti di dadi individuali"},
    {"Roll &counter", "Contador de &rollos", "&Rollenzähler", "&Compteur de roulis", "&Rulo sayaci",
     "&Contatore rotolo"},
    {"&Auto-roll / hyper-drive button", "Botón de rollo &automático / hiperimpulsor",
     "&Automatische rolle / hyperantrieb taste", "&Bouton rouleau automatique / hyper-drive",
     "&Otomatik rulo / hipersürücüyü dügmesi", "&Pulsante rotolo automatico / hyper-drive"},
    {"&Random button", "&Botón aleatorio", "&Zufällige taste", "Bouton &aléatoire",
     "R&astgele dügme", "&Pulsante casuale"},
    {"Auto-roll &time delay ...", "Retardo de &tiempo automático del rollo",
     "A&utomatische rollzeitverzögerung ...", "&Retard de temps de rouleau automatique ...",
     "Otomatik rulo gecikme &süresi ...", "Ritardo automatico del rotolo ..."},
    {"Auto-&stop ...", "&Parada automática ...", "Automatischer &stopp ...",
     "Arrêt a&utomatique ...", "Otomatik &dur ...", "&Arresto automatico ..."},
    {"&Button color ...", "&Color del boton ...", "Taste &farben ...", "C&ouleur du boutons ...",
     "&Dügme rengi ...", "&Colore pulsante ..."},
    {"&Random Roll", "&Rollo Aleatorio", "&Zufällige Rolle", "Rouleau &Aléatoire", "&Rastgele Rulo",
     "&Rotolo casuale"},
    {"", "", "", "", "", ""},
};

// Turns points into pixels at 96 per inch, so sizes do not follow the screen's own resolution: 12
// points give 16 pixels, 8.4 give 11. The size is at least 1, as Qt takes no pixel size of 0.
QFont Arial(double points, bool bold, const QString& family = "Arial") {
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

// The online countdown runs (the online window's countdown timer).
bool CountdownRunning() {
    return CountdownLeft > 0;
}

void CountdownRefused() {
    MsgText = "Countdown to roll already in progress.";
    MsgTitle = "Online connection";
    MsgHelpId = help::kOnline;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
    ShowMessage(1);
}

}  // namespace

frmRYON::frmRYON(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint) {
    setObjectName("frmRYON");
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not clear the window before painting, so paintEvent has to fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(Arial(12, false));
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(Arial(8.4, false));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // Hidden explicitly, because showing a window also shows its children unless they were
        // hidden themselves. Form_Resize relies on this state as well: it gives room to a control
        // only when isHidden() is false.
        b->hide();
        return b;
    };
    cmdHyperDrive = button("cmdHyperDrive", "&Start Hyper-Drive");
    cmdRandomRoll = button("cmdRandomRoll", "&Random Roll");
    cmdLockout = button("cmdLockout", "&Lockout bets");
    // The dice-rolls window never takes the keyboard (its keys are the table's).
    hsbThrottle = new ThrottleBar(this, 4, Qt::NoFocus);
    hsbThrottle->setObjectName("hsbThrottle");
    hsbThrottle->hide();
    connect(cmdHyperDrive, &QPushButton::clicked, this, [this] { cmdHyperDrive_Click(); });
    connect(cmdRandomRoll, &QPushButton::clicked, this, [this] { cmdRandomRoll_Click(); });
    connect(cmdLockout, &QPushButton::clicked, this, [this] { cmdLockout_Click(); });
    hsbThrottle->on_change = [this](std::int32_t throttle) { hsbThrottle_Change(throttle); };

    mnuDisplay = new QMenu(this);
    // Items begin without text; SetLanguageCaptions fills in the translated ones by row number.
    auto item = [this](bool checkable) {
        QAction* a = mnuDisplay->addAction("");
        a->setCheckable(checkable);
        return a;
    };
    mnuHide = item(false);
    for (int i = 0; i < 4; ++i) {
        mnuRYONDisplay[i] = item(true);
        connect(mnuRYONDisplay[i], &QAction::triggered, this,
                [this, i] { mnuRYONDisplay_Click(i); });
    }
    mnuDisplay->addSeparator();
    mnuRollCounter = item(true);
    mnuHyperDriveButton = item(true);
    mnuRandomButton = item(true);
    mnuShowDiceAsNumbers = item(true);
    mnuShowDiceAsNumbers->setText("&Show dice as numbers");
    mnuFontBold = item(true);
    mnuFontBold->setText("&Font bold");
    mnuDisplay->addSeparator();
    mnuSetAutoRollTimeDelay = item(false);
    mnuSetAutoStop = item(false);
    mnuButtonColor = item(false);
    connect(mnuHide, &QAction::triggered, this, [this] { close(); });
    auto relayout = [this] {
        Form_Resize();
        GameChanged = true;
    };
    connect(mnuRollCounter, &QAction::triggered, this, relayout);
    // Bound to toggled, not triggered, because setChecked in Form_Load emits only toggled. On a
    // click toggled also comes before triggered, so counter_shown_ is already right when relayout
    // draws. The connection has to be made before Form_Load runs.
    connect(mnuRollCounter, &QAction::toggled, this, [this](bool on) { counter_shown_ = on; });
    connect(mnuShowDiceAsNumbers, &QAction::triggered, this, relayout);
    connect(mnuFontBold, &QAction::triggered, this, relayout);
    connect(mnuRandomButton, &QAction::triggered, this, [this, relayout](bool on) {
        // Visibility changes before the layout, since Form_Resize skips hidden controls when it
        // stacks them.
        cmdRandomRoll->setVisible(on);
        relayout();
    });
    connect(mnuHyperDriveButton, &QAction::triggered, this, [this, relayout](bool on) {
        cmdHyperDrive->setVisible(on);
        if (OnlineState == 0) hsbThrottle->setVisible(on);
        relayout();
    });
    connect(mnuSetAutoRollTimeDelay, &QAction::triggered, this, [] { AskAutoRollDelay(); });
    connect(mnuSetAutoStop, &QAction::triggered, this, [] { AskAutoStop(); });
    // The colour palette window is not built yet: the item stays, without effect.
    mnuButtonColor->setEnabled(false);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Registered first: the set-up below finds the window by its class.
    RegisterForm();
    Form_Load();
}

// closeEvent has already taken a closed window off the list, so for it the test below fails. That
// matters when a new window was opened before the old one was deleted: the late destructor must
// not clear the flag of the new one.
frmRYON::~frmRYON() {
    // Taken down without being closed: the window is no longer open all the same.
    if (Existing() == this) RYONWindowOpen = false;
    UnregisterForm();
}

frmRYON* frmRYON::Existing() {
    return OpenWindowOf<frmRYON>();
}

frmRYON* frmRYON::Show() {
    frmRYON* w = Existing();
    if (!w) w = new frmRYON(TableWindow());
    w->show();
    w->raise();
    return w;
}

void frmRYON::SetLanguageCaptions() {
    // The table has six columns, 0 to 5. For a number outside them the captions stay as they are.
    if (UiLanguage < 0 || UiLanguage > 5) return;
    // Rows are picked by number, so a row added in the middle of kCaptions would shift the
    // captions after it. The text is UTF-8 and has to be decoded as such.
    auto t = [](int row) { return QString::fromUtf8(kCaptions[row][UiLanguage]); };
    setWindowTitle(t(0));
    mnuHide->setText(t(1) + "\tF12");
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setText(t(2 + i));
    mnuRollCounter->setText(t(6));
    mnuHyperDriveButton->setText(t(7));
    mnuRandomButton->setText(t(8));
    mnuSetAutoRollTimeDelay->setText(t(9));
    mnuSetAutoStop->setText(t(10));
    mnuButtonColor->setText(t(11));
    cmdRandomRoll->setText(t(12));
}

void frmRYON::Form_Load() {
    SetLanguageCaptions();
    setFont(Arial(12, false, QString::fromStdString(TableFontName)));
    // 4. The counter strip's height from the tool picture's font.
    CounterHeight = QFontMetrics(Arial(FontSize + 2, false)).height() + 4;
    // 5. The display.
    const std::int32_t display = RyonDisplayOf(RYONOptions);
    // The four displays behave as one choice, kept so by hand. setChecked does not emit triggered,
    // so mnuRYONDisplay_Click does not run from here.
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == display);
    Pad.display = display;
    // 6. Load never unticks an item.
    if (RYONOptions & kRyonCounter) mnuRollCounter->setChecked(true);
    if (RYONOptions & kRyonHyperDriveButton) {
        mnuHyperDriveButton->setChecked(true);
        cmdHyperDrive->show();
        hsbThrottle->show();
    }
    if (RYONOptions & kRyonRandomButton) {
        mnuRandomButton->setChecked(true);
        cmdRandomRoll->show();
    }
    if (RYONOptions & kRyonNumbers) mnuShowDiceAsNumbers->setChecked(true);
    if (RYONOptions & kRyonBold) mnuFontBold->setChecked(true);
    // 7. An online table: the lockout button in place of the throttle.
    if (OnlineRole == 1 || ClientHosting != 0) {
        // Has to come after the Hyper-Drive step above, which may just have shown the throttle.
        hsbThrottle->hide();
        cmdLockout->show();
    } else {
        cmdLockout->hide();
    }
    cmdHyperDrive->setText(QString::fromStdString(LanguageText(RyonHyperDriveCaptionNumber())));
    // Only 0 to 12 is taken over into the bar; another value, such as 13, is set back to 0 and the
    // bar is not moved.
    if (HyperDriveThrottle >= 0 && HyperDriveThrottle <= 12)
        hsbThrottle->setValue(ThrottleBarValue(HyperDriveThrottle));
    else
        HyperDriveThrottle = 0;
    // At least as wide as its title needs in the interface language.
    const double title_w = static_cast<double>(TitleBarWidth(windowTitle())) *
                           (TwipsPerPixelX > 0 ? TwipsPerPixelX : 15);
    // The place is in twips, so the title's width was scaled from pixels: at 15 twips a pixel, a
    // title of 200 pixels needs 3000, and a saved width of 2400 gives way to it.
    PlaceForm(this, 0, this, RYONWindowLeft, RYONWindowTop,
              std::max<double>(RYONWindowWidth, title_w), RYONWindowHeight);
    KeepClearOfTableMenu(this);
    // The flag may already be set while the constructor runs. The call then does nothing, as the
    // window is not visible yet, and showEvent does the first layout. On a visible window that is
    // loaded again, it lays out and draws the new settings.
    if (RYONWindowOpen) Form_Resize();
    RYONWindowOpen = true;
}

void frmRYON::Form_Resize() {
    // A hidden window is not laid out; showEvent makes up for it. The flag stops the resize()
    // further down from entering here again through resizeEvent. It is cleared only at the end, so
    // a return added in between would block later layouts.
    if (!isVisible() || in_resize_) return;
    in_resize_ = true;
    for (int i = 0; i < 4; ++i)
        if (mnuRYONDisplay[i]->isChecked()) Pad.display = i;
    // 1, 2. The strip and the visible controls, one under the other.
    ButtonRows = 0;
    int top = mnuRollCounter->isChecked() ? CounterHeight : 0;
    const int W = width(), H = height();
    const std::pair<QWidget*, int> controls[] = {{cmdHyperDrive, CounterHeight + 6},
                                                 {hsbThrottle, CounterHeight},
                                                 {cmdRandomRoll, CounterHeight + 6},
                                                 {cmdLockout, CounterHeight + 6}};
    for (const auto& [w, h] : controls) {
        // isHidden() tells whether this control was hidden itself, whatever the state of its
        // window.
        if (w->isHidden()) continue;
        w->setGeometry(0, top, W, h);
        // Moves on by the height the control really took, which its own size limits can change.
        // With a CounterHeight of 20 and the counter, Hyper-Drive button and throttle shown, top
        // goes from 20 to 46 to 66, and the pad starts at 66.
        top += w->height();
    }
    Pad.buttons_top = top;
    const RyonArrangement a = ArrangeRyonPad(Pad.display, Pad.layout, W, H - top);
    Pad.layout = a.layout;
    ButtonRows = a.rows;
    Pad.button_width = a.button_width;
    // With snapping, the window shrinks or grows to whole cells: 6 cells of 33 pixels make a 200
    // pixel window 198 wide. With snap_cells at 0 it keeps its width.
    int new_width = a.snap_cells > 0 ? std::max(1, a.snap_cells * a.button_width) : W;
    // Never narrower than the title needs: the buttons take a pixel more instead.
    const int least = TitleBarWidth(windowTitle()) - (frameGeometry().width() - width());
    if (new_width < least) {
        if (a.snap_cells > 0) {
            // Rounded up, so that the cells together are never narrower than the title needs: 200
            // pixels over 6 cells give (200 + 5) / 6 = 34, and a window of 204.
            Pad.button_width = (least + a.snap_cells - 1) / a.snap_cells;
            new_width = a.snap_cells * Pad.button_width;
        } else {
            new_width = Pad.button_width = least;
        }
    }
    // The controls were placed at the old width; only their width follows the new one, so the tops
    // worked out above still hold.
    for (const auto& [w, h] : controls) w->resize(new_width, w->height());
    double points = FontSize + 2;
    // Keeps captions inside narrow buttons: at 200 pixels wide the font is at most 10 points, even
    // when FontSize + 2 is 12.
    if (cmdHyperDrive->width() / 20.0 <= points) points = cmdHyperDrive->width() / 20.0;
    for (QPushButton* b : {cmdHyperDrive, cmdRandomRoll, cmdLockout})
        b->setFont(Arial(points, false));
    // 5, 6. Whole rows.
    Pad.button_height = RyonButtonHeight(H - top, ButtonRows);
    // The window ends with the last whole row. With top at 66 and 6 rows of 38 pixels the height
    // becomes 66 + 228 = 294, and pixels left over below are dropped.
    const int new_height = std::max(1, top + Pad.button_height * ButtonRows);
    // Has to precede DrawButtons, which makes the picture from the window's present size. The
    // resizeEvent it causes is turned away by in_resize_.
    if (new_width != W || new_height != H) resize(new_width, new_height);
    DrawButtons();
    in_resize_ = false;
}

void frmRYON::RollCounter() {
    // At the screen's pixels, as the picture it is copied into.
    QImage strip = platform::ScreenPixelImage(QSize(180, std::max(1, CounterHeight)),
                                              platform::PictureRatio(picture_));
    strip.fill(Qt::black);
    {
        // This painter ends with its block, before the strip is copied into the picture.
        QPainter p(&strip);
        p.setFont(Arial(FontSize + 2, false));
        p.setPen(Qt::white);
        const std::int32_t n = TableRolls(kCurrentSession);
        // drawText takes the baseline, so the ascent is added. CounterHeight is the height of this
        // same font plus 4, which leaves 2 pixels above the text and 2 below; a change of font
        // here has to be made in Form_Load too.
        p.drawText(3, 2 + QFontMetrics(p.font()).ascent(),
                   QString::fromStdString(FormatNumberWithCommas(Money::Units(n))));
    }
    // There is no picture before the first full drawing, and a painter cannot open on a null
    // image.
    if (picture_.isNull()) return;
    QPainter p(&picture_);
    p.drawImage(0, 0, strip);
    update(0, 0, 180, CounterHeight);
}

void frmRYON::DrawButtons() {
    // 1. Under Hyper-Drive only the counter, and at most every 50 ms: painting it for each
    // roll costs many times the roll itself. The stop draws the whole window, last count
    // included. The clock is read every 16th roll only (a few microseconds of a run),
    // and the roll touches neither the menu nor the clock otherwise.
    if (HyperDrive) {
        // counter_shown_ mirrors the menu's tick, so that a roll need not ask the menu.
        if (!counter_shown_) return;
        // The first roll of a run passes straight through, as counter_painted_ is still false.
        // After that the count's low four bits let through one roll in 16, and the 50 ms test
        // below decides whether that one paints.
        if (counter_painted_ && (++rolls_unclocked_ & 15u) != 0) return;
        const auto now = std::chrono::steady_clock::now();
        if (counter_painted_ && now - counter_painted_at_ < std::chrono::milliseconds(50)) return;
        counter_painted_ = true;
        counter_painted_at_ = now;
        RollCounter();
        return;
    }
    // Makes the next Hyper-Drive run paint its first count at once.
    counter_painted_ = false;
    const bool counter = mnuRollCounter->isChecked();
    // 2. Into the persistent picture.
    // The picture is made at the screen's pixels and marked with their ratio, so that it
    // is drawn in the window's units.
    const double ratio = platform::ScreenPixelRatio(this);
    const QSize pixels = platform::ScreenPixelSize(size(), ratio);
    // The picture is kept while size and ratio stay the same. Old pixels then remain wherever
    // nothing is painted over them, so each display has to cover or blacken what the one before it
    // left.
    if (picture_.size() != pixels || platform::PictureRatio(picture_) != ratio) {
        picture_ = platform::ScreenPixelImage(size(), ratio);
        picture_.fill(Qt::black);
    }
    if (counter) {
        {
            // RollCounter covers only the first 180 units, so the rest of the strip is blackened
            // here. The block closes this painter before RollCounter opens its own on the same
            // picture; an image takes one painter at a time.
            QPainter p(&picture_);
            p.fillRect(180, 0, width() - 180, CounterHeight, Qt::black);
        }
        RollCounter();
    }
    const int w = Pad.button_width, h = Pad.button_height;
    if (h > 0 && w > 0) {
        const bool bold = mnuFontBold->isChecked();
        const QString family = bold ? QString::fromStdString(TableFontName) : "Arial";
        const bool font_bold = bold ? font().bold() : false;
        // 6. The largest size, from 1.5 h down, at which the sample fits the cell.
        const QString sample = Pad.display == kRyonTotals  ? "12"
                               : Pad.display == kRyonFaces ? "6"
                                                           : "6.6";
        // One font serves all cells, so it is measured on a sample for the display and not on each
        // text. For a cell 50 wide and 40 high the search starts at 60 points and stops when the
        // sample is under 40 pixels wide and the font under 37 high.
        int size = std::max(4, static_cast<int>(std::lround(1.5 * h)));
        QFont f;
        for (; size >= 4; --size) {
            f = Arial(size, font_bold, family);
            const QFontMetrics fm(f);
            if (static_cast<float>(fm.horizontalAdvance(sample)) < 0.8f * static_cast<float>(w) &&
                fm.height() < h - 3)
                break;
        }
        // The loop ran out without a fit, so the smallest size is used although it is too large
        // for the cell.
        if (size < 4) f = Arial(4, font_bold, family);
        const bool numbers = mnuShowDiceAsNumbers->isChecked();
        for (const RyonCellPlace& place : RyonCellPlaces(Pad)) PaintCell(place, numbers, f);
    }
    update();
}

void frmRYON::PaintCell(const RyonCellPlace& place, bool numbers, const QFont& font) {
    const int x = place.x, y = place.y, W = place.width, h = Pad.button_height,
              w = Pad.button_width;
    const RyonCell& cell = place.cell;
    const std::int32_t cell_color = RYONButtonColor[RyonCellColorIndex(cell)];
    const std::int32_t text_color = ContrastTextColor(cell_color);
    const bool pictures = cell.kind != RyonCell::kTotal && !numbers;
    // Each step opens its own painter and closes it on return. content() moves picture_ away for a
    // while, so no painter may be held open on it across the steps.
    auto fill = [&] {
        QPainter p(&picture_);
        p.fillRect(x, y, W, h, pictures ? QColor(Qt::black) : ColorFromRgbValue(cell_color));
    };
    auto bevel = [&] {
        QPainter p(&picture_);
        DrawBevelFrame(p, true, 2, QRect(x + 2, y + 2, W - 4, h - 4));
    };
    auto content = [&] {
        if (!pictures) {
            QString text;
            if (cell.kind == RyonCell::kTotal)
                text = QString::number(cell.total);
            else if (cell.kind == RyonCell::kCombination)
                text = QString("%1.%2").arg(cell.die1).arg(cell.die2);
            else
                text = QString::number(cell.face);
            QPainter p(&picture_);
            p.setFont(font);
            p.setPen(ColorFromRgbValue(text_color));
            const QFontMetrics fm(font);
            // Centred in the place's own width W, which is kept apart from the pad's button width
            // w: a text 22 wide in a W of 60 starts 19 pixels in.
            const int left = x + static_cast<int>(std::lround(W - fm.horizontalAdvance(text))) / 2;
            const int top = y + static_cast<int>(std::lround(h - fm.height())) / 2;
            p.drawText(left, top + fm.ascent(), text);
            return;
        }
        // The dice are drawn pixel by pixel, at the screen's: their places and sizes
        // scaled to its pixels.
        const double ratio = platform::PictureRatio(picture_);
        // Window units to screen pixels: at a ratio of 1.5, 25 becomes 38.
        const auto px = [ratio](int v) {
            return ratio == 1 ? v : static_cast<int>(std::lround(v * ratio));
        };
        // The picture itself goes to the surface and back: shared with it, the whole
        // picture would be copied for each die cell (at its first drawing, and at each
        // change of its ratio on a scaled screen).
        platform::QtSurface surface(1, 1);
        // From here until shown() runs, the drawing lives in the surface and picture_ holds
        // nothing usable, so the frame painters below may open only after shown(). The ratio is
        // set to 1 meanwhile, because the places passed to BuildDieImage are already in pixels.
        surface.Image() = std::move(picture_);
        surface.Image().setDevicePixelRatio(1);
        const auto body = static_cast<platform::Colour>(cell_color);
        const auto pips = static_cast<platform::Colour>(text_color);
        const int x0 = static_cast<int>(std::lround(x + 0.1 * w));
        const auto shown = [&] {
            picture_ = std::move(surface.Image());
            picture_.setDevicePixelRatio(ratio);
        };
        if (cell.kind == RyonCell::kCombination) {
            const int y0 = static_cast<int>(std::lround(y + 0.2 * h));
            const int dw = static_cast<int>(std::lround(0.4 * w)),
                      dh = static_cast<int>(std::lround(0.6 * h));
            // The extra pixel leaves a gap for the dividing line. In a cell at 0,0 that is 50 wide
            // and 40 high, the dice are 20 by 24, at x 5 and x 26 and both at y 8; the line stands
            // at x 25.
            const int x1 = static_cast<int>(std::lround(x0 + 0.4 * w + 1));
            BuildDieImage(surface, 2, cell.die1, px(x0), px(y0), px(dw), px(dh), body, pips);
            BuildDieImage(surface, 2, cell.die2, px(x1), px(y0), px(dw), px(dh), body, pips);
            shown();
            QPainter p(&picture_);
            p.setPen(ColorFromRgbValue(text_color));
            // The frame lies just outside the dice. In the same cell it starts at 4,7 and measures
            // 42 by 25.
            p.drawRect(QRectF(x0 - 1, y0 - 1, 0.8 * w + 2, 0.6 * h + 1));
            p.drawLine(QPointF(x0 + 0.4 * w, y0), QPointF(x0 + 0.4 * w, y0 + 0.6 * h));
        } else {
            const int y0 = static_cast<int>(std::lround(y + 0.1 * h));
            BuildDieImage(surface, 2, cell.face, px(x0), px(y0),
                          px(static_cast<int>(std::lround(0.8 * w))),
                          px(static_cast<int>(std::lround(0.8 * h))), body, pips);
            shown();
            QPainter p(&picture_);
            p.setPen(ColorFromRgbValue(text_color));
            p.drawRect(QRectF(x0 - 1, y0 - 1, 0.8 * w + 2, 0.8 * h + 1));
        }
    };
    // Cells beyond the triangle's edge are black.
    auto clear_triangle = [&] {
        if (Pad.display != kRyonTriangle || cell.kind != RyonCell::kCombination) return;
        // These are the 11 cells 1.1 to 1.6 and 2.6 to 6.6, one for each total from 2 to 12. Each
        // blackens what lies beyond it, below in the wide layout and to the right in the other, so
        // remains of another display vanish.
        const bool edge = cell.die1 == 1 || cell.die2 == 6;
        if (!edge) return;
        QPainter p(&picture_);
        const int top = Pad.buttons_top;
        if (Pad.layout == ButtonLayout::Wide) {
            p.fillRect(QRect(QPoint(x, y + h), QPoint(x + w, y + 7 * h)), Qt::black);
            // The cell 6.6 is the last of the edge, so it also clears the column after it, or in
            // the other layout the row below.
            if (cell.die1 == 6 && cell.die2 == 6)
                p.fillRect(QRect(QPoint(x + w, top), QPoint(x + 2 * w, top + 7 * h)), Qt::black);
        } else {
            p.fillRect(QRect(QPoint(x + w, y), QPoint(7 * w, y + h)), Qt::black);
            if (cell.die1 == 6 && cell.die2 == 6)
                p.fillRect(QRect(QPoint(0, y + h), QPoint(7 * w, y + 2 * h)), Qt::black);
        }
    };
    auto mark = [&] {
        // A marked cell gets a dotted border, black at the top and left and white at the bottom
        // and right, so that it shows on light and dark colours alike.
        if (!RyonCellMarked(cell, Die1, Die2, PickedDie1, PickedDie2)) return;
        QPainter p(&picture_);
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawLine(x + 1, y + 1, x + W - 2, y + 1);
        p.drawLine(x + 1, y + 1, x + 1, y + h - 2);
        pen.setColor(Qt::white);
        p.setPen(pen);
        p.drawLine(x + W - 2, y + 1, x + W - 2, y + h - 2);
        p.drawLine(x + 1, y + h - 2, x + W - 2, y + h - 2);
    };
    // The order decides what lies on top. A total's number goes over the bevel; for dice the bevel
    // goes over the content and the cleared area. The mark comes last, so nothing covers it.
    fill();
    if (cell.kind == RyonCell::kTotal) {
        bevel();
        content();
    } else {
        content();
        clear_triangle();
        bevel();
    }
    mark();
}

// A redraw from here calls update() and so asks for one more paint. By then the picture has the
// screen's ratio and the test fails, so it does not go on repeating.
void frmRYON::paintEvent(QPaintEvent*) {
    // On a screen of another pixel ratio (the window moved there) the picture is made
    // again at its pixels; Hyper-Drive draws only the counter, the stop the whole picture.
    if (!HyperDrive && !picture_.isNull() &&
        platform::PictureRatio(picture_) != platform::ScreenPixelRatio(this))
        DrawButtons();
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void frmRYON::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// The first real layout happens here, as Form_Resize turned away the calls made before the window
// was visible.
void frmRYON::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Resize();
}

void frmRYON::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
}

void frmRYON::Form_Deactivate() {
    const QRectF r = OuterTwips(*this);
    const auto l = static_cast<std::int32_t>(r.left()), t = static_cast<std::int32_t>(r.top()),
               w = static_cast<std::int32_t>(r.width()), h = static_cast<std::int32_t>(r.height());
    RYONWindowLeft = l;
    RYONWindowTop = t;
    RYONWindowWidth = w;
    RYONWindowHeight = h;
    // Stands when none of the four displays is ticked.
    std::int32_t display = kRyonTriangle;
    for (int i = 0; i < 4; ++i)
        if (mnuRYONDisplay[i]->isChecked()) display = i;
    // Gathers the ticks into the same bits that Form_Load tests; a new menu option needs a line in
    // both places, or it is lost at the next opening.
    std::int32_t ticked = 0;
    if (mnuRollCounter->isChecked()) ticked |= kRyonCounter;
    if (mnuHyperDriveButton->isChecked()) ticked |= kRyonHyperDriveButton;
    if (mnuRandomButton->isChecked()) ticked |= kRyonRandomButton;
    if (mnuShowDiceAsNumbers->isChecked()) ticked |= kRyonNumbers;
    if (mnuFontBold->isChecked()) ticked |= kRyonBold;
    RYONOptions = RyonOptionsOf(display, ticked);
}

void frmRYON::closeEvent(QCloseEvent* event) {
    // Saves place and ticks first, while the window still has them. Unregistering now, ahead of
    // the delayed deletion, lets Show() make a new window at once.
    Form_Deactivate();
    RYONWindowOpen = false;
    UnregisterForm();
    FocusTableWindow();
    event->accept();
}

void frmRYON::keyPressEvent(QKeyEvent* event) {
    ForwardKeyToTable(*event);
}

void frmRYON::ShowPopupMenu() {
    QCoreApplication::processEvents();
    // popup() returns at once and does not wait for a choice; the items act through their own
    // connections.
    mnuDisplay->popup(QCursor::pos());
}

// A bet typed in a visible entry box is applied first; false when it left a notice (the
// box then has the focus).
bool frmRYON::ApplyTypedBet(bool) {
    if (!TableEntryBox.Visible) return true;
    // Cleared first, so that a text found after KeyInBet can only come from this bet and means
    // that it was refused.
    MsgText.clear();
    KeyInBet(TableEntryBox);
    if (MsgText.empty()) return true;
    Windows().FocusEntryBox();
    return false;
}

void frmRYON::Form_MouseDown(int button, double x, double y) {
    // The menu comes before the guards, so it opens during a countdown or a roll too.
    if (button == 2) {
        ShowPopupMenu();
        return;
    }
    if (OnlineRole == 1 && CountdownRunning()) {
        CountdownRefused();
        return;
    }
    if (RunGuard(true)) return;
    if (RollInProgress) return;
    if (!ApplyTypedBet(true)) return;
    const RyonCell cell = RyonHitTest(Pad, x, y);
    if (cell.kind == RyonCell::kNone) return;
    std::int32_t d1 = 0, d2 = 0;
    // When the press yields no pair of dice there is no roll yet. The redraw brings the marks up
    // to date, as they depend on PickedDie1 and PickedDie2.
    if (!RyonCellDice(cell, PickedDie1, PickedDie2, d1, d2)) {
        DrawButtons();
        return;
    }
    // Both dice and the pending flag have to be set before StartRyonRoll. cmdRandomRoll_Click
    // makes the same call without setting them.
    ManualDie1 = d1;
    ManualDie2 = d2;
    ManualRollPending = true;
    StartRyonRoll();
}

void frmRYON::mousePressEvent(QMouseEvent* event) {
    // Any button but the right one counts as the left.
    const int button = event->button() == Qt::RightButton ? 2 : 1;
    Form_MouseDown(button, event->position().x(), event->position().y());
}

void frmRYON::mouseMoveEvent(QMouseEvent* event) {
    AutoRollWaitStart = timeGetTime();
    QWidget::mouseMoveEvent(event);
}

bool frmRYON::eventFilter(QObject* watched, QEvent* event) {
    // The buttons receive their own mouse events, so moves over them would not reach the window's
    // mouseMoveEvent. Moves and right-button releases on cmdLockout get no special handling.
    if (watched == cmdHyperDrive || watched == cmdRandomRoll || watched == cmdLockout) {
        if (event->type() == QEvent::MouseMove && watched != cmdLockout)
            AutoRollWaitStart = timeGetTime();
        if (event->type() == QEvent::MouseButtonRelease && watched != cmdLockout &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowPopupMenu();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmRYON::cmdHyperDrive_Click() {
    // Unlike the random roll, this click is not held back by RunGuard or RollInProgress, so it
    // reaches ToggleAutoRoll during a run as well.
    if (!ApplyTypedBet(true)) return;
    ToggleAutoRoll();
}

void frmRYON::cmdRandomRoll_Click() {
    if (RunGuard(true)) return;
    if (!ApplyTypedBet(false)) return;
    if (OnlineRole != 0 && OnlineState > 0 && CountdownRunning()) {
        CountdownRefused();
        return;
    }
    if (RollInProgress) return;
    StartRyonRoll();
}

void frmRYON::cmdLockout_Click() {
    if (OnlineRole == 0) return;
    // The caption itself is the state: this exact text means that bets are open. Translating or
    // rewording it, here or in the constructor, would make the button always accept bets.
    if (cmdLockout->text() == "&Lockout bets")
        LockoutBets();
    else
        AcceptBets();
}

void frmRYON::hsbThrottle_Change(int value) {
    RyonThrottleChange(value);
}

void frmRYON::mnuRYONDisplay_Click(int index) {
    // A click on the item already ticked has just unticked it; setting all four puts the tick
    // back, so one display is always chosen.
    for (int i = 0; i < 4; ++i) mnuRYONDisplay[i]->setChecked(i == index);
    Pad.display = index;
    Form_Resize();
    GameChanged = true;
}

}  // namespace marlowen
