// Every window reads whole in every language and at every font size, and every text and
// every glyph of a control (arrows, boxes, ticks) stands out from its ground under every
// colour scheme and with a dark, a mid or a light window background: two checks over all
// the windows, each finding printed with the window, the language, the size or colours,
// the control and its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include "app/every_window.h"
#include "app/window_checks.h"
#include "config/color_schemes.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "game/shutdown.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

constexpr const char* kLanguages[kLanguageCount] = {"English", "Spanish", "German",
                                                    "French",  "Turkish", "Italian"};

using OpenTable = testing::ProgramTable;

// Findings not mended yet, by the start of what is found, each with the reason. They are
// printed and do not fail the checks; any other finding fails them.
struct StillOpen {
    const char* finding;
    const char* why;
};
// Empty while every finding is mended.
const std::vector<StillOpen> kStillOpen = {};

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

// The game as at start-up in one language and size, for one window.
void FreshGame(std::int32_t language, std::int32_t points) {
    ResetGameModel();
    FillBetNames();  // as start-up names them: the lists of bets show them
    UiLanguage = language;
    FontSize = points;
}

// Runs `check` on each window of the list in turn, each opened on a new table from the
// game as at start-up, so that nothing an earlier window or test left reaches it.
template <class Check>
void OverEveryWindow(std::int32_t language, std::int32_t points, Findings& out, Check check) {
    const std::string dimension =
        std::string(kLanguages[language]) + " " + std::to_string(points) + " pt";
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        FreshGame(language, points);
        OpenTable table;
        if (QWidget* w = row.open())
            OverPages(w, row, dimension, out, check);
        else
            out.Add(row.name, dimension, {"does not open"});
    }
}

// Captions are checked in every language at every size: the sizes change the fonts and
// the measures that follow them, the languages the texts. One test case per language,
// so that they run side by side.
class ReadableWindows : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ReadableWindows, EveryCaptionFitsItsControlAtEverySize) {
    Findings found;
    for (const std::int32_t points : {9, 11, 13})
        OverEveryWindow(GetParam(), points, found, [](QWidget* w, const testing::WindowRow& row) {
            auto f = testing::LayoutFindings(w, row.exempt);
            for (auto& t : testing::TitleFindings(w)) f.push_back(t);
            for (auto& t : testing::PictureTextFindings(w)) f.push_back(t);
            for (auto& t : testing::AccessKeyFindings(w)) f.push_back(t);
            return f;
        });
    ResetGameModel();
    if (!found.Text(true).empty()) std::cout << "Still open:\n" << found.Text(true);
    EXPECT_TRUE(found.empty()) << found.Text(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableWindows, ::testing::Range(0, kLanguageCount),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return std::string(kLanguages[param.param]);
                         });

// A set of window colours the colour check reads every window in.
struct ColourDimension {
    std::string name;
    int scheme;             // -1 the default colours
    std::int32_t bg1;       // -1 as the scheme leaves it
    std::int32_t bg2 = -1;  // the same for Forms bg2, which no scheme sets
};

// The second window background, which the panels, the statistics' cells and the figures
// on them stand on, dark under a light first one and under a dark one (a colour is kept
// red in its low byte).
std::vector<ColourDimension> SecondGrounds() {
    return {{"black Forms bg2", -1, -1, 0x000000},
            {"dark red Forms bg1 and dark grey Forms bg2", -1, 0x0000BB, 0x303030}};
}

// Each window is opened on a new table; each colour scheme and background is then
// applied the way the Colours page applies it: every open window set up again in the
// new colours.
TEST(ReadableWindowColours, EveryTextAndGlyphStandsOutFromItsGroundUnderEveryColourScheme) {
    std::vector<ColourDimension> dimensions;
    for (int s = 0; s < kColorSchemes; ++s)
        dimensions.push_back(
            {kColorSchemeCommands[static_cast<std::size_t>(s)] + std::strlen("mnuSetTable"), s,
             -1});
    // The window backgrounds at both ends and on either side of where the captions turn
    // from black to white (a colour is kept red in its low byte).
    dimensions.push_back({"black Forms bg1", -1, 0x000000});
    dimensions.push_back({"near-black Forms bg1", -1, 0x141414});
    dimensions.push_back({"mid red Forms bg1", -1, 0x000ABF});
    dimensions.push_back({"near-white Forms bg1", -1, 0xF5F5F5});
    dimensions.push_back({"white Forms bg1", -1, 0xFFFFFF});
    for (const ColourDimension& grounds : SecondGrounds()) dimensions.push_back(grounds);
    Findings found;
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        FreshGame(UiLanguage, FontSize);
        const std::vector<std::int32_t> colours(TableColor, TableColor + kTableColors);
        OpenTable table;
        QPointer<QWidget> w = row.open();
        for (const ColourDimension& c : dimensions) {
            std::copy(colours.begin(), colours.end(), TableColor);
            if (c.scheme >= 0) SetColorScheme(static_cast<ColorScheme>(c.scheme));
            if (c.bg1 >= 0) TableColor[46] = c.bg1;
            if (c.bg2 >= 0) TableColor[47] = c.bg2;
            ReloadOpenForms();
            if (!w) w = row.open();  // closed by its own set-up
            if (!w) {
                found.Add(row.name, c.name, {"does not open"});
                continue;
            }
            if (auto* configure = qobject_cast<frmConfigure*>(w.data())) configure->SetColors();
            QApplication::processEvents();
            OverPages(w, row, c.name, found, [](QWidget* window, const testing::WindowRow& r) {
                const QImage drawn = testing::Drawing(window);
                auto f = testing::ContrastFindings(window, drawn, r.exempt);
                for (auto& g : testing::GlyphFindings(window, drawn, r.exempt)) f.push_back(g);
                return f;
            });
        }
    }
    ResetGameModel();
    SetHighlightColors();
    if (!found.Text(true).empty()) std::cout << "Still open:\n" << found.Text(true);
    EXPECT_TRUE(found.empty()) << found.Text(false);
}

// A change that lays every open window out again, made the way the program makes it.
struct Relayout {
    std::string name;
    std::function<void(QWidget*)> make;
};

std::vector<Relayout> Relayouts() {
    std::vector<Relayout> out;
    // The font size is chosen on Configure's Misc page, which lays Configure out again;
    // the other windows take it when they are set up again.
    for (const std::int32_t points : {13, 11})
        out.push_back({std::to_string(points) + " pt", [points](QWidget* w) {
                           FontSize = points;
                           if (auto* configure = qobject_cast<frmConfigure*>(w)) {
                               ConfigurePage = 4;
                               configure->ShowPage();
                               const int option = points == 13 ? 2 : points == 11 ? 1 : 0;
                               configure->Misc().optFontSize[option]->setChecked(true);
                           }
                           ReloadOpenForms();
                       }});
    const auto colours = [](QWidget* w) {
        ReloadOpenForms();
        if (auto* configure = qobject_cast<frmConfigure*>(w)) configure->SetColors();
    };
    for (const int s : {static_cast<int>(ColorScheme::BlackLight), 0})
        out.push_back(
            {kColorSchemeCommands[static_cast<std::size_t>(s)] + std::strlen("mnuSetTable"),
             [s, colours](QWidget* w) {
                 SetColorScheme(static_cast<ColorScheme>(s));
                 colours(w);
             }});
    for (const std::int32_t bg1 : {0x000000, 0xFFFFFF})
        out.push_back({bg1 ? "white Forms bg1" : "black Forms bg1", [bg1, colours](QWidget* w) {
                           TableColor[46] = bg1;
                           colours(w);
                       }});
    // The language is chosen with Configure closed: the other windows take it.
    for (const std::int32_t language : {2, 4, 0})
        out.push_back({kLanguages[language], [language](QWidget*) {
                           UiLanguage = language;
                           ReloadOpenForms();
                       }});
    return out;
}

// Every list, grid and picture that draws something when its window opens still draws
// it after each change that lays the window out again: read at once, on a hidden page
// as on the shown one, and again with each page shown in turn. With each page shown the
// window, open through the change, also reads whole: a window sized at opening (in the
// font size it opened in) holds every control of its new layout.
TEST(ReadableContent, EveryListAndPictureStillDrawsAfterEveryRelayout) {
    Findings found;
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        FreshGame(0, 9);
        OpenTable table;
        QPointer<QWidget> w = row.open();
        if (!w) {
            found.Add(row.name, "opening", {"does not open"});
            continue;
        }
        // What draws content at the start, by page.
        std::vector<std::pair<QString, int>> drawn;
        for (int page = 0; page < row.pages; ++page) {
            if (row.show_page) row.show_page(w, page);
            for (QWidget* s : testing::Surfaces(w))
                if (testing::DrawsContent(s)) drawn.push_back({testing::SurfaceKey(s, w), page});
        }
        // The window's widgets by name, as the change left them.
        std::map<QString, QPointer<QWidget>> now;
        const auto check = [&](const std::string& change, const char* when, int page) {
            std::vector<std::string> blank;
            for (const auto& [key, on] : drawn) {
                if (page >= 0 && on != page) continue;
                const auto it = now.find(key);
                if (it == now.end() || !it->second)
                    blank.push_back(key.toStdString() + " is gone " + when);
                else if (!testing::DrawsContent(it->second))
                    blank.push_back(key.toStdString() + " is blank " + when);
            }
            found.Add(row.name, change, blank);
        };
        for (const Relayout& r : Relayouts()) {
            r.make(w);
            QApplication::processEvents();
            if (!w) {
                found.Add(row.name, r.name, {"closed by the change"});
                break;
            }
            now.clear();
            for (QWidget* s : w->findChildren<QWidget*>()) now[testing::SurfaceKey(s, w)] = s;
            check(r.name, "before its page is shown", -1);
            for (int page = 0; page < row.pages; ++page) {
                if (row.show_page) row.show_page(w, page);
                check(r.name, "with its page shown", page);
                // And the window, laid out again while open, reads whole as one opened
                // after the change: every control within its window, none over another.
                found.Add(row.name + (row.show_page ? " page " + std::to_string(page) : ""),
                          "after " + r.name, testing::LayoutFindings(w, row.exempt));
            }
        }
    }
    ResetGameModel();
    SetHighlightColors();
    EXPECT_TRUE(found.empty()) << found.Text(false);
}

}  // namespace
}  // namespace marlowen
