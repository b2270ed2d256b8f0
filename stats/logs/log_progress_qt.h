#pragma once
// A progress bar with Cancel over long work on a log, shown only when asked for; the
// program keeps running between the work's steps, so the table stays responsive.
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

namespace marlowen {

class LogProgress {
  public:
    LogProgress(QWidget* owner, const QString& label, bool show) {
        if (!show) return;
        dialog_ = std::make_unique<QProgressDialog>(label, "Cancel", 0, 1000, owner);
        dialog_->setWindowTitle(owner->windowTitle());
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setValue(0);
        dialog_->show();
        keep_in_front_ = std::make_unique<KeepInFront>(dialog_.get());
        QApplication::processEvents();
    }
    // The work's callback: told the share done (0..1), false when the user cancelled.
    std::function<bool(double)> Callback() {
        if (!dialog_) return {};
        return [this](double share) {
            dialog_->setValue(static_cast<int>(std::lround(share * 1000)));
            QApplication::processEvents();
            return !dialog_->wasCanceled();
        };
    }

  private:
    // The box stands for work the user waits on (its window is not even shown yet
    // while a log it opens is first indexed): another window of the program brought to
    // the front by a click (the table, say) brings the box back in front of it.
    class KeepInFront final : public QObject {
      public:
        explicit KeepInFront(QProgressDialog* dialog) : dialog_(dialog) {
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::WindowActivate || !dialog_ || !dialog_->isVisible())
                return false;
            auto* window = qobject_cast<QWidget*>(watched);
            if (!window || !window->isWindow() || window == dialog_.data()) return false;
            const Qt::WindowType type = window->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip) return false;
            QTimer::singleShot(0, dialog_.data(), [d = dialog_] {
                if (!d || !d->isVisible()) return;
                d->raise();
                d->activateWindow();
            });
            return false;
        }

      private:
        QPointer<QProgressDialog> dialog_;
    };

    std::unique_ptr<QProgressDialog> dialog_;
    std::unique_ptr<KeepInFront> keep_in_front_;
};

}  // namespace marlowen
