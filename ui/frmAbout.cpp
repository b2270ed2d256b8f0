/*
 * Builds a fixed-size dialog with a logo, an animated die, a version line and a language list, and
 * keeps it centred over the table window. The constructor creates the widgets once; Form_Load
 * fills in texts and sizes and runs again after a language is chosen. Showing or activating the
 * box starts the timer, whose ticks compose a die frame into die_ and request a repaint, and
 * paintEvent draws it. DiceFrame, SpinDirection and the timer's interval carry the animation, and
 * clicks on the die change the last two. Closing runs through the button's done(0), since reject
 * does nothing.
 */
#include "ui/frmAbout.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "base/errors.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/window/table_window_qt.h"
#include "ui/language.h"
#include "ui/reload.h"

namespace marlowen {
namespace {

// Dividing by the twips per pixel gives pixels with the fraction dropped: at 15 per pixel the box
// is 352 by 402.
constexpr int kOuterWidthTwips = 5292, kOuterHeightTwips = 6036;

struct AboutTexts {
    const char* caption;
    const char* version;
    const char* button;
};
// UiLanguage indexes this table directly, so the rows must keep the order of the numbers in
// kLanguages: row 4 is Turkish and row 5 Italian, although the list shows them the other way
// round.
const AboutTexts kTexts[6] = {
    {"About Marlowen", "Vantor version 3.0", "&OK"},
    {"Acerca de Marlowen", "Vantor versión 3.0", "&Jugar"},
    {"Über Marlowen", "Vantor version 3.0", "&OK"},
    {"À Propos de Marlowen", "Vantor version 3.0", "&OK"},
    {"Marlowen Hakkinda", "Vantor versiyon 3.0", "&Tamam"},
    {"Informazioni su Marlowen", "Versione Vantor 3.0", "&Giocare"},
};

// The list's entries and the language each stands for (Italian above Turkish).
const std::pair<const char*, int> kLanguages[6] = {{"English", 0},  {"Español", 1},  {"Deutsch", 2},
                                                   {"Français", 3}, {"Italiano", 5}, {"Türk", 4}};

// The two lines below the rule: where the program comes from.
const char* const kMakerLines[2] = {"Marlowen craps table simulator",
                                    "Freely shared, all rights kept"};

}  // namespace

// Takes the text before the title, while QMessageBox::information wants the title first, so the
// two swap places in the call.
std::function<void(const QString&, const QString&)> frmAbout::SystemInfo =
    [](const QString& text, const QString& title) {
        QMessageBox::information(nullptr, title, text);
    };

// All widgets must exist before Form_Load, which sizes and fills them; registration comes last,
// when the form is complete.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent ? parent : TableWindow(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmAbout");
    setFont(platform::WindowFont("Arial", 9, true));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    // Every position below is divided by this, so a zero or negative setting falls back to 15.
    const int tpp = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    // The inner area at the designed outer size, the frame left to the window system.
    setFixedSize(kOuterWidthTwips / tpp, kOuterHeightTwips / tpp);

    imgMarlowen = new QLabel(this);
    imgMarlowen->setScaledContents(true);
    imgMarlowen->setPixmap(QPixmap::fromImage(platform::LoadPicture("about_logo.png", false)));
    imgMarlowen->move(0, 240 / tpp);
    lblVersion = new QLabel(this);
    lblVersion->setFont(platform::WindowFont("Arial", 12, true));
    QPalette blue = lblVersion->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblVersion->setPalette(blue);
    lblVersion->move(0, 900 / tpp);
    imgLanguage = new QLabel(this);
    imgLanguage->setScaledContents(true);
    imgLanguage->setPixmap(QPixmap::fromImage(platform::LoadPicture("language_flag.png", false)));
    imgLanguage->setGeometry(4440 / tpp, 300 / tpp, 600 / tpp, 600 / tpp);
    imgLanguage->setCursor(Qt::PointingHandCursor);
    imgLanguage->setToolTip("Language");
    imgLanguage->installEventFilter(this);
    lstLanguages = new QListWidget(this);
    // The height of 10 is provisional; Form_Load replaces it with one measured from the font.
    lstLanguages->setGeometry(4080 / tpp, 900 / tpp, 972 / tpp, 10);
    lstLanguages->hide();
    // Item views receive mouse events on their viewport, so a filter on the list itself would miss
    // the release.
    lstLanguages->viewport()->installEventFilter(this);
    cmdAboutOK = new QPushButton(this);
    cmdAboutOK->setGeometry(240 / tpp, 5400 / tpp, 2292 / tpp, 375 / tpp);
    // Stays hidden until Form_Activate shows it.
    cmdAboutOK->hide();
    cmdAboutOK->setDefault(true);
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] { done(0); });
    for (int k = 0; k < 2; ++k) {
        auto* line = new QLabel(QString::fromUtf8(kMakerLines[k]), this);
        line->setObjectName(QString("lblMaker%1").arg(k));
        line->setAlignment(Qt::AlignHCenter);
        // At 15 twips per pixel the lines sit at y 104 and 126 and span x 16 to 336, the same
        // stretch as the rule in paintEvent.
        line->setGeometry(240 / tpp, 1440 / tpp + 8 + k * 22, 4800 / tpp, 20);
    }
    platform::KeepOffMinimiseAndMaximise(this, [this] { return cmdAboutOK; });
    TimerAbout = new QTimer(this);
    connect(TimerAbout, &QTimer::timeout, this, &frmAbout::TimerAbout_Timer);
    Form_Load();
    // At start-up the box opens before the window system has placed the table; it keeps
    // itself centred on the table while the table is moved into place.
    if (QMainWindow* table = TableWindow()) table->installEventFilter(this);
    RegisterForm();
}

frmAbout::~frmAbout() {
    TimerAbout->stop();
    UnregisterForm();
}

// Must stay repeatable: it clears the list before filling it and sets sizes outright, never
// relative to the last run.
void frmAbout::Form_Load() {
    // Step 1. Centred on the table window.
    CentreOnTable();
    SpinDirection = 1;
    // Step 3. The logo across the box with a margin, at 4.5 to 1.
    const int inner = width();
    const int logo_width = inner - 190;
    // With the box 352 wide the logo gets 162, a left edge of 190 / 2 = 95 and a height of 36.
    imgMarlowen->setGeometry(static_cast<int>(std::lround(double(inner - logo_width))) / 2,
                             imgMarlowen->y(), logo_width, static_cast<int>(logo_width / 4.5));
    // Step 4. The version, centred.
    lblVersion->setText("Vantor version 3.0");
    lblVersion->adjustSize();
    lblVersion->move((inner - lblVersion->width()) / 2, lblVersion->y());
    // Step 5. The language list.
    lstLanguages->clear();
    for (const auto& [name, language] : kLanguages) {
        auto* item = new QListWidgetItem(QString::fromUtf8(name), lstLanguages);
        item->setData(Qt::UserRole, language);
    }
    // Room for exactly the six entries, plus a little slack and the frame; a seventh language
    // would need this factor raised.
    const int row = QFontMetrics(font()).height();
    lstLanguages->resize(lstLanguages->width(), 6 * row + 4 + 2 * lstLanguages->frameWidth());
    // Step 6. Captions in the interface language.
    if (UiLanguage >= 0 && UiLanguage <= 5) {
        const AboutTexts& t = kTexts[UiLanguage];
        setWindowTitle(QString::fromUtf8(t.caption));
        lblVersion->setText(QString::fromUtf8(t.version));
        lblVersion->adjustSize();
        cmdAboutOK->setText(QString::fromUtf8(t.button));
    } else {
        setWindowTitle("About Marlowen");
        cmdAboutOK->setText("&Play");
    }
    // Step 7. The table window's menus follow the language.
    SetTableMenuLanguage();
}

// Runs on showing and on each activation. Starting the timer with 80 also resets the interval, so
// a speed set by clicking lasts only until the box is activated again.
void frmAbout::Form_Activate() {
    if (SnapMouse) {
        QCursor::setPos(
            cmdAboutOK->mapToGlobal(QPoint(cmdAboutOK->width() / 2, cmdAboutOK->height() / 2)));
    }
    TimerAbout->start(80);
    cmdAboutOK->show();
}

void frmAbout::TimerAbout_Timer() {
    const bool table = TableWindow() != nullptr;
    // This local must outlive the two references below, which may point into it.
    const TableDieStrips kept = TableRotatingDice();
    static const QImage own_strip = platform::LoadPicture("rotating_dice.png");
    static const QImage own_mask = platform::LoadPicture("rotating_dice_mask.png");
    const QImage& strip = table ? kept.red : own_strip;
    const QImage& mask = table ? kept.mask : own_mask;
    die_ = QImage(47, 41, QImage::Format_RGB32);
    die_.fill(QColor(0xC0, 0xC0, 0xC0));
    // The order matters: the AND with the mask first clears the die's shape out of the grey, then
    // the XOR puts the coloured frame into the cleared area. Frame 3 starts at x 141 in both
    // strips.
    platform::BitBltAnd(die_, 0, 0, 47, 41, mask, DiceFrame * 47, 0);
    platform::BitBltXor(die_, 0, 0, 47, 41, strip, DiceFrame * 47, 0);
    update(25, imgMarlowen->y() + 3, 52, 42);
    DiceFrame += SpinDirection;
    // The 16 frames form a ring: 15 steps forward to 0, and 0 steps back to 15.
    if (DiceFrame > 15) DiceFrame = 0;
    if (DiceFrame < 0) DiceFrame = 15;
}

void frmAbout::Form_MouseDown(int x, int y) {
    if (!(y > 19 && y < 62)) return;
    // The left half covers x 32 to 53 and the right half x 54 to 73, so no pixel belongs to both.
    const bool left = x > 31 && x < 54, right = !left && x > 53 && x < 74;
    if (!left && !right) return;
    // The half the die turns away from speeds it up; the other half slows it and turns it.
    const int speeding = left ? -1 : 1;
    int interval = TimerAbout->interval();
    // With direction 1 and interval 80, a click on the left half finds 80 below 100 and lengthens
    // it to 110. The next finds 110, so it flips the direction and leaves the interval alone.
    if (SpinDirection == speeding) {
        interval = interval <= 30 ? 30 : interval - 30;
    } else if (interval >= 100) {
        SpinDirection = speeding;
    } else {
        interval += 30;
    }
    TimerAbout->setInterval(interval);
}

void frmAbout::imgLanguage_Click() {
    lstLanguages->setVisible(!lstLanguages->isVisible());
    // The lines below the rule were made after the list and would lie over its lower rows.
    if (lstLanguages->isVisible()) lstLanguages->raise();
}

void frmAbout::lstLanguages_MouseUp() {
    QListWidgetItem* item = lstLanguages->currentItem();
    if (!item) return;  // a release beside the entries chooses nothing
    // The number is read and stored first: the reloads need the new language, and Form_Load's
    // clear() deletes this item.
    UiLanguage = item->data(Qt::UserRole).toInt();
    lstLanguages->hide();
    ReloadOpenForms();
    Form_Load();
}

void frmAbout::CentreOnTable() {
    PlaceForm(this, 2, TableWindow(), 0, 0, kOuterWidthTwips, kOuterHeightTwips);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TableWindow() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        CentreOnTable();
    }
    if (watched == imgLanguage && event->type() == QEvent::MouseButtonPress) {
        imgLanguage_Click();
        // Returning true ends the press here, so it does not travel on to the dialog's
        // mousePressEvent.
        return true;
    }
    if (watched == lstLanguages->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Deferred to the event loop because the handler empties the list, which must not happen
        // while the list is still handling this release.
        QTimer::singleShot(0, this, &frmAbout::lstLanguages_MouseUp);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // The combination is consumed even when no error is recorded. Carriage returns become line
    // feeds so that the message breaks into lines.
    if (event->key() == Qt::Key_E &&
        event->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
        if (!LastError.empty())
            SystemInfo(QString::fromStdString(LastError).replace('\r', '\n'), "Last Error");
        return;
    }
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void frmAbout::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(static_cast<int>(event->position().x()),
                   static_cast<int>(event->position().y()));
    QDialog::mousePressEvent(event);
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
    // The engraved rule between the version and the lines below it.
    const int y =
        static_cast<int>(std::lround((lblVersion->y() + lblVersion->height() + 96) / 2.0));
    p.setPen(Qt::black);
    p.drawLine(16, y, 336, y);
    p.setPen(Qt::white);
    p.drawLine(16, y + 1, 336, y + 1);
    // die_ is null until the first timer tick, so the first paint may show no die.
    if (!die_.isNull()) p.drawImage(25, imgMarlowen->y() + 3, die_);
}

void frmAbout::showEvent(QShowEvent* event) {
    CentreOnTable();
    QDialog::showEvent(event);
    Form_Activate();
}

void frmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QDialog::changeEvent(event);
}

// QDialog sends window close requests here as well as Escape, so the empty body refuses both;
// done(0) does not pass through it.
void frmAbout::reject() {}  // only its button closes the box

}  // namespace marlowen
