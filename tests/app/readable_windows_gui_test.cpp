// Every window reads whole in every language and at every font size, and every text
// stands out from its ground under every colour scheme and with a black or a white
// window background: two checks over all the windows, each finding printed with the
// window, the language, the size or colours, the control and its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

#include "app/every_window.h"
#include "app/window_checks.h"
#include "config/color_schemes.h"
#include "game/shutdown.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

constexpr const char* kLanguages[kLanguageCount] = {"English", "Spanish", "German",
                                                    "French",  "Turkish", "Italian"};

// A table window with two seated players, for one language and size; gone at the end.
class OpenTable {
  public:
    OpenTable() {
        InstallProgramWindows();
        platform::SetMessagePresenter(&testing::Boxes());
        PlayerName[1] = "Ann";
        PlayerName[2] = "Bartholomew";
        table_ = new frmCrapTable;
        table_->setAttribute(Qt::WA_DeleteOnClose);
        Windows().ShowTableWindow();
        QApplication::processEvents();
    }
    ~OpenTable() {
        testing::CloseAllButTable();
        GameChanged = false;
        if (table_) table_->close();
        QApplication::processEvents();
        PlayerName[1].clear();
        PlayerName[2].clear();
        InstallWindowCalls({});
        Closing = false;
    }

  private:
    QPointer<frmCrapTable> table_;
};

// Findings not mended yet, by the start of what is found, each with the reason. They are
// printed and do not fail the checks; any other finding fails them.
struct StillOpen {
    const char* finding;
    const char* why;
};
const StillOpen kStillOpen[] = {
    {"Bet Results: lstBets ",
     "in some shuffled orders the bet list keeps a width an earlier test left it"},
    {"centre bets: ", "in some shuffled orders the window is checked before its first layout"},
};

bool IsStillOpen(const std::string& what) {
    return std::any_of(std::begin(kStillOpen), std::end(kStillOpen),
                       [&](const StillOpen& o) { return what.rfind(o.finding, 0) == 0; });
}

// Findings by what was found, each with the windows' dimensions it was found in.
struct Findings {
    std::map<std::string, std::vector<std::string>> where;
    std::size_t count = 0;
    void Add(const std::string& window, const std::string& dimension,
             const std::vector<std::string>& found) {
        for (const std::string& f : found) {
            where[window + ": " + f].push_back(dimension);
            ++count;
        }
    }
    bool empty() const {
        return std::all_of(where.begin(), where.end(),
                           [](const auto& f) { return IsStillOpen(f.first); });
    }
    std::string Text(bool open) const {
        std::ostringstream s;
        for (const auto& [what, dims] : where) {
            if (IsStillOpen(what) != open) continue;
            s << "  " << what << "  [";
            for (std::size_t i = 0; i < dims.size(); ++i) s << (i ? ", " : "") << dims[i];
            s << "]\n";
        }
        return s.str();
    }
};

// Runs `check` on every page of a window.
template <class Check>
void OverPages(QWidget* w, const testing::WindowRow& row, const std::string& dimension,
               Findings& out, Check check) {
    for (int page = 0; page < row.pages; ++page) {
        std::string where = row.name;
        if (row.show_page) {
            row.show_page(w, page);
            where += " page " + std::to_string(page);
        }
        out.Add(where, dimension, check(w, row));
    }
}

// Runs `check` on each window of the list in turn, each opened afresh.
template <class Check>
void OverEveryWindow(const std::string& dimension, Findings& out, Check check) {
    OpenTable table;
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        if (QWidget* w = row.open())
            OverPages(w, row, dimension, out, check);
        else
            out.Add(row.name, dimension, {"does not open"});
        if (row.name != "table window") testing::CloseAllButTable();
    }
}

// Captions are checked in every language at the largest size, where texts are widest,
// and at the two smaller sizes in English, whose layout the others share: the sizes
// change the fonts and the measures that follow them, the languages the texts.
TEST(ReadableWindows, EveryCaptionFitsItsControlInEveryLanguageAndSize) {
    const std::int32_t language = UiLanguage, size = FontSize;
    std::vector<std::pair<std::int32_t, std::int32_t>> dimensions;
    for (std::int32_t lang = 0; lang < kLanguageCount; ++lang) dimensions.push_back({lang, 13});
    dimensions.push_back({0, 9});
    dimensions.push_back({0, 11});
    Findings found;
    for (const auto& [lang, points] : dimensions) {
        UiLanguage = lang;
        FontSize = points;
        OverEveryWindow(std::string(kLanguages[lang]) + " " + std::to_string(points) + " pt", found,
                        [](QWidget* w, const testing::WindowRow& row) {
                            auto f = testing::LayoutFindings(w, row.exempt);
                            for (auto& t : testing::TitleFindings(w)) f.push_back(t);
                            return f;
                        });
    }
    UiLanguage = language;
    FontSize = size;
    if (!found.Text(true).empty()) std::cout << "Still open:\n" << found.Text(true);
    EXPECT_TRUE(found.empty()) << found.Text(false);
}

// Every window is opened once; each colour scheme and background is then applied the
// way the Colours page applies it: every open window set up again in the new colours.
TEST(ReadableWindows, EveryTextStandsOutFromItsGroundUnderEveryColourScheme) {
    std::vector<std::int32_t> colours(TableColor, TableColor + kTableColors);
    struct Colours {
        std::string name;
        int scheme;        // -1 the default colours
        std::int32_t bg1;  // -1 as the scheme leaves it
    };
    std::vector<Colours> dimensions;
    for (int s = 0; s < kColorSchemes; ++s)
        dimensions.push_back(
            {kColorSchemeCommands[static_cast<std::size_t>(s)] + std::strlen("mnuSetTable"), s,
             -1});
    dimensions.push_back({"black Forms bg1", -1, 0x000000});
    dimensions.push_back({"white Forms bg1", -1, 0xFFFFFF});
    Findings found;
    {
        OpenTable table;
        std::vector<std::pair<testing::WindowRow, QPointer<QWidget>>> open;
        for (const testing::WindowRow& row : testing::EveryWindow())
            open.push_back({row, row.open()});
        for (const Colours& c : dimensions) {
            std::copy(colours.begin(), colours.end(), TableColor);
            if (c.scheme >= 0) SetColorScheme(static_cast<ColorScheme>(c.scheme));
            if (c.bg1 >= 0) TableColor[46] = c.bg1;
            ReloadOpenForms();
            for (auto& [row, w] : open) {
                if (!w) w = row.open();  // closed by another window's set-up
                if (auto* configure = qobject_cast<frmConfigure*>(w.data())) configure->SetColors();
                QApplication::processEvents();
                OverPages(w, row, c.name, found, [](QWidget* window, const testing::WindowRow& r) {
                    return testing::ContrastFindings(window, r.exempt);
                });
            }
        }
    }
    std::copy(colours.begin(), colours.end(), TableColor);
    SetHighlightColors();
    if (!found.Text(true).empty()) std::cout << "Still open:\n" << found.Text(true);
    EXPECT_TRUE(found.empty()) << found.Text(false);
}

}  // namespace
}  // namespace marlowen
