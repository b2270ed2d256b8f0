// Window tests need a QApplication; it is made once, on Qt's offscreen platform.
#include "support/gui/gui_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {
std::vector<std::function<void()>>& StepsBeforeTheApplicationGoes() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!QApplication::instance()) {
            // The offscreen screen is a 1920x1080 desktop unless the run names another
            // (the scaled-desktop entries scale it down).
            const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
            if (platform.isEmpty() || platform == "offscreen")
                qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MARLOWEN_TESTS_DIR
                                           "/support/gui/desktop_1920x1080.json");
            static int argc = 1;
            static char name[] = "marlowen_tests";
            static char* argv[] = {name, nullptr};
            app_ = new QApplication(argc, argv);
            WatchForUnansweredBoxes(app_);
        }
    }
    void TearDown() override {
        auto& steps = StepsBeforeTheApplicationGoes();
        while (!steps.empty()) {
            const std::function<void()> step = std::move(steps.back());
            steps.pop_back();
            step();
        }
        delete app_;
        app_ = nullptr;
    }

  private:
    // A modal window left up with nobody to answer it would stop the suite for good: after
    // a while it fails the test and is closed; one that will not close ends the run.
    static void WatchForUnansweredBoxes(QApplication* app) {
        static QPointer<QWidget> seen;
        static QElapsedTimer since;
        auto* timer = new QTimer(app);
        QObject::connect(timer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != seen) {
                seen = modal;
                since.start();
                return;
            }
            if (!modal || since.elapsed() < kAnswerWithinMs) return;
            const std::string what = std::string(modal->metaObject()->className()) + " \"" +
                                     modal->windowTitle().toStdString() + "\"";
            if (since.elapsed() > 2 * kAnswerWithinMs) {
                std::fprintf(stderr, "%s is still waiting for an answer: giving up\n",
                             what.c_str());
                std::_Exit(1);
            }
            ADD_FAILURE() << "the modal window " << what << " waited " << kAnswerWithinMs / 1000
                          << " s for an answer no test scripted";
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(0);
            else
                modal->close();
        });
        timer->start(500);
    }
    static constexpr qint64 kAnswerWithinMs = 20000;

    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const kQtEnv = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The application keeps the modifiers of the last key event as held: a test that ends
// with Ctrl down would hand the next test, in whatever order the suite runs, a window
// that lays out as with Ctrl held. Each test starts with every modifier let go.
class ModifiersLetGo : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!QApplication::instance()) return;
        QWidget target;
        for (Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
            QTest::keyRelease(&target, key, Qt::NoModifier);
    }
};

struct InstallModifiersLetGo {
    InstallModifiersLetGo() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ModifiersLetGo);
    }
} const kModifiersLetGo;
}  // namespace

void marlowen::testing::BeforeTheApplicationGoes(std::function<void()> step) {
    StepsBeforeTheApplicationGoes().push_back(std::move(step));
}
