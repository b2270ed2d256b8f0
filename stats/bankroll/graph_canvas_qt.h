#pragma once
// The bankroll graph drawn into a picture: the canvas over a QImage, and the widget that
// shows the visible picture (the back buffer is copied onto it whole).
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>

#include "stats/bankroll/graph.h"

namespace marlowen {

// The lines are drawn through one painter, begun at the first and ended with the canvas
// (a painter begun for each of a redraw's 525 segments took most of its time). The graph
// is worked out in the graph picture's units; the image may hold `ratio` of its pixels a
// unit (a picture at a scaled screen's own pixels), each unit's pixels, lines and widths
// drawn at that scale.
class ImageCanvas final : public GraphCanvas {
  public:
    explicit ImageCanvas(QImage& image, double ratio = 1) : image_(image), ratio_(ratio) {}
    ~ImageCanvas() override;
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;
    void Clear(std::int32_t colour) override;
    void Column(std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t colour) override;
    void Pixel(std::int32_t x, std::int32_t y, std::int32_t colour) override;
    void Segment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                 std::int32_t width, std::int32_t colour) override;
    void Dotted(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t colour) override;

  private:
    QPainter& Painter();
    // The image's pixels from unit v to unit v + 1, and a point of the units in its pixels.
    int From(int v) const;
    int To(int v) const { return From(v + 1); }
    int At(int v) const;

    QImage& image_;
    double ratio_ = 1;
    std::unique_ptr<QPainter> painter_;
};

// picBankrollGraph with its hidden build picture, both at the screen's own pixels (Ratio()
// of them a unit of the widget).
class GraphPicture final : public QWidget {
  public:
    explicit GraphPicture(QWidget* parent);
    QImage build;    // picBankrollGraphBuild: every full redraw goes here
    QImage visible;  // what the window shows: the build copied, plus the newest segments
    // Sizes both pictures to `width` x `height` units at the screen's pixels (erased to
    // `back`).
    void SizeTo(int width, int height, std::int32_t back);
    // Whether the pictures are `width` x `height` units at the pixels of the screen the
    // widget stands on.
    bool Holds(int width, int height) const;
    double Ratio() const { return ratio_; }
    // The build picture copied onto the visible one and shown.
    void ShowBuild();
    std::function<void(QMouseEvent*)> on_press, on_move, on_release;
    std::function<void()> on_paint_needed;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    double ratio_ = 1;
    QSize units_;
};

}  // namespace marlowen
