#pragma once
// The printer as a drawing surface, in twips: a current position that printed text
// moves, fonts by name and points, text measures, lines and boxes, pages. The Qt one
// prints through QPrinter (to a PDF file when the system has no printer); tests record.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marlowen::platform {

// A small picture for a printout (a die face and the like): rows of 0x00RRGGBB pixels.
struct PrintPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, row by row
};

// The RGB value (0x00BBGGRR, as the program keeps colours) of a number of the classic
// 16-colour palette: 0 black, 9 bright blue, 12 bright red, ...; outside 0..15 black.
std::int32_t PaletteColor(std::int32_t number);

// The file a printout goes to on the PDF printer: "<printout>.pdf" in `folder`, or
// "<printout> 2.pdf", "<printout> 3.pdf" ... when that name is taken, so no printout is
// ever written over an earlier one. Nothing when no free name can be told (the folder
// cannot be read, or every number up to 9999 is taken).
std::optional<std::string> FreePrintoutPath(const std::string& folder, const std::string& printout);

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

    // --- Colours, pens and pictures of the statistics printouts. Colours are RGB values
    // (0x00BBGGRR). Each drawing call below leaves the current position at its second
    // point. The defaults let a printer that ignores colour still print.
    virtual void SetTextColor(std::int32_t rgb) { (void)rgb; }
    // The pen's width in twips for the lines and outlines that follow (the printer's
    // thinnest line below 1) and whether they are dotted.
    virtual void SetLineWidth(double twips) { (void)twips; }
    virtual void SetDottedLines(bool dotted) { (void)dotted; }
    virtual void LineInColor(double x1, double y1, double x2, double y2, std::int32_t rgb) {
        (void)rgb;
        Line(x1, y1, x2, y2);
        CurrentX = x2;
        CurrentY = y2;
    }
    virtual void OutlineBox(double x1, double y1, double x2, double y2, std::int32_t rgb) {
        (void)rgb;
        Box(x1, y1, x2, y2);
        CurrentX = x2;
        CurrentY = y2;
    }
    virtual void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) {
        (void)rgb;
        CurrentX = x2;
        CurrentY = y2;
        (void)x1;
        (void)y1;
    }
    // Draws `picture` scaled into the box from (x, y), `width` by `height` twips.
    virtual void DrawPicture(double x, double y, double width, double height,
                             const PrintPicture& picture) {
        (void)x, (void)y, (void)width, (void)height, (void)picture;
    }
    // The full width of the paper, margins included (PageWidth is the printable part).
    virtual double PaperWidth() const { return PageWidth(); }
    // The file the last document was written to once it was sent (the PDF printer); empty
    // when it went to a printer or nothing was sent.
    virtual std::string WrittenFile() const { return {}; }

    double CurrentX = 0;
    double CurrentY = 0;
};

}  // namespace marlowen::platform
