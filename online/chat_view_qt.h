#pragma once
// The chat of the online window: every entry with its speaker's name in the speaker's
// colour (the host blue in a red frame, a seated player on the seat's colour, anybody
// else red), the text word-wrapped below and beside it.
#include <QPlainTextEdit>
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace marlowen {

class ChatView final : public QPlainTextEdit {
  public:
    explicit ChatView(QWidget* parent);
    // Shows the entries, the newest last, and scrolls to the newest. `added` counts every
    // line the chat has been given (ChatLinesAdded). When the entries are the ones shown
    // with the lines added since at their end and the oldest gone from their start, only
    // those lines are added and dropped: the others are not laid out again, so a line
    // costs the same in a long chat as in a short one. Anything else (a purge, a new
    // table, another name or colour for a seat or the host) draws every entry again.
    void ShowEntries(const std::deque<std::string>& lines, std::uint64_t added);

    // A frame drawn round the first line of a name part: where the part starts in the
    // document, its length and the frame's colour.
    struct NameFrame {
        int position = 0;
        int length = 0;
        QColor colour;
    };
    // The frames of every entry, the oldest first.
    std::vector<NameFrame> Frames() const;
    // The frame's rectangle in the viewport (empty when the part is not laid out).
    QRectF FrameRect(const NameFrame& frame) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What decides the colours of the names: the host's name and each seat's player and
    // colour. Entries shown under other values are drawn again.
    struct Speakers {
        std::string host;
        std::array<std::string, 9> names;
        std::array<std::int32_t, 9> colours{};
        bool operator==(const Speakers&) const = default;
    };
    static Speakers CurrentSpeakers();
    void Rebuild(const std::deque<std::string>& lines);
    void Append(QTextCursor& cursor, const std::string& line, bool first);
    void DropOldest(std::size_t count);

    // The frame round an entry's name part, which starts the entry's block (none when the
    // length is 0).
    struct EntryFrame {
        int length = 0;
        QColor colour;
    };
    std::deque<std::string> shown_;  // the entries in the document, one block each
    std::deque<EntryFrame> frames_;  // their frames, block by block
    std::uint64_t added_ = 0;        // `added` when they were shown
    Speakers speakers_;
};

}  // namespace marlowen
