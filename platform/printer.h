#pragma once
// The printer as a drawing surface, in twips: a current position that printed text
// moves, fonts by name and points, text measures, lines and boxes, pages. The Qt one
// prints through QPrinter (to a PDF file when the system has no printer); tests record.
#include <cstdint>
#include <memory>
#include <string>

namespace marlowen::platform {

class Printer {
  public:
    virtual ~Printer() = default;

    // Starts a document (ending any document still open); false when the printer
    // cannot be used.
    virtual bool BeginDocument() = 0;
    virtual void SetFont(const std::string& name, double points) = 0;
    virtual double TextWidth(const std::string& text) = 0;   // twips
    virtual double TextHeight(const std::string& text) = 0;  // twips
    // Prints at (CurrentX, CurrentY). Staying on the line moves CurrentX past the text;
    // ending it moves CurrentY down one line of the font and CurrentX back to 0.
    virtual void Print(const std::string& text, bool end_line) = 0;
    // A line; a rectangle's outline when both sides differ.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Box(double x1, double y1, double x2, double y2) = 0;
    virtual void NewPage() = 0;
    // Sends the document; false when it could not be finished.
    virtual bool EndDocument() = 0;
    // Drops the document (after a failure), so no job is left open.
    virtual void AbortDocument() = 0;
    // Whether a drawing call failed since the document began.
    virtual bool Failed() const = 0;
    virtual double PageWidth() const = 0;   // printable, twips
    virtual double PageHeight() const = 0;  // printable, twips

    // The colour (red + 256 green + 65536 blue) of the text and of the lines and outlines
    // that follow; black when a document begins.
    virtual void SetTextColor(std::int32_t rgb) { (void)rgb; }
    // A rectangle filled with a colour, without an outline.
    virtual void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)rgb;
    }

    double CurrentX = 0;
    double CurrentY = 0;
};

}  // namespace marlowen::platform
