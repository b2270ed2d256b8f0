#pragma once
// The printer every printout prints on, chosen one way: ChoosePrinter gives a printout
// the printer a test or benchmark put in place, else the program's printer over QPrinter.
// That one prints on the current printer as it stands when the document begins (the print
// question may change it); on "PDF file" the document is a new file in the given folder,
// named after the printout (platform::FreePrintoutPath), created only when the document
// begins, and removed again when it is dropped. Measures need no document: a printout may
// lay its pages out before it asks, and nothing is created until it prints.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace marlowen::platform {

// The printer a printout holds while it prints: the program's own, or the one put in place.
class ChosenPrinter {
  public:
    explicit ChosenPrinter(std::unique_ptr<Printer> own)
        : own_(std::move(own)), printer_(own_.get()) {}
    explicit ChosenPrinter(Printer& in_place) : printer_(&in_place) {}
    Printer& operator*() const { return *printer_; }
    Printer* operator->() const { return printer_; }

  private:
    std::unique_ptr<Printer> own_;
    Printer* printer_;
};

// The printer of the printout `printout` (its PDF file's name without ".pdf"), whose PDF
// files go into `folder` (the program's folder).
ChosenPrinter ChoosePrinter(const std::string& folder, const std::string& printout);

// Puts `printer` in place of the program's printers for every printout that chooses one
// after this (tests and benchmarks; the caller keeps it); nullptr gives them back.
void ReplacePrinter(Printer* printer);

class QtPrinter final : public Printer {
  public:
    QtPrinter(std::string folder, std::string printout);
    ~QtPrinter() override;

    bool BeginDocument() override;
    void SetFont(const std::string& name, double points) override;
    double TextWidth(const std::string& text) override;
    double TextHeight(const std::string& text) override;
    void Print(const std::string& text, bool end_line) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Box(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    bool EndDocument() override;
    void AbortDocument() override;
    bool Failed() const override { return failed_; }
    double PageWidth() const override;
    double PageHeight() const override;
    // Colours, pens and pictures.
    void SetTextColor(std::int32_t rgb) override;
    void SetLineWidth(double twips) override;
    void SetDottedLines(bool dotted) override;
    void LineInColor(double x1, double y1, double x2, double y2, std::int32_t rgb) override;
    void OutlineBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override;
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override;
    void DrawPicture(double x, double y, double width, double height,
                     const PrintPicture& picture) override;
    double PaperWidth() const override;
    std::string WrittenFile() const override { return written_; }

  private:
    // The current printer as a device, made when first needed: for measures, without a
    // file; BeginDocument makes it anew for the document.
    QPrinter* Device() const;
    std::unique_ptr<QPrinter> MakeDevice() const;
    double Scale() const;  // device pixels per twip
    QPen Pen(std::int32_t rgb) const;
    std::string folder_;
    std::string printout_;
    std::string pdf_path_;  // the open document's PDF file, empty on a printer
    std::string written_;
    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    bool failed_ = false;
    QColor text_color_ = Qt::black;
    double line_width_ = 0;  // twips; 0 the thinnest line
    bool dotted_ = false;
};

}  // namespace marlowen::platform
