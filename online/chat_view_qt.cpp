#include "online/chat_view_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "online/session.h"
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

ChatView::ChatView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
}

void ChatView::ShowEntries(const std::deque<std::string>& lines) {
    frames_.clear();
    clear();
    QTextCursor cursor(document());
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    bool first = true;
    for (const auto& line : lines) {
        if (!first) cursor.insertBlock();
        first = false;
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
            if (Luminance(static_cast<std::uint32_t>(SeatColor[seat])) >= 201)
                frame = QColor(0, 0, 0);
        } else {
            name.setForeground(QColor(255, 0, 0));
        }
        const QString name_text = Shown(parts.name);
        const int at = cursor.position();
        cursor.insertText(name_text, name);
        if (frame.isValid() && !name_text.isEmpty())
            frames_.push_back({at, static_cast<int>(name_text.size()), frame});
        cursor.insertText(Shown(parts.text), plain);
    }
    moveCursor(QTextCursor::End);
    viewport()->update();
}

QRectF ChatView::FrameRect(const NameFrame& frame) const {
    const QTextBlock block = document()->findBlock(frame.position);
    const QTextLayout* layout = block.layout();
    if (!block.isValid() || layout == nullptr || layout->lineCount() == 0) return {};
    const int from = frame.position - block.position();
    const QTextLine line = layout->lineForTextPosition(from);
    if (!line.isValid()) return {};
    const int to = std::min(from + frame.length, line.textStart() + line.textLength());
    const double left = line.cursorToX(from), right = line.cursorToX(to);
    const QPointF origin = document()->documentLayout()->blockBoundingRect(block).topLeft() -
                           QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QRectF(left, line.y(), right - left, line.height()).translated(origin);
}

void ChatView::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (frames_.empty()) return;
    QPainter painter(viewport());
    for (const NameFrame& f : frames_) {
        const QRectF r = FrameRect(f);
        if (r.isEmpty() || !r.intersects(QRectF(event->rect()))) continue;
        painter.setPen(QPen(f.colour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

}  // namespace marlowen
