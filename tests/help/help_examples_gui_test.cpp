// Every script example of every help page compiles as the help window shows it: each page
// is opened in the program's own help window, and the text of its example blocks, as the
// reader sees and would type it, goes through the program's compiler. A "<" left
// unescaped in a page's source shows as nothing and is caught here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/compiler/compile.h"
#include "autobet/compiler_fixture.h"
#include "game/state.h"
#include "help/help_page_text.h"
#include "platform/help_topics.h"
#include "platform/qt/help_qt.h"
#include "platform/qt/qt_platform.h"

namespace marlowen::testing {
namespace {

// The help window the program shows.
QTextBrowser* ShownHelpBrowser() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Marlowen Help")
            if (auto* browser = w->findChild<QTextBrowser*>()) return browser;
    return nullptr;
}

// The example blocks of a shown page: runs of its unbroken (preformatted) paragraphs.
std::vector<std::string> ShownExamples(const QTextDocument& document) {
    std::vector<std::string> examples;
    bool in_example = false;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (!b.blockFormat().nonBreakableLines()) {
            in_example = false;
            continue;
        }
        if (!in_example) examples.emplace_back();
        in_example = true;
        // The window shows a line's non-breaking spaces as spaces, and a reader types them so.
        examples.back() += b.text().replace(QChar(0x00A0), ' ').toStdString() + "\n";
    }
    return examples;
}

std::size_t SourceExampleCount(const std::string& page) {
    static const std::regex block(R"re(<pre class="script">)re");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(page.begin(), page.end(), block), {}));
}

class HelpExamples : public CompilerTest {
  protected:
    void SetUp() override {
        CompilerTest::SetUp();
        saved_app_path_ = AppPath;
        // The program finds its pages in the folder "help" of its own folder.
        AppPath = std::filesystem::path(MARLOWEN_HELP_DIR).parent_path().string() + "/";
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Marlowen Help") w->close();
        QApplication::processEvents();
        AppPath = saved_app_path_;
    }
    // Compiles an example as seat 1's script: "" when it compiles, else the message.
    std::string Compiled(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        SetScript(1, lines);
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        MsgText.clear();
        CompileAutobets(1, first, last, first_column, last_column);
        return first == 0 ? std::string() : (MsgText.empty() ? "refused" : MsgText);
    }
    std::string saved_app_path_;
};

TEST_F(HelpExamples, EveryExampleCompilesAsTheHelpWindowShowsIt) {
    std::size_t shown_in_all = 0;
    for (const auto& file : std::filesystem::directory_iterator(MARLOWEN_HELP_DIR)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".html" ||
            !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        SCOPED_TRACE(name);
        platform::ShowHelpTopic(nullptr, std::stoi(name));
        QTextBrowser* browser = ShownHelpBrowser();
        ASSERT_NE(browser, nullptr);
        ASSERT_TRUE(browser->source().toLocalFile().endsWith(QString::fromStdString(name)));
        const std::vector<std::string> examples = ShownExamples(*browser->document());
        EXPECT_EQ(examples.size(), SourceExampleCount(HelpPage(name)));
        for (const std::string& text : examples) EXPECT_EQ(Compiled(text), "") << text;
        shown_in_all += examples.size();
    }
    // The getting-started script and the language page's groups at least.
    EXPECT_GE(shown_in_all, 5u);
}

// The check is not blind: a comparison whose "<" the page left unescaped shows without it
// and is refused, while the same line escaped compiles.
TEST_F(HelpExamples, AnUnescapedComparisonShowsBrokenAndIsRefused) {
    QTextDocument raw, escaped;
    raw.setHtml(
        "<pre class=\"script\">\nIf Bankroll < 100 Then\n  Bet 10 on PassLine\nEndIf\n</pre>");
    escaped.setHtml(
        "<pre class=\"script\">\nIf Bankroll &lt; 100 Then\n  Bet 10 on PassLine\nEndIf\n</pre>");
    ASSERT_EQ(ShownExamples(raw).size(), 1u);
    ASSERT_EQ(ShownExamples(escaped).size(), 1u);
    EXPECT_EQ(ShownExamples(raw)[0].find("< 100"), std::string::npos) << ShownExamples(raw)[0];
    EXPECT_NE(Compiled(ShownExamples(raw)[0]), "");
    EXPECT_EQ(Compiled(ShownExamples(escaped)[0]), "");
}

}  // namespace
}  // namespace marlowen::testing
