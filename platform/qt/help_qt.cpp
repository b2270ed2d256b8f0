#include "platform/qt/help_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "ui/language.h"

namespace marlowen::platform {
namespace {

// The page as the help window shows it: across a change of the window's size the line
// at the top of the view stays there, whatever the new width makes of the lines above.
class HelpPage final : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const bool at_top = verticalScrollBar()->value() == 0;
        const int read = cursorForPosition(QPoint(0, 0)).position();
        QTextBrowser::resizeEvent(event);
        if (at_top) return;
        QTextCursor c(document());
        c.setPosition(std::min(read, document()->characterCount() - 1));
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(c).top());
    }
};

// One help window for the program, shown again for each topic: the page, and above it
// Back (Alt+Left), Forward (Alt+Right) and Contents (Alt+Home), and a box that finds a
// word on the page (Ctrl+F; Enter finds the next, Shift+Enter the one before).
class HelpWindow final : public QDialog {
  public:
    HelpWindow() {
        setWindowTitle("Marlowen Help");
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QHBoxLayout;
        bar->setContentsMargins(4, 4, 4, 4);
        // Each button with its key, which works wherever the keyboard is in the window.
        auto button = [&](const char* name, const QKeySequence& key) {
            auto* b = new QPushButton(this);
            b->setObjectName(name);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::TabFocus);
            bar->addWidget(b);
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, b, [b] {
                if (b->isEnabled()) b->click();
            });
            return b;
        };
        cmdBack = button("cmdBack", QKeySequence(Qt::ALT | Qt::Key_Left));
        cmdForward = button("cmdForward", QKeySequence(Qt::ALT | Qt::Key_Right));
        cmdContents = button("cmdContents", QKeySequence(Qt::ALT | Qt::Key_Home));
        bar->addStretch(1);
        lblFind = new QLabel(this);
        txtFind = new QLineEdit(this);
        txtFind->setObjectName("txtFind");
        txtFind->setClearButtonEnabled(true);
        lblFind->setBuddy(txtFind);
        lblNotFound = new QLabel(this);
        lblNotFound->setObjectName("lblNotFound");
        bar->addWidget(lblFind);
        bar->addWidget(txtFind);
        bar->addWidget(lblNotFound);
        layout->addLayout(bar);
        browser = new HelpPage(this);
        browser->setOpenExternalLinks(false);
        // Lines wrap at the window's width; the sideways bar shows only for a line that
        // cannot wrap (a wide table or a line of a script).
        browser->setLineWrapMode(QTextEdit::WidgetWidth);
        browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        layout->addWidget(browser, 1);
        connect(cmdBack, &QPushButton::clicked, browser, &QTextBrowser::backward);
        connect(cmdForward, &QPushButton::clicked, browser, &QTextBrowser::forward);
        connect(cmdContents, &QPushButton::clicked, this, [this] {
            const QString contents = HelpPagePath(help::kContents);
            if (!contents.isEmpty()) browser->setSource(QUrl::fromLocalFile(contents));
        });
        connect(browser, &QTextBrowser::backwardAvailable, cmdBack, &QWidget::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, cmdForward, &QWidget::setEnabled);
        connect(browser, &QTextBrowser::sourceChanged, this, [this] { lblNotFound->hide(); });
        cmdBack->setEnabled(false);
        cmdForward->setEnabled(false);
        auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
        connect(find, &QShortcut::activated, this, [this] {
            txtFind->setFocus(Qt::ShortcutFocusReason);
            txtFind->selectAll();
        });
        connect(txtFind, &QLineEdit::textEdited, this, [this] { lblNotFound->hide(); });
        txtFind->installEventFilter(this);
        lblNotFound->hide();
        SetCaptions();
        browser->setFocus();
        resize(560, 420);
    }

    // The buttons' and the find box's words in the interface language.
    void SetCaptions() {
        cmdBack->setText(QString::fromStdString(LanguageText(UiText::kHelpBack)));
        cmdForward->setText(QString::fromStdString(LanguageText(UiText::kHelpForward)));
        cmdContents->setText(QString::fromStdString(LanguageText(UiText::kHelpContents)));
        lblFind->setText(QString::fromStdString(LanguageText(UiText::kHelpFind)));
        lblNotFound->setText(QString::fromStdString(LanguageText(UiText::kHelpNotFound)));
        cmdBack->setToolTip(cmdBack->text() + " (Alt+Left)");
        cmdForward->setToolTip(cmdForward->text() + " (Alt+Right)");
        cmdContents->setToolTip(cmdContents->text() + " (Alt+Home)");
        txtFind->setToolTip("Ctrl+F");
    }

    // Selects the next place of the find box's text on the page after the selection (or
    // the one before it), going round the page's end; false when the page holds none.
    bool Find(bool backwards) {
        const QString text = txtFind->text();
        if (text.isEmpty()) return false;
        const QTextDocument::FindFlags flags =
            backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        bool found = browser->find(text, flags);
        if (!found) {
            QTextCursor from(browser->document());
            from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
            browser->setTextCursor(from);
            found = browser->find(text, flags);
        }
        lblNotFound->setVisible(!found);
        return found;
    }

    HelpPage* browser;
    QPushButton *cmdBack, *cmdForward, *cmdContents;
    QLabel *lblFind, *lblNotFound;
    QLineEdit* txtFind;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == txtFind && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                Find(key->modifiers().testFlag(Qt::ShiftModifier));
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
};

// The help window among the program's windows, or nullptr: there is one at most, and
// one that was closed is found until it is taken down.
HelpWindow* OpenHelp() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = dynamic_cast<HelpWindow*>(w)) return help;
    return nullptr;
}

}  // namespace

namespace {

QString HelpFile(const QString& name) {
    QString folder = QString::fromStdString(AppPath);
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/";
    const QString path = folder + "help/" + name;
    return QFileInfo::exists(path) ? path : QString();
}

}  // namespace

QString HelpPagePath(int topic) {
    return HelpFile(QString::number(topic) + ".html");
}

namespace {

// The window the help window belongs to. Over a modal window it must belong to that
// window, or the modality would block it and keep it behind; otherwise it belongs to the
// main window the asker belongs to, so that it is never a main window of its own and
// closing the table window still ends the program.
QWidget* HelpOwner(QWidget* from) {
    QWidget* asker = from ? from->window() : QApplication::activeWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* owner = asker;
    while (owner && owner->parentWidget()) owner = owner->parentWidget()->window();
    return dynamic_cast<HelpWindow*>(owner) ? nullptr : owner;
}

// The main window under a dialog opened without an owner: the first shown window of the
// program's own that belongs to no other window.
QWidget* MainWindowBelow(const QWidget* dialog) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == dialog || dynamic_cast<HelpWindow*>(w) || !w->isVisible() || w->parentWidget())
            continue;
        if (qobject_cast<QDialog*>(w)) continue;
        return w;
    }
    return nullptr;
}

// Gives the help window to `owner`, keeping its place and whether it shows. When a modal
// owner closes, the help window goes to the window under it and stays open.
void GiveHelpWindowTo(QWidget* owner, bool show_after = false) {
    HelpWindow* window = OpenHelp();
    if (!window || window->parentWidget() == owner) return;
    const bool shown = show_after || window->isVisible();
    // The place is the frame's corner and the inner size, as the window has them.
    const QPoint corner = window->pos();
    const QSize size = window->size();
    // A dialog, not a plain window: the window system keeps a dialog above the window it
    // belongs to (a plain window is not made transient for it), so a click on the table
    // does not bury the page a reader follows.
    window->setParent(owner, Qt::Dialog);
    window->resize(size);
    window->move(corner);
    if (auto* dialog = qobject_cast<QDialog*>(owner); dialog && dialog->isModal()) {
        QObject::connect(dialog, &QDialog::finished, window, [dialog] {
            QWidget* below =
                dialog->parentWidget() ? dialog->parentWidget()->window() : MainWindowBelow(dialog);
            // The dialog hid its own windows as it closed; a help window still there was
            // open, since closing it deletes it.
            GiveHelpWindowTo(below, true);
        });
    }
    if (shown) window->show();
}

// Puts a new help window centred on the window it belongs to, its title bar and frame
// inside the screen's available area: the frame it will get is taken to be its owner's.
void PlaceNewHelpWindow(HelpWindow* window, QWidget* owner) {
    const QScreen* screen = owner && owner->screen() ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect work = screen->availableGeometry();
    QMargins frame;
    QRect over = work;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
        over = outer;
    }
    const QSize inner(std::min(window->width(), work.width() - frame.left() - frame.right()),
                      std::min(window->height(), work.height() - frame.top() - frame.bottom()));
    const QSize outer = inner.grownBy(frame);
    QPoint corner = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    corner.setX(std::max(work.left(), std::min(corner.x(), work.right() + 1 - outer.width())));
    corner.setY(std::max(work.top(), std::min(corner.y(), work.bottom() + 1 - outer.height())));
    window->resize(inner);
    window->move(corner);
}

}  // namespace

namespace {

HelpWindow* OpenHelpWindow(QWidget* from) {
    HelpWindow* window = OpenHelp();
    const bool fresh = !window;
    if (fresh) window = new HelpWindow;
    window->SetCaptions();
    GiveHelpWindowTo(HelpOwner(from));
    if (fresh)
        PlaceNewHelpWindow(window,
                           window->parentWidget() ? window->parentWidget()->window() : nullptr);
    return window;
}

}  // namespace

void ShowTableHelp(QWidget* from, int context) {
    const QString bets = help::IsBetCode(context) ? HelpFile(help::kBetsPage) : QString();
    if (bets.isEmpty()) return ShowHelpTopic(from, context);
    HelpWindow* window = OpenHelpWindow(from);
    QUrl url = QUrl::fromLocalFile(bets);
    url.setFragment(QString("bet%1").arg(context));
    window->browser->setSource(url);
    window->browser->scrollToAnchor(url.fragment());
    window->show();
    window->raise();
}

QUrl HelpWindowSource() {
    const HelpWindow* window = OpenHelp();
    return window ? window->browser->source() : QUrl();
}

QString HelpWindowText() {
    const HelpWindow* window = OpenHelp();
    return window ? window->browser->toPlainText() : QString();
}

void ShowHelpTopic(QWidget* from, int topic) {
    HelpWindow* window = OpenHelpWindow(from);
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
