#include "online/chat_view_qt.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "game/state.h"
#include "online/session.h"
#include "online/state.h"
#include "table/draw/state.h"
#include "table/geometry/colours.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

using form_helpers::Colour;

namespace {

// A text of the chat as the document holds it: a line break inside an entry stays in its
// paragraph.
QString Shown(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.replace("\r\n", QString(QChar::LineSeparator));
    out.replace('\r', QChar::LineSeparator);
    out.replace('\n', QChar::LineSeparator);
    return out;
}

}  // namespace

ChatView::ChatView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    document()->setUndoRedoEnabled(false);  // nobody undoes the chat: it would keep every line
}

ChatView::Speakers ChatView::CurrentSpeakers() {
    Speakers s;
    s.host = OnlineHostName;
    for (int seat = 1; seat < kSeats; ++seat) {
        s.names[static_cast<std::size_t>(seat)] = PlayerName[seat];
        s.colours[static_cast<std::size_t>(seat)] = SeatColor[seat];
    }
    return s;
}

void ChatView::ShowEntries(const std::deque<std::string>& lines, std::uint64_t added) {
    const std::size_t n = lines.size(), m = shown_.size();
    Speakers speakers = CurrentSpeakers();
    // The lines only grow at the end and leave from the start, or all go at once. Since the
    // last showing `fresh` lines came; had they all gone in between, every entry would be
    // one of those, so with fewer than n fresh lines the first n - fresh are the newest
    // shown ones. The first and last of those are compared as well, in case the entries
    // were changed some other way.
    const std::uint64_t fresh = added - added_;
    bool follows = added >= added_ && fresh < n && speakers == speakers_;
    std::size_t kept = 0, dropped = 0;
    if (follows) {
        kept = n - static_cast<std::size_t>(fresh);
        follows = kept <= m;
    }
    if (follows) {
        dropped = m - kept;
        follows = lines.front() == shown_[dropped] && lines[kept - 1] == shown_.back();
    }
    added_ = added;
    speakers_ = std::move(speakers);
    if (!follows) {
        Rebuild(lines);
    } else if (kept < n || dropped > 0) {
        // Two edits, the new lines at the end and the oldest at the start: one edit over
        // both would be one change from the first entry to the last, which lays out all.
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        for (std::size_t i = kept; i < n; ++i) {
            Append(cursor, lines[i], false);
            shown_.push_back(lines[i]);
        }
        cursor.endEditBlock();
        DropOldest(dropped);
    } else {
        return;  // nothing new: the document stands as it is
    }
    // The newest entry ends inside the view: the scroll bar goes to its end, where the
    // last line stands whole above the bottom.
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

void ChatView::Rebuild(const std::deque<std::string>& lines) {
    clear();
    shown_ = lines;
    frames_.clear();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    bool first = true;
    for (const auto& line : lines) {
        Append(cursor, line, first);
        first = false;
    }
    cursor.endEditBlock();
}

void ChatView::Append(QTextCursor& cursor, const std::string& line, bool first) {
    if (!first) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const ChatEntryParts parts = SplitChatEntry(line);
    const std::int32_t seat = ChatSpeakerSeat(parts.name);
    QTextCharFormat name;
    QColor frame;
    if (seat < 0) {
        name.setForeground(QColor(0, 0, 255));
        frame = QColor(255, 0, 0);
    } else if (seat > 0) {
        name.setBackground(Colour(SeatColor[seat]));
        name.setForeground(Colour(ContrastTextColor(SeatColor[seat])));
        if (Luminance(static_cast<std::uint32_t>(SeatColor[seat])) >= 201) frame = QColor(0, 0, 0);
    } else {
        name.setForeground(QColor(255, 0, 0));
    }
    const QString name_text = Shown(parts.name);
    cursor.insertText(name_text, name);
    if (frame.isValid() && !name_text.isEmpty())
        frames_.push_back({static_cast<int>(name_text.size()), frame});
    else
        frames_.push_back({});
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    cursor.insertText(Shown(parts.text), plain);
}

void ChatView::DropOldest(std::size_t count) {
    if (count == 0) return;
    // The entry that becomes the first keeps its formats; the first block's own go with
    // the text removed.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, static_cast<int>(count));
    const QTextBlockFormat block = cursor.blockFormat();
    const QTextCharFormat chars = cursor.blockCharFormat();
    cursor.removeSelectedText();
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(chars);
    const auto gone = static_cast<std::ptrdiff_t>(count);
    shown_.erase(shown_.begin(), shown_.begin() + gone);
    frames_.erase(frames_.begin(), frames_.begin() + gone);
}

std::vector<ChatView::NameFrame> ChatView::Frames() const {
    std::vector<NameFrame> frames;
    QTextBlock b = document()->firstBlock();
    for (std::size_t i = 0; i < frames_.size() && b.isValid(); ++i, b = b.next())
        if (frames_[i].length > 0)
            frames.push_back({b.position(), frames_[i].length, frames_[i].colour});
    return frames;
}

QRectF ChatView::FrameRect(const NameFrame& frame) const {
    const QTextBlock block = document()->findBlock(frame.position);
    const QTextLayout* layout = block.layout();
    if (!block.isValid() || !block.isVisible() || layout == nullptr || layout->lineCount() == 0)
        return {};
    const int from = frame.position - block.position();
    const QTextLine line = layout->lineForTextPosition(from);
    if (!line.isValid()) return {};
    const int to = std::min(from + frame.length, line.textStart() + line.textLength());
    const double left = line.cursorToX(from), right = line.cursorToX(to);
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    return QRectF(left, line.y(), right - left, line.height()).translated(origin);
}

// The frames of the entries in sight only: the chat may hold thousands.
void ChatView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setBrush(Qt::NoBrush);
    const QRectF area(event->rect());
    const QPointF offset = contentOffset();
    QTextBlock b = firstVisibleBlock();
    for (auto i = static_cast<std::size_t>(std::max(0, b.blockNumber()));
         b.isValid() && i < frames_.size(); b = b.next(), ++i) {
        if (blockBoundingGeometry(b).translated(offset).top() > area.bottom()) break;
        const EntryFrame& f = frames_[i];
        if (f.length == 0) continue;
        const QRectF r = FrameRect({b.position(), f.length, f.colour});
        if (r.isEmpty() || !r.intersects(area)) continue;
        painter.setPen(QPen(f.colour, 2));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

}  // namespace marlowen
