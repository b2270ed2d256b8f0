// The help pages against the topic table: every topic has its page with the table's
// title and every page its topic, the contents page links every topic, every link of
// every page leads to a page (and an anchor) that exists, and the bets page has an
// anchor for every bet code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/help_topics.h"

namespace marlowen::help {
namespace {

const std::string kHelpDir = MARLOWEN_HELP_DIR;

std::string Page(const std::string& name) {
    std::ifstream in(kHelpDir + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::set<std::string> Anchors(const std::string& page) {
    std::set<std::string> out;
    static const std::regex anchor(R"re((?:name|id)="([^"]+)")re");
    for (std::sregex_iterator it(page.begin(), page.end(), anchor), end; it != end; ++it)
        out.insert((*it)[1]);
    return out;
}

std::vector<std::string> Links(const std::string& page) {
    std::vector<std::string> out;
    static const std::regex link(R"re(href="([^"]*)")re");
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

TEST(HelpPages, EveryTopicHasItsPageAndTheContentsLinkIt) {
    std::set<std::int32_t> numbers;
    const std::string contents = Page("0.html");
    for (const Topic& t : kTopics) {
        EXPECT_TRUE(numbers.insert(t.number).second) << "topic " << t.number << " listed twice";
        const std::string name = std::to_string(t.number) + ".html";
        const std::string page = Page(name);
        ASSERT_FALSE(page.empty()) << "topic " << t.number << " has no page " << name;
        EXPECT_NE(page.find(std::string("<h2>") + t.title + "</h2>"), std::string::npos)
            << name << " is not titled \"" << t.title << "\"";
        if (t.number != kContents) {
            EXPECT_NE(contents.find("href=\"" + name + "\""), std::string::npos)
                << "the contents do not link " << name;
            // and a reader finds the way back
            EXPECT_NE(page.find("href=\"0.html\""), std::string::npos)
                << name << " does not link the contents";
        }
    }
    EXPECT_NE(contents.find(std::string("href=\"") + kBetsPage + "\""), std::string::npos);
}

// The other way round: a page no topic names is one no window can open (a topic
// dropped from the table, or a page under a mistyped number); a picture no page shows
// is left over.
TEST(HelpPages, EveryPageIsATopicOfTheTableOrTheBetsPage) {
    std::set<std::string> named = {kBetsPage};
    for (const Topic& t : kTopics) named.insert(std::to_string(t.number) + ".html");
    std::set<std::string> shown;
    static const std::regex image(R"re(<img src="([^"]+)")re");
    for (const std::string& page : named) {
        const std::string text = Page(page);
        for (std::sregex_iterator it(text.begin(), text.end(), image), end; it != end; ++it)
            shown.insert((*it)[1]);
    }
    for (const auto& entry : std::filesystem::directory_iterator(kHelpDir)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.') continue;
        if (entry.path().extension() == ".html")
            EXPECT_TRUE(named.count(name)) << name << " is the page of no topic in the table";
        else
            EXPECT_TRUE(shown.count(name)) << name << " is shown on no page";
    }
    // Every picture a page shows is there.
    for (const std::string& picture : shown)
        EXPECT_TRUE(std::filesystem::exists(kHelpDir + "/" + picture)) << picture;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAnchorThatExist) {
    int pages = 0;
    // Each page's anchors are read once: the bets page alone is linked a few hundred times.
    std::map<std::string, std::set<std::string>> anchors;
    for (const auto& entry : std::filesystem::directory_iterator(kHelpDir)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string from = entry.path().filename().string();
        for (const std::string& link : Links(Page(from))) {
            if (link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0) continue;
            const std::size_t hash = link.find('#');
            const std::string file = hash == std::string::npos ? link : link.substr(0, hash);
            const std::string target = file.empty() ? from : file;
            if (!anchors.count(target)) {
                const std::string page = Page(target);
                EXPECT_FALSE(page.empty()) << from << " links the missing page " << link;
                anchors[target] = Anchors(page);
            }
            if (hash != std::string::npos) {
                EXPECT_TRUE(anchors[target].count(link.substr(hash + 1)))
                    << from << " links the missing anchor " << link;
            }
        }
    }
    EXPECT_GT(pages, 1);
}

TEST(HelpPages, TheBetsPageHasAnAnchorForEveryBetCode) {
    const std::set<std::string> anchors = Anchors(Page(kBetsPage));
    for (std::int32_t code = kFirstBetCode; code <= kLastBetCode; ++code)
        EXPECT_TRUE(anchors.count("bet" + std::to_string(code))) << "bet " << code;
    EXPECT_FALSE(IsBetCode(0));
    EXPECT_FALSE(IsBetCode(kLastBetCode + 1));
}

}  // namespace
}  // namespace marlowen::help
