/*
 * Runs the whole installation through one kind of window: Main shows it first as the welcome, then
 * with other captions for two yes-or-no questions and for the closing page. The welcome's Install
 * button opens the folder choice, after which CopyGameFiles checks the distribution, asks about
 * files it would replace and copies. A window deletes itself when it closes, so answers travel
 * back through the shared MsgResult, while errors are kept in LastError. Main has to set AppPath
 * and the twips-per-pixel values before it builds the first window, because the constructor
 * divides by them.
 */
#include "installer/frmInstall.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "installer/entries.h"
#include "installer/frmFile.h"
#include "installer/frmMsg.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "platform/files.h"
#include "platform/qt/window_buttons_qt.h"

namespace marlowen::setup {
namespace {

// A twip is 1/1440 inch, so at 96 dots per inch, where a pixel is 15 twips, a width of 4215
// becomes 281 pixels. The integer division drops the remainder, and both divisors must be nonzero.
QRect Twips(int left, int top, int width, int height) {
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    return QRect(left / tx, top / ty, width / tx, height / ty);
}

// The size of one die frame in the strip picture, and the number of frames. Timer1_Timer wraps at
// a written-out 15, so a change of kFrames has to be made there too.
constexpr int kFrameWidth = 47, kFrameHeight = 41, kFrames = 16;
constexpr int kPanelBorder = 2;

// The panel's white texts with a rim of its blue: they read on the light rows of the
// gradient as on the blue below them.
class BlueRim final : public QGraphicsEffect {
  public:
    using QGraphicsEffect::QGraphicsEffect;

  protected:
    // The extra pixel on each side makes room for the rim; without it the shifted copies would be
    // cut off at the edge.
    QRectF boundingRectFor(const QRectF& rect) const override {
        return rect.adjusted(-1, -1, 1, 1);
    }
    // Draws a blue silhouette of the text shifted by one pixel in all eight directions, then the
    // text itself on top, so that only the outline of the blue shows.
    void draw(QPainter* painter) override {
        QPoint offset;
        const QPixmap text = sourcePixmap(Qt::DeviceCoordinates, &offset,
                                          QGraphicsEffect::PadToEffectiveBoundingRect);
        if (text.isNull()) return;
        QImage rim = text.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            // SourceIn keeps each pixel's alpha and replaces its colour, so the soft edges of the
            // letters stay soft. The block ends this painter before rim is used as an image below.
            QPainter tint(&rim);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(rim.rect(), QColor(0, 0, 255));
        }
        const QTransform kept = painter->worldTransform();
        // The pixmap and its offset are in device coordinates already, so a transform left on the
        // painter would be applied a second time.
        painter->setWorldTransform(QTransform());
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0) painter->drawImage(offset + QPoint(dx, dy), rim);
        painter->drawPixmap(offset, text);
        painter->setWorldTransform(kept);
    }
};

}  // namespace

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("picProgress");
}

// Makes a new canvas for the panel's present size: 281 by 145 pixels outside give 277 by 141
// inside. It has to run after setGeometry and before DrawGradient or FillBar, which paint into the
// canvas they find.
void ProgressPanel::Clear() {
    canvas = QImage(width() - 2 * kPanelBorder, height() - 2 * kPanelBorder, QImage::Format_RGB32);
    canvas.fill(QColor(0, 0, 255));
    update();
}

// Row r gets the colour (2r, 2r, 255), from pure blue at the top to nearly white at row 127. Rows
// below that keep what they had; on a canvas of 141 rows the last 13 stay blue.
void ProgressPanel::DrawGradient() {
    QPainter p(&canvas);
    for (int r = 0; r < 128 && r < canvas.height(); ++r)
        p.fillRect(0, r, canvas.width(), 1, QColor(2 * r, 2 * r, 255));
    update();
}

// Multiplying before dividing keeps the fraction: 50 of 200 in a panel 281 wide gives 70 pixels,
// where 50 / 200 alone would be 0. The bar is painted over what is there, so a shorter one shows
// only after Clear.
void ProgressPanel::FillBar(int done, int total) {
    if (total <= 0) return;
    QPainter p(&canvas);
    // The panel's outer width and height, cut off at its inner area.
    p.fillRect(0, 0, width() * done / total, height(), QColor(0, 255, 255));
    update();
}

void ProgressPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(kPanelBorder, kPanelBorder, canvas);
    // The single 3-D border of the panel itself.
    const int w = width(), h = height();
    // Dark lines at the top and left and light ones at the bottom and right make the panel look
    // sunken. The light lines come later and so own the corners they share with the dark ones.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    p.setPen(Qt::white);
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, h - 2, w - 2, h - 2);
    p.drawLine(w - 2, 1, w - 2, h - 2);
}

frmInstall::frmInstall() {
    setObjectName("frmInstall");
    setWindowTitle("Marlowen Installation");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::KeepOffMinimiseAndMaximise(this);
    // The window frees itself once it has closed, so its pointer must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QPixmap::fromImage(SetupPicture("marlowen.png")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SetupFont(9));
    setFixedSize(4704 / TwipsPerPixelX, 5436 / TwipsPerPixelY);

    picProgress = new ProgressPanel(this);
    picProgress->setGeometry(Twips(240, 2040, 4215, 2175));
    // The canvas takes its size from the geometry just set, and DrawGradient below needs it to
    // exist.
    picProgress->Clear();
    const char* const heads[2] = {"Welcome to Marlowen", "This program will install Marlowen"};
    const QRect places[2] = {Twips(0, 240, 4215, 375), Twips(0, 720, 4212, 1452)};
    const double sizes[2] = {12, 10.2};
    for (int k = 0; k < 2; ++k) {
        Label5[k] = new QLabel(heads[k], picProgress);
        Label5[k]->setObjectName(QString("Label5_%1").arg(k));
        Label5[k]->setGeometry(places[k].translated(-kPanelBorder, 0));
        Label5[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label5[k]->setFont(SetupFont(sizes[k]));
        QPalette white = Label5[k]->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        Label5[k]->setPalette(white);
        // An effect serves one widget, and setting it on a second would take it from the first, so
        // each label gets its own.
        Label5[k]->setGraphicsEffect(new BlueRim(Label5[k]));
    }
    cmdExit = new QPushButton("E&xit", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(2400, 4920, 2055, 375));
    cmdExit->setDefault(true);
    cmdInstall = new QPushButton("&Install", this);
    cmdInstall->setObjectName("cmdInstall");
    cmdInstall->setGeometry(Twips(240, 4920, 2055, 375));
    // Without auto-default, Install does not become the default button by taking the focus. Exit
    // stays the default, which is also what Form_Activate asks about when it places the pointer.
    cmdInstall->setAutoDefault(false);
    setTabOrder(cmdExit, cmdInstall);
    imgMarlowen = new QLabel(this);
    imgMarlowen->setObjectName("imgMarlowen");
    imgMarlowen->setPixmap(QPixmap::fromImage(SetupPicture("setup_logo.png")));
    imgMarlowen->setGeometry(Twips(1440, 360, 2136, 384));
    lblVersion = new QLabel("version", this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(Twips(1200, 840, 2772, 372));
    lblVersion->setFont(SetupFont(12));
    QPalette blue = lblVersion->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblVersion->setPalette(blue);
    auto line = [this](const char* name, const QString& text, QRect place, double size) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(SetupFont(size));
        return l;
    };
    lblWeb = line("lblWeb", "Marlowen craps table simulator", Twips(240, 1320, 4215, 255), 10);
    lblMail = line("lblMail", "for Linux", Twips(240, 1680, 4215, 255), 9);
    lblRights[0] =
        line("lblRights0", "Freely shared, all rights kept", Twips(0, 4320, 4695, 255), 8);
    lblRights[1] = line("lblRights1", "Marlowen Vantor version 3.0", Twips(0, 4560, 4695, 255), 8);
    lblMark = line("lblMark", QString::fromUtf8("\u2122"), Twips(4080, 360, 255, 255), 9);
    lblVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Load.
    PlaceWindow(*this, 1);
    die_direction_ = 1;
    lblVersion->setText("Vantor version 3.0");
    // The mark follows the picture's right edge: at 15 twips a pixel it moves from x 272 to 96 +
    // 142 = 238.
    lblMark->move(imgMarlowen->x() + imgMarlowen->width(), lblMark->y());
    picProgress->DrawGradient();
    Label5[1]->setText(ShownText(std::string("This program will install Marlowen") + kCR +
                                 "on your computer.  All of the game files" + kCR +
                                 "will be copied to a single location" + kCR + "of your choice."));
    strip_ = SetupPicture("setup_die.png");
    // This only connects the timer; Form_Activate starts it once the window shows.
    connect(&Timer1, &QTimer::timeout, this, &frmInstall::Timer1_Timer);
    connect(cmdInstall, &QPushButton::clicked, this, &frmInstall::cmdInstall_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmInstall::cmdExit_Click);
}

void frmInstall::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cmdExit->setFocus();
    Form_Activate();
}

// Activation changes can also arrive while the copy processes events. copying_ holds them off,
// since Form_Activate would move the pointer and restart the timer that CopyGameFiles has stopped.
void frmInstall::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !copying_) Form_Activate();
}

// Each time the window becomes the installer's active window: the pointer onto the
// default button, the die back at its first speed.
void frmInstall::Form_Activate() {
    if (SnapMouse != 0) {
        QPushButton* b = cmdExit->isDefault() ? cmdExit : cmdInstall;
        if (b->isVisible()) QCursor::setPos(b->mapToGlobal(b->rect().center()));
    }
    Timer1.start(80);
}

// Moves one frame on in the present direction, wrapping from 15 to 0 or from 0 to 15, and asks for
// a repaint of the die's rectangle alone. paintEvent takes this step back to find the frame to
// draw.
void frmInstall::Timer1_Timer() {
    die_frame_ += die_direction_;
    if (die_frame_ > 15) die_frame_ = 0;
    if (die_frame_ < 0) die_frame_ = 15;
    update(QRect(30, imgMarlowen->y(), kFrameWidth, kFrameHeight));
}

// For y from 20 to 61, x from 32 to 53 means backwards and x from 54 to 73 forwards; other clicks
// do nothing. A click in the present direction shortens the interval, such as 80 to 50 ms. A click
// against it slows the die below 100 ms and turns it from 100 ms up: starting at 80, the first
// gives 110 and the second reverses the die at that speed.
void frmInstall::DieClick(int x, int y) {
    if (!(y > 19 && y < 62)) return;
    int toward = 0;
    if (x > 31 && x < 54)
        toward = -1;
    else if (x > 53 && x < 74)
        toward = 1;
    if (toward == 0) return;
    int interval = Timer1.interval();
    if (die_direction_ == toward) {
        interval = interval <= 30 ? 30 : interval - 30;
    } else if (interval >= 100) {
        die_direction_ = toward;
    } else {
        interval += 30;
    }
    Timer1.setInterval(interval);
}

// The die is painted on the window and is no widget of its own, so the window tests each press it
// receives before passing it on.
void frmInstall::mousePressEvent(QMouseEvent* event) {
    DieClick(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
    QDialog::mousePressEvent(event);
}

void frmInstall::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    // The die frame the last tick chose (a tick draws the frame before it moves on).
    const int shown = (die_frame_ - die_direction_ + kFrames) % kFrames;
    // The frames lie side by side, so frame 3 starts at x 141. Adding kFrames above keeps the
    // remainder from going negative: after a forward tick from 15 to 0, (0 - 1 + 16) % 16 gives
    // 15.
    p.drawImage(QPoint(30, imgMarlowen->y()), strip_,
                QRect(kFrameWidth * shown, 0, kFrameWidth, kFrameHeight));
    const QRect panel = picProgress->geometry();
    DrawStrokes(p, BevelStrokes(0, 2, panel.x(), panel.width(), panel.y(), panel.height()));
    DrawStrokes(p, FormBorderStrokes(width(), height()));
    // The dividing rule lies halfway between the version text and the line below it. At 15 twips a
    // pixel that is (56 + 24 + 88) / 2 = 84, with black at 84 and white at 85 for an engraved
    // look.
    const int y = static_cast<int>(
        std::nearbyint((lblVersion->y() + lblVersion->height() + lblWeb->y()) / 2.0));
    p.setPen(Qt::black);
    p.drawLine(lblWeb->x(), y, lblWeb->x() + lblWeb->width(), y);
    p.setPen(Qt::white);
    p.drawLine(lblWeb->x(), y + 1, lblWeb->x() + lblWeb->width(), y + 1);
}

void frmInstall::keyPressEvent(QKeyEvent* event) {
    // Masking leaves only these three modifiers, so another flag, such as the keypad's, does not
    // spoil the comparisons below.
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_E && mods == (Qt::ControlModifier | Qt::AltModifier)) {
        if (!LastError.empty()) SystemMessage("Last Error", LastError, SystemIcon::kInformation);
        return;
    }
    // Esc answers Exit (or No), never Install (or Yes).
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) return cmdExit_Click();
    QDialog::keyPressEvent(event);
}

// This is also the No button of the questions and the only button of the closing page. MsgResult
// is set before the close because the caller reads it when the window has ended.
void frmInstall::cmdExit_Click() {
    MsgResult = kAnswerNo;
    close();
}

void frmInstall::CopyFailed(const std::error_code& error, bool from_manifest) {
    // A manifest that cannot be read comes with an empty error code, so its number is fixed here
    // instead of derived.
    const std::int32_t number = from_manifest ? kErrFileNotFound : ErrorNumberOf(error);
    // This replaces the earlier record, while CreateShortcut and Main add to it.
    LastError = ErrorRecord(number, "Form File Command OK");
    MsgText = std::string("File, folder, or device error.") + kCR + kCR;
    if (number == kErrPermissionDenied)
        MsgText += std::string("Please ensure that no copies of Marlowen are currently running.") +
                   kCR + kCR;
    MsgText += "Check drive and path.";
    MsgTitle = "Error";
    MsgStyleFlags = 513;
    ShowMessage(1);
    // ShowMessage(1) waits for the user, so the bar stays visible behind the box until it is
    // answered. The gradient is not drawn again, which leaves the panel plain blue.
    picProgress->Clear();
}

// Copies the distribution's files; false when the user kept a folder's files or the copy
// failed (the window stays open).
bool frmInstall::CopyGameFiles() {
    // The copy starts only after the manifest was read, the distribution was found whole and the
    // user agreed to replace any foreign files; each failed step returns before CopyFiles.
    std::vector<ManifestEntry> shipped;
    std::string why;
    if (!ReadManifestFile(AppPath + kManifestName, shipped, why)) {
        CopyFailed({}, true);
        return false;
    }
    std::string damaged;
    if (!WholeDistribution(shipped, AppPath, damaged, why)) {
        LastError = ErrorRecord(kErrPathFileAccess, "Form File Command OK");
        MsgText = DamagedText(damaged, why);
        MsgTitle = "Error";
        MsgStyleFlags = 513;
        ShowMessage(1);
        picProgress->Clear();
        return false;
    }
    const CopyPlan plan = PlanCopy(shipped, InstallFolder);
    if (!plan.foreign.empty()) {
        const std::size_t n = plan.foreign.size();
        MsgText = std::to_string(n) + (n == 1 ? " file" : " files") + " in " + InstallFolder +
                  (n == 1 ? " was" : " were") + " not written by an earlier installation" + kCR +
                  "of Marlowen, or changed since, and would be replaced." + kCR + kCR + "Replace " +
                  (n == 1 ? "it?" : "them?");
        MsgTitle = "Replace files";
        MsgStyleFlags = msg_style::kButtonYes | msg_style::kButtonNo | msg_style::kIconQuestion |
                        msg_style::kDefaultNo;
        // A message box closed without a button leaves MsgResult as it was. The 0 makes that count
        // as a refusal, whatever an earlier window answered.
        MsgResult = 0;
        ShowMessage(1);
        if (MsgResult != kAnswerYes) return false;
    }
    std::string failed;
    // The flag has to be set before the copy starts, because the progress callback processes
    // events and changeEvent may run inside it.
    copying_ = true;
    Timer1.stop();
    const std::error_code error = CopyFiles(
        plan, AppPath, InstallFolder,
        [this](int done, int total) {
            picProgress->FillBar(done, total);
            // FillBar only requests a repaint, which would wait for the event loop; this one
            // paints at once.
            picProgress->repaint();
            // The bar shows; clicks and keys wait until the copy has ended.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        failed);
    // The flag and the timer are restored before a failure is reported, because the window stays
    // in use behind the error box and afterwards.
    copying_ = false;
    Timer1.start(80);
    if (error) {
        CopyFailed(error, false);
        return false;
    }
    return true;
}

void frmInstall::cmdInstall_Click() {
    // The caption tells the two uses apart: Question sets it to "&Yes", and a click then only
    // answers. The text here must match the constructor's, or the welcome would answer Yes without
    // copying anything.
    if (cmdInstall->text() == "&Install") {
        auto* folders = new frmFile;
        RunModal(*folders);
        if (MsgResult == kAnswerCancel) return;
        // Gives waiting events, repaints among them, a turn before the copy occupies the thread.
        QApplication::processEvents();
        // On false the window stays open, and Install can be pressed again with another folder.
        if (!CopyGameFiles()) return;
    }
    MsgResult = kAnswerYes;
    close();
}

namespace {

constexpr QChar kBreakMark(0x200B);  // a zero-width space: a line may break after it

// A folder's name with a break mark after each separator, and within a folder's own name
// wherever the name is too wide for a line of `width` pixels: the body wraps at blanks and
// at these marks only, so that every line of the name lies inside the panel. The names of
// the folders stay whole where they fit a line.
QString BreakableFolder(const QString& folder, const QFontMetricsF& fm, double width) {
    // piece holds the text since the last mark. "/opt/games" comes out as "/", mark, "opt/", mark,
    // "games", with further marks only inside a name wider than the line.
    QString out, piece;
    for (const QChar ch : folder) {
        // Never between the halves of a character or before an accent of the one before.
        const bool joined = ch.isLowSurrogate() || ch.category() == QChar::Mark_NonSpacing ||
                            ch.category() == QChar::Mark_Enclosing ||
                            ch.category() == QChar::Mark_SpacingCombining;
        // The width is tested with the next character added, so a piece is closed before it grows
        // too wide. The test for an empty piece keeps a single character wider than the line from
        // producing a mark with nothing before it.
        if (!joined && !piece.isEmpty() && fm.horizontalAdvance(piece + ch) > width) {
            out += piece + kBreakMark;
            piece.clear();
        }
        piece += ch;
        if (ch == QChar('/')) {
            out += piece + kBreakMark;
            piece.clear();
        }
    }
    return out + piece;
}

}  // namespace

void frmInstall::FitClosingText() {
    // White reads on the panel's blue, not on the light end of its gradient.
    picProgress->Clear();
    // The body fills the panel below the heading, the folder's name broken where it is
    // too long for a line, in the largest size (down from the design's) that shows it whole.
    QLabel* body = Label5[1];
    // Marks from an earlier call are removed first, since the plain folder name would not be found
    // in a text that has them.
    const QString text = body->text().remove(kBreakMark);
    const QString folder = QString::fromStdString(InstallFolder);
    const QRect heading = Label5[0]->geometry();
    const int top = heading.y() + heading.height();
    body->setWordWrap(true);
    // Inside the border, so that a wrapped line is whole at both ends.
    body->setGeometry(kPanelBorder, top, picProgress->width() - 2 * kPanelBorder,
                      picProgress->height() - kPanelBorder - top);
    // Tries 10.2, 9.6, 9.0 points and so on, and stops at the first size whose wrapped text fits
    // the height. If none fits, the last size tried stays. The breaks are worked out anew from the
    // unmarked text each time, because they depend on the width of the font.
    for (double points = 10.2; points > 6; points -= 0.6) {
        const QFont font = SetupFont(points);
        body->setFont(font);
        // A long name without blanks would otherwise run off the panel at both ends.
        if (!folder.isEmpty() && text.contains(folder))
            body->setText(QString(text).replace(
                folder,
                BreakableFolder(folder, QFontMetricsF(font), body->contentsRect().width())));
        if (body->heightForWidth(body->width()) <= body->height()) break;
    }
}

void CreateShortcut(int location) {
    QFile icon(":/setup/marlowen.png");
    icon.open(QIODevice::ReadOnly);
    const QByteArray png = icon.readAll();
    // MakeEntry receives a view of the icon's bytes, so png has to live until the call returns.
    const std::error_code error =
        MakeEntry(UserEntryPlaces(), location, InstallFolder,
                  std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    if (!error) {
        ++ShortcutsMade;
        return;
    }
    // A failed entry does not end the installation: the error is added to the record, the user is
    // told, and Main goes on to its next step.
    LastError += ErrorLine(ErrorNumberOf(error), "CreateShortcut");
    MsgText = location == 1   ? "Unfortunately, the attempt to create a desktop shortcut failed."
              : location == 2 ? "Unfortunately, the attempt to create a shortcut in the programs "
                                "menu failed."
                              : "Unfortunately, the attempt to create a shortcut failed.";
    MsgText += std::string() + kCR + kCR + "However, you should be able to create one yourself.";
    MsgTitle = "Error";
    MsgStyleFlags = 513;
    ShowMessage(1);
}

namespace {

// Reuses the main window with other texts and leaves the answer in MsgResult for the caller. The
// text starts with a line break, so a blank line separates it from the heading.
void Question(const char* last_line) {
    auto* w = new frmInstall;
    w->Label5[0]->setText("Game files installed");
    w->Label5[1]->setText(
        ShownText(std::string() + kCR + "Would you like to add a shortcut" + kCR + last_line));
    w->cmdInstall->setText("&Yes");
    w->cmdExit->setText("&No");
    // The window can also be closed by its title bar, which sets no answer; the 0 keeps the
    // previous Yes from being read as this one.
    MsgResult = 0;
    RunModal(*w);
}

}  // namespace

int Main(const std::string& app_path) {
    try {
        // The manifest's path is made by appending its name directly to AppPath, hence the slash
        // at the end.
        AppPath = platform::WithTrailingSlash(
            app_path.empty() ? QApplication::applicationDirPath().toStdString() : app_path);
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) throw std::runtime_error("no screen");
        // At 96 dots per inch this gives 15, at 144 it gives 10. The values are needed before the
        // first frmInstall, whose constructor divides by them.
        TwipsPerPixelX =
            static_cast<std::int32_t>(std::lround(1440.0 / screen->logicalDotsPerInchX()));
        TwipsPerPixelY =
            static_cast<std::int32_t>(std::lround(1440.0 / screen->logicalDotsPerInchY()));
        // Any value but 0 makes the windows put the pointer on their default button.
        SnapMouse = -1;

        RunModal(*new frmInstall);
        // Leaving without a finished copy is no error, so the status is 0 and no question follows.
        if (MsgResult != kAnswerYes) return 0;
        Question("to your desktop?");
        if (MsgResult == kAnswerYes) CreateShortcut(1);
        Question("to your programs menu?");
        if (MsgResult == kAnswerYes) CreateShortcut(2);

        auto* w = new frmInstall;
        w->Label5[0]->setText("Installation complete");
        // With at least one entry made, a short farewell is enough; with none, declined or failed,
        // the text names the folder and the program to run.
        w->Label5[1]->setText(
            ShownText(ShortcutsMade != 0 ? std::string() + kCR + "Enjoy!"
                                         : "To play Marlowen navigate to " + std::string(1, kCR) +
                                               InstallFolder + kCR + "and run the file named " +
                                               kCR + kProgramName + kCR + "Enjoy!"));
        w->cmdInstall->hide();
        // The move has to come first, because the new width is taken from the new x: 313 - 2 * 16
        // = 281 pixels, the button centred with equal margins.
        w->cmdExit->move(w->cmdInstall->x(), w->cmdExit->y());
        w->cmdExit->resize(w->width() - 2 * w->cmdExit->x(), w->cmdExit->height());
        // This measures the body's text and looks for InstallFolder in it, so the text must be set
        // by now.
        w->FitClosingText();
        RunModal(*w);
        return 0;
    } catch (const std::exception&) {
        // An exception from any step above, a missing screen included, ends here with instructions
        // for copying by hand and exit status 1.
        LastError += ErrorLine(kErrPathFileAccess, "Sub Main");
        MsgText = std::string(
                      "Unfortunately, an error has occurred which prevents automatic "
                      "installation of Marlowen.") +
                  kCR + kCR +
                  "However, you can copy the game files yourself: every file and folder that "
                  "manifest.sha256 lists, into one folder of your own." +
                  kCR + kCR +
                  "If you received Marlowen as an archive, unpack it with any archive program "
                  "into one folder of your own." +
                  kCR + kCR + "Place all game files in a single folder, then run the file " +
                  kProgramName + " to play Marlowen.";
        SystemMessage("Installation error", MsgText, SystemIcon::kStop);
        return 1;
    }
}

}  // namespace marlowen::setup
