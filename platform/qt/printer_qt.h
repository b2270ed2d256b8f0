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

    void SetTextColor(std::int32_t rgb) override;
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override;

    QString OutputPath() const { return pdf_path_; }

  private:
    double Scale() const;  // device pixels per twip
    QString pdf_path_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    bool failed_ = false;
};

}  // namespace marlowen::platform
