#pragma once
// A printer that records every call in twips, with fixed measures: a character is 100
// twips wide, a line 20 twips a point high, the printable page 11,000 by 15,000 twips
// on paper 12,240 wide. It can be told to fail, to show that a printout gives up.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace marlowen::testing {

class RecordingPrinter : public platform::Printer {
  public:
    // One call: "text", "line", "box", "fill", "outline", "picture", "page".
    struct Op {
        std::string kind;
        std::string text;  // printed text, or the picture's size as "WxH"
        double x = 0, y = 0, x2 = 0, y2 = 0;
        std::int32_t color = 0;  // text colour, or the colour drawn in
        std::string font;
        double points = 0;
        double pen = 0;
        bool dotted = false;
    };
    std::vector<Op> ops;
    bool begun = false, ended = false, aborted = false;
    bool refuse_begin = false;   // BeginDocument fails (no printer)
    int fail_after_prints = -1;  // Failed() once this many texts were printed
    double page_width = 11000, page_height = 15000, paper_width = 12240;

    bool BeginDocument() override {
        if (refuse_begin) return false;
        begun = true;
        CurrentX = CurrentY = 0;
        return true;
    }
    void SetFont(const std::string& name, double points) override {
        font_ = name;
        points_ = points;
    }
    double TextWidth(const std::string& t) override {
        return 100.0 * static_cast<double>(t.size());
    }
    double TextHeight(const std::string&) override { return points_ * 20; }
    void Print(const std::string& text, bool end_line) override {
        Op op{"text", text, CurrentX, CurrentY, 0, 0, color_, font_, points_, pen_, dotted_};
        ops.push_back(op);
        ++prints_;
        if (fail_after_prints >= 0 && prints_ > fail_after_prints) failed_ = true;
        if (end_line) {
            CurrentX = 0;
            CurrentY += TextHeight(text);
        } else {
            CurrentX += TextWidth(text);
        }
    }
    void Line(double x1, double y1, double x2, double y2) override {
        Add("line", x1, y1, x2, y2, 0);
    }
    void Box(double x1, double y1, double x2, double y2) override { Add("box", x1, y1, x2, y2, 0); }
    void NewPage() override {
        Op op;
        op.kind = "page";
        ops.push_back(op);
        CurrentX = CurrentY = 0;
    }
    bool EndDocument() override { return ended = !failed_; }
    void AbortDocument() override { aborted = true; }
    bool Failed() const override { return failed_; }
    double PageWidth() const override { return page_width; }
    double PageHeight() const override { return page_height; }

    void SetTextColor(std::int32_t rgb) override { color_ = rgb; }
    void SetLineWidth(double twips) override { pen_ = twips; }
    void SetDottedLines(bool dotted) override { dotted_ = dotted; }
    void LineInColor(double x1, double y1, double x2, double y2, std::int32_t rgb) override {
        Add("line", x1, y1, x2, y2, rgb);
    }
    void OutlineBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override {
        Add("outline", x1, y1, x2, y2, rgb);
    }
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override {
        Add("fill", x1, y1, x2, y2, rgb);
    }
    void DrawPicture(double x, double y, double width, double height,
                     const platform::PrintPicture& picture) override {
        Op op;
        op.kind = "picture";
        op.text = std::to_string(picture.width) + "x" + std::to_string(picture.height);
        op.x = x;
        op.y = y;
        op.x2 = x + width;
        op.y2 = y + height;
        ops.push_back(op);
    }
    double PaperWidth() const override { return paper_width; }

    // The printed texts in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Op& op : ops)
            if (op.kind == "text") out.push_back(op.text);
        return out;
    }
    // The first printed text equal to `text`, or nullptr.
    const Op* FindText(const std::string& text) const {
        for (const Op& op : ops)
            if (op.kind == "text" && op.text == text) return &op;
        return nullptr;
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Op& op : ops) n += op.kind == kind;
        return n;
    }

  private:
    void Add(const char* kind, double x1, double y1, double x2, double y2, std::int32_t rgb) {
        ops.push_back({kind, "", x1, y1, x2, y2, rgb, font_, points_, pen_, dotted_});
        CurrentX = x2;
        CurrentY = y2;
    }
    std::string font_ = "Arial";
    double points_ = 9;
    std::int32_t color_ = 0;
    double pen_ = 0;
    bool dotted_ = false;
    int prints_ = 0;
    bool failed_ = false;
};

}  // namespace marlowen::testing
