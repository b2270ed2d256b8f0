#include "stats/summary/stats_frame_qt.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "base/errors.h"
#include "dice/state.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/glyph_style_qt.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "stats/logs/stats_printout.h"
#include "stats/summary/periods.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

const QColor kBlue(0, 0, 255);

void SetBackAndText(QWidget* w, const QColor& back, const QColor& text) {
    QPalette p = w->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The window style lightens and greys a list's face and draws its arrow half see-through;
// the period list's field and arrow button show its own colour, on which its text and a
// solid arrow are drawn.
class TrueFieldStyle final : public platform::ReadableGlyphStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        ReadableGlyphStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ComboBox) return;
        painter->fillRect(subControlRect(control, option, SC_ComboBoxEditField, widget),
                          option->palette.button());
        // Inside the frame's line.
        const QRect button =
            subControlRect(control, option, SC_ComboBoxArrow, widget).adjusted(0, 1, -1, -1);
        painter->fillRect(button, option->palette.button());
        const int width = std::max(5, button.width() * 2 / 5) | 1, height = (width + 1) / 2;
        const QPointF tip(button.center().x() + 0.5, button.center().y() + height / 2.0 + 0.5);
        const QPointF arrow[3] = {tip, tip + QPointF(-width / 2.0, -height),
                                  tip + QPointF(width / 2.0, -height)};
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option->palette.buttonText());
        painter->drawPolygon(arrow, 3);
        painter->restore();
    }
};

std::int32_t SwappedBits(std::int32_t bits, std::int32_t a, std::int32_t b) {
    const std::int32_t ba = (bits >> a) & 1, bb = (bits >> b) & 1;
    bits &= ~((1 << a) | (1 << b));
    return bits | (ba << b) | (bb << a);
}

}  // namespace

void PeriodComboBox::showPopup() {
    SetBackAndText(this, Qt::white, Qt::black);
    QComboBox::showPopup();
}

void PeriodComboBox::hidePopup() {
    QComboBox::hidePopup();
    SetBackAndText(this, kBlue, Qt::white);
}

void FigureCanvas::Add(Kind kind, QRgb colour, const QPointF& a, const QPointF& b,
                       const QRect& bounds) {
    Op& op = ops_.emplace_back();
    op.kind = kind;
    op.colour = colour;
    op.a = a;
    op.b = b;
    op.bounds = bounds;
}

void FigureCanvas::fillRect(const QRect& area, const QColor& colour) {
    Add(Kind::kFill, colour.rgb(), area.topLeft(), area.bottomRight(), area.adjusted(-1, -1, 1, 1));
}

void FigureCanvas::fillRect(const QRectF& area, const QColor& colour) {
    Add(Kind::kFillF, colour.rgb(), area.topLeft(), area.bottomRight(),
        area.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void FigureCanvas::drawLine(int x1, int y1, int x2, int y2) {
    Add(Kind::kLine, pen_, QPointF(x1, y1), QPointF(x2, y2),
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
              QPoint(std::max(x1, x2), std::max(y1, y2)))
            .adjusted(-2, -2, 2, 2));
}

void FigureCanvas::drawLine(const QPointF& from, const QPointF& to) {
    Add(Kind::kLineF, pen_, from, to,
        QRectF(from, to).normalized().toAlignedRect().adjusted(-2, -2, 2, 2));
}

void FigureCanvas::DrawText(const QPointF& baseline, const QString& text) {
    const double advance = platform::LaidOutAdvanceF(*measure_, text);
    const QRect bounds(QPoint(static_cast<int>(std::floor(baseline.x())) - text_pad_,
                              static_cast<int>(std::floor(baseline.y())) - ascent_ - text_pad_),
                       QPoint(static_cast<int>(std::ceil(baseline.x() + advance)) + text_pad_,
                              static_cast<int>(std::ceil(baseline.y())) + descent_ + text_pad_));
    Add(Kind::kText, pen_, baseline, QPointF(), bounds);
    ops_.back().text = text;
}

FigurePicture::FigurePicture(QWidget* parent) : QWidget(parent) {
    // The picture covers the widget (what it does not cover is filled in paintEvent): the
    // window's background under it is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    measure_ = std::make_unique<QPainter>(&measure_image_);
    canvas_.measure_ = measure_.get();
}

FigurePicture::~FigurePicture() = default;

FigureCanvas& FigurePicture::Begin(std::int32_t background, const QFont& font) {
    background_ = ColorFromRgbValue(background).rgb();
    canvas_.size_ = QSize(std::max(1, width()), std::max(1, height()));
    ratio_ = platform::ScreenPixelRatio(this);
    if (!measured_ || canvas_.font_ != font) {
        measured_ = true;
        canvas_.font_ = font;
        measure_->setFont(font);
        const QFontMetrics m(font);
        canvas_.ascent_ = m.ascent();
        canvas_.descent_ = m.descent();
        // Room for a glyph's overhang and its smoothed edge beyond its advance and line.
        canvas_.text_pad_ = m.height() / 3 + 2;
    }
    canvas_.pen_ = 0;
    canvas_.ops_.clear();
    return canvas_;
}

void FigurePicture::Replay(QPainter& p, const QRegion* area, double ratio) const {
    // Within `area` a text is drawn once, clipped to the whole area; a fill or a line
    // (cheap to draw, dear to clip to an area of many rectangles) once for each rectangle
    // of the area it reaches. Either way every pixel of the area takes the drawings a
    // whole drawing gives it, in order. The area is in the picture's pixels, the drawings
    // in the widget's units: a clip is set in pixels, then the drawing scaled to them.
    const QTransform scale = QTransform::fromScale(ratio, ratio);
    const auto clip = [&](const auto& set) {
        p.setWorldTransform(QTransform());
        set();
        p.setWorldTransform(scale);
    };
    p.setWorldTransform(scale);
    std::vector<QRect> rects;
    if (area) rects.assign(area->begin(), area->end());
    bool area_clip = false;
    for (const FigureCanvas::Op& op : canvas_.ops_) {
        const QRect bounds = platform::ScreenPixelRect(op.bounds, ratio);
        if (area && !area->intersects(bounds)) continue;
        const QColor colour = QColor::fromRgb(op.colour);
        const auto draw = [&] {
            switch (op.kind) {
                case FigureCanvas::Kind::kFill:
                    p.fillRect(QRect(op.a.toPoint(), op.b.toPoint()), colour);
                    break;
                case FigureCanvas::Kind::kFillF:
                    p.fillRect(QRectF(op.a, op.b), colour);
                    break;
                case FigureCanvas::Kind::kLine:
                    p.setPen(colour);
                    p.drawLine(op.a.toPoint(), op.b.toPoint());
                    break;
                case FigureCanvas::Kind::kLineF:
                    p.setPen(colour);
                    p.drawLine(op.a, op.b);
                    break;
                case FigureCanvas::Kind::kText:
                    p.setPen(colour);
                    platform::DrawLaidOutText(p, op.a, op.text);
                    break;
            }
        };
        if (!area) {
            draw();
        } else if (op.kind == FigureCanvas::Kind::kText) {
            if (!area_clip) clip([&] { p.setClipRegion(*area); });
            area_clip = true;
            draw();
        } else {
            for (const QRect& r : rects) {
                if (!r.intersects(bounds)) continue;
                clip([&] { p.setClipRect(r); });
                draw();
            }
            area_clip = false;
        }
    }
    if (area) p.setClipping(false);
    p.setWorldTransform(QTransform());
}

void FigurePicture::Present(const QRect& keep_out) {
    const std::vector<FigureCanvas::Op>& ops = canvas_.ops_;
    // The picture is made at the screen's pixels: its size and every area changed are in
    // them; what the widget repaints is in its units.
    const double ratio = ratio_;
    const QSize pixels = platform::ScreenPixelSize(canvas_.size_, ratio);
    const bool same_look = !image_.isNull() && image_.size() == pixels && drawn_ratio_ == ratio &&
                           background_ == drawn_background_ && canvas_.font_ == drawn_font_ &&
                           drawn_.size() == ops.size();
    if (same_look) {
        // Only where a drawing differs from the one in its place at the last paint.
        QRegion changed;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (ops[i] == drawn_[i]) continue;
            changed += ops[i].bounds;
            changed += drawn_[i].bounds;
        }
        changed = platform::ScreenPixelRegion(changed, ratio) & QRect(QPoint(0, 0), pixels);
        if (!changed.isEmpty()) {
            // Drawn on the picture's own pixels (the ratio is handed back with it).
            image_.setDevicePixelRatio(1);
            QPainter p(&image_);
            p.setFont(canvas_.font_);
            const QColor back = QColor::fromRgb(background_);
            for (const QRect& area : changed) p.fillRect(area, back);
            Replay(p, &changed, ratio);
            p.end();
            image_.setDevicePixelRatio(ratio);
            update(platform::LogicalRegion(changed, ratio) - keep_out);
        }
        std::swap(drawn_, canvas_.ops_);
        return;
    }
    std::swap(image_, shown_);
    if (image_.size() != pixels) image_ = QImage(pixels, QImage::Format_RGB32);
    image_.setDevicePixelRatio(1);
    image_.fill(QColor::fromRgb(background_));
    {
        QPainter p(&image_);
        p.setFont(canvas_.font_);
        Replay(p, nullptr, ratio);
    }
    image_.setDevicePixelRatio(ratio);
    drawn_background_ = background_;
    drawn_font_ = canvas_.font_;
    drawn_ratio_ = ratio;
    drawn_size_ = canvas_.size_;
    std::swap(drawn_, canvas_.ops_);
    const QRegion changed =
        platform::LogicalRegion(platform::ChangedRows(image_, shown_), ratio) - keep_out;
    if (!changed.isEmpty()) update(changed);
}

std::vector<FigurePicture::ShownText> FigurePicture::Texts() const {
    std::vector<ShownText> out;
    const QFontMetricsF m(drawn_font_);
    for (const FigureCanvas::Op& op : drawn_) {
        if (op.kind != FigureCanvas::Kind::kText) continue;
        const double advance = platform::LaidOutAdvanceF(*measure_, op.text);
        out.push_back(
            {op.text, QRectF(op.a.x(), op.a.y() - m.ascent(), advance, m.ascent() + m.descent())});
    }
    return out;
}

void FigurePicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another pixel ratio: the drawing shown is made again at the
    // new screen's pixels.
    const double ratio = platform::ScreenPixelRatio(this);
    if (!image_.isNull() && ratio != drawn_ratio_) {
        ratio_ = ratio;
        canvas_.ops_ = drawn_;
        canvas_.size_ = drawn_size_;
        Present();
    }
    QPainter p(this);
    const QRect area = event->rect();
    if (drawn_ratio_ == 1) {
        if (!image_.isNull()) p.drawImage(area.topLeft(), image_, area);
    } else {
        platform::DrawScreenPixelImage(p, image_);
    }
    // Beyond the picture (the widget grew since its last paint): the window's background.
    const QRegion uncovered = QRegion(area) - QRect(QPoint(0, 0), drawn_size_);
    if (!uncovered.isEmpty()) {
        const QBrush back =
            parentWidget() ? parentWidget()->palette().window() : palette().window();
        for (const QRect& r : uncovered) p.fillRect(r, back);
    }
}

void DrawCellText(FigureCanvas& canvas, const std::string& text, std::int32_t rgb, double left,
                  double width, int row, int cell_height) {
    const QString t = QString::fromStdString(text);
    const QFontMetrics m(canvas.font());
    const auto free_x =
        static_cast<long>(std::lround(width - platform::LaidOutAdvance(canvas.Measure(), t)));
    const auto free_y = static_cast<long>(std::lround(double(cell_height) - m.height()));
    const double x = left + static_cast<double>(free_x / 2);
    const double y = row * cell_height + static_cast<double>(free_y / 2);
    canvas.setPen(ColorFromRgbValue(rgb));
    canvas.DrawText(QPointF(x, y + m.ascent()), t);
}

void FillHandSessionSelector(QComboBox* cmbHand) {
    if (cmbHand == nullptr) return;
    const QSignalBlocker quiet(cmbHand);
    cmbHand->clear();
    for (const std::string& name : PeriodNames(UiLanguage))
        cmbHand->addItem(QString::fromStdString(name));
}

// ------------------------------------------------------------------------------------

StatsWindowFrame::StatsWindowFrame(const StatsWindowKind& kind, QWidget* owner)
    : QMainWindow(owner, Qt::Window), kind_(kind) {
    setObjectName(kind_.form);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildFrame();
}

StatsWindowFrame::~StatsWindowFrame() {
    Form_Unload();
}

void StatsWindowFrame::BuildFrame() {
    client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    // The layout follows the inner area, which the window sizes after its own resize.
    client->installEventFilter(this);
    mnuNew = menuBar()->addAction("&New");
    mnuNew->setObjectName("mnuNew");
    mnuPrint = menuBar()->addAction("&Print");
    mnuPrint->setObjectName("mnuPrint");
    mnuHelp = menuBar()->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    // The handlers run after the click has finished, so a new window or a modal question
    // does not open inside the menu bar's own mouse handling.
    connect(mnuNew, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { mnuNew_Click(); }); });
    connect(mnuPrint, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { mnuPrint_Click(); }); });
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });

    if (kind_.player_list) {
        lblPlayer = new QLabel("No players selected", client);
        lblPlayer->setObjectName("lblPlayer");
        lblPlayer->setAlignment(Qt::AlignCenter);
        lblPlayer->setFrameStyle(QFrame::Box | QFrame::Plain);
        SetBackAndText(lblPlayer, kBlue, Qt::white);
        lblPlayer->installEventFilter(this);
        lstPlayer = new QListWidget(client);
        lstPlayer->setObjectName("lstPlayer");
        lstPlayer->setSelectionMode(QAbstractItemView::ExtendedSelection);
        SetBackAndText(lstPlayer, Qt::white, Qt::black);
        lstPlayer->viewport()->installEventFilter(this);
        lstPlayer->installEventFilter(this);
    }
    if (kind_.period) {
        cmbHand = new PeriodComboBox(client);
        cmbHand->setObjectName("cmbHand");
        SetBackAndText(cmbHand, kBlue, Qt::white);
        auto* style = new TrueFieldStyle;
        style->setParent(cmbHand);
        cmbHand->setStyle(style);
        cmbHand->installEventFilter(this);
        connect(cmbHand, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int) { cmbHand_Click(); });
    }
    if (kind_.scroll_bars) {
        hsb = new QScrollBar(Qt::Horizontal, client);
        hsb->setObjectName("hsb");
        hsb->setRange(0, 660);
        vsb = new QScrollBar(Qt::Vertical, client);
        vsb->setObjectName("vsb");
        vsb->setRange(0, 400);
        for (QScrollBar* bar : {hsb, vsb}) {
            bar->setPageStep(20);
            bar->hide();
            connect(bar, &QScrollBar::valueChanged, this,
                    [this, bar](int) { ScrollChanged(bar == vsb); });
        }
        // The whole client area scrolls: the figures and the controls beside them.
        platform::ScrollWithBars(client, vsb, hsb);
    }
}

void StatsWindowFrame::SetScrollValue(QScrollBar* bar, int value) {
    if (bar == nullptr) return;
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
}

void StatsWindowFrame::TakeLayoutArea(bool keep_size) {
    if (keep_size || UserResizeWithCtrl()) return;
    LayoutWidth = client->width();
    LayoutHeight = client->height();
}

bool StatsWindowFrame::UserResizeWithCtrl() const {
    // The keyboard as it is now: the user's presses on the window's border go to the
    // window manager, so the program may not have seen Ctrl go down.
    return user_resize_ && (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
}

void StatsWindowFrame::LimitScrollToLayout() {
    // The bars count pixels: an arrow click (and a wheel notch, a few of them) moves a line
    // of the window's text, a page what the client area shows less that line.
    const int line = std::max(1, client->fontMetrics().lineSpacing());
    hsb->setSingleStep(line);
    vsb->setSingleStep(line);
    hsb->setPageStep(std::max(line, client->width() - line));
    vsb->setPageStep(std::max(line, client->height() - line));
    SetScrollValue(hsb, std::min(hsb->value(), std::max(0, LayoutWidth - client->width())));
    SetScrollValue(vsb, std::min(vsb->value(), std::max(0, LayoutHeight - client->height())));
}

double StatsWindowFrame::LargestFittingPoints(QFont (*font_of)(double), double height, double width,
                                              const char* caption) {
    double points = 17;
    for (;;) {
        const QFontMetricsF m(font_of(points));
        if (points <= 1 || (m.height() <= height && m.horizontalAdvance(caption) <= width))
            return points;
        points -= 0.5;
    }
}

std::vector<StatsWindowFrame*> StatsWindowFrame::Siblings() const {
    std::vector<StatsWindowFrame*> out;
    for (StatsWindowFrame* w : OpenStatsWindows(FormName()))
        if (w != this) out.push_back(w);
    return out;
}

void StatsWindowFrame::Form_Load() {
    LayoutSuspended = true;
    // 2. The captions, the period names first.
    if (cmbHand) FillHandSessionSelector(cmbHand);
    SetLanguageCaptions();
    base_caption_ = windowTitle();
    SetColours();
    if (FormNum == 0) FirstLoadFromKind();
    if (lstPlayer) FillPlayerList();
    // 7. The window's own period, selected again without a repaint.
    if (cmbHand) {
        {
            const QSignalBlocker quiet(cmbHand);
            cmbHand->setCurrentIndex(RowOfPeriod(PeriodIndex));
        }
        cmbHand_Click();
    }
    LoadSteps();
    if (FormNum > 1) setWindowTitle(base_caption_ + " " + QString::number(FormNum));
    Form_Resize();
}

void StatsWindowFrame::FirstLoadFromKind() {
    // 1. The count: the windows of the kind open now, this one with them. (Counting the
    // loaded windows keeps it right after a game file stored a count of its own.)
    const std::vector<StatsWindowFrame*> others = Siblings();
    const auto count = static_cast<std::int32_t>(others.size()) + 1;
    StatsWindowState& state = *kind_.state;
    state.count = count;
    // 2. The lowest instance number no open window of the kind has.
    std::int32_t number = 1;
    while (std::any_of(others.begin(), others.end(),
                       [&](const StatsWindowFrame* w) { return w->FormNum == number; }))
        ++number;
    FormNum = number;
    // 3. Each further window opens 300 twips right of and below the place stored last.
    if (count > 1) {
        state.place.left += 300;
        state.place.top += 300;
    }
    PlaceForm(this, 0, this, state.place.left, state.place.top, state.place.width,
              state.place.height);
    if (kind_.period) {
        if (!ValidPeriod(*kind_.period)) *kind_.period = kCurrentSession;
        PeriodIndex = *kind_.period;
    }
    if (kind_.seats) Player = *kind_.seats;
    if (kind_.scroll_bars) {
        // 7. A layout size never stored is the window's inner size.
        if (state.layout_width < 1) state.layout_width = client->width();
        if (state.layout_height < 1) state.layout_height = client->height();
        LayoutWidth = state.layout_width;
        LayoutHeight = state.layout_height;
        // 8. Scroll positions outside the design ranges start at the left and the top.
        auto restore = [](QScrollBar* bar, std::int32_t& value) {
            if (value < bar->minimum() || value > bar->maximum()) value = 0;
            SetScrollValue(bar, value);
        };
        restore(hsb, state.hscroll);
        restore(vsb, state.vscroll);
    }
    FirstLoad();
    GameChanged = true;
}

void StatsWindowFrame::SetColours() {
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorFromRgbValue(TableColor[46]));
    setPalette(p);
    client->setAutoFillBackground(true);
    client->setPalette(p);
}

void StatsWindowFrame::FillPlayerList() {
    {
        const QSignalBlocker quiet(lstPlayer);
        lstPlayer->clear();
        for (int seat = 1; seat <= 8; ++seat) {
            if (PlayerName[seat].empty()) continue;
            auto* row = new QListWidgetItem(QString::fromStdString(PlayerName[seat]), lstPlayer);
            row->setData(Qt::UserRole, seat);
            row->setSelected(((Player >> seat) & 1) != 0);
        }
    }
    SetSelectedPlayersLabel();
}

std::vector<std::int32_t> StatsWindowFrame::SelectedSeats() const {
    std::vector<std::int32_t> seats;
    if (lstPlayer == nullptr) return seats;
    for (int i = 0; i < lstPlayer->count(); ++i)
        if (lstPlayer->item(i)->isSelected())
            seats.push_back(lstPlayer->item(i)->data(Qt::UserRole).toInt());
    return seats;
}

void StatsWindowFrame::SetSelectedPlayersLabel() {
    if (lblPlayer == nullptr) return;
    const int selected = static_cast<int>(SelectedSeats().size());
    const bool english = EnglishPlayerLabel();
    auto text = [&](int number, const char* fixed) {
        return english ? QString::fromLatin1(fixed)
                       : QString::fromStdString(LanguageText(UiLanguage, number));
    };
    QString caption;
    if (PlayerCount == 0) {
        caption = text(100, "No players present");
    } else if (selected == 0) {
        caption = text(101, "No players selected");
    } else if (selected == 1) {
        caption = "1 " + text(102, "player selected");
    } else if (selected == PlayerCount) {
        caption = text(104, "All players selected");
    } else {
        caption = QString::number(selected) + " " + text(103, "players selected");
    }
    lblPlayer->setText(caption);
    lstPlayer->setVisible(PlayerCount != 0);
    PlayersSelected(selected);
}

void StatsWindowFrame::lstPlayer_MouseUp() {
    Player = 0;
    for (std::int32_t seat : SelectedSeats()) Player |= 1 << seat;
    SetSelectedPlayersLabel();
    Repaint();
}

void StatsWindowFrame::lblPlayer_DblClick() {
    if (lstPlayer == nullptr) return;
    {
        const QSignalBlocker quiet(lstPlayer);
        lstPlayer->selectAll();
    }
    lstPlayer_MouseUp();
}

void StatsWindowFrame::ExchangeSeats(std::int32_t a, std::int32_t b) {
    if (a < 1 || a > 8 || b < 1 || b > 8) return;
    if (kind_.single_seat)
        Player = Player == a ? b : Player == b ? a : Player;
    else
        Player = SwappedBits(Player, a, b);
}

void StatsWindowFrame::SetPeriodColours(bool open) {
    if (cmbHand == nullptr) return;
    if (open)
        SetBackAndText(cmbHand, Qt::white, Qt::black);
    else
        SetBackAndText(cmbHand, kBlue, Qt::white);
}

void StatsWindowFrame::cmbHand_Click() {
    SetPeriodColours(false);
    PeriodClicked();
}

void StatsWindowFrame::PeriodClicked() {
    if (LayoutSuspended) return;
    PeriodIndex = SelectedPeriod();
    Repaint();
}

void StatsWindowFrame::Form_Resize() {
    if (isMinimized()) {
        LayoutSuspended = true;
        return;
    }
    if (!isVisible()) return;
    try {
        LayOut(LayoutSuspended);
        LayoutSuspended = false;
    } catch (const std::exception& e) {
        RecordError(e.what(), 5, ResizeSite());
    }
}

void StatsWindowFrame::Form_Deactivate() {
    const bool minimised = isMinimized();
    if (!minimised && isVisible()) {
        const QRectF place = OuterTwips(*this);
        const auto left = static_cast<float>(place.left());
        const auto top = static_cast<float>(place.top());
        const auto width = static_cast<float>(place.width());
        const auto height = static_cast<float>(place.height());
        WindowPlace& kept = kind_.state->place;
        if (top != kept.top || left != kept.left || height != kept.height || width != kept.width)
            GameChanged = true;
        kept = {left, top, width, height};
    }
    if (!minimised || !kind_.owned_when_shown) kind_.state->owned = ShownOwned(this);
    if (kind_.seats) *kind_.seats = Player;
    if (kind_.period && cmbHand)
        *kind_.period = std::max<std::int32_t>(kCurrentHand, SelectedPeriod());
    if (kind_.scroll_bars) {
        kind_.state->layout_width = LayoutWidth;
        kind_.state->layout_height = LayoutHeight;
        kind_.state->hscroll = hsb->value();
        kind_.state->vscroll = vsb->value();
    }
    StoreState();
}

void StatsWindowFrame::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Form_Deactivate();
    GameChanged = true;
    UnregisterForm();
    const auto left = static_cast<std::int32_t>(OpenStatsWindows(FormName()).size());
    kind_.state->count = left;
    // The last window of its kind hands the focus back to the table window.
    if (left == 0 && !Closing) Windows().FocusWindow("frmCrapTable");
}

void StatsWindowFrame::mnuNew_Click() {
    const bool ctrl = (QApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
    // The new window starts from this one's place, players, period and layout.
    Form_Deactivate();
    Windows().ShowNewToolWindow(kind_.form, ctrl);
}

void StatsWindowFrame::mnuHelp_Click() {
    platform::ShowHelpTopic(this, kind_.help_topic);
}

void StatsWindowFrame::mnuPrint_Click() {
    MsgHelpId = kind_.help_topic;
    if (!ConfirmPrint()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::ChosenPrinter printer = platform::ChoosePrinter(AppPath, PrintTitle());
    bool ok = printer->BeginDocument();
    if (ok) {
        PrintStatisticsHead(*printer, PrintTitle());
        PrintBody(*printer);
        ok = !printer->Failed() && printer->EndDocument();
    }
    if (!ok) printer->AbortDocument();
    QApplication::restoreOverrideCursor();
    if (ok) return ShowPrintoutFile(printer->WrittenFile());
    // No printer, or one that gave up part way: nothing is left half sent, and the user
    // is told once.
    MsgText = "The " + PrintTitle().substr(std::string("Marlowen ").size()) +
              " printout could not be printed.";
    MsgTitle = LanguageText(UiLanguage, 143);
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, this);
}

void StatsWindowFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_)
        Form_Deactivate();
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            LayoutSuspended = true;
        else
            QTimer::singleShot(0, this, [this] { Form_Resize(); });
    }
    QMainWindow::changeEvent(event);
}

void StatsWindowFrame::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void StatsWindowFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
}

void StatsWindowFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window system tells the window of a resize the user makes (a border dragged)
    // before the window and its client take their new sizes; the program's own resizes
    // reach the window directly. (The handle is made anew when the window changes owner.)
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    Form_Resize();
}

bool StatsWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // A window not on the screen yet cannot be resized by the user: what the window system
    // reports then is its own settling (on a scaled screen, a size rounded to its pixels).
    if (type == QEvent::Resize && watched == windowHandle() && windowHandle()->isExposed() &&
        !user_resize_) {
        // The whole resize, the client's layout with it, is the user's.
        const QScopedValueRollback<bool> user(user_resize_, true);
        return static_cast<QObject*>(watched)->event(event);
    }
    if (watched == client && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == client && type == QEvent::Paint) {
        // The client has filled its background by now; its controls paint after it.
        QPainter p(client);
        PaintClient(p);
    } else if (lstPlayer && (watched == lstPlayer->viewport() || watched == lstPlayer)) {
        if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease) {
            // After the list has taken the click or the key.
            QTimer::singleShot(0, this, [this] { lstPlayer_MouseUp(); });
        }
    } else if (watched == lblPlayer && type == QEvent::MouseButtonDblClick) {
        lblPlayer_DblClick();
        return true;
    } else if (watched == cmbHand && type == QEvent::FocusOut) {
        SetPeriodColours(false);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------------

QFont StatsWindowFrame::FrameFont(double points) {
    QFont f("Arial");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return f;
}

QFont StatsWindowFrame::FrameBoldFont(double points) {
    QFont f = FrameFont(points);
    f.setBold(true);
    return f;
}

int StatsWindowFrame::EvenPixels(double v) {
    return static_cast<int>(std::nearbyint(v));
}

double StatsWindowFrame::CaptionLeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    char* end = nullptr;
    const double v = std::strtod(number.c_str(), &end);
    return end == number.c_str() ? 0 : v;
}

void StatsWindowFrame::PaintGroove(QPainter& p, int x1, int x2) const {
    if (x2 < x1) return;
    const int y = EvenPixels(lblPlayer->y() + lblPlayer->height() / 2.0);
    p.setPen(Qt::white);
    p.drawLine(x1, y + 1, x2, y + 1);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(x1, y, x2, y);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(x1, y - 1, x2, y - 1);
}

void StatsWindowFrame::PaintPlayerGroove(QPainter& p) const {
    const int x1 = lblPlayer->x() + lblPlayer->width();
    const int x2 = cmbHand->x() - 1;
    if (x2 > x1) PaintGroove(p, x1, x2);
}

// ------------------------------------------------------------------------------------

std::vector<StatsWindowFrame*> OpenStatsWindows(const QString& form) {
    // Asked during Hyper-Drive at the end of every page of rolls (the Bankroll windows): the
    // list of a name is made again only when a window has opened or closed since, not by a
    // walk with a name and a cast for every open window each time. One list a name asked.
    struct Found {
        QString form;
        std::uint64_t generation = 0;
        std::vector<StatsWindowFrame*> windows;
    };
    static std::vector<Found> found;
    auto kept =
        std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.form == form; });
    if (kept == found.end()) {
        found.push_back({form, 0, {}});
        kept = found.end() - 1;
    } else if (kept->generation == OpenFormsGeneration()) {
        return kept->windows;
    }
    kept->windows.clear();
    for (FormEntry* f : OpenForms())
        if (f->FormName() == form)
            if (auto* w = dynamic_cast<StatsWindowFrame*>(f)) kept->windows.push_back(w);
    kept->generation = OpenFormsGeneration();
    return kept->windows;
}

bool IsStatisticsForm(const std::string& form) {
    static constexpr std::array<const char*, 9> kForms = {
        "frmSummary",   "frmHands",    "frmBetResults",  "frmBetTrends",       "frmRollTotals",
        "frmRollFreqs", "frmBankroll", "frmCheckStacks", "frmBetPossibilities"};
    return std::any_of(kForms.begin(), kForms.end(), [&](const char* f) { return form == f; });
}

namespace {

// The throttle of the repaints during Hyper-Drive.
struct PaintThrottle {
    bool painted = false;      // a paint was made since Hyper-Drive began
    std::uint32_t last = 0;    // when, in timeGetTime's milliseconds
    bool pending = false;      // a change came since
    QTimer* timer = nullptr;   // paints what is pending once the message loop has a turn
    bool timer_armed = false;  // the timer runs (a held-back roll reads this, not the timer)
    std::uint32_t gap = 0;     // the run's time after a paint before the next, in ms
    // The figures changed in Hyper-Drive, which leaves the seat status boxes alone, and the
    // boxes have not been drawn since.
    bool boxes_behind = false;
};

PaintThrottle& Throttle() {
    static PaintThrottle throttle;
    return throttle;
}

constexpr std::uint32_t kHyperDrivePaintMs = 50;
// The windows' paints take at most a ninth of a run: after a paint of c ms the run has at
// least this many times c before the next. Some of the window system's work around a paint
// goes uncounted: with every window open on a screen scaled by 2, a sixth kept the run at
// 0.66 to 0.73 of its rolls with none open, a ninth at 0.74 to 0.85 (docs/PERFORMANCE.md);
// the rolls are what the user runs Hyper-Drive for.
constexpr std::uint32_t kRunPerPaintTime = 8;

bool paint_underway = false;

}  // namespace

bool StatisticsPaintUnderway() {
    return paint_underway;
}

namespace {

void PaintWindows(bool status_boxes) {
    PaintThrottle& t = Throttle();
    t.pending = false;
    if (t.timer_armed) t.timer->stop();
    t.timer_armed = false;
    // A painter may run the message loop and come back here: keep the outer flag.
    const bool outer = paint_underway;
    paint_underway = true;
    RefreshWindows();
    // The windows' own paints, and their pictures handed to the window system, wait for the
    // message loop's next look, which Hyper-Drive takes after the roll. Done here they count
    // in the paint the run's wait is measured by: at a scaled screen's pixels they are most
    // of it.
    if (HyperDrive) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (status_boxes) DrawPlayerStatus();
    paint_underway = outer;
}

}  // namespace

void PaintStatisticsWindows() {
    PaintWindows(!HyperDrive);
}

void NoteStatusBoxesDrawn() {
    Throttle().boxes_behind = false;
}

void FlushStatisticsPaint() {
    // What was held back is painted in the windows; the status boxes only if nothing has
    // drawn them since the run changed them (the stop draws them with the table): at a
    // scaled screen's pixels they take as long as several windows.
    PaintThrottle& t = Throttle();
    if (t.pending) PaintWindows(!HyperDrive && t.boxes_behind);
}

void RefreshStatisticsWindowsThrottled() {
    PaintThrottle& t = Throttle();
    if (!HyperDrive) {
        t.painted = false;
        PaintStatisticsWindows();
        return;
    }
    t.boxes_behind = true;
    const std::uint32_t now = timeGetTime();
    if (!t.painted || now - t.last >= t.gap) {
        t.painted = true;
        PaintStatisticsWindows();
        // The wait runs from the end of the paint: however long the windows take to
        // paint, the run has its 50 ms, or eight times the paint, before they paint again.
        t.last = timeGetTime();
        t.gap = std::max(kHyperDrivePaintMs, kRunPerPaintTime * (t.last - now));
        return;
    }
    // Held back: the figures are read again when the paint comes, so nothing of this
    // change is lost; the timer paints it when Hyper-Drive stops or pauses.
    t.pending = true;
    if (t.timer == nullptr) {
        t.timer = new QTimer(qApp);
        t.timer->setSingleShot(true);
        QObject::connect(t.timer, &QTimer::timeout, [] {
            PaintThrottle& held = Throttle();
            held.timer_armed = false;
            const std::uint32_t start = timeGetTime();
            FlushStatisticsPaint();
            held.last = timeGetTime();
            // The timer's paint gives the run its time after it as the run's own paints do.
            if (HyperDrive)
                held.gap = std::max(kHyperDrivePaintMs, kRunPerPaintTime * (held.last - start));
        });
    }
    if (!t.timer_armed) {
        t.timer->start(static_cast<int>(t.gap - (now - t.last)));
        t.timer_armed = true;
    }
}

}  // namespace marlowen
