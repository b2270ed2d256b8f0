/*
 * Measures a page for the chosen rolls and prints them as columns of entries. The measuring step
 * fills the layout from the printer's font metrics, and printing relies on that layout, so it has
 * to succeed first. Printing then walks the rolls in order, works out before each one whether its
 * column, row or page is used up, starts a page with header and frame when needed, and expands the
 * template with the two dice held in the roll's byte. The printer's current position carries the
 * place from one entry to the next.
 */
#include "rollfiles/printout.h"

#include <cmath>

#include "platform/printer.h"
#include "rollfiles/edit.h"

namespace marlowen {
namespace {

constexpr const char* kFont = "Arial";
constexpr std::int32_t kGrey = 128 + 128 * 256 + 128 * 65536;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
double Round(double v) {
    return std::nearbyint(v);
}

// The search resumes behind the inserted text, so a replacement that contains the token is not
// expanded again. The token must not be empty, as it would match everywhere and the loop would not
// end.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& by) {
    for (std::size_t at = text.find(token); at != std::string::npos;
         at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

// The lowered template with four blanks in front, as each entry prints it.
std::string EntryFormat(const std::string& format) {
    std::string t = RollLineTemplate(format);
    t.resize(t.size() - 4);  // the export's four trailing spaces
    return "    " + t;
}

// A die face: white, a black outline and black pips, `n` pixels square.
platform::PrintPicture DieFace(int value) {
    constexpr std::size_t n = 21;
    platform::PrintPicture p;
    p.width = p.height = static_cast<int>(n);
    p.pixels.assign(n * n, 0xFFFFFF);
    auto at = [&p](std::size_t x, std::size_t y) -> std::uint32_t& { return p.pixels[y * n + x]; };
    for (std::size_t i = 0; i < n; ++i) at(i, 0) = at(i, n - 1) = at(0, i) = at(n - 1, i) = 0;
    // Pip places on a 3 by 3 pattern, by face value.
    static constexpr int kPips[7][9] = {{0},
                                        {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                        {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                        {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                        {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                        {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                        {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    // A three-bit die field can also hold 0 or 7; such a value gets an empty outlined face and
    // does not index the table.
    if (value < 1 || value > 6) return p;
    for (std::size_t cell = 0; cell < 9; ++cell) {
        if (!kPips[value][cell]) continue;
        // Pip centres lie at pixels 5, 10 and 15. Cell 5 gives cx 15 and cy 10, so its pip covers
        // 14..16 across and 9..11 down.
        const std::size_t cx = 5 + 5 * (cell % 3), cy = 5 + 5 * (cell / 3);
        for (std::size_t y = cy - 1; y <= cy + 1; ++y)
            for (std::size_t x = cx - 1; x <= cx + 1; ++x) at(x, y) = 0;
    }
    return p;
}

// Keeps references to the printer, job and layout, which must outlive it. Run keeps the column
// position and page number in step with the printer.
class EntryPrinter {
  public:
    EntryPrinter(platform::Printer& p, const RollPrintJob& job, const RollPrintLayout& l)
        : p_(p), job_(job), l_(l), format_(EntryFormat(job.format)) {}

    bool Run() {
        p_.SetFont(kFont, job_.font_size);
        const double blank = p_.TextWidth(" ");
        const double h2 = p_.TextHeight("2");
        const double width = p_.PageWidth(), height = p_.PageHeight();
        std::int64_t counter = 0;
        bool open = false;
        entry_x_ = Round(blank + l_.left);
        for (std::int64_t i = job_.first; i <= job_.last; ++i) {
            ++counter;
            bool full = false;
            if (!job_.row_order) {
                p_.CurrentX = entry_x_;
                // The frame's bottom lies one text height above the page's end, so an entry needs
                // its own height plus that one. Otherwise it moves to the top of the next column,
                // or to a new page when that column would pass the right edge.
                if (p_.CurrentY + 2 * h2 > height) {
                    entry_x_ += l_.column_width;
                    if (entry_x_ + l_.column_width > width) full = true;
                    p_.CurrentX = entry_x_;
                    p_.CurrentY = top_;
                }
            } else {
                if (i > job_.first) entry_x_ += l_.column_width;
                // With 3 columns, entries 1, 4 and 7 start a row. The remainder needs a column
                // count above zero, which a successful measurement ensures.
                if ((counter - 1) % l_.columns == 0) {
                    entry_x_ = Round(p_.TextWidth(" ") + l_.left);
                    p_.Print("", true);
                    if (p_.CurrentY + 2 * h2 > height) full = true;
                }
                p_.CurrentX = entry_x_;
            }
            if (!open || full) {
                // The first header goes on the page already begun, so only later ones ask for a
                // new page.
                if (open) p_.NewPage();
                Header(++page_);
                open = true;
            }
            // An absent reader counts as a failed read. The page turn has already happened by now,
            // and nothing printed so far is undone.
            const int byte = job_.read ? job_.read(i) : -1;
            if (byte < 0) return false;
            // With first = 101, the third entry is numbered 3 when renumbering and 103 otherwise.
            Entry(byte, job_.renumber ? counter : i);
            if (!job_.row_order) p_.Print("", true);
            p_.SetTextColor(0);
            if (p_.Failed()) return false;
        }
        return !p_.Failed();
    }

  private:
    void Centred(const std::string& text) {
        p_.CurrentX = (p_.PageWidth() - p_.TextWidth(text)) * 0.5;
        p_.Print(text, true);
    }

    void Header(std::int64_t page) {
        const double width = p_.PageWidth(), height = p_.PageHeight();
        p_.SetFont(kFont, 15);
        p_.SetTextColor(0);
        p_.Print("", true);
        const std::string title = "Marlowen Dice Roll File";
        p_.CurrentX = (width - p_.TextWidth(title)) * 0.5;
        p_.Print(title, false);
        const std::string number = std::to_string(page);
        p_.CurrentX = width - p_.TextWidth(number) - 6;
        p_.Print(number, true);
        p_.SetFont(kFont, 9);
        Centred(job_.date_time);
        Centred("Roll file:  " + job_.file_name);
        p_.Print("", true);
        entry_x_ = Round(p_.TextWidth(" ") + l_.left);
        p_.CurrentX = entry_x_;
        // Without roll numbers in the entries the reading order cannot be seen, so the header
        // states it.
        if (format_.find("roll#") == std::string::npos)
            p_.Print(job_.row_order ? "Listed left to right from top to bottom"
                                    : "Listed top-down from left to right",
                     true);
        p_.SetFont(kFont, job_.font_size);
        const double bottom = height - p_.TextHeight("2");
        const double right = l_.left + static_cast<double>(l_.columns) * l_.column_width;
        p_.OutlineBox(l_.left, bottom, right, p_.CurrentY, 0);
        top_ = Round(p_.CurrentY);
        const double blank = p_.TextWidth(" ");
        for (std::int64_t k = 1; k < l_.columns; ++k) {
            // Entries begin one blank inside their column, so taking that blank off again puts the
            // rule on the column's edge.
            const double x = entry_x_ + static_cast<double>(k) * l_.column_width - blank;
            p_.LineInColor(x, bottom, x, top_, 0);
        }
        // Run prints the page's first entry without setting the position again, so it must be left
        // here.
        p_.CurrentX = entry_x_;
        p_.CurrentY = top_;
    }

    void Die(int value) {
        if (job_.dice_as_numbers) return p_.Print(std::to_string(value), false);
        const double x = p_.CurrentX, y = p_.CurrentY;
        // Centres the face in the text line: a line of 20 and a die of 12 leave 4 above it. The
        // position then moves past the picture so that following text continues beside it.
        p_.DrawPicture(x, y + (l_.line_height - l_.die_size) * 0.5, l_.die_size, l_.die_size,
                       DieFace(value));
        p_.CurrentX = x + l_.die_size;
        p_.CurrentY = y;
    }

    void Entry(int byte, std::int64_t number) {
        // Bits 2..4 hold die 1 and bits 5..7 die 2; the lowest two are ignored. Byte 0x74 gives 5
        // and 3, colour index (5 - 1) * 6 + 3 - 1 = 26.
        const int d1 = (byte & 0x1C) / 4, d2 = (byte & 0xE0) / 32;
        std::int32_t colour = 0;
        // Values 0 and 7 must not reach the colour table, which has room for 36 combinations only.
        const bool dice = d1 >= 1 && d1 <= 6 && d2 >= 1 && d2 <= 6;
        if (job_.colour && dice && job_.highlight && job_.colors && job_.highlight[d1][d2] != 0)
            colour = job_.colors[0][(d1 - 1) * 6 + d2 - 1];
        p_.SetTextColor(colour);
        const std::string& f = format_;
        // Tokens are recognised at any position, even inside a longer word, and other characters
        // print singly. For dice 5 and 3, "die1+die2=total" becomes "5+3=8".
        for (std::size_t at = 0; at < f.size();) {
            if (f.compare(at, 5, "roll#") == 0) {
                p_.SetTextColor(kGrey);
                p_.Print(std::to_string(number), false);
                p_.SetTextColor(colour);
                at += 5;
            } else if (f.compare(at, 4, "die1") == 0) {
                Die(d1);
                at += 4;
            } else if (f.compare(at, 4, "die2") == 0) {
                Die(d2);
                at += 4;
            } else if (f.compare(at, 5, "total") == 0) {
                p_.Print(std::to_string(d1 + d2), false);
                at += 5;
            } else {
                p_.Print(std::string(1, f[at]), false);
                at += 1;
            }
        }
    }

    platform::Printer& p_;
    const RollPrintJob& job_;
    const RollPrintLayout& l_;
    std::string format_;
    double entry_x_ = 0, top_ = 0;
    std::int64_t page_ = 0;
};

}  // namespace

bool MeasureRollPrintout(platform::Printer& p, const RollPrintJob& job, RollPrintLayout& l) {
    p.SetFont(kFont, job.font_size);
    l.line_height = Round(p.TextHeight(" "));
    l.die_size = Round(l.line_height * 0.6);
    // The column is as wide as an entry with a seven-digit roll number and a two-digit total.
    std::string sample = EntryFormat(job.format);
    sample = ReplaceAll(sample, "roll#", "9999999");
    sample = ReplaceAll(ReplaceAll(sample, "die1", "6"), "die2", "6");
    sample = ReplaceAll(sample, "total", "99");
    l.column_width = Round(p.TextWidth(sample));
    p.SetFont(kFont, 15);
    double header = Round(2 * p.TextHeight(" "));
    p.SetFont(kFont, 9);
    // Two lines at 15 points and three at 9 points.
    l.header_height = Round(3 * p.TextHeight(" ") + header);
    p.SetFont(kFont, job.font_size);
    const double width = p.PageWidth(), height = p.PageHeight();
    if (l.column_width <= 0) return false;
    // Width 5000 and column width 1500 give 4800 / 1500, cut to 3 columns; the 500 left over are
    // split into margins of 250.
    l.columns = static_cast<std::int64_t>(Round(width - 200) / l.column_width);
    l.left = Round((width - static_cast<double>(l.columns) * l.column_width) * 0.5);
    const double h2 = p.TextHeight("2");
    if (Round(h2) <= 0) return false;
    l.rows_per_page = static_cast<std::int64_t>(Round(height - l.header_height - h2) / Round(h2));
    l.rolls_per_page = l.rows_per_page * l.columns;
    if (l.columns <= 0 || l.rows_per_page <= 0) return false;
    const std::int64_t count = job.last >= job.first ? job.last - job.first + 1 : 0;
    // Rounds up: 250 rolls at 100 a page make (250 + 99) / 100 = 3 pages, and an empty range makes
    // 0. The check above keeps the divisor from being zero.
    l.pages = (count + l.rolls_per_page - 1) / l.rolls_per_page;
    return true;
}

bool PrintRollEntries(platform::Printer& printer, const RollPrintJob& job,
                      const RollPrintLayout& layout) {
    return EntryPrinter(printer, job, layout).Run();
}

}  // namespace marlowen
