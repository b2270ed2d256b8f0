#pragma once
// A progress bar with Cancel over long work on a log, shown only when asked for; the
// program keeps running between the work's steps, so the table stays responsive.
#include <QApplication>
#include <QProgressDialog>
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
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace marlowen
