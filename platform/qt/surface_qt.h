/*
 * Draws shapes, text, flood fills and pixel copies into one 32-bit QImage, which a window reads
 * through Image(). Most setters and SelectObject only change the state that later drawing uses,
 * but SetBackColor and Resize also blank the picture. Lines, arcs and curves start at a shared
 * current position and move it on. After BeginPath they gather in a path instead of being painted,
 * until EndPath stops the gathering and a stroke or fill call paints the path and empties it.
 */
#pragma once
// The drawing surface over a QImage, for the windows that show or save a picture.
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include "platform/surface.h"

namespace marlowen::platform {

class QtSurface final : public Surface {
  public:
    QtSurface(std::int32_t width, std::int32_t height);

    const QImage& Image() const { return image_; }
    // The caller may paint on the image but must keep its 32-bit format, because the pixel methods
    // read its rows as QRgb.
    QImage& Image() { return image_; }

    std::int32_t Width() const override { return image_.width(); }
    std::int32_t Height() const override { return image_.height(); }
    void Resize(std::int32_t width, std::int32_t height) override;
    void SetBackColor(Colour colour) override;
    // Affects later shapes and text, not what is already drawn, and makes MakeFont build its font
    // again.
    void SetSmoothing(bool on) override { smooth_ = on; }

    Handle SelectObject(Handle handle) override;
    void SetFillColor(Colour colour) override;
    // Print uses this colour directly; the pen takes it only when kOwnPen is selected.
    void SetForeColor(Colour colour) override { fore_ = colour & 0xFFFFFF; }
    void SetDrawWidth(std::int32_t width) override { draw_width_ = width < 1 ? 1 : width; }
    // MakePen applies the scale to selected pens and to the draw width alike. A scale of zero or
    // less counts as 1.
    void SetPenScale(double scale) override { pen_scale_ = scale > 0 ? scale : 1; }
    void SetFillTransparent(bool transparent) override { fill_transparent_ = transparent; }
    bool FillTransparent() const override { return fill_transparent_; }
    std::int32_t DrawWidth() const { return draw_width_; }

    void MoveToEx(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void ArcTo(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
               std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    ArcDirection SetArcDirection(ArcDirection direction) override;
    ArcDirection GetArcDirection() const override { return arc_direction_; }
    void PolyBezierTo(const std::vector<Point>& points) override;
    void BeginPath() override;
    // The path is kept, as the stroke and fill calls still need it.
    void EndPath() override { in_path_ = false; }
    void CloseFigure() override;
    void StrokePath() override;
    void FillPath() override;
    void StrokeAndFillPath() override;

    void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom) override;
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                   std::int32_t bottom) override;
    void Circle(double cx, double cy, double radius, Colour colour) override;
    void Line(double x1, double y1, double x2, double y2, Colour colour) override;
    void Oval(double cx, double cy, double rx, double ry, Colour colour) override;
    void OvalArc(double cx, double cy, double rx, double ry, double a1, double a2,
                 Colour colour) override;

    bool ExtFloodFill(std::int32_t x, std::int32_t y, Colour colour, FloodType type) override;
    Colour GetPixel(std::int32_t x, std::int32_t y) const override;
    bool SetPixelV(std::int32_t x, std::int32_t y, Colour colour) override;

    void BitBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                const Surface* source, std::int32_t sx, std::int32_t sy, RasterOp op) override;
    void StretchBlt(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                    const Surface* source, std::int32_t sx, std::int32_t sy, std::int32_t sw,
                    std::int32_t sh, RasterOp op) override;

    void SetTextPosition(double x, double y) override;
    void Print(const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) const override;
    std::int32_t TextHeight(const std::string& text) const override;

    void GetDIBits(PixelArray& pixels) const override;
    bool SetDIBits(const PixelArray& pixels) override;

  private:
    QPen MakePen(const PenSpec& pen) const;
    void StrokeNow(const QPainterPath& path);
    void AddArc(QPainterPath& path, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                std::int32_t y2);
    // Const because measuring text needs it too, hence the mutable cache fields below.
    QFont MakeFont() const;
    QFont BuildFont() const;

    QImage image_;
    bool smooth_ = false;
    Colour back_ = kWhite;
    Colour fore_ = kBlack;
    Colour fill_ = kBlack;  // the picture's own brush (fill colour)
    std::int32_t draw_width_ = 1;
    double pen_scale_ = 1;
    bool fill_transparent_ = false;

    // Zero stands for the surface's own object. The handles are kept only to be returned by
    // SelectObject; drawing uses the copies below.
    Handle pen_handle_ = 0;
    Handle brush_handle_ = 0;
    Handle font_handle_ = 0;
    PenSpec pen_{1, kBlack};
    bool has_brush_ = false;  // a selected brush; otherwise the fill colour
    // Counts only while has_brush_ is true.
    Colour brush_ = kBlack;
    FontSpec font_;

    QPointF current_{0, 0};
    QPainterPath path_;
    bool in_path_ = false;
    ArcDirection arc_direction_ = ArcDirection::kCounterClockwise;
    // Separate from current_: printing does not move the line position, nor drawing the text
    // position.
    QPointF text_position_{0, 0};
    // False until the first font is built, so the empty cached_spec_ is never taken for a match.
    mutable bool font_cached_ = false;
    mutable FontSpec cached_spec_;
    mutable bool cached_smooth_ = false;
    mutable QFont cached_font_;
};

}  // namespace marlowen::platform
