#include "table/draw/table_view_qt.h"

#include <QLineEdit>
#include <QPainter>

#include "game/state.h"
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
            p.drawImage(2, 2, s->Image());
    }

  private:
    int seat_;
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
    InstallCalls();
}

TableView::~TableView() {
    if (current_view == this) {
        current_view = nullptr;
        TableWindow() = TableWindowCalls{};
    }
}

QWidget* TableView::picStatus(int seat) const {
    return seat >= 1 && seat <= 8 ? status_[seat] : nullptr;
}

void TableView::InstallCalls() {
    TableWindowCalls& c = TableWindow();
    c.present = [this] { update(); };
    c.size_entry_box = [this](std::int32_t width, std::int32_t font_size, std::int32_t height) {
        enter_bet_->clear();
        QFont f = enter_bet_->font();
        f.setPointSize(std::max(1, font_size));
        enter_bet_->setFont(f);
        enter_bet_->resize(width, std::max(height + 6, QFontMetrics(f).height() + 4));
    };
    c.place_entry_box = [this](double left, double top, const std::string& text) {
        // The place centres the box's nominal height on the bet; the box is taller (room
        // for its text): centre its own height there.
        const double centre = top + RoundEven(0.5 * BetEntryBoxSize().height);
        enter_bet_->move(RoundEven(left), RoundEven(centre - 0.5 * enter_bet_->height()));
        enter_bet_->setText(QString::fromStdString(text));
        enter_bet_->setVisible(TableEntryBox.Visible);
    };
    c.entry_box_focusable = [this] { return enter_bet_->isVisible() && enter_bet_->isEnabled(); };
    c.focus_entry_box = [this] {
        enter_bet_->setFocus();
        enter_bet_->selectAll();
    };
    c.check_ring_timer = [this](bool on) {
        if (on)
            ring_timer_.start();
        else
            ring_timer_.stop();
    };
    c.present_status_boxes = [this] {
        for (int seat = 1; seat <= 8; ++seat) {
            const bool seated = !PlayerName[seat].empty();
            status_[seat]->resize(StatusBoxWidth, StatusBoxHeight);
            status_[seat]->setVisible(seated);
            if (seated) status_[seat]->update();
        }
    };
    c.raise_status_box = [this](std::int32_t seat) {
        if (seat >= 1 && seat <= 8) status_[seat]->raise();
    };
    c.move_status_box = [this](std::int32_t seat, double left, double top) {
        if (seat >= 1 && seat <= 8) status_[seat]->move(RoundEven(left), RoundEven(top));
    };
    c.show_status_box = [this](std::int32_t seat, bool visible) {
        if (seat >= 1 && seat <= 8) status_[seat]->setVisible(visible);
    };
}

void TableView::ResizeTable() {
    if (window() != nullptr && window()->isMinimized()) return;
    CreateTablePictures(width(), height());
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    TableClientWidth = width();
    TableClientHeight = height();
    if (TableAutoSize) AutoSizeTable();
    drawing::DrawTable();
    ArrangeStatusBoxes();
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (auto* s = dynamic_cast<platform::QtSurface*>(picTable);
        s != nullptr && !s->Image().isNull())
        p.drawImage(0, 0, s->Image());
    else
        p.fillRect(rect(), QColor(0, 0, 0));
}

void TableView::resizeEvent(QResizeEvent*) {
    resize_timer_.start();
}

}  // namespace marlowen
