/*
 * Shows a colour editor whose state and rules live in a ColorPalette model, while the window turns
 * clicks and slider moves into model calls and paints the result. The model gets two callbacks,
 * one to look up the target window and one to repaint. Most model calls return false when editing
 * cannot go on, and the handlers then call EndEditing, which closes the window. Painting also
 * fills picHotSpots, a hidden picture the size of the window that maps a click back to an element.
 * Form_Load must therefore fix the window size before that picture is made.
 */
#include "ui/frmColorPal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <cmath>

#include "game/state.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/shown_windows_qt.h"
#include "ui/state.h"

namespace marlowen {
namespace {

// Equals 0xFFFFFF, the value a white pixel of picHotSpots yields once its alpha is masked off, so
// white there means no element.
constexpr std::int32_t kNoElement = 16777215;

// The palette picture: the bitmap stretched over the picture's whole area, pixel for
// pixel, so the colour under a click is exactly the colour drawn there.
class PalettePicture final : public QWidget {
  public:
    explicit PalettePicture(frmColorPal* editor) : QWidget(editor), editor_(editor) {
        setObjectName("picColorpal");
        // The image covers the whole widget, so Qt need not erase the background before each
        // paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The pixels are computed one by one, which is slow, so they are kept until the size
        // changes. A new QImage is empty, which makes the first paint build them.
        if (image_.size() != size()) {
            image_ = QImage(size(), QImage::Format_RGB32);
            for (int y = 0; y < height(); ++y)
                for (int x = 0; x < width(); ++x)
                    image_.setPixelColor(
                        x, y, ColorFromRgbValue(PalettePixelAt(x, y, width(), height())));
        }
        QPainter(this).drawImage(0, 0, image_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The point is in the picture's own coordinates, as the handler expects. The base class is
        // not called, so the press stays accepted and never reaches the editor as a click beside
        // the elements.
        editor_->picColorpal_MouseDown(event->position().toPoint());
    }

  private:
    frmColorPal* editor_;
    QImage image_;
};

// One die of the combination cells: a rounded body with its pips.
void DrawDie(QPainter& p, const QRect& r, int face, const QColor& body, const QColor& pip) {
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    const int radius = std::max(2, std::min(r.width(), r.height()) / 6);
    p.drawRoundedRect(r, radius, radius);
    const double d = std::max(2.0, std::min(r.width(), r.height()) / 5.0);
    // Places a pip by fractions of the die's rectangle, so the pattern scales with it; drawEllipse
    // takes radii, hence half of d.
    auto at = [&](double fx, double fy) {
        p.drawEllipse(QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()), d / 2, d / 2);
    };
    p.setBrush(pip);
    const double a = 0.27, b = 0.5, c = 0.73;
    if (face % 2 == 1) at(b, b);
    if (face >= 2) {
        at(a, a);
        at(c, c);
    }
    if (face >= 4) {
        at(c, a);
        at(a, c);
    }
    if (face == 6) {
        at(a, b);
        at(c, b);
    }
}

// Falls back to the English word when the language table gives an empty text.
std::string Word(std::int32_t number, const char* english) {
    std::string text = LanguageText(number);
    return text.empty() ? english : text;
}

}  // namespace

frmColorPal* frmColorPal::Open(std::int32_t kind, QWidget* caller, QWidget* owner) {
    if (frmColorPal* open = Current()) {
        // With WA_DeleteOnClose, close() leaves the deletion to the event loop. Deleting at once
        // makes the old editor unregister before the new one is built and registered.
        open->close();
        delete open;
    }
    ColorPalTarget = kind;
    auto* editor = new frmColorPal(kind, caller, owner);
    editor->show();
    return editor;
}

frmColorPal* frmColorPal::Current() {
    return OpenWindowOf<frmColorPal>();
}

frmColorPal::frmColorPal(std::int32_t kind, QWidget* caller, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      TargetWindow(caller),
      owner_(owner) {
    setObjectName("frmColorPal");
    setWindowTitle(" Color Palette");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // Made before Form_Load, which dereferences it. The target is looked up afresh at each call,
    // so a caller that has gone is seen as null and not as a stale pointer.
    model_ = std::make_unique<ColorPalette>(
        kind, [this] { return Target(); }, [this] { Repaint(); });

    picColorpal = new PalettePicture(this);
    lblRGB = new QLabel(this);
    lblRGB->setObjectName("lblRGB");
    lblRGB->setAlignment(Qt::AlignCenter);
    lblRGB->setAttribute(Qt::WA_TranslucentBackground);
    for (int n = 0; n < 3; ++n) {
        hsbColor[n] = new QScrollBar(Qt::Horizontal, this);
        hsbColor[n]->setObjectName(QString("hsbColor%1").arg(n));
        hsbColor[n]->setRange(0, 255);
        hsbColor[n]->setPageStep(10);
        hsbColor[n]->setFocusPolicy(Qt::NoFocus);
        connect(hsbColor[n], &QScrollBar::valueChanged, this, [this, n] { hsbColor_Change(n); });
    }
    picColorSelected = new QWidget(this);
    picColorSelected->setObjectName("picColorSelected");
    picColorSelected->setAutoFillBackground(true);
    // A press on the swatch goes through to the editor window beneath it.
    picColorSelected->setAttribute(Qt::WA_TransparentForMouseEvents);
    picColorSelected->hide();
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    cmdMenu = button("cmdMenu", "&Menu");
    cmdLoadDefaults = button("cmdLoadDefaults", "&Default");
    cmdOK = button("cmdOK", "&OK");
    connect(cmdMenu, &QPushButton::clicked, this, &frmColorPal::cmdMenu_Click);
    connect(cmdLoadDefaults, &QPushButton::clicked, this, &frmColorPal::cmdLoadDefaults_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmColorPal::cmdOK_Click);

    mnuMenu = new QMenu(this);
    mnuMenu->setObjectName("mnuMenu");
    mnuSelectAll = mnuMenu->addAction("Select &all", this, &frmColorPal::mnuSelectAll_Click);
    mnuSelectAll->setShortcut(QKeySequence("Ctrl+A"));
    mnuCopyTo = mnuMenu->addAction("&Copy to ...", this, &frmColorPal::mnuCopyTo_Click);
    mnuCopyFrom = mnuMenu->addAction("Copy &from ...", this, &frmColorPal::mnuCopyFrom_Click);
    mnuShowDiceAsNumbers =
        mnuMenu->addAction("Show dice as &numbers", this, &frmColorPal::mnuShowDiceAsNumbers_Click);
    mnuShowDiceAsNumbers->setCheckable(true);
    mnuFontBold = mnuMenu->addAction("Font &bold", this, &frmColorPal::mnuFontBold_Click);
    mnuFontBold->setCheckable(true);

    // A target window that closes ends the editing.
    bool needs_window = kind == 3 || kind == 4 || kind == 5 || kind == 7;
    // Other kinds keep the editor open when the caller goes. The signal comes from the caller's
    // QObject destructor, when its ColorTarget part is already gone, so the slot must not use the
    // target.
    if (needs_window && caller)
        connect(caller, &QObject::destroyed, this, &frmColorPal::EndEditing);

    Form_Load();
    RegisterForm();
}

frmColorPal::~frmColorPal() {
    UnregisterForm();
}

ColorTarget* frmColorPal::Target() const {
    // Null when the window has been destroyed, when none was given, or when it does not implement
    // ColorTarget.
    return dynamic_cast<ColorTarget*>(TargetWindow.data());
}

void frmColorPal::SetPaletteCaptions() {
    // Ordered by language number, with Turkish at 4 and Italian at 5. The French text is split
    // after its hex escape because the f and a that follow would otherwise be read as further hex
    // digits.
    static constexpr const char* kDefault[6] = {"&Default",
                                                "&Defecto",
                                                "&Standard",
                                                "Par &d\xC3\xA9"
                                                "faut",
                                                "&Varsayilan",
                                                "&Predefinito"};
    static constexpr const char* kOk[6] = {"&OK", "&OK", "&OK", "&OK", "&Tamam", "&OK"};
    // An unknown language leaves the captions as they are.
    if (UiLanguage < 0 || UiLanguage > 5) return;
    cmdLoadDefaults->setText(QString::fromUtf8(kDefault[UiLanguage]));
    cmdOK->setText(QString::fromUtf8(kOk[UiLanguage]));
}

// Lays the window out from top to bottom in pixels, each part placed from the one above, so the
// order of the steps matters. th_ and T_ are set here and used again by DrawElements.
void frmColorPal::Form_Load() {
    ColorPalette& e = *model_;
    const int kind = e.Kind();
    SetPaletteCaptions();
    QFont design("Arial", FontSize > 0 ? FontSize : 9);
    setFont(design);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblRGB, picColorSelected, cmdMenu, cmdLoadDefaults, cmdOK})
        w->setFont(design);
    QFont bold = design;
    bold.setBold(true);
    for (QPushButton* b : {cmdMenu, cmdLoadDefaults, cmdOK}) b->setFont(bold);

    const QFontMetrics fm(design);
    th_ = fm.height();
    const int palette_height = 187;  // 2808 twips
    const std::string measure = "W" + Word(152, "Red") + " 255    " + Word(153, "Green") +
                                " 255    " + Word(154, "Blue") + " 255";
    // Measured with 255 for all three colours, the widest values, so the caption does not outgrow
    // the label as the sliders move.
    const int label_width = std::max(216, fm.horizontalAdvance(QString::fromStdString(measure)));
    lblRGB->setGeometry(L_, m_ + palette_height + th_ / 2, label_width, th_);
    picColorpal->setGeometry(L_, m_, label_width, palette_height);
    const int slider_height = 12;  // 180 twips
    for (int k = 0; k < 3; ++k)
        hsbColor[k]->setGeometry(L_, palette_height + m_ + 2 * th_ + k * slider_height, label_width,
                                 slider_height);
    // With a line height of 15 the palette ends at 203, the label starts at 210, the sliders at
    // 233, 245 and 257, and the elements at 257 + 12 + 16 = 285.
    T_ = hsbColor[2]->y() + slider_height + m_;
    picColorSelected->setGeometry(L_, T_, label_width, 33);
    const int inner_width = L_ + label_width + L_;

    const int button_height = std::max(25, QFontMetrics(bold).height() + 8);
    const int button_width = QFontMetrics(bold).horizontalAdvance("XXDefaultXX");
    const int button_left = inner_width - button_width - L_;
    for (QPushButton* b : {cmdLoadDefaults, cmdOK, cmdMenu})
        b->setGeometry(button_left, 0, button_width, button_height);
    cmdMenu->move(button_left, T_);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorFromRgbValue(TableColor[46]));
    setPalette(pal);
    QPalette lp = lblRGB->palette();
    lp.setColor(QPalette::WindowText, ColorFromRgbValue(FormBack1TextColor));
    lblRGB->setPalette(lp);

    e.Load();
    cmdMenu->setVisible(e.IsCombinationKind());
    picColorSelected->setVisible(e.IsOneColourKind());
    int ok_top = 0;
    // One-swatch kinds put Default at the left, level with OK. The others reserve a number of rows
    // for their elements and stack Default above OK: kind 5 with a line height of 15 has OK at 285
    // + 5 * 23 = 400 and, with buttons 25 high, Default at 367.
    switch (kind) {
        case 4:
        case 7:
        case 8:
            cmdLoadDefaults->move(L_, T_ + picColorSelected->height() + m_);
            ok_top = cmdLoadDefaults->y();
            break;
        case 5:
            ok_top = T_ + 5 * (th_ + 8);
            break;
        case 6:
            ok_top = T_ + 7 * (th_ + 8);
            break;
        case 9:
            ok_top = T_ + 3 * (button_height + 8);
            break;
        default:
            ok_top = T_ + 10 * (th_ + 8);
            break;
    }
    cmdOK->move(button_left, ok_top);
    if (kind != 4 && kind != 7 && kind != 8)
        cmdLoadDefaults->move(button_left, ok_top - button_height - 8);
    setFixedSize(inner_width, ok_top + button_height + m_);
    PlaceDialog(*this, 2, owner_ ? owner_.data() : nullptr, 0, 0, OuterTwips(*this).width(),
                OuterTwips(*this).height());
    mnuShowDiceAsNumbers->setChecked(ColorPalFlags & 1);
    // Must follow setFixedSize, because a click's window coordinates index this image directly.
    // Its contents are undefined until DrawElements fills it.
    picHotSpots = QImage(size(), QImage::Format_RGB32);
    SyncSliders();
    Repaint();
}

void frmColorPal::SyncSliders() {
    const ColorPalette& e = *model_;
    for (int n = 0; n < 3; ++n) {
        // Without the blocker, setValue would fire valueChanged and feed the model's own values
        // back to it as if the user had dragged the slider.
        QSignalBlocker block(hsbColor[n]);
        hsbColor[n]->setValue(e.Slider[n]);
    }
    lblRGB->setText(QString::fromStdString(e.LabelCaption));
    QPalette sp = picColorSelected->palette();
    sp.setColor(QPalette::Window, ColorFromRgbValue(e.CurrentColor));
    picColorSelected->setPalette(sp);
}

// The model calls this after a change. The child swatch needs its own update, and update() only
// queues the paint, so several changes in a row can share one.
void frmColorPal::Repaint() {
    SyncSliders();
    update();
    picColorSelected->update();
}

void frmColorPal::EndEditing() {
    // close() or the caller's destruction can lead here again, so the flag lets only the first
    // call through. Dropping the target first makes Target() return null from then on.
    if (ending_) return;
    ending_ = true;
    TargetWindow = nullptr;
    close();
}

void frmColorPal::ApplyColor() {
    if (!model_->ApplyColor()) EndEditing();
}

void frmColorPal::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawFormBorder3D(painter, *this);
    DrawElements(painter);
}

// Runs on each paint and also rebuilds the click map and the Bold check mark, so both match what
// is on screen.
void frmColorPal::DrawElements(QPainter& painter) {
    const ColorPalette& e = *model_;
    const int kind = e.Kind();
    QFont font("Arial", FontSize > 0 ? FontSize : 9);
    mnuFontBold->setChecked(false);
    // Bit 2 of ColorPalFlags means not bold: while it is clear, combination cells use the table's
    // font in bold and the menu item is checked.
    if (e.IsCombinationKind() && !(ColorPalFlags & 2)) {
        font =
            QFont(QString::fromStdString(TableFontName), FontSize > 0 ? FontSize : 9, QFont::Bold);
        mnuFontBold->setChecked(true);
    }
    painter.setFont(font);
    const QFontMetrics fm(font);
    picHotSpots.fill(Qt::white);
    QPainter hot(&picHotSpots);

    // Returning early leaves picHotSpots white, so for these kinds no click hits an element.
    if (e.IsOneColourKind()) {
        // The swatch is a child; its word is drawn on it in the contrasting colour.
        const QRect s = picColorSelected->geometry();
        painter.setPen(ColorFromRgbValue(ContrastTextColor(e.CurrentColor)));
        const int w = fm.horizontalAdvance("background");
        painter.drawText(s.left() + (s.width() - w) / 2,
                         s.top() + (s.height() - th_) / 2 + fm.ascent(), "background");
        return;
    }
    for (int k = 0; k < e.ElementCount(); ++k) {
        const CellRect c = ElementRect(kind, k, width(), height(), L_, T_, m_, cmdOK->height());
        const QRect r(c.x, c.y, c.w, c.h);
        const QColor colour = ColorFromRgbValue(e.ElementColor[static_cast<std::size_t>(k)]);
        const QColor contrast =
            ColorFromRgbValue(ContrastTextColor(e.ElementColor[static_cast<std::size_t>(k)]));
        // The frame lies just outside the cell, black when selected. Unselected cells get a white
        // one.
        painter.setPen(
            QPen(e.ElementSelected[static_cast<std::size_t>(k)] ? Qt::black : Qt::white, 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(c.x - 2, c.y - 2, c.w + 4, c.h + 4));
        painter.setPen(QPen(Qt::black, 1));
        if (e.IsCombinationKind() && !(ColorPalFlags & 1)) {
            // A cell 43 wide gets two dice of 20, at offsets 1 and 22, with the dividing line at
            // 21 between them.
            const int die_width = static_cast<int>(std::lround((c.w - 3) / 2.0));
            const int die2_left = c.x + static_cast<int>(std::lround((c.w - 3) / 2.0)) + 2;
            painter.fillRect(r, colour);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The index counts through six by six faces: k = 8 gives 8 / 6 + 1 = 2 for the first
            // die and 8 % 6 + 1 = 3 for the second.
            DrawDie(painter, QRect(c.x + 1, c.y + 1, die_width, c.h - 2), k / 6 + 1, colour,
                    contrast);
            DrawDie(painter, QRect(die2_left, c.y + 1, die_width, c.h - 2), k % 6 + 1, colour,
                    contrast);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(contrast);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(c.x, c.y, c.w - 1, c.h - 1));
            const int mid = c.x + (c.w - 3) / 2 + 1;
            painter.drawLine(mid, c.y, mid, c.y + c.h);
        } else {
            painter.fillRect(QRect(c.x, c.y, c.w, c.h), colour);
            painter.setPen(Qt::black);
            painter.drawRect(QRect(c.x, c.y, c.w - 1, c.h - 1));
            QString text;
            int text_left = 0;
            if (e.IsCombinationKind()) {
                text = QString("%1.%2").arg(k / 6 + 1).arg(k % 6 + 1);
                painter.setPen(contrast);
                text_left = c.x + (c.w - fm.horizontalAdvance(text)) / 2;
            } else {
                // Labels of a list stand to the right of their cell, so they take the form's text
                // colour instead of the contrast to the cell.
                text = QString::fromStdString(e.ElementLabel(k));
                painter.setPen(ColorFromRgbValue(FormBack1TextColor));
                text_left = c.x + c.w + m_;
            }
            // drawText places the baseline, so the ascent is added to the top of the centred line.
            painter.drawText(text_left, c.y + (c.h - fm.height()) / 2 + fm.ascent(), text);
        }
        // The index itself is the colour: element 8 is stored as 0xFF000008 and read back as 8.
        // This painter must stay without antialiasing, since a blended edge pixel would name a
        // wrong element.
        hot.fillRect(r, QColor::fromRgb(static_cast<QRgb>(0xFF000000u | static_cast<unsigned>(k))));
    }
}

void frmColorPal::Form_MouseDown(QPoint at, Qt::KeyboardModifiers modifiers) {
    std::int32_t code = kNoElement;
    // Points outside the image keep kNoElement; the mask strips the alpha byte that RGB32 pixels
    // carry.
    if (picHotSpots.valid(at)) code = static_cast<std::int32_t>(picHotSpots.pixel(at) & 0xFFFFFF);
    if (code == 0xFFFFFF) code = kNoElement;
    // Alt counts only without Ctrl and Shift, so a mixed combination is handled by the other two
    // flags.
    const bool alt_alone =
        (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier));
    if (!model_->ClickElement(code, modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier,
                              alt_alone))
        EndEditing();
}

void frmColorPal::picColorpal_MouseDown(QPoint at) {
    // Computes the colour with the function and size that painted the picture, so no screen pixel
    // has to be read.
    const std::int32_t colour =
        PalettePixelAt(at.x(), at.y(), picColorpal->width(), picColorpal->height());
    if (!model_->ClickPalette(colour)) EndEditing();
}

void frmColorPal::hsbColor_Change(int n) {
    // While the model holds this lock, slider signals are ignored.
    if (model_->SliderLock) return;
    // valueChanged carries no modifiers, so Ctrl is asked from the application.
    const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
    if (!model_->SliderChanged(n, hsbColor[n]->value(), ctrl)) {
        EndEditing();
        return;
    }
    // Copies back what the model made of the move, including the other two sliders, the caption
    // and the swatch.
    SyncSliders();
}

void frmColorPal::cmdLoadDefaults_Click() {
    if (!model_->LoadDefaults()) EndEditing();
}

void frmColorPal::cmdOK_Click() {
    // Nothing is saved here, since changes go to the target as they are made.
    close();
}

void frmColorPal::cmdMenu_Click() {
    QApplication::processEvents();
    // popup() returns at once; the choice arrives later through the action's handler.
    mnuMenu->popup(QCursor::pos());
}

void frmColorPal::mnuSelectAll_Click() {
    model_->SelectAll();
}

std::vector<ColorTarget*> frmColorPal::OpenRollTotalsWindows() const {
    std::vector<ColorTarget*> windows;
    // Qt gives top-level widgets in no fixed order and includes hidden ones, hence the sort by
    // FormNum. Windows are found by object name, so renaming that form would leave both copy
    // commands without candidates.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmRollTotals")
            if (auto* target = dynamic_cast<ColorTarget*>(w)) windows.push_back(target);
    std::stable_sort(windows.begin(), windows.end(),
                     [](ColorTarget* a, ColorTarget* b) { return a->FormNum() < b->FormNum(); });
    return windows;
}

void frmColorPal::mnuCopyTo_Click() {
    model_->CopyTo(OpenRollTotalsWindows());
}

void frmColorPal::mnuCopyFrom_Click() {
    // Unlike CopyTo, this can report that editing cannot go on.
    if (!model_->CopyFrom(OpenRollTotalsWindows())) EndEditing();
}

void frmColorPal::mnuShowDiceAsNumbers_Click() {
    // The flag lives outside the editor, so the next one opened starts with the same choice.
    ColorPalFlags ^= 1;
    mnuShowDiceAsNumbers->setChecked(ColorPalFlags & 1);
    update();
}

void frmColorPal::mnuFontBold_Click() {
    // Going from 0 to 2 switches bold off; the check mark follows at the next paint, in
    // DrawElements.
    ColorPalFlags ^= 2;
    update();
}

void frmColorPal::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown(event->position().toPoint(), event->modifiers());
}

void frmColorPal::keyPressEvent(QKeyEvent* event) {
    // The modifiers must be Ctrl alone, so Ctrl+Shift+A goes on to the base class.
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        mnuSelectAll_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace marlowen
