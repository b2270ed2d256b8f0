/*
 * Prints a printout through a QPainter on a QPrinter, taking positions and sizes in twips and
 * scaling them to device pixels. BeginDocument opens device and painter, the drawing methods use
 * them, and EndDocument or AbortDocument closes them. Drawing without an open document, or a page
 * that cannot be started, sets a failure flag that makes EndDocument return false. Measuring works
 * without a document, on a device made on demand.
 */
#include "platform/qt/printer_qt.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPen>
#include <QPrinterInfo>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {

namespace {
// Null means no replacement; the pointer is not owned.
Printer*& InPlace() {
    static Printer* printer = nullptr;
    return printer;
}
}  // namespace

ChosenPrinter ChoosePrinter(const std::string& folder, const std::string& printout) {
    // A replacement is only referred to, whereas a QtPrinter made here is owned by the result.
    if (InPlace()) return ChosenPrinter(*InPlace());
    return ChosenPrinter(std::make_unique<QtPrinter>(folder, printout));
}

void ReplacePrinter(Printer* printer) {
    InPlace() = printer;
}

QtPrinter::QtPrinter(std::string folder, std::string printout)
    : folder_(std::move(folder)), printout_(std::move(printout)) {}

// A document still open is dropped, not finished.
QtPrinter::~QtPrinter() {
    AbortDocument();
}

// Gives null when the system does not know the current printer's name.
std::unique_ptr<QPrinter> QtPrinter::MakeDevice() const {
    const QString name = CurrentPrinterName();
    if (name == kPdfPrinterName) {
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        return device;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// The device made for a first measure is kept even if the current printer changes afterwards,
// until a document begins, ends or is aborted.
QPrinter* QtPrinter::Device() const {
    if (!printer_) printer_ = MakeDevice();
    return printer_.get();
}

bool QtPrinter::BeginDocument() {
    // Any open document is dropped first, which also leaves pdf_path_ empty; on a real printer it
    // stays empty.
    AbortDocument();
    failed_ = false;
    written_.clear();
    // The printer chosen last, and for "PDF file" a name no earlier printout holds.
    printer_ = MakeDevice();
    if (!printer_) return false;
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        const std::optional<std::string> path = FreePrintoutPath(folder_, printout_);
        if (!path) {
            printer_.reset();
            return false;
        }
        pdf_path_ = *path;
        printer_->setOutputFileName(QString::fromStdString(pdf_path_));
    }
    painter_ = std::make_unique<QPainter>();
    // On failure the painter goes before the device it refers to, and the reserved PDF path is
    // cleaned up.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        if (!pdf_path_.empty()) QFile::remove(QString::fromStdString(pdf_path_));
        pdf_path_.clear();
        return false;
    }
    painter_->setPen(Qt::black);
    // Font, colour, line width and dotting set before this call do not carry over into the
    // document.
    text_color_ = Qt::black;
    line_width_ = 0;
    dotted_ = false;
    CurrentX = CurrentY = 0;
    SetFont("Arial", 9);
    return true;
}

double QtPrinter::Scale() const {
    const QPrinter* device = Device();
    // At 600 DPI this is 600 / 1440, so 1440 twips make 600 pixels.
    return device ? device->resolution() / 1440.0 : 1.0;
}

void QtPrinter::SetFont(const std::string& name, double points) {
    font_ = QFont(QString::fromStdString(name));
    font_.setPointSizeF(points);
    if (painter_) painter_->setFont(font_);
}

double QtPrinter::TextWidth(const std::string& text) {
    if (!Device()) return 0;
    // Font metrics come in device pixels, so dividing by the scale gives twips.
    return QFontMetricsF(font_, Device()).horizontalAdvance(QString::fromStdString(text)) / Scale();
}

double QtPrinter::TextHeight(const std::string&) {
    if (!Device()) return 0;
    return QFontMetricsF(font_, Device()).height() / Scale();
}

void QtPrinter::Print(const std::string& text, bool end_line) {
    if (!painter_) {
        failed_ = true;
        return;
    }
    const double s = Scale();
    const QFontMetricsF m(font_, Device());
    painter_->setPen(text_color_);
    // drawText places the baseline, while CurrentY is the top of the line, hence the added ascent.
    painter_->drawText(QPointF(CurrentX * s, CurrentY * s + m.ascent()),
                       QString::fromStdString(text));
    // Ending the line returns to x 0 one line height lower; otherwise the next text continues
    // right after this one.
    if (end_line) {
        CurrentX = 0;
        CurrentY += TextHeight(text);
    } else {
        CurrentX += TextWidth(text);
    }
}

// Draws in black and, unlike LineInColor, leaves CurrentX and CurrentY where they were.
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
    // Normalizing lets the two corners come in any order.
    painter_->drawRect(QRectF(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)).normalized());
}

void QtPrinter::NewPage() {
    // An open painter implies a device, so the first test also guards the second.
    if (!painter_ || !printer_->newPage()) failed_ = true;
    CurrentX = CurrentY = 0;
}

bool QtPrinter::EndDocument() {
    if (!painter_) return false;
    // end() stands first so that the painter is closed even when an earlier step has failed.
    const bool ok = painter_->end() && !failed_;
    painter_.reset();
    printer_.reset();
    if (ok) {
        // Clearing pdf_path_ after handing it over matters: AbortDocument, which the destructor
        // and the next BeginDocument call, would otherwise delete the finished file.
        written_ = pdf_path_;
        pdf_path_.clear();
    } else if (!pdf_path_.empty()) {
        // A PDF that could not be finished is no printout: its new file goes again.
        QFile::remove(QString::fromStdString(pdf_path_));
        pdf_path_.clear();
    }
    return ok;
}

// May be called with nothing open; it then just drops a device kept for measuring. The print job
// is aborted before the painter ends, since ending it first would complete the job.
void QtPrinter::AbortDocument() {
    if (painter_) {
        if (printer_) printer_->abort();
        painter_->end();
    }
    painter_.reset();
    printer_.reset();
    // The dropped document's PDF was made for it alone (its name was free).
    if (!pdf_path_.empty()) QFile::remove(QString::fromStdString(pdf_path_));
    pdf_path_.clear();
}

double QtPrinter::PageWidth() const {
    if (!Device()) return 0;
    // The printable area without margins: 8 inches give 11520 twips.
    return Device()->pageLayout().paintRect(QPageLayout::Inch).width() * 1440.0;
}

double QtPrinter::PageHeight() const {
    if (!Device()) return 0;
    return Device()->pageLayout().paintRect(QPageLayout::Inch).height() * 1440.0;
}

QPen QtPrinter::Pen(std::int32_t rgb) const {
    QPen pen(ColorFromRgbValue(rgb));
    // A 24 twip line at 600 DPI is 10 pixels wide.
    pen.setWidthF(line_width_ * Scale());  // 0: the device's thinnest line
    pen.setStyle(dotted_ ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

void QtPrinter::SetTextColor(std::int32_t rgb) {
    text_color_ = ColorFromRgbValue(rgb);
}

void QtPrinter::SetLineWidth(double twips) {
    // Widths below one twip, negative ones included, become 0.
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
    // The end point becomes the current position, so a following Print starts there.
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
    // Fills without an outline, so line width and dotting have no effect.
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
    // A picture with no area or too few pixels is skipped without marking the document as failed.
    // The sizes are widened before multiplying, as 50000 x 50000 would overflow an int.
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
    // The picture is stretched to the given size, whatever its own proportions.
    painter_->drawImage(QRectF(x * s, y * s, width * s, height * s), image);
}

double QtPrinter::PaperWidth() const {
    if (!Device()) return 0;
    // Uses the full sheet, margins included, unlike PageWidth.
    return Device()->pageLayout().fullRect(QPageLayout::Inch).width() * 1440.0;
}

}  // namespace marlowen::platform
