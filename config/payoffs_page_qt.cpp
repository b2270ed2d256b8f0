// The Payoffs page: the bet list and the Field list drawn on kept pictures, the cell
// editor over the selected cell, the scroll bar that carries it, and the Options menu.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "base/helpers.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/field_presets.h"
#include "config/page_controls_qt.h"
#include "config/pages/state.h"
#include "config/payoff_editor.h"
#include "config/settings_pages_qt.h"
#include "config/state.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/draw.h"
#include "ui/message.h"

namespace marlowen {

// A list's drawing, kept between paints and drawn over only where something changed. A
// new size (a new font lays the page out again, also while the page is hidden and the
// list gets its size only when it is shown) makes a new picture, drawn whole at once.
class ListPicture final : public QWidget {
  public:
    // The first Fit makes a blank picture without calling draw, because draw may need the other
    // list's picture, which need not exist yet. PayoffLists::Load paints both once they do.
    ListPicture(QWidget* list, std::function<void(QPoint)> press, std::function<void()> draw)
        : QWidget(list), press_(std::move(press)), draw_(std::move(draw)) {
        setObjectName(list->objectName() + "Picture");
        list->installEventFilter(this);
        Fit();
    }
    QImage& Image() { return image_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }
    void mousePressEvent(QMouseEvent* e) override { press_(e->position().toPoint()); }
    // The list already has its new size when its Resize event arrives, so Fit can read it.
    // Returning false lets the list handle its own events as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize && Fit()) draw_();
        return false;
    }

  private:
    // Follows the list's size; true when the picture was made anew.
    bool Fit() {
        QWidget* list = parentWidget();
        // The picture sits one pixel inside the list on every side, which is why the press
        // callbacks add QPoint(1, 1). The floor of 1 avoids a null image, which QPainter cannot
        // paint on.
        setGeometry(1, 1, std::max(1, list->width() - 2), std::max(1, list->height() - 2));
        if (image_.size() == size()) return false;
        image_ = QImage(size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        image_.fill(Qt::white);
        return true;
    }
    std::function<void(QPoint)> press_;
    std::function<void()> draw_;
    QImage image_;
};

// Draws both lists and moves one shared editor among their cells. The selected cell is held in
// PayoffEditColumn (1 to 3 in the bet list, 4 to 6 in the Field list), PayoffEditRow (1 to 21 when
// in view) and the editor's tag. In the bet list the line is PayoffsScroll + PayoffEditRow - 1,
// with PayoffsScroll the line on the top row.
class PayoffLists final : public QObject {
  public:
    PayoffLists(ConfigureWindow& w, PayoffsPage& page) : QObject(&w), w_(w) {
        setObjectName("PayoffLists");
        bets_ = page.picBetPayoffs;
        field_ = page.picFieldPayoffs;
        bar_ = page.vsbPayoffs;
        editor_ = page.txtPayoffs;
        editor_->setFrame(false);
        editor_->setMaxLength(kPayoffEditorLength);
        // The bet list fills its cells to the Field list's width: both are drawn again
        // when either is made anew.
        bet_picture_ = new ListPicture(
            bets_, [this](QPoint at) { PageMouseDown(bets_->pos() + at + QPoint(1, 1)); },
            [this] { RedrawAll(); });
        field_picture_ = new ListPicture(
            field_, [this](QPoint at) { PageMouseDown(field_->pos() + at + QPoint(1, 1)); },
            [this] { RedrawAll(); });
        // The pictures became children of the list after the bar did, so they would cover it
        // otherwise.
        bar_->raise();
        editor_->installEventFilter(this);
        bets_->installEventFilter(this);
        connect(editor_, &QLineEdit::textChanged, this, [this] { ColourEditor(); });
        connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { Scrolled(v); });
        // The list's page keys move the edited cell, and the list scrolls with it.
        platform::ScrollWithBars(bets_, bar_, nullptr, platform::PagingKeys::kHomeEndByBars);
        Load();
    }

    void DrawBetPayoffs() {
        QImage& img = bet_picture_->Image();
        QPainter p(&img);
        const int h = w_.RowHeight;
        const int v = PayoffsScroll;
        DrawGrid(p, img.width(), img.height());
        for (int i = v; i <= v + 20 && i <= kPayoffLines; ++i) {
            const int top = (i - v) * h;
            const PayoffRowRecord& r = w_.PayoffRows[static_cast<std::size_t>(i)];
            DrawCaption(p, top, QString::fromStdString(r.Label));
            if (IsPayoffHeading(w_.PayoffRows, i)) {
                FillCells(p, top, field_picture_->Image().width(), Qt::blue);
                continue;
            }
            FillCells(p, top, field_picture_->Image().width(), Qt::white);
            if (const Money* row = PayoffRecord(w_.PayoffRows, 1, i)) DrawCells(p, top, row);
        }
        bet_picture_->update();
    }

    void DrawFieldPayoffs() {
        static const char* const captions[21] = {
            "2     (1.1)",       "3     (1.2) (2.1)", "4     (1.3) (3.1)", "4     (2.2)",
            "5     (1.4) (4.1)", "5     (2.3) (3.2)", "6     (1.5) (5.1)", "6     (2.4) (4.2)",
            "6     (3.3)",       "7     (1.6) (6.1)", "7     (2.5) (5.2)", "7     (3.4) (4.3)",
            "8     (2.6) (6.2)", "8     (3.5) (5.3)", "8     (4.4)",       "9     (3.6) (6.3)",
            "9     (4.5) (5.4)", "10   (4.6) (6.4)",  "10   (5.5)",        "11   (5.6) (6.5)",
            "12   (6.6)"};
        QImage& img = field_picture_->Image();
        QPainter p(&img);
        DrawGrid(p, img.width(), img.height());
        // Captions and FieldPayoff share one order, the 21 distinct rolls of two dice, but the
        // captions count from 0 and the payoffs from 1.
        for (int c = 1; c <= 21; ++c) {
            const int top = (c - 1) * w_.RowHeight;
            DrawCaption(p, top, captions[c - 1]);
            FillCells(p, top, img.width(), Qt::white);
            DrawCells(p, top, FieldPayoff[c]);
        }
        field_picture_->update();
    }

    // The editor's line (its tag): a bet-list line or a Field combination; 0 none.
    int Tag() const { return editor_->property("line").toInt(); }
    void SetTag(int line) { editor_->setProperty("line", line); }

    // Writes to the cell that PayoffEditColumn and the tag name, so it must run before either
    // changes. It also runs on FocusOut, so one edit can be committed more than once. The text may
    // come back altered, and is then shown and coloured again.
    void Commit() {
        const int line = Tag();
        if (line <= 0) return;
        std::string text = editor_->text().toStdString();
        const bool changed = CommitPayoffCell(w_.PayoffRows, PayoffEditColumn, line, text);
        if (QString::fromStdString(text) != editor_->text()) {
            w_.Quietly([&] { editor_->setText(QString::fromStdString(text)); });
            ColourEditor();
        }
        if (changed) Redraw();
    }

    // The colour is set after the text, so it wins over one that the textChanged handler may have
    // picked.
    void LoadEditor() {
        const EditorText t = LoadPayoffCell(w_.PayoffRows, PayoffEditColumn, Tag());
        w_.Quietly([&] { editor_->setText(QString::fromStdString(t.text)); });
        SetEditorColour(t.color);
    }

    // Columns 3 and 6 have no stored right edge and borrow the width of the amount column, which
    // Layout gives them too. The bet list's y serves both lists because Layout places them at the
    // same height. The row may lie outside 1 to 21; Load and Scrolled then leave the editor
    // hidden.
    void PlaceEditor() {
        const int c = PayoffEditColumn >= 1 && PayoffEditColumn <= 6 ? PayoffEditColumn : 1;
        const double* x = w_.PayoffColumnX;
        const int width = c == 2 || c == 5 ? static_cast<int>(x[3] - x[2] - 4)
                                           : static_cast<int>(x[2] - x[1] - 6);
        editor_->setGeometry(w_.PayoffEditorX[c],
                             bets_->y() + (PayoffEditRow - 1) * w_.RowHeight + 1, width,
                             w_.RowHeight - 1);
        editor_->raise();
    }

    // A click or a move at page point `at`: selects the cell there.
    void PageMouseDown(QPoint at) {
        const int x = at.x(), y = at.y();
        const double* cx = w_.PayoffColumnX;
        int column = 0;
        // Finds column 1 to 3 within a list, then adds 3 for the Field list. The caption counts as
        // part of the amount cell, a point exactly on a divider hits no cell, and the bet list
        // ends where its scroll bar begins.
        for (int list = 0; list < 2 && column == 0; ++list) {
            const int L = list == 0 ? bets_->x() : field_->x();
            const int right = list == 0 ? L + bar_->x() : L + field_->width();
            if (L < x && x < L + cx[2])
                column = 1;
            else if (L + cx[2] < x && x < L + cx[3])
                column = 2;
            else if (L + cx[3] < x && x < right)
                column = 3;
            if (column) column += 3 * list;
        }
        if (column == 0) return;
        if (y < bets_->y() || y >= bets_->y() + bets_->height()) return;
        // Rows count from 0 here: with 16-pixel rows, a point 35 pixels below the list's top gives
        // 35 / 16 = 2, the third row.
        const int visible = (y - bets_->y()) / w_.RowHeight;
        if (Tag() > 0) Commit();
        const auto s = SelectPayoffCell(w_.PayoffRows, Now(), column, visible);
        // Without a new cell the selection stays as it was, and the focus goes back to the editor.
        if (!s) {
            if (editor_->isVisible()) {
                editor_->setFocus();
                editor_->selectAll();
            }
            return;
        }
        Apply(*s);
    }

    // Selects the amount cell of a bet-list line or a Field combination (the frame's
    // check shows the offending payoff this way).
    void SelectLine(int bet_line, int combination) {
        if (bet_line > 0) {
            PageMouseDown(QPoint(bets_->x() + static_cast<int>(w_.PayoffColumnX[1]) + 2,
                                 bets_->y() + (bet_line - PayoffsScroll) * w_.RowHeight + 1));
        } else if (combination > 0) {
            PageMouseDown(QPoint(field_->x() + static_cast<int>(w_.PayoffColumnX[1]) + 2,
                                 field_->y() + (combination - 1) * w_.RowHeight + 1));
        }
    }

    void Redraw() {
        if (PayoffEditColumn >= 4)
            DrawFieldPayoffs();
        else
            DrawBetPayoffs();
    }

    void RedrawAll() {
        DrawBetPayoffs();
        DrawFieldPayoffs();
    }

    QWidget* BetPicture() const { return bet_picture_; }
    QWidget* FieldPicture() const { return field_picture_; }

  protected:
    // Once the window's own destructor has finished, the cast gives null, although this child
    // object still exists and can still receive events. Only a true result stops an event from
    // reaching its widget, so FocusOut and mouse events pass on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window hands its focus away while it is being taken down: nothing to commit.
        if (!dynamic_cast<ConfigureWindow*>(parent())) return false;
        if (watched == bets_ && event->type() == QEvent::KeyPress) return MoveKey(event);
        if (watched != editor_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                return EditorKey(static_cast<QKeyEvent*>(event));
            case QEvent::MouseButtonRelease:
                // A click in a form cell takes the same path as a typed space.
                if (FormColumn()) FormKey(' ');
                return false;
            case QEvent::FocusOut:
                Commit();
                return false;
            default:
                return false;
        }
    }

  private:
    bool FormColumn() const { return PayoffEditColumn == 2 || PayoffEditColumn == 5; }
    PayoffSelection Now() const { return {PayoffEditColumn, PayoffEditRow, Tag(), PayoffsScroll}; }

    // Callers commit the old cell first, because from here on the column and tag name the new one.
    // All three values are stored before PlaceEditor and LoadEditor, which read them instead of s.
    void Apply(const PayoffSelection& s) {
        PayoffEditRow = s.edit_row;
        PayoffEditColumn = s.column;
        SetTag(s.line);
        PlaceEditor();
        LoadEditor();
        editor_->show();
        if (editor_->isEnabled()) editor_->setFocus();
        editor_->selectAll();
    }

    void Load() {
        // The scroll bar holds the kept value when it was in range, else 1.
        PayoffsScroll = bar_->value();
        if (PayoffEditColumn < 1 || PayoffEditColumn > 6) PayoffEditColumn = 1;
        if (PayoffEditColumn <= 3) {
            int line = PayoffsScroll + PayoffEditRow - 1;
            if (line < 1 || line > kPayoffLines) {
                PayoffEditRow = 1;
                line = PayoffsScroll;
            }
            if (IsPayoffHeading(w_.PayoffRows, line)) {
                ++PayoffEditRow;
                ++line;
            }
            SetTag(line);
        } else {
            if (PayoffEditRow < 1 || PayoffEditRow > 21) PayoffEditRow = 1;
            SetTag(PayoffEditRow);
        }
        PlaceEditor();
        LoadEditor();
        if (PayoffEditRow >= 1 && PayoffEditRow <= 21) {
            editor_->show();
            editor_->selectAll();
        }
        RedrawAll();
    }

    void Scrolled(int v) {
        if (w_.SuppressEvents) return;
        if (PayoffEditColumn <= 3) {
            // Hiding a focused editor takes its focus away, so the FocusOut branch commits the
            // text while the tag still names its line.
            editor_->hide();
            // Now() must still carry the old top line next to the new v, so PayoffsScroll is
            // overwritten only further down. The tag is untouched: the editor keeps its line while
            // its row moves, and stays hidden once that row leaves 1 to 21.
            PayoffEditRow = ScrollPayoffs(Now(), v).edit_row;
            PlaceEditor();
            if (PayoffEditRow >= 1 && PayoffEditRow <= 21) {
                editor_->show();
                if (editor_->isEnabled()) editor_->setFocus();
            }
        }
        PayoffsScroll = v;
        DrawBetPayoffs();
    }

    bool MoveKey(QEvent* event) {
        auto* k = static_cast<QKeyEvent*>(event);
        PayoffKey key;
        switch (k->key()) {
            case Qt::Key_Left:
                key = PayoffKey::Left;
                break;
            case Qt::Key_Right:
                key = PayoffKey::Right;
                break;
            case Qt::Key_Up:
                key = PayoffKey::Up;
                break;
            case Qt::Key_Down:
                key = PayoffKey::Down;
                break;
            case Qt::Key_PageUp:
                key = PayoffKey::PageUp;
                break;
            case Qt::Key_PageDown:
                key = PayoffKey::PageDown;
                break;
            default:
                return false;
        }
        const auto s = MovePayoffSelection(w_.PayoffRows, Now(), key);
        // With nowhere to go the key is still consumed, so Left and Right do not fall through to
        // the editor's caret.
        if (!s) return true;
        Commit();
        // A changed value normally runs Scrolled through the bar's signal, which stores the new
        // PayoffsScroll and redraws. Apply comes after it, so the row and line from s are the ones
        // that remain.
        if (s->scroll != PayoffsScroll) bar_->setValue(s->scroll);
        Apply(*s);
        return true;
    }

    // The cell is changed by PayoffFormKey itself, so no Commit is needed here, only the new text,
    // its colour and a redraw.
    void FormKey(char key) {
        std::string text;
        if (PayoffFormKey(w_.PayoffRows, PayoffEditColumn, Tag(), key, text)) {
            w_.Quietly([&] { editor_->setText(QString::fromStdString(text)); });
            ColourEditor();
            Redraw();
        }
    }

    bool EditorKey(QKeyEvent* k) {
        if (MoveKey(k)) return true;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Commit();
            return true;
        }
        const QString t = k->text();
        // Ctrl and Alt keys belong to the window (copy, paste, the page keys).
        if (t.size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const char16_t c = t[0].unicode();
        // Backspace (8) goes on to the rules below; other control characters, such as Tab (9) and
        // Escape (27), are left to Qt.
        if (c != 8 && c < 32) return false;
        // Form cells take no direct typing: the key goes to PayoffFormKey and is then consumed,
        // and characters from 128 up are swallowed without effect.
        if (FormColumn()) {
            if (c < 128) FormKey(static_cast<char>(c));
            return true;
        }
        NumericBox box;
        box.text = editor_->text().toStdString();
        // With a selection, the cursor may sit at either end of it, so the start is used. In
        // "1234" with "23" selected, the caret is 1 and the length 2.
        box.caret =
            editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
        box.selection_length = static_cast<std::int32_t>(editor_->selectedText().size());
        box.max_length = kPayoffEditorLength;
        const PayoffKeyRule rule = PayoffCellKeyRule(w_.PayoffRows, PayoffEditColumn, Tag());
        std::uint16_t key = c;
        NumericKeyFilter(box, key, rule.decimals, rule.minus);
        // A key set to 0 was refused and is consumed here. Otherwise false lets the line edit
        // insert the character itself.
        return key == 0;
    }

    void SetEditorColour(std::int32_t colour) {
        QPalette pal = editor_->palette();
        pal.setColor(QPalette::Text, platform::ColorFromRgbValue(colour));
        editor_->setPalette(pal);
    }
    void ColourEditor() {
        if (editor_->text() == "for")
            SetEditorColour(255 + 255 * 65536);
        else
            ColorAmountTextBox(editor_);
    }

    void DrawGrid(QPainter& p, int width, int height) {
        p.setPen(Qt::black);
        const int h = w_.RowHeight;
        // Each line takes the last pixel of its row: with 16-pixel rows they fall at y = 15, 31
        // and so on to 319. The 21st row needs none, as the picture ends there.
        for (int k = 1; k <= 20; ++k) p.drawLine(0, k * h - 1, width, k * h - 1);
        for (int c = 1; c <= 3; ++c) {
            const int x = static_cast<int>(w_.PayoffColumnX[c]);
            p.drawLine(x, 0, x, height);
        }
    }
    void DrawCaption(QPainter& p, int top, const QString& caption) {
        const int h = w_.RowHeight;
        const int x1 = static_cast<int>(w_.PayoffColumnX[1]);
        p.fillRect(QRect(QPoint(0, top), QPoint(x1 - 1, top + h - 2)), Qt::blue);
        p.setFont(w_.font());
        p.setPen(Qt::white);
        p.drawText(QRect(6, top, x1 - 6, h - 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   caption);
    }
    // A QRect made from two points includes both corners, so the fill stops short of the grid.
    // With 16-pixel rows, a row at top 16 is filled from 16 to 30 and its line at 31 survives; the
    // columns leave their dividers the same way.
    void FillCells(QPainter& p, int top, int width, const QColor& colour) {
        const int h = w_.RowHeight;
        const double* x = w_.PayoffColumnX;
        const int bounds[4] = {static_cast<int>(x[1]), static_cast<int>(x[2]),
                               static_cast<int>(x[3]), width};
        for (int c = 0; c < 3; ++c)
            p.fillRect(QRect(QPoint(bounds[c] + 1, top), QPoint(bounds[c + 1] - 1, top + h - 2)),
                       colour);
    }
    void DrawCells(QPainter& p, int top, const Money* row) {
        const PayoffCells c = ShowPayoffCells(row);
        QFont bold = w_.font();
        bold.setBold(true);
        p.setFont(bold);
        const double* x = w_.PayoffColumnX;
        const int h = w_.RowHeight;
        const auto put = [&](double left, const std::string& text, std::int32_t colour) {
            p.setPen(platform::ColorFromRgbValue(colour));
            p.drawText(QRect(static_cast<int>(left), top, 200, h - 1), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(text));
        };
        put(x[1] + 6, c.amount, c.amount_color);
        put(x[2] + 4, c.form, c.form_color);
        put(x[3] + 6, c.stake, c.stake_color);
    }

    ConfigureWindow& w_;
    QWidget *bets_, *field_;
    QScrollBar* bar_;
    QLineEdit* editor_;
    ListPicture *bet_picture_, *field_picture_;
};

PayoffsPage::PayoffsPage(ConfigureWindow& window, QWidget* p) : ConfigurationPage(window, p) {
    lblBet = Label(p, "lblBet", Qt::AlignCenter);
    lblBetPayoff = Label(p, "lblBetPayoff", Qt::AlignCenter);
    lblField = Label(p, "lblField", Qt::AlignCenter);
    lblFieldPayoff = Label(p, "lblFieldPayoff", Qt::AlignCenter);
    QWidget* bets = picBetPayoffs = Picture(p, "picBetPayoffs");
    bets->setAutoFillBackground(true);
    vsbPayoffs = Make<QScrollBar>(bets, "vsbPayoffs", Qt::Vertical);
    picFieldPayoffs = Picture(p, "picFieldPayoffs");
    txtPayoffs = Numeric(p, "txtPayoffs", 4, true);
    txtPayoffs->hide();
}

void PayoffsPage::Layout() {
    const Measure m{w.font()};
    QWidget* bets = picBetPayoffs;
    QWidget* field = picFieldPayoffs;
    QWidget* bar = vsbPayoffs;
    const int bar_w = 17;
    // The picture is 2 pixels lower than the list, so with 16-pixel rows the list is 337 high and
    // the picture 335: 21 rows without the last one's line.
    const double h = 21 * w.RowHeight + 1;
    const double top = Div(page->height() - h, 2);
    w.PayoffColumnX[1] = Nearest(m.W(" Don't Pass/Come (c.o.) "));
    w.PayoffColumnX[2] = Nearest(w.PayoffColumnX[1] + m.W(" -99,999 "));
    // The cells are written in bold, 4 pixels in: the form cell holds a bold "for" with a
    // blank on either side.
    QFont bold = w.font();
    bold.setBold(true);
    w.PayoffColumnX[3] = Nearest(w.PayoffColumnX[2] + Measure{bold}.W(" for "));
    // The third column gets the width of an amount again, and the scroll bar comes on top. The
    // Field list has no bar and is narrower by just that, so the columns of both lists match.
    const double bets_w = m.W(" -99,999 ") + w.PayoffColumnX[3] + bar_w + 1;
    const double field_w = bets_w - bar_w;
    // The space left over is split into three equal gaps. A 700-pixel page with lists of 260 and
    // 243 leaves 197, so each gap is 66.
    const int g = Nearest((page->width() - bets_w - field_w) / 3);
    Place(bets, g, top, bets_w, h);
    Place(field, bets->x() + bets->width() + g, top, field_w, h);
    for (int c = 1; c <= 3; ++c) {
        // The editor has to cover the drawn text: DrawCells insets the three columns by 6, 4 and 6
        // pixels, and the picture's own offset of 1 in the list makes 7, 5 and 7.
        const int dx = c == 2 ? 5 : 7;
        w.PayoffEditorX[c] = Nearest(bets->x() + w.PayoffColumnX[c] + dx);
        w.PayoffEditorX[c + 3] = Nearest(field->x() + w.PayoffColumnX[c] + dx);
    }
    const double title_top = top - w.RowHeight - 3;
    Place(lblBet, bets->x(), title_top, w.PayoffColumnX[1], w.RowHeight);
    Place(lblBetPayoff, bets->x() + w.PayoffColumnX[1], title_top,
          bets->width() - w.PayoffColumnX[1] - bar_w, w.RowHeight);
    Place(lblField, field->x(), title_top, w.PayoffColumnX[1], w.RowHeight);
    Place(lblFieldPayoff, field->x() + w.PayoffColumnX[1], title_top,
          field->width() - w.PayoffColumnX[1], w.RowHeight);
    Place(bar, bets->width() - bar_w - 1, 1, bar_w, bets->height() - 2);
    SetHeight(txtPayoffs, w.RowHeight - 1);
}

void PayoffsPage::Load() {
    w.PayoffRows = MakePayoffRows();
    auto* scroll = vsbPayoffs;
    scroll->setRange(1, kPayoffsScrollMax);
    // One less than the 21 visible lines, so a page step keeps one line in view.
    scroll->setPageStep(20);
    scroll->setValue(PayoffsScroll >= 1 && PayoffsScroll <= kPayoffsScrollMax ? PayoffsScroll : 1);
    w.Menus.mnuAllowPennyPayoffs->setChecked(AllowPennyPayoffs);
}

void PayoffsPage::Wire(Wired& wired) {
    // Load has to run before this, because the PayoffLists constructor reads PayoffRows and the
    // bar's value at once. The window is the object's QObject parent and deletes it.
    auto* lists = lists_ = new PayoffLists(w, *this);
    wired.insert(txtPayoffs);
    wired.insert(vsbPayoffs);
    auto* penny = w.Menus.mnuAllowPennyPayoffs;
    penny->setEnabled(true);
    QObject::connect(penny, &QAction::triggered, &w, [](bool on) { AllowPennyPayoffs = on; });
    auto* restore = w.Menus.mnuRestoreDefaultPayoffs;
    restore->setEnabled(true);
    QObject::connect(restore, &QAction::triggered, &w, [lists] {
        MsgText = ConfigureText(38);
        MsgHelpId = help::kRestorePayoffs;
        MsgStyleFlags =
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::No) return;
        SetDefaultPayoffs();
        // Without the reload the editor would keep its old text, and the next Commit would write
        // that over the restored payoff.
        lists->LoadEditor();
        lists->RedrawAll();
        DrawTable();
    });
    auto* super = w.Menus.mnuSetSuperField;
    super->setEnabled(true);
    for (int i = 0; i < kFieldPresets; ++i) {
        auto* a = w.Menus.field_presets[static_cast<std::size_t>(i)];
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, &w, [lists, i] {
            // The menu position is cast straight to the enum, so the actions must stand in the
            // order of FieldPreset.
            SetFieldPreset(static_cast<FieldPreset>(i));
            lists->LoadEditor();
            lists->RedrawAll();
        });
    }
}

void PayoffsPage::CommitEditor() {
    // lists_ is set in Wire; until then there is no edit to commit.
    if (lists_) lists_->Commit();
}

void PayoffsPage::SelectLine(int bet_line, int combination) {
    if (lists_) lists_->SelectLine(bet_line, combination);
}

// A new layout can change row height and column positions, so the lists are drawn again even if
// their pictures kept their size.
void PayoffsPage::PlaceEditor() {
    if (lists_) {
        lists_->PlaceEditor();
        lists_->RedrawAll();
    }
}

QWidget* PayoffsPage::BetPicture() const {
    return lists_ ? lists_->BetPicture() : nullptr;
}

QWidget* PayoffsPage::FieldPicture() const {
    return lists_ ? lists_->FieldPicture() : nullptr;
}

}  // namespace marlowen
