// The picture of the layout on the bets page and its map of links: the picture is the
// table window's own drawing with every bet's region outlined, and each area of the map
// lies on the bet it links to in the table's hit-test map. With MARLOWEN_WRITE_HELP_PICTURE
// set, the test draws the picture and writes the map into the page anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/program_windows.h"
#include "base/money.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "help/help_page_text.h"
#include "platform/help_topics.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/window/frmCrapTable.h"
#include "table_window/started_table.h"

namespace marlowen::testing {
namespace {

const std::string kHelpDir = MARLOWEN_HELP_DIR;
const char* const kMapStart = "<!-- the layout's map: written by the layout picture test -->";
const char* const kMapEnd = "<!-- end of the layout's map -->";
constexpr int kCell = 6;  // the map's areas are made of squares of this many pixels

struct Area {
    int x0, y0, x1, y1, bet;
};

// The bets' regions of a hit-test map as rectangles of whole cells: each cell takes the
// code under its centre, runs of one bet along a row are joined, and equal runs on the
// rows below are joined to them.
std::vector<Area> AreasOf(const platform::Surface& map) {
    std::vector<Area> done, open;
    const int columns = map.Width() / kCell, rows = map.Height() / kCell;
    for (int r = 0; r < rows; ++r) {
        std::vector<Area> runs;
        for (int c = 0; c < columns; ++c) {
            const int code = HotspotAt(map, c * kCell + kCell / 2, r * kCell + kCell / 2);
            if (!help::IsBetCode(code)) continue;
            if (!runs.empty() && runs.back().bet == code && runs.back().x1 == c * kCell)
                runs.back().x1 += kCell;
            else
                runs.push_back({c * kCell, r * kCell, c * kCell + kCell, r * kCell + kCell, code});
        }
        std::vector<Area> next;
        for (Area run : runs) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Area& a) {
                return a.bet == run.bet && a.x0 == run.x0 && a.x1 == run.x1;
            });
            if (above != open.end()) {
                run.y0 = above->y0;
                open.erase(above);
            }
            next.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = next;
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

std::vector<Area> AreasOnPage(const std::string& page) {
    std::vector<Area> out;
    static const std::regex area(
        R"re(<area shape="rect" coords="(\d+),(\d+),(\d+),(\d+)" href="#bet(\d+)")re");
    for (std::sregex_iterator it(page.begin(), page.end(), area), end; it != end; ++it)
        out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]),
                       std::stoi((*it)[4]), std::stoi((*it)[5])});
    return out;
}

// A bet's name shortened to its initials and numbers: "Don't Come 4 Odds" is "DC4O".
std::string ShortName(const std::string& name) {
    std::string out;
    bool start = true;
    for (const char ch : name) {
        if (ch == ' ') {
            start = true;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(ch)) || (start && ch != '\'')) out += ch;
        start = false;
    }
    return out;
}

// The connected pieces of the bets' regions on the map: the bet, the pixels, the box and
// the piece's pixel nearest to the middle of its box.
struct Piece {
    int bet = 0, pixels = 0;
    QRect box;
    QPoint middle;
};
std::vector<Piece> Pieces(const platform::Surface& map) {
    const int w = map.Width(), h = map.Height();
    std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<Piece> out;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            const int bet = HotspotAt(map, x0, y0);
            if (!help::IsBetCode(bet) || seen[static_cast<std::size_t>(y0 * w + x0)]) continue;
            Piece piece{bet, 0, QRect(x0, y0, 1, 1), {}};
            std::vector<QPoint> todo{{x0, y0}}, all;
            seen[static_cast<std::size_t>(y0 * w + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                all.push_back(p);
                piece.box = piece.box.united(QRect(p, QSize(1, 1)));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
                    int& mark = seen[static_cast<std::size_t>(q.y() * w + q.x())];
                    if (mark || HotspotAt(map, q.x(), q.y()) != bet) continue;
                    mark = 1;
                    todo.push_back(q);
                }
            }
            piece.pixels = static_cast<int>(all.size());
            const QPoint c = piece.box.center();
            piece.middle = *std::min_element(all.begin(), all.end(), [c](QPoint a, QPoint b) {
                return (a - c).manhattanLength() < (b - c).manhattanLength();
            });
            out.push_back(piece);
        }
    return out;
}

// The list of links under the picture, for a reader whose window follows no image map:
// every bet of the map once, in the picture's order, row by row from the top left (a bet
// placed at its first area, rows 40 pixels high).
std::string LinkList(const std::vector<Area>& areas) {
    std::map<int, std::pair<int, int>> first;  // bet: its first area's row and left edge
    for (const Area& a : areas) {
        const std::pair<int, int> at{a.y0 / 40, a.x0};
        auto [it, fresh] = first.emplace(a.bet, at);
        if (!fresh && at < it->second) it->second = at;
    }
    std::vector<std::pair<std::pair<int, int>, int>> order;
    for (const auto& [bet, at] : first) order.push_back({at, bet});
    std::sort(order.begin(), order.end());
    std::string list = "<p>";
    for (std::size_t i = 0; i < order.size(); ++i)
        list += (i ? ", " : "") + std::string("<a href=\"#bet") + std::to_string(order[i].second) +
                "\">" + BetName[order[i].second] + "</a>";
    return list + "</p>\n";
}

class LayoutPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartTable(table));
        table->resize(1000, 600);
        table->show();
        QTest::qWait(400);  // the resize timer builds the table and its hit-test map
        RedrawTable();
        ASSERT_NE(picTableHotspots, nullptr);
    }
    void TearDown() override {
        table.reset();
        InstallWindowCalls({});
    }

    // The table's drawing with the outline of every bet's region and the bets' names.
    QImage Picture() const {
        QImage image = static_cast<const platform::QtSurface*>(picTable)->Image().copy();
        const platform::Surface& map = *picTableHotspots;
        for (int y = 1; y < map.Height(); ++y)
            for (int x = 1; x < map.Width(); ++x) {
                const int here = HotspotAt(map, x, y);
                const int left = HotspotAt(map, x - 1, y), up = HotspotAt(map, x, y - 1);
                if ((here != left && (help::IsBetCode(here) || help::IsBetCode(left))) ||
                    (here != up && (help::IsBetCode(here) || help::IsBetCode(up))))
                    image.setPixel(x, y, qRgb(255, 0, 255));
            }
        // Each piece of a bet's region named at its middle, on a dark ground to be read on
        // any felt: the whole name where it fits across the piece, else its short form.
        QPainter painter(&image);
        QFont font("DejaVu Sans");
        font.setPixelSize(8);
        painter.setFont(font);
        for (const Piece& piece : Pieces(map)) {
            if (piece.pixels < 60) continue;
            QString name = QString::fromStdString(BetName[piece.bet]);
            if (painter.fontMetrics().horizontalAdvance(name) > piece.box.width() + 4)
                name = QString::fromStdString(ShortName(BetName[piece.bet]));
            QRect box = painter.fontMetrics().boundingRect(name).adjusted(-1, 0, 1, 0);
            box.moveCenter(piece.middle);
            painter.fillRect(box, QColor(0, 0, 0, 180));
            painter.setPen(QColor(255, 255, 255));
            painter.drawText(box, Qt::AlignCenter, name);
        }
        return image;
    }

    std::unique_ptr<frmCrapTable> table;
};

TEST_F(LayoutPicture, EveryAreaOfTheMapLiesOnItsBetAndEveryBetShownHasOne) {
    const std::string page_path = kHelpDir + "/" + help::kBetsPage;
    std::string page = HelpPage(help::kBetsPage);
    const std::vector<Area> made = AreasOf(*picTableHotspots);
    if (std::getenv("MARLOWEN_WRITE_HELP_PICTURE")) {
        std::string map = std::string(kMapStart) + "\n<map name=\"layout\">\n";
        for (const Area& a : made)
            map += "<area shape=\"rect\" coords=\"" + std::to_string(a.x0) + "," +
                   std::to_string(a.y0) + "," + std::to_string(a.x1) + "," + std::to_string(a.y1) +
                   "\" href=\"#bet" + std::to_string(a.bet) + "\" alt=\"" + BetName[a.bet] +
                   "\" title=\"" + BetName[a.bet] + "\">\n";
        map += "</map>\n" + std::string(kMapEnd) + "\n" + LinkList(made);
        const std::size_t from = page.find(kMapStart), to = page.find(kMapEnd);
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
        const std::size_t list_end = page.find("</p>\n", to);
        ASSERT_NE(list_end, std::string::npos);
        page.replace(from, list_end + 5 - from, map);
        std::ofstream(page_path, std::ios::binary) << page;
        ASSERT_TRUE(Picture().save(QString::fromStdString(kHelpDir + "/layout.png")));
    }
    const std::vector<Area> shown = AreasOnPage(page);
    ASSERT_FALSE(shown.empty()) << "the bets page has no map of the layout";
    std::map<int, int> areas_of_bet;
    for (const Area& a : shown) {
        ++areas_of_bet[a.bet];
        // The centre of the area's middle cell, which the cell's code was read from.
        const int x = a.x0 + (a.x1 - a.x0) / kCell / 2 * kCell + kCell / 2;
        const int y = a.y0 + (a.y1 - a.y0) / kCell / 2 * kCell + kCell / 2;
        const int code = HotspotAt(*picTableHotspots, x, y);
        EXPECT_EQ(code, a.bet) << "the area " << a.x0 << "," << a.y0 << " of " << BetName[a.bet]
                               << " lies on " << code;
    }
    for (const Area& a : made)
        EXPECT_GT(areas_of_bet[a.bet], 0) << BetName[a.bet] << " has no area";
    // The help window follows no image map: the list under it gives every region's link.
    const std::size_t list = page.find(kMapEnd) + std::string(kMapEnd).size() + 1;
    EXPECT_EQ(page.substr(list, page.find("</p>\n", list) + 5 - list), LinkList(shown));
    const QImage picture(QString::fromStdString(kHelpDir + "/layout.png"));
    EXPECT_EQ(picture.width(), picTableHotspots->Width());
    EXPECT_EQ(picture.height(), picTableHotspots->Height());
}

}  // namespace
}  // namespace marlowen::testing
