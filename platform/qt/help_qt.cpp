#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "game/state.h"
#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {

// One help window for the program, shown again for each topic.
class HelpWindow final : public QDialog {
  public:
    HelpWindow() {
        setWindowTitle("Marlowen Help");
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new QTextBrowser(this);
        browser->setOpenExternalLinks(false);
        layout->addWidget(browser);
        resize(560, 420);
    }
    QTextBrowser* browser;
};

QPointer<HelpWindow> window;

}  // namespace

QString HelpPagePath(int topic) {
    QString folder = QString::fromStdString(AppPath);
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/";
    const QString path = folder + "help/" + QString::number(topic) + ".html";
    return QFileInfo::exists(path) ? path : QString();
}

void ShowHelpTopic(QWidget* from, int topic) {
    if (!window) window = new HelpWindow;
    const QString page = HelpPagePath(topic);
    if (!page.isEmpty()) {
        window->browser->setSource(QUrl::fromLocalFile(page));
    } else {
        const QString asker = from ? from->objectName() : QString();
        window->browser->setHtml(
            QString("<h3>Help topic %1</h3><p>This topic has no page yet.</p><p>Asked by: %2</p>")
                .arg(topic)
                .arg(asker.isEmpty() ? QString("the program") : asker.toHtmlEscaped()));
    }
    window->show();
    window->raise();
}

}  // namespace marlowen::platform
