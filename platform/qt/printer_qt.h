#pragma once
// The printer surface over QPrinter: the program's current printer, or a PDF file when
// that is "PDF file" (or a path is given, as tests do).
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/printer.h"

namespace marlowen::platform {

class QtPrinter final : public Printer {
  public:
    // `pdf_path` empty: the current printer (a PDF beside the program for "PDF file").
    explicit QtPrinter(QString pdf_path = {});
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

    QString OutputPath() const { return pdf_path_; }

  private:
    double Scale() const;  // device pixels per twip
    QPen Pen(std::int32_t rgb) const;
    QString pdf_path_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    bool failed_ = false;
    QColor text_color_ = Qt::black;
    double line_width_ = 0;  // twips; 0 the thinnest line
    bool dotted_ = false;
};

}  // namespace marlowen::platform
