#include "table/draw/table_view_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "dice/roll.h"
#include "dice/roll_files.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/table_window_calls.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/window/table_state.h"

namespace marlowen {

// One player's status box: its picture inside a sunken border.
class StatusBoxWidget final : public QWidget {
  public:
    StatusBoxWidget(QWidget* parent, int seat) : QWidget(parent), seat_(seat) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(1, 1, width() - 3, height() - 3);
        if (auto* s = dynamic_cast<platform::QtSurface*>(marlowen::picStatus[seat_]))
            platform::DrawScreenPixelImage(p, s->Image(), TableDrawScale, QPointF(2, 2));
    }

  private:
    int seat_;
};

// The recorder indicator: a left press asks whether to rewind the dice roll file.
class RecorderWidget final : public QLabel {
  public:
    explicit RecorderWidget(QWidget* parent) : QLabel(parent) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) AskRewindRollFile();
    }
};

namespace {
TableView* current_view = nullptr;
}

TableView::TableView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    current_view = this;
    CreateTablePictures(1, 1);
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    enter_bet_ = new QLineEdit(this);
    enter_bet_->setObjectName("txtEnterBet");
    enter_bet_->setAlignment(Qt::AlignCenter);
    enter_bet_->hide();
    for (int seat = 1; seat <= 8; ++seat) status_[seat] = new StatusBoxWidget(this, seat);
    resize_timer_.setSingleShot(true);
    resize_timer_.setInterval(200);
    connect(&resize_timer_, &QTimer::timeout, this, [this] { ResizeTable(); });
    ring_timer_.setInterval(150);
    connect(&ring_timer_, &QTimer::timeout, this, [] { CheckRingTick(); });
    // The recorder indicator: hidden until the recorder records or plays back; a left
    // press asks the dice roll file's question.
    recorder_ = new RecorderWidget(this);
    recorder_->setObjectName("picRecorder");
    recorder_->resize(kRecorderCellWidth, kRecorderCellHeight);
    recorder_->hide();
}

TableView::~TableView() {
    if (current_view != this) return;
    current_view = nullptr;
    // With no window the pictures are drawn at 1 again, whatever screen it stood on.
    TableDrawScale = 1;
}

QWidget* TableView::picStatus(int seat) const {
    return seat >= 1 && seat <= 8 ? status_[seat] : nullptr;
}

void TableView::ShowRecorder() {
    // At the screen's own pixels, as the table is.
    const double k = TableDrawScale;
    platform::QtSurface cell(platform::ScreenPixels(kRecorderCellWidth, k),
                             platform::ScreenPixels(kRecorderCellHeight, k));
    if (DrawRecorderIndicator(cell, k)) {
        QPixmap sign = QPixmap::fromImage(cell.Image());
        sign.setDevicePixelRatio(k);
        recorder_->setPixmap(sign);
        recorder_->show();
    } else {
        recorder_->hide();
    }
    recorder_->update();
}

// Every call finds the table picture in use (the latest one made) when it is made.
void InstallTableViewCalls(WindowCalls& c) {
    c.RefreshTablePicture = [] {
        if (TableView* v = current_view) v->update();
    };
    c.SizeEntryBox = [](std::int32_t width, std::int32_t font_size, std::int32_t height) {
        TableView* v = current_view;
        if (v == nullptr) return;
        v->enter_bet_->clear();
        QFont f = v->enter_bet_->font();
        f.setPointSize(std::max(1, font_size));
        v->enter_bet_->setFont(f);
        v->enter_bet_->resize(width, std::max(height + 6, QFontMetrics(f).height() + 4));
    };
    c.PlaceEntryBox = [](double left, double top, const std::string& text) {
        TableView* v = current_view;
        if (v == nullptr) return;
        // The place centres the box's nominal height on the bet; the box is taller (room
        // for its text): centre its own height there.
        const double centre = top + RoundEven(0.5 * BetEntryBoxSize().height);
        v->enter_bet_->move(RoundEven(left), RoundEven(centre - 0.5 * v->enter_bet_->height()));
        v->enter_bet_->setText(QString::fromStdString(text));
        v->enter_bet_->setVisible(TableEntryBox.Visible);
    };
    c.EntryBoxFocusable = [] {
        TableView* v = current_view;
        return v != nullptr && v->enter_bet_->isVisible() && v->enter_bet_->isEnabled();
    };
    c.FocusEntryBox = [] {
        if (TableView* v = current_view) {
            v->enter_bet_->setFocus();
            v->enter_bet_->selectAll();
        }
    };
    c.MoveRecorderIcon = [](std::int32_t left, std::int32_t top) {
        if (TableView* v = current_view) v->recorder_->move(left, top);
    };
    c.ShowRecorderIcon = [] {
        if (TableView* v = current_view) v->ShowRecorder();
    };
    c.RunCheckRingTimer = [](bool on) {
        TableView* v = current_view;
        if (v == nullptr) return;
        if (on)
            v->ring_timer_.start();
        else
            v->ring_timer_.stop();
    };
    c.PresentStatusBoxes = [] {
        TableView* v = current_view;
        if (v == nullptr) return;
        for (int seat = 1; seat <= 8; ++seat) {
            const bool seated = !PlayerName[seat].empty();
            v->status_[seat]->resize(StatusBoxWidth, StatusBoxHeight);
            v->status_[seat]->setVisible(seated);
            if (seated) v->status_[seat]->update();
        }
    };
    c.RaiseStatusBox = [](std::int32_t seat) {
        if (TableView* v = current_view; v && seat >= 1 && seat <= 8) v->status_[seat]->raise();
    };
    c.MoveStatusBox = [](std::int32_t seat, double left, double top) {
        if (TableView* v = current_view; v && seat >= 1 && seat <= 8)
            v->status_[seat]->move(RoundEven(left), RoundEven(top));
    };
    // A player moved to a free seat: his box takes the place of the box he left, so a
    // box the user put somewhere follows him there.
    c.PlaceStatusBoxAt = [](std::int32_t seat, std::int32_t where_seat) {
        TableView* v = current_view;
        if (v && seat >= 1 && seat <= 8 && where_seat >= 1 && where_seat <= 8)
            v->status_[seat]->move(v->status_[where_seat]->pos());
    };
    c.ShowStatusBox = [](std::int32_t seat, bool visible) {
        if (TableView* v = current_view; v && seat >= 1 && seat <= 8)
            v->status_[seat]->setVisible(visible);
    };
}

void TableView::ResizeTable() {
    if (window() != nullptr && window()->isMinimized()) return;
    // The pictures are drawn at the screen's own pixels, so that the table is as sharp as
    // the window's other controls on a scaled screen; the view is kept in window pixels.
    TableDrawScale = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    CreateTablePictures(platform::ScreenPixels(width(), TableDrawScale),
                        platform::ScreenPixels(height(), TableDrawScale));
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    TableClientWidth = width();
    TableClientHeight = height();
    if (TableAutoSize) AutoSizeTable();
    drawing::DrawTable();
    ArrangeStatusBoxes();
}

void TableView::paintEvent(QPaintEvent*) {
    // On another screen the window has another ratio: the pictures are built again for it,
    // shown as they are until then.
    if (devicePixelRatioF() != TableDrawScale && !resize_timer_.isActive()) resize_timer_.start();
    QPainter p(this);
    if (auto* s = dynamic_cast<platform::QtSurface*>(picTable);
        s != nullptr && !s->Image().isNull())
        platform::DrawScreenPixelImage(p, s->Image(), TableDrawScale);
    else
        p.fillRect(rect(), QColor(0, 0, 0));
}

void TableView::resizeEvent(QResizeEvent*) {
    resize_timer_.start();
}

bool TableView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) resize_timer_.start();
    return QWidget::event(event);
}

}  // namespace marlowen
