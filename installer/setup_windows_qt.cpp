/*
 * Gives the installer's windows their fonts, placement, pictures and message boxes on top of Qt.
 * PlaceWindow converts between Qt's pixels and the twips PlaceForm works in. SystemQuestion runs
 * its box through RunModal, so the modal hook reaches it, while SystemMessage has a hook of its
 * own.
 */
#include "installer/setup_windows_qt.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace marlowen::setup {
namespace {

ModalHook modal_hook;
SystemMessageHook system_hook;

}  // namespace

QFont SetupFont(double points, bool bold) {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // A pixel size fixed at 96 dots to the inch keeps text the same size in pixels on every
    // screen: 8 points give 10.67, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

void PlaceWindow(QWidget& window, std::int32_t mode) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // QRect's right and bottom are the last pixels inside, so one is added for the edge just
    // beyond: 1919 becomes 1920.
    const WorkArea work{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    // Twips per pixel, for each direction: 15 at 96 dots to the inch.
    const double hx = 1440.0 / screen->logicalDotsPerInchX();
    const double hy = 1440.0 / screen->logicalDotsPerInchY();
    const QRect outer = window.frameGeometry();
    FormGeometry g;
    g.minimised_or_maximised = window.isMinimized() || window.isMaximized();
    g.left = outer.left() * hx;
    g.top = outer.top() * hy;
    g.width = outer.width() * hx;
    g.height = outer.height() * hy;
    g.inner_height = window.height();
    Placement place;
    if (!PlaceForm(g, mode, g, work, hx, hy, place)) return;
    // The placement describes the window with its frame, but resize takes the size without it, so
    // the frame's share is subtracted. move takes the frame's corner and needs no correction.
    const QSize frame = outer.size() - window.size();
    window.resize(static_cast<int>(std::lround(place.width / hx)) - frame.width(),
                  static_cast<int>(std::lround(place.height / hy)) - frame.height());
    window.move(static_cast<int>(std::lround(place.left / hx)),
                static_cast<int>(std::lround(place.top / hy)));
}

void DrawStrokes(QPainter& painter, const std::vector<Stroke>& strokes) {
    const QColor white(255, 255, 255), grey(128, 128, 128);
    PaintStrokes(strokes, [&](int x, int y, Shade shade) {
        painter.fillRect(x, y, 1, 1, shade == Shade::kWhite ? white : grey);
    });
}

QImage SetupPicture(const QString& name) {
    return QImage(":/setup/" + name);
}

QString ShownText(const std::string& text) {
    // Installer texts break lines with a carriage return alone, which Qt's labels need as a line
    // feed.
    return QString::fromStdString(text).replace('\r', '\n');
}

void RunModal(QDialog& dialog) {
    // With a hook set, exec is not called: the dialog is shown, pending events are handled, and
    // the hook acts on it. RunModal returns when the hook does and does not close the dialog
    // itself.
    if (modal_hook) {
        dialog.setModal(true);
        dialog.show();
        QApplication::processEvents();
        modal_hook(dialog);
        return;
    }
    dialog.exec();
}

void SetModalHook(ModalHook hook) {
    modal_hook = std::move(hook);
}

void SystemMessage(const std::string& title, const std::string& text, SystemIcon icon) {
    if (system_hook) {
        system_hook(title, text, icon);
        return;
    }
    QMessageBox box(icon == SystemIcon::kStop ? QMessageBox::Critical : QMessageBox::Information,
                    QString::fromStdString(title), ShownText(text), QMessageBox::Ok);
    box.exec();
}

bool SystemQuestion(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), ShownText(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName("frmQuestion");
    // Pressing Enter at once therefore answers No.
    box.setDefaultButton(QMessageBox::No);
    RunModal(box);
    // Only a click on Yes gives true; if no button was clicked, the answer is no.
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void SetSystemMessageHook(SystemMessageHook hook) {
    system_hook = std::move(hook);
}

QColor StoredColour(std::uint32_t bgr) {
    // Red is in the lowest byte and blue in the third: 0xFF8040 gives red 0x40, green 0x80 and
    // blue 0xFF.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::string WithHomeExpanded(const std::string& typed) {
    // Only "~" alone or before a slash is expanded; "~name" is returned as typed.
    if (typed != "~" && typed.rfind("~/", 0) != 0) return typed;
    std::string home = QDir::homePath().toStdString();
    if (typed == "~") return home;
    // A home of "/" gives "/rest", not "//rest".
    if (!home.empty() && home.back() == '/') home.pop_back();
    return home + typed.substr(1);
}

}  // namespace marlowen::setup
