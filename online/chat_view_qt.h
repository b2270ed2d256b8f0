#pragma once
// The chat of the online window: every entry with its speaker's name in the speaker's
// colour (the host blue in a red frame, a seated player on the seat's colour, anybody
// else red), the text word-wrapped below and beside it.
#include <QTextEdit>
#include <deque>
#include <string>
#include <vector>

namespace marlowen {

class ChatView final : public QTextEdit {
  public:
    explicit ChatView(QWidget* parent);
    // Shows the entries, the newest last, and scrolls to the newest.
    void ShowEntries(const std::deque<std::string>& lines);

    // A frame drawn round the first line of a name part: where the part starts in the
    // document, its length and the frame's colour.
    struct NameFrame {
        int position = 0;
        int length = 0;
        QColor colour;
    };
    const std::vector<NameFrame>& Frames() const { return frames_; }
    // The frame's rectangle in the viewport (empty when the part is not laid out).
    QRectF FrameRect(const NameFrame& frame) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<NameFrame> frames_;
};

}  // namespace marlowen
