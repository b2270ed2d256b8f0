/*
 * Runs the script editor window: it paints the script, fills the menus, player list and five
 * syntax pickers, and turns keys, clicks and commands into calls on the editor model. The model
 * answers through the functions stored in model.view, which repaint, set the scroll bars, move the
 * focus or ask for a file. Script lines, selection and options are shared variables outside the
 * window, so a change to them shows once the script area has been drawn anew. The constructor
 * wires controls, menus and view before Form_Load, because loading already uses them. Form_Unload
 * stores placement, scroll positions, selection and search texts, and runs once per window.
 */
#include "autobet/editor/frmAutoBet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "autobet/editor/editor_texts.h"
#include "autobet/editor/frmFindReplace.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/frmPermissions.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/file_request.h"
#include "ui/frmFile.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// Design measures in pixels (15 twips to the pixel).
constexpr int kMarginT = 16;       // cmbPlayer's top: the layout's margin unit
constexpr int kPlayerLeft = 30;    // cmbPlayer's left
constexpr int kAreaLeft = 32;      // picLoggedBets' and cmdLogic's left
// Form_Resize also uses this as the smallest width of the script area, and the drawing code takes
// it off the area's height, so it has to match the geometry set in ScriptArea::resizeEvent.
constexpr int kBarThickness = 17;  // the scroll bars

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The system clipboard; lines ended by line feeds alone are handed over as CR LF.
class QtClipboard final : public EditorClipboard {
  public:
    std::string Text() override {
        QString t = QGuiApplication::clipboard()->text();
        // CR LF is folded to a bare line feed first; otherwise the next replacement would turn an
        // existing CR LF into CR CR LF. "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
        t.replace("\r\n", "\n");
        t.replace("\n", "\r\n");
        return t.toStdString();
    }
    std::string Rtf() override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (!data) return "";
        // The types are tried in this order and the first one on offer wins; a clipboard without
        // any of them gives "".
        for (const char* type : {"text/rtf", "application/rtf", "text/richtext"})
            if (data->hasFormat(type)) return data->data(type).toStdString();
        return "";
    }
    bool SetText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(Q(text));
        return true;
    }
};

// Fill colours for lines of band 1, indexed by nesting depth. DrawScriptLine starts at entry 0 and
// then goes round entries 1 to 4, so entry 0 is not part of the cycle.
const QColor kBand1[5] = {
    {255, 255, 255}, {255, 255, 255}, {225, 225, 225}, {200, 200, 200}, {180, 180, 180}};
// The same scale for lines whose band is above 1, with the same indexing.
const QColor kBand2[5] = {
    {128, 255, 255}, {128, 255, 255}, {171, 255, 255}, {211, 255, 255}, {255, 255, 255}};

// Returns 0 for a key the editor has no code for, which keyPressEvent takes as the cue to look for
// typed text instead. Delete is absent because it reaches the model as the shortcut of the Edit
// menu's entry.
int VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return EditorKey::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return EditorKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return EditorKey::Enter;
        case Qt::Key_PageUp:
            return EditorKey::PageUp;
        case Qt::Key_PageDown:
            return EditorKey::PageDown;
        case Qt::Key_End:
            return EditorKey::End;
        case Qt::Key_Home:
            return EditorKey::Home;
        case Qt::Key_Left:
            return EditorKey::Left;
        case Qt::Key_Up:
            return EditorKey::Up;
        case Qt::Key_Right:
            return EditorKey::Right;
        case Qt::Key_Down:
            return EditorKey::Down;
        default:
            return 0;
    }
}

// The three modifiers are independent bits, so Ctrl+Shift gives both; other modifiers, such as the
// keypad flag, are dropped.
std::int32_t ShiftState(Qt::KeyboardModifiers m) {
    std::int32_t s = 0;
    if (m & Qt::ShiftModifier) s |= EditorShift::Shift;
    if (m & Qt::ControlModifier) s |= EditorShift::Ctrl;
    if (m & Qt::AltModifier) s |= EditorShift::Alt;
    return s;
}

// Replaces the label's whole style sheet, so any other style put on the label would be lost with
// the next colour change.
void SetLabelColors(QLabel* label, const QColor& back, const QColor& fore) {
    label->setStyleSheet(QString("background-color: %1; color: %2;").arg(back.name(), fore.name()));
}

}  // namespace

// ======================================================================== the script area

ScriptArea::ScriptArea(frmAutoBet* form) : QWidget(form->client), form_(form) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Qt no longer erases the background before a paint event, so paintEvent, together with the
    // two bars, has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    vsbScript = new QScrollBar(Qt::Vertical, this);
    hsbScript = new QScrollBar(Qt::Horizontal, this);
    vsbScript->setCursor(Qt::ArrowCursor);
    hsbScript->setCursor(Qt::ArrowCursor);
    // The vertical value is the number of the top line and lines count from 1; the horizontal
    // value is a count of columns and starts at 0.
    vsbScript->setMinimum(1);
    vsbScript->setMaximum(1);
    hsbScript->setMaximum(1);
    hsbScript->setPageStep(10);
    vsbScript->setPageStep(17);
    // A moved bar writes its value to the model and then has the text redrawn. The handlers are
    // connected after the ranges are set, so the set-up above does not reach the model through
    // them.
    auto changed = [this](bool vertical) {
        ScriptEditorModel& m = form_->model;
        if (vertical)
            m.VValue = vsbScript->value();
        else
            m.HValue = hsbScript->value();
        m.Repaint();
        // The line numbers lie outside this widget, on the form's client area, and need a repaint
        // of their own when the top line changes.
        if (vertical && ShowLineNumbers) form_->client->update();
    };
    connect(vsbScript, &QScrollBar::valueChanged, this, [changed] { changed(true); });
    connect(hsbScript, &QScrollBar::valueChanged, this, [changed] { changed(false); });
    // The editor's own keys move the caret with the page keys, Home and End.
    platform::ScrollWithBars(this, vsbScript, hsbScript, platform::PagingKeys::kByView);
    tmrCursor = new QTimer(this);
    tmrCursor->setInterval(500);
    // Switches between Shown and Hidden every half second. The third state, Unfocused, matches
    // neither branch, so the caret does not start blinking while the focus is elsewhere.
    connect(tmrCursor, &QTimer::timeout, this, [this] {
        if (caret == Caret::Shown)
            caret = Caret::Hidden;
        else if (caret == Caret::Hidden)
            caret = Caret::Shown;
        // Only the caret's rectangle is repainted; the image of the text stays as it is.
        update(caret_rect_);
    });
    tmrCursor->start();
}

// ApplyScriptFont measures this same font for the column width and line height, so drawing and
// measuring must both go through here. A size below 2 is raised to 2.
QFont ScriptArea::ScriptFont() const {
    QFont f = platform::WindowFont("Courier New", std::max(2, EditorFontSize), EditorBold);
    f.setItalic(EditorItalic);
    f.setStyleHint(QFont::Monospace);
    return f;
}

bool ScriptArea::event(QEvent* e) {
    // Tab and Shift+Tab indent here instead of moving the focus.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

void ScriptArea::resizeEvent(QResizeEvent*) {
    vsbScript->setGeometry(width() - kBarThickness, 0, kBarThickness, height() - kBarThickness);
    hsbScript->setGeometry(0, height() - kBarThickness, width() - kBarThickness, kBarThickness);
    // The image has to be rebuilt at the new size, since paintEvent merely copies it.
    DisplayAllLoggedLines();
}

void ScriptArea::DrawScriptLine(QPainter& p, int row) {
    ScriptEditorModel& m = form_->model;
    const int lh = std::max(1, m.LineHeight);
    const int cw = std::max(1, m.CharWidth);
    const int n = m.VValue + row;
    const int y0 = row * lh;
    const int xr = width() - 3;
    const int hpx = m.HValue * cw;
    // Line numbers run from 1 to EditLineCount(); a row outside that range is left undrawn, which
    // also protects the array accesses below.
    if (n < 1 || n > EditLineCount()) return;
    const auto ni = static_cast<std::size_t>(n);
    // The band and depth arrays may be shorter than the text; a line without an entry counts as
    // band 0 and depth 0.
    const int band = ni < EditLineBands.size() ? EditLineBands[ni] : 0;
    const int depth = ni < EditLineKinds.size() ? EditLineKinds[ni] : 0;
    if (band > 0 && EditorHighlight) {
        const QColor* pal = band == 1 ? kBand1 : kBand2;
        if (AutoIndent) {
            const int iw = 3 * cw;
            // Every step fills from its own start to the right edge, so the deepest colour wins on
            // the right. With depth 2, a character width of 8 and no scrolling, the fills start at
            // -24, 0 and 24 with colours 0, 1 and 2: the first 24 pixels show colour 1 and the
            // rest colour 2.
            int c = 0;
            for (int j = 0; j <= std::max(0, depth); ++j) {
                const int x = (j - 1) * iw - hpx;
                // A QRect made from two points includes both corners, hence y0 + lh - 1 for a
                // strip of lh pixels.
                p.fillRect(QRect(QPoint(x, y0), QPoint(xr, y0 + lh - 1)), pal[c]);
                // After entry 4 the cycle returns to 1 and not to 0.
                c = c >= 4 ? 1 : c + 1;
            }
        } else {
            p.fillRect(QRect(QPoint(0, y0), QPoint(xr, y0 + lh - 1)), pal[1]);
            const std::string& line = EditLines[ni];
            // The number of leading spaces. On a blank line the search returns npos, and the
            // minimum turns that into the line's length.
            const int lead = static_cast<int>(std::min(line.find_first_not_of(' '), line.size()));
            // The double remainder keeps the index within 0..4 for a negative depth too: 7 gives 2
            // and -1 gives 4.
            const int d = ((depth % 5) + 5) % 5;
            p.fillRect(QRect(QPoint(lead * cw - hpx, y0), QPoint(xr, y0 + lh - 1)), pal[d]);
        }
    } else {
        p.fillRect(QRect(QPoint(0, y0), QPoint(xr, y0 + lh - 1)), Qt::white);
    }
    const EditorLineDisplay d = m.DisplayLine(n);
    // Column 0 starts 4 pixels in from the edge, moved left by the scrolled columns. Literals,
    // text, selection and caret all use this offset and so stay aligned.
    const int x0 = 4 - hpx;
    const QFontMetrics fm(p.font());
    // drawText takes the baseline, not the top of the line, so the font's ascent is added.
    const int base = y0 + fm.ascent();
    for (const auto& [from, to] : d.literals)
        p.fillRect(QRect(QPoint(cw * from + x0, y0), QPoint(cw * to + x0, y0 + lh - 1)),
                   QColor(0, 255, 0));
    // A span is placed by column times character width and not by measuring the text before it,
    // which relies on a fixed-width font.
    for (const EditorSpan& s : d.spans) {
        QColor ink = Qt::black;
        if (s.ink == EditorInk::Keyword) ink = QColor(0, 0, 255);
        if (s.ink == EditorInk::Comment) ink = QColor(0, 128, 0);
        p.setPen(ink);
        p.drawText(cw * s.column + x0, base, Q(s.text));
    }
    // The selection, white on blue; an empty one on the caret's line is the caret.
    int ty = SelStartY, tx = SelStartX, by = SelEndY, bx = SelEndX;
    // A selection made backwards has its end before its start. Only the local copies are swapped,
    // because SelEndX and SelEndY also say where the caret stands.
    if (by < ty || (by == ty && bx < tx)) {
        std::swap(ty, by);
        std::swap(tx, bx);
    }
    if (n >= ty && n <= by) {
        const int len = static_cast<int>(d.text.size());
        const int x1 = std::min(n == ty ? tx : 0, len);
        const int x2 = std::min(n == by ? bx : len, len);
        // An empty range draws nothing, which covers both a bare caret and an empty line inside a
        // selection.
        if (x2 > x1) {
            p.fillRect(QRect(QPoint(cw * x1 + x0, y0), QPoint(cw * x2 + x0, y0 + lh - 1)),
                       QColor(0, 0, 255));
            p.setPen(Qt::white);
            p.drawText(
                cw * x1 + x0, base,
                Q(d.text.substr(static_cast<std::size_t>(x1), static_cast<std::size_t>(x2 - x1))));
        }
    }
    // The caret follows the selection's end. The rectangle is kept for the blink timer and for
    // paintEvent, which draws the caret outside the image.
    if (n == SelEndY) caret_rect_ = QRect(cw * SelEndX + x0, y0, 1, lh);
}

// Redraws every visible line into the off-screen image and schedules a paint; later paints and
// caret blinks reuse that image. A widget without any area is left alone.
void ScriptArea::DisplayAllLoggedLines() {
    if (width() <= 0 || height() <= 0) return;
    if (build_.size() != size()) build_ = QImage(size(), QImage::Format_RGB32);
    ScriptEditorModel& m = form_->model;
    QPainter p(&build_);
    p.setFont(ScriptFont());
    // Parks the caret above the visible area. It stays there when the caret's line is not among
    // the rows drawn, so no caret appears at an outdated place.
    caret_rect_ = QRect(0, -40, 1, 1);
    const int lh = std::max(1, m.LineHeight);
    const int rows = height() / lh;
    // The bound is inclusive so that a partly visible last row is drawn as well: with a height of
    // 100 and lines of 16, row 6 starts at 96.
    for (int r = 0; r <= rows; ++r) {
        // Below the last line the rest of the area is cleared in one go, which removes what a
        // longer script left there.
        if (m.VValue + r > EditLineCount()) {
            p.fillRect(0, r * lh, width(), height() - r * lh, Qt::white);
            break;
        }
        // While the window is still loading no line is drawn; the flag is set as the last step of
        // Form_Load.
        if (AutoBetWindowOpen) DrawScriptLine(p, r);
    }
    // Text and selection may run past the right end of the background bands, so this strip is
    // cleared after them.
    p.fillRect(width() - 3, 0, 3, height(), Qt::white);
    p.end();
    update();
}

void ScriptArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, build_, 0, 0, width(), height() - kBarThickness);
    // The square between the ends of the two bars belongs to neither of them and is filled here.
    p.fillRect(width() - kBarThickness, height() - kBarThickness, kBarThickness, kBarThickness,
               palette().color(QPalette::Button));
    // A caret is painted only for an empty selection. In its hidden phase the rectangle is filled
    // with the image's colour one pixel to the right, so it blends in with the line's background.
    if (caret == Caret::Shown && SelStartX == SelEndX && SelStartY == SelEndY)
        p.fillRect(caret_rect_, QColor(0, 0, 255));
    else if (caret != Caret::Shown && SelStartX == SelEndX && SelStartY == SelEndY)
        p.fillRect(caret_rect_,
                   build_.isNull()
                       ? Qt::white
                       : QColor(build_.pixel(
                             std::clamp(caret_rect_.x() + 1, 0, std::max(0, build_.width() - 1)),
                             std::clamp(caret_rect_.y(), 0, std::max(0, build_.height() - 1)))));
}

// Sorts a key into editor key, typed text or neither. The first two go to the model, after any
// picker list is closed and a pending insertion is cancelled.
void ScriptArea::keyPressEvent(QKeyEvent* e) {
    ScriptEditorModel& m = form_->model;
    const int vk = VirtualKey(e->key());
    const QString text = e->text();
    // Qt reports Shift+Tab as a key of its own, Backtab; the added 1 sets the shift bit for it
    // whatever the modifiers say.
    const std::int32_t shift = ShiftState(e->modifiers()) | (e->key() == Qt::Key_Backtab ? 1 : 0);
    // Control characters below 32 and anything typed with Ctrl or Alt are not text.
    const bool typed = vk == 0 && !text.isEmpty() && text[0].unicode() >= 32 &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The base class ignores the key, so it travels up to the window, whose keyPressEvent handles
    // F4 and the font size keys.
    if (vk == 0 && !typed) {
        QWidget::keyPressEvent(e);
        return;
    }
    form_->Form_MouseDown();
    if (m.RefuseInput(false)) return;
    if (vk != 0) {
        m.KeyDown(vk, shift);
    } else {
        // One key event can carry several characters; they are passed on one UTF-16 unit at a
        // time.
        for (const QChar c : text) m.KeyPress(c.unicode());
    }
    // Shows the caret at once, even if the key came during its hidden phase.
    caret = Caret::Shown;
}

void ScriptArea::keyReleaseEvent(QKeyEvent* e) {
    // A held key produces releases between its repeats; the model hears only of the real one.
    if (!e->isAutoRepeat()) form_->model.KeyUp();
}

void ScriptArea::mousePressEvent(QMouseEvent* e) {
    ScriptEditorModel& m = form_->model;
    // Button codes for the model: 1 left, 2 right, 4 middle. Any further button counts as left.
    const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
    if (m.RefuseInput(true)) return;
    m.MouseDown(button, ShiftState(e->modifiers()), e->position().x(), e->position().y());
    caret = Caret::Shown;
    update();
}

void ScriptArea::mouseMoveEvent(QMouseEvent* e) {
    // The test is for the left button alone; with a second button held down as well, the move is
    // ignored.
    if (e->buttons() != Qt::LeftButton) return;
    form_->model.MouseMove(1, e->position().x(), e->position().y(), width(), height());
}

// Qt's default handler would treat the second click as another press, so the override also keeps
// the model from getting an extra MouseDown.
void ScriptArea::mouseDoubleClickEvent(QMouseEvent*) {
    form_->model.DblClick();
}

void ScriptArea::focusInEvent(QFocusEvent*) {
    form_->HidePickerLists();
    caret = Caret::Shown;
    DisplayAllLoggedLines();
}

void ScriptArea::focusOutEvent(QFocusEvent*) {
    // This state stops the blinking until focusInEvent or the next key or mouse press shows the
    // caret again.
    caret = Caret::Unfocused;
    DisplayAllLoggedLines();
}

// ======================================================================== the window

frmAutoBet* frmAutoBet::Instance() {
    return OpenWindowOf<frmAutoBet>();
}

frmAutoBet::frmAutoBet(QWidget* owner) : QMainWindow(owner) {
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    setWindowFlag(Qt::Window);
    // Closing destroys the object, so whatever must outlive it is stored by Form_Unload from
    // within closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmAutoBet");
    clipboard_ = std::make_unique<QtClipboard>();
    // The model gets a plain pointer; the window owns the clipboard object through clipboard_.
    model.clipboard = clipboard_.get();
    BuildControls();
    BuildMenus();
    // What the model asks of the window.
    model.view.repaint = [this] { picLoggedBets->DisplayAllLoggedLines(); };
    model.view.repaint_numbers = [this] { client->update(); };
    model.view.background_click = [this] { Form_MouseDown(); };
    model.view.focus_script = [this] { picLoggedBets->setFocus(); };
    model.view.disarm = [this] { Disarm(); };
    model.view.active_button = [this] { SetCmdAutobetsActive(); };
    model.view.caption = [this](const std::string& text) { setWindowTitle(Q(text)); };
    model.view.scroll_bars = [this] {
        // Signals are held back while the bars take over the model's values. Otherwise a lowered
        // maximum could clamp the bar, and its handler would overwrite model.VValue before
        // setValue reads it.
        QSignalBlocker a(picLoggedBets->vsbScript), b(picLoggedBets->hsbScript);
        // The maximum must not fall below the bar's minimum of 1, even for an empty script.
        picLoggedBets->vsbScript->setMaximum(std::max(1, model.VMax));
        picLoggedBets->vsbScript->setValue(model.VValue);
        picLoggedBets->hsbScript->setMaximum(std::max(0, model.HMax));
        picLoggedBets->hsbScript->setValue(model.HValue);
    };
    model.view.edit_popup = [this](std::int32_t x, std::int32_t y) {
        mnuEdit_Click();
        mnuEdit->popup(picLoggedBets->mapToGlobal(QPoint(x, y)));
    };
    model.view.do_events = [] { QCoreApplication::processEvents(); };
    // Override cursors form a stack in Qt, so each call with true needs one with false, or the
    // wait cursor stays.
    model.view.hourglass = [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    model.view.choose_file = [this](const std::string& purpose) { return ChooseFile(purpose); };
    // The last history entry is the current search text and those before it are the list: "a",
    // "b", "c" gives FindText "c" and the list "a", "b". Form_Unload writes them in the same
    // order.
    if (!FindHistory.empty()) model.FindText = FindHistory.back();
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // history.
    for (std::size_t i = 0; i + 1 < FindHistory.size(); ++i)
        model.FindList.push_back(FindHistory[i]);
    for (std::size_t i = 0; i + 1 < ReplaceHistory.size(); ++i)
        model.ReplaceList.push_back(ReplaceHistory[i]);
    if (!ReplaceHistory.empty()) model.ReplaceText = ReplaceHistory.back();
    SetOpenEditorModel(&model);
    Form_Load();
}

frmAutoBet::~frmAutoBet() {
    // Covers a window destroyed without a close event. After a normal close unloaded_ is set and
    // nothing is stored twice.
    if (!unloaded_) Form_Unload();
    // Cleared only if it still points to this model, so an editor opened since keeps its entry.
    if (OpenEditorModel() == &model) SetOpenEditorModel(nullptr);
}

// The enumerator is the array index, which holds because BuildControls gives slot i the kind i.
frmAutoBet::Picker& frmAutoBet::PickerOf(SyntaxList kind) {
    return pickers[static_cast<std::size_t>(kind)];
}

void frmAutoBet::BuildControls() {
    client = new QWidget(this);
    // The client area is a plain widget; its painting and mouse presses are handled in
    // eventFilter.
    client->installEventFilter(this);
    setCentralWidget(client);
    cmbPlayer = new QComboBox(client);
    cmdAutobetsActive = new SwitchButton("In&active", client);
    cmdCheckScript = new QPushButton("Check &Script", client);
    // A click on the switch leaves the focus where it is, while Tab can still reach it.
    cmdAutobetsActive->setFocusPolicy(Qt::TabFocus);
    // Must come after client, because the ScriptArea constructor takes form->client as its parent.
    picLoggedBets = new ScriptArea(this);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // Form_Load can fill and set the list without loading a script through this handler.
    connect(cmbPlayer, &QComboBox::activated, this, [this] { cmbPlayer_Click(); });
    connect(cmdCheckScript, &QPushButton::clicked, this, [this] { cmdCheckScript_Click(); });
    connect(cmdAutobetsActive, &QPushButton::clicked, this, [this] { cmdAutobetsActive_Click(); });
    // Both arrays follow the order of SyntaxList. These captions are provisional, since
    // SetAutoBetLanguage replaces them on loading; the object names stay and Arm uses them in its
    // error text.
    const char* captions[5] = {"&Logic", "&Variables", "&Modifiers", "F&unctions", "A&ctions"};
    const char* names[5] = {"Logic", "Variables", "Modifiers", "Functions", "Action"};
    for (int i = 0; i < 5; ++i) {
        Picker& pk = pickers[static_cast<std::size_t>(i)];
        pk.kind = static_cast<SyntaxList>(i);
        pk.cmd = new QPushButton(captions[i], client);
        pk.cmd->setObjectName(QString("cmd") + names[i]);
        pk.pic = new QFrame(client);
        pk.pic->setObjectName(QString("pic") + names[i]);
        pk.pic->setFrameShape(QFrame::Box);
        pk.pic->setFocusPolicy(Qt::StrongFocus);
        pk.pic->setStyleSheet("QFrame { background: white; }");
        pk.lbl = new QLabel(pk.pic);
        pk.lbl->setObjectName(QString("lbl") + names[i]);
        SetLabelColors(pk.lbl, Qt::white, Qt::black);
        // The list is a child of the client area, not of its picture, so it can open upwards over
        // the script area.
        pk.list = new QListWidget(client);
        pk.list->setObjectName(QString("list") + names[i]);
        pk.list->setStyleSheet("QListWidget { background: yellow; color: black; }");
        pk.list->hide();
        for (QWidget* w : {static_cast<QWidget*>(pk.cmd), static_cast<QWidget*>(pk.pic),
                           static_cast<QWidget*>(pk.lbl), static_cast<QWidget*>(pk.list)})
            w->installEventFilter(this);
        connect(pk.list, &QListWidget::itemClicked, this,
                [this, i] { ChoosePickerEntry(pickers[static_cast<std::size_t>(i)]); });
        connect(pk.cmd, &QPushButton::clicked, this, [this, i] {
            Picker& p = pickers[static_cast<std::size_t>(i)];
            // The focus moves first: gaining it paints the label blue, and Arm must have the last
            // word with its dark red. The mouse press has armed already; this handler also serves
            // the keyboard.
            p.pic->setFocus();
            Arm(p);
        });
    }
}

void frmAutoBet::BuildMenus() {
    auto add = [this](QMenu* menu, const char* text, auto fn, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(text);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    mnuFile = menuBar()->addMenu("&File");
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });
    mnuNew = add(mnuFile, "&New", [this] { model.New(); });
    mnuOpen = add(mnuFile, "&Open ...", [this] { model.Open(); });
    mnuSave = add(mnuFile, "&Save", [this] { model.Save(); });
    mnuSaveAs = add(mnuFile, "Sa&ve as ...", [this] { model.SaveAs(); });
    mnuPrint = add(mnuFile, "&Print", [this] { mnuPrint_Click(); });
    // These three stay grey until the File menu is first opened and mnuFile_Click asks the model.
    mnuSave->setEnabled(false);
    mnuSaveAs->setEnabled(false);
    mnuPrint->setEnabled(false);

    mnuEdit = menuBar()->addMenu("&Edit");
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    // Builds an Edit entry whose command runs only if EditAllowed agrees at that moment, because a
    // shortcut can fire without the menu having been opened.
    auto edit = [this, add](const char* text, auto fn, const QKeySequence& key) {
        QAction* a = add(
            mnuEdit, text, [] {}, key);
        // The guard needs the action itself, which exists only once add has returned. So add gets
        // an empty handler, which is removed here and replaced by the guarded one.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this, a, fn] {
            if (EditAllowed(a)) fn();
        });
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    mnuUndo = edit(
        "&Undo", [this] { model.Undo(); }, QKeySequence("Ctrl+Z"));
    mnuRedo = edit(
        "&Redo", [this] { model.Redo(); }, QKeySequence("Ctrl+R"));
    mnuEdit->addSeparator();
    mnuCut = edit(
        "C&ut", [this] { model.Cut(); }, QKeySequence("Ctrl+X"));
    mnuCopy = edit(
        "&Copy", [this] { model.Copy(); }, QKeySequence("Ctrl+C"));
    mnuPaste = edit(
        "&Paste", [this] { model.Paste(); }, QKeySequence("Ctrl+V"));
    mnuDelete = edit(
        "&Delete", [this] { model.Delete(); }, QKeySequence(Qt::Key_Delete));
    mnuSelectAll = edit(
        "&Select all", [this] { model.SelectAll(); }, QKeySequence("Ctrl+A"));
    mnuEdit->addSeparator();
    mnuCopyTo = edit("C&opy to file ...", [this] { model.CopyTo(); }, {});
    mnuPasteFrom = edit("P&aste from file ...", [this] { model.PasteFrom(); }, {});
    mnuEdit->addSeparator();
    mnuFind = edit(
        "&Find/Replace ...", [this] { mnuFind_Click(); }, QKeySequence("Ctrl+F"));
    mnuFindNext = edit(
        "Find &next", [this] { mnuFindNext_Click(); }, QKeySequence(Qt::Key_F3));
    mnuFindPrevious = edit(
        "Find pre&vious", [this] { mnuFindPrevious_Click(); }, QKeySequence("Shift+F3"));

    mnuOptions = menuBar()->addMenu("&Options");
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] { Form_MouseDown(); });
    auto option = [this](const char* text) {
        QAction* a = mnuOptions->addAction(text);
        a->setCheckable(true);
        // The triggered signal does not follow from setChecked, so Form_Load can set the ticks
        // without running OptionToggled and marking the game as changed.
        connect(a, &QAction::triggered, this, [this, a] { OptionToggled(a); });
        return a;
    };
    mnuShowSteps = option("Show &steps during play");
    mnuShowLoggedMessagesNormal = option("Show logged &messages during normal play");
    mnuShowLoggedMessagesHyper = option("Show logged messages during h&yper-drive");
    mnuShowLineNumbers = option("Show &line numbers");
    mnuShowSyntaxLists = option("Show synta&x lists");
    mnuFont = mnuOptions->addMenu("&Font");
    mnuFontItalic = mnuFont->addAction("&Italic");
    mnuFontBold = mnuFont->addAction("&Bold");
    for (QAction* a : {mnuFontItalic, mnuFontBold}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { OptionToggled(a); });
    }
    mnuFont->addSeparator();
    const char* sizes[3] = {"&Smaller", "&Normal", "&Larger"};
    // The position in this array is the index that FontSizeCommand takes: 0 smaller, 1 normal, 2
    // larger.
    for (int i = 0; i < 3; ++i) {
        mnuFontSize[static_cast<std::size_t>(i)] = mnuFont->addAction(sizes[i]);
        mnuFontSize[static_cast<std::size_t>(i)]->setCheckable(true);
        connect(mnuFontSize[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { FontSizeCommand(i); });
    }
    mnuAutoIndent = option("Auto-&Indent");
    mnuHighlight = option("&Highlight");
    mnuPermissions = mnuOptions->addAction("&Permissions ...");
    connect(mnuPermissions, &QAction::triggered, this, [this] {
        frmPermissions permissions(this);
        permissions.exec();
    });
    mnuActivateAllScripts = mnuOptions->addAction("&Activate all players' scripts");
    connect(mnuActivateAllScripts, &QAction::triggered, this,
            [this] { model.ActivateAll(ListedSeats()); });
    mnuDeactivateAllScripts = mnuOptions->addAction("&Deactivate all players' scripts");
    connect(mnuDeactivateAllScripts, &QAction::triggered, this,
            [this] { model.DeactivateAll(ListedSeats()); });

    mnuHelpMenu = menuBar()->addMenu("&Help");
    mnuHelp = mnuHelpMenu->menuAction();
    QAction* help = mnuHelpMenu->addAction("&Help");
    connect(help, &QAction::triggered, this, [this] {
        Form_MouseDown();
        platform::ShowHelpTopic(this, help::kAutoBetEditor);
    });
}

// Looks up the entry's flag in a state asked from the model at this moment. An action not listed
// here is refused, so a new Edit entry needs a line here as well as in mnuEdit_Click.
bool frmAutoBet::EditAllowed(QAction* item) {
    // A shortcut acts only when its entry is offered, as the menu offers it now.
    if (model.MenuAsksFirst()) return false;
    const EditMenuState s = model.EditMenu();
    if (item == mnuUndo) return s.undo;
    if (item == mnuRedo) return s.redo;
    if (item == mnuCut) return s.cut;
    if (item == mnuCopy) return s.copy;
    if (item == mnuPaste) return s.paste;
    if (item == mnuDelete) return s.del;
    if (item == mnuSelectAll) return s.select_all;
    if (item == mnuCopyTo) return s.copy_to;
    if (item == mnuPasteFrom) return s.paste_from;
    if (item == mnuFind) return s.find;
    if (item == mnuFindNext) return s.find_next;
    if (item == mnuFindPrevious) return s.find_previous;
    return false;
}

void frmAutoBet::mnuEdit_Click() {
    // When this returns true the entries keep the state of the last refresh; mnuFile_Click does
    // the same.
    if (model.MenuAsksFirst()) return;
    const EditMenuState s = model.EditMenu();
    mnuUndo->setEnabled(s.undo);
    mnuRedo->setEnabled(s.redo);
    mnuCut->setEnabled(s.cut);
    mnuCopy->setEnabled(s.copy);
    mnuPaste->setEnabled(s.paste);
    mnuDelete->setEnabled(s.del);
    mnuSelectAll->setEnabled(s.select_all);
    mnuCopyTo->setEnabled(s.copy_to);
    mnuPasteFrom->setEnabled(s.paste_from);
    mnuFind->setEnabled(s.find);
    mnuFindNext->setEnabled(s.find_next);
    mnuFindPrevious->setEnabled(s.find_previous);
}

void frmAutoBet::mnuFile_Click() {
    if (model.MenuAsksFirst()) return;
    const FileMenuState s = model.FileMenu();
    mnuNew->setEnabled(s.new_);
    mnuOpen->setEnabled(s.open);
    mnuSave->setEnabled(s.save);
    mnuSaveAs->setEnabled(s.save_as);
    mnuPrint->setEnabled(s.print);
}

void frmAutoBet::mnuPrint_Click() {
    model.Print(*platform::ChoosePrinter(AppPath, "Auto-Bets"));
}

// Runs the file dialog and talks to it through shared variables: kind and default name go in,
// MsgResult and FileChosenPath come out. The purpose is compared word for word, so callers must
// use exactly these strings; any other text gets an empty default name and message 7 as title.
std::optional<std::string> frmAutoBet::ChooseFile(const std::string& purpose) {
    FileKind = "Auto-bet file";
    const std::string path =
        EditorSeat >= 1 && EditorSeat < kSeats ? AutoBetFilePath[EditorSeat] : std::string();
    std::string caption;
    // 0 means that no help topic is set, as when saving.
    int help = 0;
    if (purpose == "Open auto-bet file") {
        FileDefaultName = FileNameFromPath(path);
        caption = AutoBetMessage(9);
        help = help::kSaving;
    } else if (purpose == "Paste from auto-bet file") {
        FileDefaultName = "";
        caption = AutoBetMessage(10);
        help = help::kSaving;
    } else if (purpose == "Save auto-bet file as") {
        FileDefaultName = FileNameFromPath(path);
        caption = LanguageText(147);
    } else {
        FileDefaultName = "";
        caption = AutoBetMessage(7);
    }
    auto* dialog = new frmFile(this);
    dialog->FilePurpose = purpose;
    dialog->setWindowTitle(Q(caption));
    dialog->SetFileTypes({LanguageText(128) + " (*.bet)", LanguageText(144) + " (*.bet;*.txt)",
                          LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"});
    if (help) dialog->SetHelpTopic(help);
    dialog->exec();
    // Any result but Ok gives an empty optional, so the caller can tell a cancelled dialog from a
    // chosen path.
    if (MsgResult != MsgResultCode::Ok) return std::nullopt;
    return FileChosenPath;
}

// ------------------------------------------------------------------------ loading

void frmAutoBet::Form_Load() {
    // True when a visible, registered editor is loaded again, for example after a change of
    // settings. The selection, the pickers' entries and the window's place are then kept instead
    // of reset.
    const bool reload = AutoBetWindowOpen && Instance() == this && isVisible();
    SetAutoBetLanguage();
    if (!reload) {
        for (Picker& pk : pickers) {
            pk.list->clear();
            for (const std::string& e : SyntaxListEntries(pk.kind)) pk.list->addItem(Q(e));
            pk.list->setCurrentRow(0);
            // The label starts with the list's first entry, so every kind must supply at least
            // one.
            pk.lbl->setText(Q(SyntaxEntryLabel(pk.kind, SyntaxListEntries(pk.kind).front())));
        }
        SelStartX = SelEndX = 0;
        SelStartY = SelEndY = 1;
    }
    mnuFontItalic->setChecked(EditorItalic);
    mnuFontBold->setChecked(EditorBold);
    // A size below 1 counts as not yet chosen and takes the program's general font size.
    if (EditorFontSize < 1) EditorFontSize = FontSize;
    // 3 is none of the menu's three entries; the call serves to tick the entry the model names and
    // to measure the font before a script is loaded. On a first load the open flag is still false,
    // so it neither marks the game as changed nor lays out the window.
    FontSizeCommand(3);
    mnuShowLoggedMessagesNormal->setChecked((NotifyFlags & 8) != 0);
    mnuShowLoggedMessagesHyper->setChecked((NotifyFlags & 16) != 0);
    mnuShowSteps->setChecked(ShowSteps);
    mnuShowLineNumbers->setChecked(ShowLineNumbers);
    mnuShowSyntaxLists->setChecked(ShowSyntaxLists);
    ShowSyntaxListsVisibility();
    mnuAutoIndent->setChecked(AutoIndent);
    mnuHighlight->setChecked(EditorHighlight);
    cmbPlayer->setEnabled(OnlineRole != 3);
    // In this role the list is disabled and the editor is tied to the player's own seat.
    if (OnlineRole == 3) EditorSeat = OwnSeat;
    cmbPlayer->clear();
    int chosen = 0;
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        // Empty seats are left out, so a list position is not a seat number and the seat travels
        // as item data. With names at seats 1, 3 and 4, seat 4 sits at index 2. If EditorSeat is
        // not listed, the first entry is taken.
        if (PlayerName[seat].empty()) continue;
        cmbPlayer->addItem(Q(PlayerName[seat]), seat);
        if (seat == EditorSeat) chosen = cmbPlayer->count() - 1;
    }
    const bool any = cmbPlayer->count() > 0;
    for (QWidget* w :
         {static_cast<QWidget*>(cmdAutobetsActive), static_cast<QWidget*>(cmdCheckScript)})
        w->setEnabled(any);
    mnuActivateAllScripts->setEnabled(any);
    mnuDeactivateAllScripts->setEnabled(any);
    if (any) {
        cmbPlayer->setCurrentIndex(chosen);
        model.LoadSeat(cmbPlayer->itemData(chosen).toInt(), reload);
    } else {
        EditorSeat = 0;
        // Two elements make one empty line: index 0 is unused and the text starts at index 1.
        // Kinds and bands keep the same length.
        EditLines.assign(2, std::string());
        EditLineKinds.assign(2, 0);
        EditLineBands.assign(2, 0);
        model.VValue = 1;
        model.HValue = 0;
        SelStartX = SelEndX = 0;
        SelStartY = SelEndY = 1;
        setWindowTitle(Q(LanguageText(156)));
        SetCmdAutobetsActive();
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ColorFromRgbValue(TableColor[46]));
    pal.setColor(QPalette::WindowText, platform::ColorFromRgbValue(FormBack1TextColor));
    client->setAutoFillBackground(true);
    client->setPalette(pal);
    // Sizes from the window font.
    const QFont font = platform::WindowFont("Arial", FontSize, true);
    setFont(font);
    const QFontMetrics fm(font);
    const int row_h = fm.height() + 8;
    cmbPlayer->setFont(font);
    cmbPlayer->setGeometry(kPlayerLeft, kMarginT, fm.horizontalAdvance("XXNo players selectedXX"),
                           row_h);
    for (QPushButton* b : {static_cast<QPushButton*>(cmdAutobetsActive), cmdCheckScript}) {
        b->setFont(font);
        // The ampersand marks the shortcut letter and takes no room of its own, so it is left out
        // of the measurement; the two X are padding. The captions must be set before this.
        b->resize(fm.horizontalAdvance(b->text().remove('&') + "XX"), row_h);
    }
    // The widths come from sample entries measured in the current font. Logic and Functions share
    // one width, Variables and Actions another.
    const int wl = fm.horizontalAdvance("If/Then/Else/EndIFXX");
    const int wv = fm.horizontalAdvance("A point is decided FOR Or AGAINST XXX");
    const int wm = fm.horizontalAdvance("Current session <def>XX");
    const int widths[5] = {wl, wv, wm, wl, wv};
    for (int i = 0; i < 5; ++i) {
        Picker& pk = pickers[static_cast<std::size_t>(i)];
        for (QWidget* w : {static_cast<QWidget*>(pk.cmd), static_cast<QWidget*>(pk.pic),
                           static_cast<QWidget*>(pk.lbl), static_cast<QWidget*>(pk.list)})
            w->setFont(font);
        pk.cmd->resize(widths[i], row_h);
        // All but the first picture of a row are one pixel wider, because Form_Resize puts them
        // one pixel to the left to share a border with their neighbour.
        pk.pic->resize(widths[i] + (i == 0 || i == 3 ? 0 : 1), row_h);
        pk.list->resize(widths[i], pk.list->height());
        pk.lbl->setGeometry(3, 2, widths[i] - 10, fm.height());
    }
    // Without a stored size the window is made just wide enough for all pickers in one row:
    // Form_Resize takes the two margins of 32 off again and is left with exactly their sum.
    if (AutoBetWindowWidth <= 0 || AutoBetWindowHeight <= 0) {
        int sum = 0;
        for (Picker& pk : pickers) sum += pk.cmd->width();
        resize(2 * kAreaLeft + sum, 420);
        AutoBetWindowWidth = static_cast<float>(OuterWidthTwips(this));
        AutoBetWindowHeight = static_cast<float>(OuterHeightTwips(this));
        AutoBetWindowLeft = AutoBetWindowTop = 0;
    }
    if (!reload)
        PlaceForm(this, 0, this, AutoBetWindowLeft, AutoBetWindowTop, AutoBetWindowWidth,
                  AutoBetWindowHeight);
    // A reload may leave the window's size unchanged, and then no resize event would bring the new
    // fonts into the layout.
    if (reload) Form_Resize();
    // Set last, because drawing and FontSizeCommand take this flag to mean that loading is
    // finished.
    AutoBetWindowOpen = true;
}

void frmAutoBet::SetAutoBetLanguage() {
    const std::int32_t l = UiLanguage;
    // Captions are found by control name, and a name missing from the table gives "", which would
    // blank the control.
    auto t = [l](const char* control) { return Q(AutoBetCaption(control, l)); };
    mnuFile->setTitle(t("mnuFile"));
    mnuNew->setText(t("mnuNew"));
    mnuOpen->setText(t("mnuOpen"));
    mnuSave->setText(t("mnuSave"));
    mnuSaveAs->setText(t("mnuSaveAs"));
    mnuPrint->setText(t("mnuPrint"));
    mnuEdit->setTitle(t("mnuEdit"));
    mnuCut->setText(t("mnuCut"));
    mnuCopy->setText(t("mnuCopy"));
    mnuPaste->setText(t("mnuPaste"));
    mnuDelete->setText(t("mnuDelete"));
    mnuSelectAll->setText(t("mnuSelectAll"));
    mnuCopyTo->setText(t("mnuCopyTo"));
    mnuPasteFrom->setText(t("mnuPasteFrom"));
    mnuFind->setText(t("mnuFind"));
    mnuFindNext->setText(t("mnuFindNext"));
    mnuFindPrevious->setText(t("mnuFindPrevious"));
    mnuOptions->setTitle(t("mnuOptions"));
    mnuShowSteps->setText(t("mnuShowSteps"));
    mnuShowLoggedMessagesNormal->setText(t("mnuShowLoggedMessagesNormal"));
    mnuShowLoggedMessagesHyper->setText(t("mnuShowLoggedMessagesHyper"));
    mnuShowLineNumbers->setText(t("mnuShowLineNumbers"));
    mnuShowSyntaxLists->setText(t("mnuShowSyntaxLists"));
    mnuFont->setTitle(t("mnuFont"));
    mnuFontItalic->setText(t("mnuFontItalic"));
    mnuFontBold->setText(t("mnuFontBold"));
    mnuFontSize[0]->setText(t("mnuFontSize0"));
    mnuFontSize[1]->setText(t("mnuFontSize1"));
    mnuFontSize[2]->setText(t("mnuFontSize2"));
    mnuAutoIndent->setText(t("mnuAutoIndent"));
    mnuHighlight->setText(t("mnuHighlight"));
    mnuPermissions->setText(t("mnuPermissions"));
    mnuActivateAllScripts->setText(t("mnuActivateAllScripts"));
    mnuDeactivateAllScripts->setText(t("mnuDeactivateAllScripts"));
    mnuHelpMenu->setTitle(t("mnuHelp"));
    cmdCheckScript->setText(t("cmdCheckScript"));
    const char* cmds[5] = {"cmdLogic", "cmdVariables", "cmdModifiers", "cmdFunctions", "cmdAction"};
    for (int i = 0; i < 5; ++i) pickers[static_cast<std::size_t>(i)].cmd->setText(t(cmds[i]));
}

void frmAutoBet::SetCmdAutobetsActive() {
    // Seat 0 stands for no player and counts as inactive; the range is checked before the array is
    // read.
    const bool active = EditorSeat > 0 && EditorSeat < kSeats && AutoBetActive[EditorSeat];
    cmdAutobetsActive->setText(Q(LanguageText(active ? 157 : 158)));
    cmdAutobetsActive->ShowOn(active);
}

void frmAutoBet::cmbPlayer_Click() {
    const int i = cmbPlayer->currentIndex();
    // The index is -1 while the list is empty.
    if (i < 0) return;
    model.LoadSeat(cmbPlayer->itemData(i).toInt());
}

void frmAutoBet::SelectSeat(std::int32_t seat) {
    // Searches by the stored seat number and does nothing for a seat that is not listed. Setting
    // the index does not emit activated, so the handler is called directly.
    const int i = cmbPlayer->findData(seat);
    if (i < 0) return;
    cmbPlayer->setCurrentIndex(i);
    cmbPlayer_Click();
}

std::vector<std::int32_t> frmAutoBet::ListedSeats() const {
    std::vector<std::int32_t> seats;
    for (int i = 0; i < cmbPlayer->count(); ++i) seats.push_back(cmbPlayer->itemData(i).toInt());
    return seats;
}

void frmAutoBet::cmdCheckScript_Click() {
    Disarm();
    model.CheckScript();
}

void frmAutoBet::cmdAutobetsActive_Click() {
    model.ToggleActive();
}

void frmAutoBet::ShowStep() {
    // Form_Resize skips a minimized window, so it is restored before the line is scrolled into
    // view.
    if (isMinimized()) showNormal();
    model.ScrollinView();
    picLoggedBets->setFocus();
    show();
    // The statement the run stopped at must be seen, whatever window was clicked last.
    raise();
    activateWindow();
}

// ------------------------------------------------------------------------ options

void frmAutoBet::OptionToggled(QAction* item) {
    // Qt has already flipped the tick, so this is the new state. Every option marks the game as
    // changed and ends with a redraw of the script.
    const bool on = item->isChecked();
    GameChanged = true;
    if (item == mnuShowSteps) ShowSteps = on;
    // Sets or clears bit 8, as the next option does with bit 16. 23 is 10111 in binary and 15 is
    // 01111, so 31 becomes 23 or 15; both masks keep nothing above the low five bits.
    if (item == mnuShowLoggedMessagesNormal)
        NotifyFlags = on ? (NotifyFlags | 8) : (NotifyFlags & 23);
    if (item == mnuShowLoggedMessagesHyper)
        NotifyFlags = on ? (NotifyFlags | 16) : (NotifyFlags & 15);
    if (item == mnuShowLineNumbers) {
        ShowLineNumbers = on;
        client->update();
    }
    if (item == mnuShowSyntaxLists) {
        ShowSyntaxLists = on;
        ShowSyntaxListsVisibility();
        // Hidden pickers give their height to the script area, so the layout is worked out again.
        Form_Resize();
    }
    if (item == mnuAutoIndent) AutoIndent = on;
    if (item == mnuHighlight) EditorHighlight = on;
    if (item == mnuFontItalic) EditorItalic = on;
    if (item == mnuFontBold) EditorBold = on;
    if (item == mnuFontItalic || item == mnuFontBold) {
        // Bold and italic can change the font's measures, which have to be renewed before layout
        // and drawing use them.
        ApplyScriptFont();
        Form_Resize();
    }
    picLoggedBets->DisplayAllLoggedLines();
}

// Sets the grid for all drawing and hit positions: one column is the width of a space, one row the
// height of the font. Both are at least 1 because other code divides by them. ScriptLineHeight
// serves the layout and line numbers, model.LineHeight the script area, and the two must agree.
void frmAutoBet::ApplyScriptFont() {
    const QFontMetrics fm(picLoggedBets->ScriptFont());
    model.CharWidth = std::max(1, fm.horizontalAdvance(' '));
    ScriptLineHeight = std::max(1, fm.height());
    model.LineHeight = ScriptLineHeight;
}

void frmAutoBet::FontSizeCommand(int index) {
    for (QAction* a : mnuFontSize) a->setChecked(false);
    // The model decides which entry is ticked, and its answer is used as an index, so it must lie
    // in 0..2.
    const int checked = model.FontSizeCommand(index);
    mnuFontSize[static_cast<std::size_t>(checked)]->setChecked(true);
    ApplyScriptFont();
    if (AutoBetWindowOpen && Instance() == this) {
        GameChanged = true;
        Form_Resize();
        picLoggedBets->DisplayAllLoggedLines();
    }
}

// ------------------------------------------------------------------------ pickers

void frmAutoBet::ShowSyntaxListsVisibility() {
    // The drop-down lists are not touched here: they are hidden from the start and open on demand.
    for (Picker& pk : pickers) {
        pk.pic->setVisible(ShowSyntaxLists);
        pk.cmd->setVisible(ShowSyntaxLists);
    }
}

void frmAutoBet::HidePickerLists() {
    bool hid = false;
    for (Picker& pk : pickers)
        if (pk.list->isVisible()) {
            pk.list->hide();
            hid = true;
        }
    if (hid) client->update();
}

void frmAutoBet::ResetPickerLabels() {
    for (Picker& pk : pickers) SetLabelColors(pk.lbl, Qt::white, Qt::black);
}

void frmAutoBet::Disarm() {
    // The cursor is tested too, so an arrow left over after the model has cleared Armed itself is
    // still taken back.
    if (!model.Armed && cursor().shape() != Qt::UpArrowCursor) return;
    model.Armed = false;
    ResetPickerLabels();
    unsetCursor();
    // The script area has a cursor of its own, so resetting the window's does not reach it.
    picLoggedBets->setCursor(Qt::IBeamCursor);
}

// What a click elsewhere means: open lists close and a pending insertion is dropped. Menus, typing
// and Arm itself use it as well.
void frmAutoBet::Form_MouseDown() {
    HidePickerLists();
    Disarm();
}

void frmAutoBet::Arm(Picker& picker) {
    Form_MouseDown();
    // Arming puts the entry's text on the system clipboard, replacing what was there, and then
    // sets model.Armed for the next press in the script area.
    if (!clipboard_->SetText(SyntaxArmingText(picker.kind, picker.lbl->text().toStdString()))) {
        RecordError(
            "Can't open Clipboard", 521,
            "frmAutoBet cmd" + picker.cmd->objectName().mid(3).toStdString() + "_MouseDown");
        return;
    }
    // Dark red marks the armed entry and dark blue the one with the focus. The colour is set after
    // Form_MouseDown, which may turn all labels white.
    SetLabelColors(picker.lbl, QColor(128, 0, 0), Qt::white);
    model.Armed = true;
    setCursor(Qt::UpArrowCursor);
    picLoggedBets->setCursor(Qt::UpArrowCursor);
}

void frmAutoBet::OpenPickerList(Picker& picker) {
    // A second press on the picture closes the list. The focus goes back to the picture first, so
    // that hiding a focused list does not leave Qt to pick the next control.
    if (picker.list->isVisible()) {
        picker.pic->setFocus();
        picker.list->hide();
        return;
    }
    Form_MouseDown();
    SetListHeight(picker);
    picker.list->show();
    // The script area has the same parent and would otherwise cover the list.
    picker.list->raise();
    picker.list->setFocus();
    // Comes after setFocus, because a picture that loses the focus to its list turns the label
    // white.
    SetLabelColors(picker.lbl, QColor(0, 0, 128), Qt::white);
}

void frmAutoBet::ChoosePickerEntry(Picker& picker) {
    QListWidgetItem* item = picker.list->currentItem();
    if (!item) return;
    const std::string entry = item->text().toStdString();
    // Entries starting with three dashes are dividers and cannot be chosen; the list stays open.
    if (entry.rfind("---", 0) == 0) return;
    if (picker.kind == SyntaxList::Modifiers && !SyntaxEntryChoosable(picker.kind, entry)) return;
    picker.lbl->setText(Q(SyntaxEntryLabel(picker.kind, entry)));
    // Moving the focus makes the list lose it, and the event filter then hides the list and
    // whitens the label. That is why the blue is set again at the end.
    if (picker.pic->isVisible()) picker.pic->setFocus();
    picker.list->hide();
    SetLabelColors(picker.lbl, QColor(0, 0, 128), Qt::white);
}

void frmAutoBet::SetListHeight(Picker& picker) {
    const QFontMetrics fm(picker.list->font());
    // sizeHintForRow gives -1 when there is no row to measure; the font's height stands in, and at
    // least 1 is used.
    const int row = std::max(
        1, picker.list->sizeHintForRow(0) > 0 ? picker.list->sizeHintForRow(0) : fm.height());
    int h = picker.list->count() * row + 2 + 2 * picker.list->frameWidth();
    // The list opens upwards from the picture and may not rise above the client area. With a
    // wanted height of 364 and the picture at y = 500 it starts at 137; with the picture at 300 it
    // is cut to 300 and starts at 1.
    if (h > picker.pic->y()) h = picker.pic->y();
    picker.list->setGeometry(picker.cmd->x(), picker.pic->y() - h + 1, picker.list->width(), h);
}

// ------------------------------------------------------------------------ find

void frmAutoBet::mnuFind_Click() {
    // The search text changes only if the model can take one from the selection; otherwise the
    // last one stays.
    if (const std::optional<std::string> t = model.FindTextFromSelection()) model.FindText = *t;
    if (!findDialog) findDialog = new frmFindReplace(this);
    findDialog->Form_Load();
    findDialog->show();
    findDialog->raise();
}

void frmAutoBet::mnuFindNext_Click() {
    // Texts typed into the open dialog are taken over first, so the search uses them and not older
    // ones.
    if (findDialog) findDialog->StoreTexts();
    model.FindNext();
}

void frmAutoBet::mnuFindPrevious_Click() {
    if (findDialog) findDialog->StoreTexts();
    model.FindPrevious();
}

// ------------------------------------------------------------------------ layout

void frmAutoBet::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmAutoBet::Form_Resize() {
    // A resize event can arrive before BuildControls has made the script area, and a minimized
    // window has no useful size.
    if (isMinimized() || !picLoggedBets) return;
    const int cw = client->width();
    const int ch = client->height();
    const int area_top = 2 * kMarginT + cmbPlayer->height() + 1;
    const int area_w = 2 * kAreaLeft > cw ? kBarThickness : cw - 2 * kAreaLeft;
    // The top row.
    const int r = kAreaLeft + area_w - cmdCheckScript->width() + 2;
    // The leftmost place for the check button that still leaves room for the switch and 20 pixels.
    // The button sits at the right edge when that is further right, so a narrow window does not
    // make them overlap.
    const int m = cmbPlayer->x() + cmbPlayer->width() + cmdAutobetsActive->width() + 20;
    cmdCheckScript->move(m < r ? r : m, kMarginT);
    const int g = cmdCheckScript->x() - (cmbPlayer->x() + cmbPlayer->width());
    // Centres the switch in the gap: with the list ending at 230, the check button at 500 and a
    // switch 90 wide, the gap is 270 and the switch starts at 320.
    cmdAutobetsActive->move(
        cmbPlayer->x() + cmbPlayer->width() + (g - cmdAutobetsActive->width()) / 2, kMarginT);
    int s = 0;
    for (Picker& pk : pickers) s += pk.cmd->width();
    // Up to two pixels of excess are tolerated: buttons of 900 in total fit in one row at an area
    // width of 898 and break into two at 897.
    const bool two_rows = s - 2 > area_w;
    Picker& lo = PickerOf(SyntaxList::Logic);
    int d = 0;
    if (ShowSyntaxLists)
        d = two_rows ? 2 * (lo.pic->height() + lo.cmd->height()) + kMarginT + 6
                     : lo.pic->height() + lo.cmd->height() + 4;
    const int lh = std::max(1, ScriptLineHeight);
    int area_h = 0;
    // In a low window the script area keeps one line and its bar, even if the pickers then run out
    // of view. Otherwise it gets what is left: 600 high with a button of 25 and d = 54 gives 600 -
    // 64 - 25 - 54 - 1 = 456.
    if (4 * kMarginT + cmdCheckScript->height() + d + lh + kBarThickness + 2 > ch)
        area_h = kBarThickness + lh + 2;
    else
        area_h = ch - 4 * kMarginT - cmdCheckScript->height() - d - 1;
    picLoggedBets->setGeometry(kAreaLeft, area_top, area_w, area_h);
    model.VisibleColumns =
        std::max(1, (area_w - kBarThickness - 10) / std::max(1, model.CharWidth));
    const int v = (area_h - kBarThickness) / lh;
    // A page is one line less than fits, so one line of the old page stays in view. A height of
    // 456 and lines of 16 give 439 / 16 = 27 rows and a page of 26.
    model.VPage = v > 1 ? v - 1 : 1;
    picLoggedBets->vsbScript->setPageStep(model.VPage);
    // The pickers.
    Picker& va = PickerOf(SyntaxList::Variables);
    Picker& mo = PickerOf(SyntaxList::Modifiers);
    Picker& fu = PickerOf(SyntaxList::Functions);
    Picker& ac = PickerOf(SyntaxList::Actions);
    lo.cmd->move(kAreaLeft, area_top + area_h + kMarginT + 3);
    // Each picture overlaps its button by one pixel, so the two frames share a line.
    lo.pic->move(kAreaLeft, lo.cmd->y() + lo.cmd->height() - 1);
    va.cmd->move(lo.cmd->x() + lo.cmd->width(), lo.cmd->y());
    va.pic->move(va.cmd->x() - 1, lo.pic->y());
    mo.cmd->move(va.cmd->x() + va.cmd->width(), lo.cmd->y());
    mo.pic->move(mo.cmd->x() - 1, lo.pic->y());
    if (two_rows) {
        fu.cmd->move(kAreaLeft, lo.pic->y() + lo.pic->height() + kMarginT + 3);
        fu.pic->move(fu.cmd->x(), fu.cmd->y() + fu.cmd->height() - 1);
    } else {
        fu.cmd->move(mo.cmd->x() + mo.cmd->width(), lo.cmd->y());
        fu.pic->setGeometry(fu.cmd->x() - 1, fu.cmd->y() + fu.cmd->height() - 1,
                            fu.cmd->width() + 1, fu.pic->height());
    }
    ac.cmd->move(fu.cmd->x() + fu.cmd->width(), fu.cmd->y());
    ac.pic->move(ac.cmd->x() - 1, fu.pic->y());
    // Must follow the moves above, because a list's place and height derive from its button and
    // picture.
    for (Picker& pk : pickers) SetListHeight(pk);
    client->update();
}

void frmAutoBet::DrawLineNumbers(QPainter& p) {
    const int lh = std::max(1, ScriptLineHeight);
    QFont f = platform::WindowFont("Arial", std::min(9, std::max(2, EditorFontSize)), false);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QRect a = picLoggedBets->geometry();
    const QColor back = platform::ColorFromRgbValue(TableColor[46]);
    p.setPen(platform::ColorFromRgbValue(FormBack1TextColor));
    // A row is numbered if at least its upper half is visible above the horizontal bar: 439 pixels
    // with lines of 16 give rows 0 to 26. The numbers run on below the end of the script.
    for (int r = 0; a.height() - kBarThickness >= r * lh + lh / 2; ++r) {
        const int y = a.top() + r * lh;
        p.fillRect(QRect(QPoint(1, y), QPoint(a.left() - 3, y + lh)), back);
        const QString num = QString::number(model.VValue + r);
        // Numbers are right-aligned, ending 10 pixels left of the script area.
        p.drawText(a.left() - 10 - fm.horizontalAdvance(num),
                   y + (lh - fm.height()) / 2 + 1 + fm.ascent(), num);
    }
}

void frmAutoBet::paintEvent(QPaintEvent* e) {
    QMainWindow::paintEvent(e);
}

// ------------------------------------------------------------------------ events

bool frmAutoBet::eventFilter(QObject* watched, QEvent* e) {
    // Draws the frames and line numbers on the client area, whose background Qt has already filled
    // from the palette. Returning true ends the event here.
    if (watched == client && e->type() == QEvent::Paint) {
        QPainter p(client);
        // Draws two rings just outside the rectangle, grey at left and top and white at right and
        // bottom, so the area looks sunken.
        auto bevel = [&p](const QRect& r) {
            for (int i = 1; i <= 2; ++i) {
                p.setPen(QColor(128, 128, 128));
                p.drawLine(r.left() - i, r.bottom() + i, r.left() - i, r.top() - i);
                p.drawLine(r.left() - i, r.top() - i, r.right() + i, r.top() - i);
                p.setPen(Qt::white);
                p.drawLine(r.left() - i, r.bottom() + i, r.right() + i, r.bottom() + i);
                p.drawLine(r.right() + i, r.bottom() + i, r.right() + i, r.top() - i);
            }
        };
        bevel(picLoggedBets->geometry());
        if (ShowSyntaxLists) {
            Picker& lo = PickerOf(SyntaxList::Logic);
            Picker& mo = PickerOf(SyntaxList::Modifiers);
            Picker& fu = PickerOf(SyntaxList::Functions);
            Picker& ac = PickerOf(SyntaxList::Actions);
            auto row = [&](Picker& a, Picker& b) {
                // The height allows for the shared pixel and the inclusive corner: a button and a
                // picture of 25 each cover 49 pixels, so the last one is at y + 48.
                bevel(QRect(QPoint(a.cmd->x(), a.cmd->y()),
                            QPoint(b.cmd->x() + b.cmd->width() - 1,
                                   a.cmd->y() + a.pic->height() + a.cmd->height() - 2)));
            };
            // Reads from the positions whether Form_Resize placed the pickers in one row or two,
            // so the frames follow the layout actually in force.
            if (fu.cmd->y() == lo.cmd->y()) {
                row(lo, ac);
            } else {
                row(lo, mo);
                row(fu, ac);
            }
        }
        if (ShowLineNumbers) DrawLineNumbers(p);
        return true;
    }
    if (watched == client && e->type() == QEvent::MouseButtonPress) {
        Form_MouseDown();
        return false;
    }
    for (Picker& pk : pickers) {
        if ((watched == pk.lbl || watched == pk.pic) && e->type() == QEvent::MouseButtonPress) {
            OpenPickerList(pk);
            return true;
        }
        // On a focused picture any key opens the list, except Tab and Shift+Tab, which must go on
        // moving the focus.
        if (watched == pk.pic && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
            OpenPickerList(pk);
            return true;
        }
        if (watched == pk.pic && e->type() == QEvent::FocusIn)
            SetLabelColors(pk.lbl, QColor(0, 0, 128), Qt::white);
        // While an entry is armed its label keeps the dark red, even when the focus moves on.
        if (watched == pk.pic && e->type() == QEvent::FocusOut && !model.Armed)
            SetLabelColors(pk.lbl, Qt::white, Qt::black);
        // A list is open only as long as it has the focus, so a click elsewhere closes it.
        if (watched == pk.list && e->type() == QEvent::FocusOut) {
            pk.list->hide();
            if (!model.Armed) SetLabelColors(pk.lbl, Qt::white, Qt::black);
        }
        if (watched == pk.list && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // These keys choose the entry; the others go on to the list, which needs them for
            // moving about.
            if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return ||
                k->key() == Qt::Key_Enter) {
                ChoosePickerEntry(pk);
                return true;
            }
        }
        if (watched == pk.cmd && pk.kind == SyntaxList::Modifiers &&
            e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
                k->key() != Qt::Key_Space) {
                OpenPickerList(pk);
                return true;
            }
        }
        if (watched == pk.cmd && e->type() == QEvent::MouseButtonPress) {
            // Arms on the press, not the click, so that the entry can be dragged into the script.
            // Returning false lets the button handle the press as usual.
            Arm(pk);
            return false;
        }
        if (watched == pk.cmd && e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPointF at = m->position();
            if (at.x() >= 0 && at.y() >= 0 && at.x() <= pk.cmd->width() &&
                at.y() <= pk.cmd->height())
                return false;  // a click: it arms
            // The button holds the mouse until the release, so the position is relative to it even
            // far outside. It is converted through the common parent: with the button at (32,
            // 533), the area at (32, 58) and a release at (100, -200), the drop is at (100, 275).
            const double x = pk.cmd->x() + at.x() - picLoggedBets->x();
            const double y = pk.cmd->y() + at.y() - picLoggedBets->y();
            if (x >= 0 && y >= 0 && x <= picLoggedBets->width() && y <= picLoggedBets->height() &&
                model.Armed && !model.RefuseInput(true)) {
                // Button 0 tells the model that this is a drop and no real press. A release
                // outside the script area changes nothing, so the entry stays armed for a later
                // click.
                model.MouseDown(0, 0, x, y);
                Disarm();
            }
            return false;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmAutoBet::keyPressEvent(QKeyEvent* e) {
    // The window's own keys: F4 closes it; Ctrl alone with minus, 0 or plus sizes the
    // script font.
    if (e->key() == Qt::Key_F4) {
        close();
        return;
    }
    // Only these three modifiers are compared, so the keypad flag does not matter and the keypad's
    // plus and minus work too, while Ctrl+Shift is excluded.
    if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
        Qt::ControlModifier) {
        if (e->key() == Qt::Key_Minus) return FontSizeCommand(0);
        if (e->key() == Qt::Key_0) return FontSizeCommand(1);
        if (e->key() == Qt::Key_Equal || e->key() == Qt::Key_Plus) return FontSizeCommand(2);
    }
    QMainWindow::keyPressEvent(e);
}

void frmAutoBet::mousePressEvent(QMouseEvent* e) {
    Form_MouseDown();
    QMainWindow::mousePressEvent(e);
}

void frmAutoBet::changeEvent(QEvent* e) {
    // The event comes for gaining and for losing activation; only the loss stores the window's
    // place.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
    QMainWindow::changeEvent(e);
}

void frmAutoBet::Form_Deactivate() {
    // A minimized window would give a useless place, so the last normal one is kept. Pixels are
    // converted to twips, the unit Form_Load passes back to PlaceForm.
    if (!isMinimized()) {
        const QRect g = frameGeometry();
        const auto left = static_cast<float>(g.x() * TwipsPerPixelX);
        const auto top = static_cast<float>(g.y() * TwipsPerPixelY);
        const auto w = static_cast<float>(OuterWidthTwips(this));
        const auto h = static_cast<float>(OuterHeightTwips(this));
        AutoBetWindowLeft = left;
        AutoBetWindowTop = top;
        AutoBetWindowWidth = w;
        AutoBetWindowHeight = h;
    }
    AutoBetWindowOwned = ShownOwned(this);
}

void frmAutoBet::closeEvent(QCloseEvent* e) {
    // Asks only while a script is running step by step in this window; any answer but Yes keeps
    // the window open.
    if (AutoBetRunning && ShowSteps) {
        MsgText = LanguageText(145);
        MsgTitle = LanguageText(121);
        MsgHelpId = help::kAutoBetting;
        MsgStyleFlags =
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
        ShowMessage(1, nullptr);
        if (MsgResult != MsgResultCode::Yes) {
            e->ignore();
            return;
        }
        AutoBetRunning = false;
        // Stopping the run also ends automatic rolling, and the toggle is called only when rolling
        // is on, since it would otherwise switch it on.
        if (AutoRoll) ToggleAutoRoll();
    }
    if (findDialog) findDialog->close();
    Form_Unload();
    e->accept();
}

void frmAutoBet::Form_Unload() {
    // Both closeEvent and the destructor come here; the flag makes the second call do nothing.
    if (unloaded_) return;
    unloaded_ = true;
    Form_Deactivate();
    // With a seat outside the range the scroll position goes to slot 0, while the selection is
    // stored only for a valid seat.
    ScriptVScroll[EditorSeat >= 0 && EditorSeat < kSeats ? EditorSeat : 0] = model.VValue;
    ScriptHScroll[EditorSeat >= 0 && EditorSeat < kSeats ? EditorSeat : 0] = model.HValue;
    if (EditorSeat >= 0 && EditorSeat < kSeats) {
        ScriptSelStartX[EditorSeat] = SelStartX;
        ScriptSelEndX[EditorSeat] = SelEndX;
        ScriptSelStartY[EditorSeat] = SelStartY;
        ScriptSelEndY[EditorSeat] = SelEndY;
    }
    SaveAutoBetEditorState();
    // The find boxes' histories wait for the next editor.
    FindHistory = model.FindList;
    // The current text is added even when it is empty, so that the last entry is the current one
    // when the constructor reads the history back.
    FindHistory.push_back(model.FindText);
    ReplaceHistory = model.ReplaceList;
    ReplaceHistory.push_back(model.ReplaceText);
    AutoBetWindowOpen = false;
    UnregisterForm();
    if (OpenEditorModel() == &model) SetOpenEditorModel(nullptr);
}

}  // namespace marlowen
