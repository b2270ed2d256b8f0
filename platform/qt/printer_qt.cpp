#include "platform/qt/printer_qt.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QPrinterInfo>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {

QtPrinter::QtPrinter(QString pdf_path) : pdf_path_(std::move(pdf_path)) {}

QtPrinter::~QtPrinter() {
    AbortDocument();
}

bool QtPrinter::BeginDocument() {
    AbortDocument();
    failed_ = false;
    const QString name = CurrentPrinterName();
    if (!pdf_path_.isEmpty() || name == kPdfPrinterName) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        if (pdf_path_.isEmpty())
            pdf_path_ = QCoreApplication::applicationDirPath() + "/Auto-Bets.pdf";
        printer_->setOutputFileName(pdf_path_);
    } else {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return false;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        return false;
    }
    painter_->setPen(Qt::black);
    text_color_ = Qt::black;
    line_width_ = 0;
    dotted_ = false;
    CurrentX = CurrentY = 0;
    SetFont("Arial", 9);
    return true;
}

double QtPrinter::Scale() const {
    return printer_ ? printer_->resolution() / 1440.0 : 1.0;
}

void QtPrinter::SetFont(const std::string& name, double points) {
    font_ = QFont(QString::fromStdString(name));
    font_.setPointSizeF(points);
    if (painter_) painter_->setFont(font_);
}

double QtPrinter::TextWidth(const std::string& text) {
    if (!painter_) return 0;
    return QFontMetricsF(font_, printer_.get()).horizontalAdvance(QString::fromStdString(text)) /
           Scale();
}

double QtPrinter::TextHeight(const std::string&) {
    if (!painter_) return 0;
    return QFontMetricsF(font_, printer_.get()).height() / Scale();
}

void QtPrinter::Print(const std::string& text, bool end_line) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    const QFontMetricsF m(font_, printer_.get());
    painter_->setPen(text_color_);
    painter_->drawText(QPointF(CurrentX * s, CurrentY * s + m.ascent()),
                       QString::fromStdString(text));
    if (end_line) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

void QtPrinter::Line(double x1, double y1, double x2, double y2) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    painter_->setPen(Pen(0));
    painter_->drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
}

void QtPrinter::Box(double x1, double y1, double x2, double y2) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    painter_->setPen(Pen(0));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized());
}

void QtPrinter::NewPage() {
    if (!printer_ || !printer_->newPage()) failed_ = true;
    CurrentX = CurrentY = 0;
}

bool QtPrinter::EndDocument() {
    if (!painter_) return false;
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    return ok && !failed_;
}

void QtPrinter::AbortDocument() {
    if (painter_) {
        if (printer_) printer_->abort();
        painter_->end();
    }
    painter_.reset();
    printer_.reset();
}

double QtPrinter::PageWidth() const {
    if (!printer_) return 0;
    return printer_->pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0;
}

double QtPrinter::PageHeight() const {
    if (!printer_) return 0;
    return printer_->pageLayout().paintRect(QPageLayout::Inch).height() * 1440.0;
}

QPen QtPrinter::Pen(std::int32_t rgb) const {
    QPen pen(ColorFromRgbValue(rgb));
    pen.setWidthF(line_width_ * Scale());  // 0: the device's thinnest line
    pen.setStyle(dotted_ ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

void QtPrinter::SetTextColor(std::int32_t rgb) {
    text_color_ = ColorFromRgbValue(rgb);
}

void QtPrinter::SetLineWidth(double twips) {
    line_width_ = twips < 1 ? 0 : twips;
}

void QtPrinter::SetDottedLines(bool dotted) {
    dotted_ = dotted;
}

void QtPrinter::LineInColor(double x1, double y1, double x2, double y2, std::int32_t rgb) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    painter_->setPen(Pen(rgb));
    painter_->drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
    CurrentX = x2;
    CurrentY = y2;
}

void QtPrinter::OutlineBox(double x1, double y1, double x2, double y2, std::int32_t rgb) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    painter_->setPen(Pen(rgb));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized());
    CurrentX = x2;
    CurrentY = y2;
}

void QtPrinter::FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    painter_->fillRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized(),
                       ColorFromRgbValue(rgb));
    CurrentX = x2;
    CurrentY = y2;
}

void QtPrinter::DrawPicture(double x, double y, double width, double height,
                            const PrintPicture& picture) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() <
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return;
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int row = 0; row < picture.height; ++row)
        for (int col = 0; col < picture.width; ++col)
            image.setPixel(
                col, row,
                0xFF000000u | picture.pixels[static_cast<std::size_t>(row) *
                                                 static_cast<std::size_t>(picture.width) +
                                             static_cast<std::size_t>(col)]);
    const double s = Scale();
    painter_->drawImage(QRectF(x * s, y * s, width * s, height * s), image);
}

double QtPrinter::PaperWidth() const {
    if (!printer_) return 0;
    return printer_->pageLayout().fullRect(QPageLayout::Inch).width() * 1440.0;
}

}  // namespace marlowen::platform
