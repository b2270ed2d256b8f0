#pragma once
// The table as the table window shows it: the visible picture painted as it is, the
// key-in bet box and the eight status boxes over it. It follows the window's size (a
// build 200 ms after the last resize) and runs the check ring's 150 ms timer.
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace marlowen {

class StatusBoxWidget;
struct WindowCalls;
void InstallTableViewCalls(WindowCalls& calls);

class TableView final : public QWidget {
  public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    QLineEdit* txtEnterBet() const { return enter_bet_; }
    QWidget* picStatus(int seat) const;
    // The resize timer's work, at once: pictures sized, fitted when Auto-size is on,
    // built and the status boxes arranged.
    void ResizeTable();
    // Whether a build is asked for and not made yet (the resize timer runs).
    bool BuildPending() const { return resize_timer_.isActive(); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend void InstallTableViewCalls(WindowCalls& calls);
    // The recorder indicator's picture by RecorderState and the pop-up roll source.
    void ShowRecorder();

    QTimer resize_timer_;
    QTimer ring_timer_;
    QLineEdit* enter_bet_ = nullptr;
    QLabel* recorder_ = nullptr;
    StatusBoxWidget* status_[9] = {};
};

}  // namespace marlowen
