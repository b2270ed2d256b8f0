#include "stats/rolls/frmRollFreqs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "odds/state.h"
#include "platform/printer.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/rolls/roll_freqs.h"
#include "stats/rolls/roll_freqs_print.h"
#include "stats/rolls/state.h"
#include "stats/summary/stats_frame_qt.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/frmCrapTable.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

struct Texts {
    const char *caption, *print, *help, *display, *session, *selection, *since, *actual, *average;
};
constexpr Texts kTexts[6] = {
    {"Roll Frequencies", "&Print", "&Help",
     "Roll frequencies for:", "Total session rolls:", "Total rolls this selection:",
     "# rolls since last rolled:", "Actual % rolled:", "Average # of rolls:"},
    {"Frecuencias de Rollos", "&Imprimir", "&Ayuda",
     "Frecuencias de rollo para:", "Total rollos de sesión:", "Total rollos esta selección:",
     "# rollos desde el último rollo:", "% real rodados:", "Número medio de rollos:"},
    {"Rollen Frequenzen", "&Drucken", "&Hilfe",
     "Frequenzen für:", "Gesamt sitzung rollt:", "Total rollt diese auswahl:",
     "# rolls seit zuletzt gerollt:", "Tatsächliche % gerollt:", "Durchschnitt # der rollen:"},
    {"Fréquences de Rouleaux", "&Imprimer", "&Aide",
     "Fréquences pour:", "Total des rouleaux de session:", "Total rouleaux cette sélection:",
     "# rolls depuis le dernier rouleau:", "% réel laminé:", "Nombre moyen de rouleaux:"},
    {"Zar Frekanslari", "&Baski", "&Yardim",
     "Frekanslar için:", "Toplam oturum rulolari:", "Toplam rulo bu seçim:",
     "# rolls son haddelenmis beri:", "Fiili% haddelenmis:", "Ortalama rulo sayisi:"},
    {"Rotolo Frequenze", "&Stampare", "&Aiuto",
     "Rotolo frequenze per:", "Rotoli di sessione totali:", "Totale rotoli questa selezione:",
     "# rotoli dall'ultimo rotolato:", "Effettivo % rotolato:", "# medio di rotoli:"},
};

// The grid's picture: shows the window's grid image.
class GridView final : public QWidget {
  public:
    explicit GridView(frmRollFreqs* w, QWidget* parent) : QWidget(parent), w_(w) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VbColor(TableColor[47]));
        p.drawImage(0, 0, w_->Grid());
    }

  private:
    frmRollFreqs* w_;
};

class Canvas final : public QWidget {
  public:
    explicit Canvas(frmRollFreqs* w) : QWidget(w), w_(w) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), VbColor(TableColor[46]));
        // The raised border of the window.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(0, height() - 2, 0, 0);
        p.drawLine(0, 0, width() - 1, 0);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(width() - 1, height() - 1, 0, height() - 1);
    }
    void resizeEvent(QResizeEvent*) override { w_->Form_Resize(); }

  private:
    frmRollFreqs* w_;
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

frmRollFreqs::frmRollFreqs(QWidget* owner)
    : QMainWindow(owner, Qt::Window), pacer_([this] { Paint(); }) {
    setObjectName("frmRollFreqs");
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("Tag", owner ? "-1" : "");
    canvas = new Canvas(this);
    setCentralWidget(canvas);
    cmbFreqNum = new QComboBox(canvas);
    cmbFreqNum->setObjectName("cmbFreqNum");
    cmbFreqNum->setMaxVisibleItems(20);
    auto label = [this](const char* name, Qt::Alignment align) {
        auto* l = new QLabel(canvas);
        l->setObjectName(name);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    lblDisplayFreqs = label("lblDisplayFreqs", Qt::AlignLeft);
    Label2 = label("Label2", Qt::AlignRight);
    Label3 = label("Label3", Qt::AlignRight);
    Label4 = label("Label4", Qt::AlignRight);
    lblActual = label("lblActual", Qt::AlignRight);
    lblProbable = label("lblProbable", Qt::AlignRight);
    lblAvg = label("lblAvg", Qt::AlignRight);
    lblTotalRollsAll = label("lblTotalRollsAll", Qt::AlignLeft);
    lblTotalRolls = label("lblTotalRolls", Qt::AlignLeft);
    lblLastRolled = label("lblLastRolled", Qt::AlignLeft);
    lblActualPercent = label("lblActualPercent", Qt::AlignLeft);
    lblIdealPercent = label("lblIdealPercent", Qt::AlignLeft);
    lblAverage = label("lblAverage", Qt::AlignLeft);
    cmdProbable = new QPushButton(canvas);
    cmdProbable->setObjectName("cmdProbable");
    connect(cmdProbable, &QPushButton::clicked, this, [this] { cmdProbable_Click(); });
    picRollFreqs = new GridView(this, canvas);
    picRollFreqs->setObjectName("picRollFreqs");
    hsb = new QScrollBar(Qt::Horizontal, canvas);
    vsb = new QScrollBar(Qt::Vertical, canvas);
    hsb->setRange(0, 660);
    vsb->setRange(0, 400);
    for (QScrollBar* b : {hsb, vsb}) {
        b->setPageStep(20);
        b->hide();
        connect(b, &QScrollBar::valueChanged, this, [this] {
            if (!KeepLayoutSize) PositionFreqLabels();
        });
    }
    connect(cmbFreqNum, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        ShowProbablePercent();
        Paint();
    });
    mnuNew = menuBar()->addAction("&New");
    connect(mnuNew, &QAction::triggered, this, [this] {
        mnuNew_Click((QApplication::keyboardModifiers() & Qt::ControlModifier) != 0);
    });
    mnuPrint = menuBar()->addAction("&Print");
    connect(mnuPrint, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { mnuPrint_Click(); }); });
    mnuHelp = menuBar()->addAction("&Help");
    connect(mnuHelp, &QAction::triggered, this, [this] { platform::ShowHelpTopic(this, 320); });
    resize(620, 480);
    Form_Load();
    RegisterForm();
}

frmRollFreqs::~frmRollFreqs() {
    UnregisterForm();
}

std::vector<frmRollFreqs*> frmRollFreqs::OpenWindows() {
    std::vector<frmRollFreqs*> out;
    for (FormEntry* f : OpenForms())
        if (auto* w = dynamic_cast<frmRollFreqs*>(f)) out.push_back(w);
    return out;
}

std::int32_t frmRollFreqs::Event() const {
    const int i = cmbFreqNum->currentIndex();
    return i >= 0 ? cmbFreqNum->itemData(i).toInt() : 2;
}

void frmRollFreqs::SetCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    const Texts& t = kTexts[UiLanguage];
    setWindowTitle(QString::fromUtf8(t.caption));
    mnuPrint->setText(QString::fromUtf8(t.print));
    mnuHelp->setText(QString::fromUtf8(t.help));
    lblDisplayFreqs->setText(QString::fromUtf8(t.display));
    Label2->setText(QString::fromUtf8(t.session));
    Label3->setText(QString::fromUtf8(t.selection));
    Label4->setText(QString::fromUtf8(t.since));
    lblActual->setText(QString::fromUtf8(t.actual));
    lblProbable->setText(Q(LanguageText(UiLanguage, 164)));
    lblAvg->setText(QString::fromUtf8(t.average));
}

void frmRollFreqs::Form_Load() {
    KeepLayoutSize = true;
    SetCaptions();
    const QString caption = VbColor(FormBack1TextColor).name(),
                  value = VbColor(FormBack1LinkColor).name();
    for (QLabel* l : {lblDisplayFreqs, Label2, Label3, Label4, lblActual, lblProbable, lblAvg})
        l->setStyleSheet("color: " + caption + ";");
    for (QLabel* l : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                      lblIdealPercent, lblAverage})
        l->setStyleSheet("color: " + value + ";");
    if (FormNum == 0) {
        RollFreqsWindowCount = RollFreqsWindowCount >= 1 ? RollFreqsWindowCount + 1 : 1;
        const std::int32_t n = RollFreqsWindowCount;
        const auto open = OpenWindows();
        FormNum = n;
        for (std::int32_t i = 1; i < n; ++i)
            if (std::none_of(open.begin(), open.end(),
                             [i](frmRollFreqs* w) { return w->FormNum == i; })) {
                FormNum = i;
                break;
            }
        if (n > 1) {
            RollFreqsWindowLeft += 300;
            RollFreqsWindowTop += 300;
        }
        PlaceForm(this, 0, this, RollFreqsWindowLeft, RollFreqsWindowTop, RollFreqsWindowWidth,
                  RollFreqsWindowHeight);
        {
            const QSignalBlocker quiet(cmbFreqNum);
            cmbFreqNum->clear();
            for (const RollFreqsEntry& e : RollFreqsList()) cmbFreqNum->addItem(e.text, e.event);
        }
        if (RollFreqsEvent < 0 || RollFreqsEvent > 87) RollFreqsEvent = 0;
        cmbFreqNum->setCurrentIndex(RollFreqsEvent);
        DisplaySkewProbable = RollFreqsShowSkew;
        if (RollFreqsHScrollMax < 1) RollFreqsHScrollMax = width();
        if (RollFreqsVScrollMax < 1)
            RollFreqsVScrollMax = height() - menuBar()->sizeHint().height();
        LayoutWidth = RollFreqsHScrollMax;
        LayoutHeight = RollFreqsVScrollMax;
        if (RollFreqsHScroll < 0 || RollFreqsHScroll > 660) RollFreqsHScroll = 0;
        if (RollFreqsVScroll < 0 || RollFreqsVScroll > 400) RollFreqsVScroll = 0;
        hsb->setValue(RollFreqsHScroll);
        vsb->setValue(RollFreqsVScroll);
        GameChanged = true;
    }
    cmdProbable->setVisible(ProbabilityActive);
    // Turned back by the press, which brings the button and the figure up to date.
    DisplaySkewProbable = !DisplaySkewProbable;
    cmdProbable_Click();
    if (FormNum > 1) setWindowTitle(windowTitle() + " " + QString::number(FormNum));
    Form_Resize();
}

void frmRollFreqs::cmdProbable_Click() {
    DisplaySkewProbable = !DisplaySkewProbable;
    cmdProbable->setText(
        Q(LanguageText(UiLanguage, DisplaySkewProbable && ProbabilityActive ? 165 : 164)));
    const QFontMetrics fm(font());
    cmdProbable->resize(fm.horizontalAdvance(cmdProbable->text() + "XX"), cmdProbable->height());
    cmdProbable->move(lblProbable->x() + lblProbable->width() - cmdProbable->width(),
                      cmdProbable->y());
    ShowProbablePercent();
}

void frmRollFreqs::ShowProbablePercent() {
    lblIdealPercent->setText(
        Q(RollFreqsProbableText(Event(), DisplaySkewProbable && ProbabilityActive)));
}

void frmRollFreqs::Form_Resize() {
    if (isMinimized()) {
        KeepLayoutSize = true;
        return;
    }
    if (!isVisible()) return;
    const bool ctrl = (QApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
    if (!KeepLayoutSize && !ctrl) {
        LayoutWidth = canvas->width() + hsb->value();
        LayoutHeight = canvas->height() + vsb->value();
    }
    const RollFreqsCells cells = LayOutRollFreqs(LayoutWidth, LayoutHeight);
    CellWidth = cells.cell_width;
    CellHeight = cells.cell_height;
    LayoutWidth = cells.layout_width;
    LayoutHeight = cells.layout_height;
    // The largest font from 17 points down by halves whose blank and widest number fit.
    font_size_ = 17;
    for (;;) {
        const QFontMetrics fm(ArialFont(font_size_, true));
        if ((fm.height() <= CellHeight && fm.horizontalAdvance("999 9999999999") <= CellWidth) ||
            font_size_ <= 1)
            break;
        font_size_ -= 0.5;
    }
    const QFont f = ArialFont(font_size_, true);
    setFont(f);
    canvas->setFont(f);
    const QFontMetrics fm(f);
    const int h = fm.height() + 2;
    for (QWidget* w : std::initializer_list<QWidget*>{
             cmbFreqNum, lblDisplayFreqs, Label2, Label3, Label4, lblActual, lblProbable, lblAvg,
             cmdProbable, lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
             lblIdealPercent, lblAverage})
        w->setFont(f);
    auto fit = [&](QWidget* w, int width) {
        w->resize(width, w == cmbFreqNum ? w->sizeHint().height() : h);
    };
    const int vsb_w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    fit(lblDisplayFreqs, fm.horizontalAdvance("Display frequencies for:XXX") + vsb_w);
    fit(cmbFreqNum, lblDisplayFreqs->width());
    fit(Label2, fm.horizontalAdvance(Label4->text() + "XX"));
    fit(Label3, Label2->width());
    fit(Label4, Label2->width());
    for (QLabel* l : {lblTotalRollsAll, lblTotalRolls, lblLastRolled, lblActualPercent,
                      lblIdealPercent, lblAverage})
        fit(l, fm.horizontalAdvance("9,999,999,999"));
    for (QLabel* l : {lblActual, lblProbable, lblAvg})
        fit(l, fm.horizontalAdvance("Average # of rolls to achieve:X"));
    fit(cmdProbable, fm.horizontalAdvance(cmdProbable->text() + "XX"));
    picRollFreqs->resize(8 * CellWidth + 2, 25 * CellHeight + 3);
    PositionFreqLabels();
    KeepLayoutSize = false;
}

void frmRollFreqs::PositionFreqLabels() {
    const int x0 = kRollFreqsMargin - hsb->value(), y0 = kRollFreqsMargin - vsb->value();
    lblDisplayFreqs->move(x0, y0);
    cmbFreqNum->move(x0, y0 + 2 * CellHeight - cmbFreqNum->height() / 2);
    const int l2 = x0 + 4 * CellWidth - Label2->width() + 4;
    const int la = x0 + 7 * CellWidth - lblActual->width() + 4;
    QLabel* const captions[2][3] = {{Label2, Label3, Label4}, {lblActual, lblProbable, lblAvg}};
    QLabel* const values[2][3] = {{lblTotalRollsAll, lblTotalRolls, lblLastRolled},
                                  {lblActualPercent, lblIdealPercent, lblAverage}};
    for (int row = 0; row < 3; ++row) {
        captions[0][row]->move(l2, y0 + row * CellHeight);
        captions[1][row]->move(la, y0 + row * CellHeight);
        values[0][row]->move(l2 + Label2->width() + 10, y0 + row * CellHeight);
        values[1][row]->move(la + lblActual->width() + 10, y0 + row * CellHeight);
    }
    cmdProbable->move(lblProbable->x() + lblProbable->width() - cmdProbable->width(),
                      y0 + CellHeight);
    cmdProbable->raise();
    picRollFreqs->move(x0, y0 + 2 * CellHeight + lblAvg->height() + kRollFreqsMargin);
    const QSize inner = canvas->size();
    const bool h_on = inner.width() < LayoutWidth || hsb->value() > 0;
    const bool v_on = inner.height() < LayoutHeight || vsb->value() > 0;
    hsb->setVisible(h_on);
    vsb->setVisible(v_on);
    const int sb = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    vsb->setGeometry(inner.width() - sb, 0, sb, h_on ? inner.height() - sb : inner.height());
    hsb->setGeometry(0, inner.height() - sb, v_on ? inner.width() - sb : inner.width(), sb);
    Paint();
}

QRect frmRollFreqs::GapCell(std::int32_t n) const {
    const int c = (n - 1) / 25, r = (n - 1) % 25;
    return QRect(c * CellWidth, r * CellHeight, CellWidth - 2, CellHeight);
}

void frmRollFreqs::ShowRollFreqs() {
    pacer_.Request();
}

void frmRollFreqs::Paint() {
    const std::int32_t e = Event();
    const RollFreqsFigures f = FigureRollFreqs(e);
    lblTotalRollsAll->setText(Q(f.session_rolls));
    lblTotalRolls->setText(Q(f.event_rolls));
    lblLastRolled->setText(Q(f.since));
    lblActualPercent->setText(Q(f.actual_pct));
    lblAverage->setText(Q(f.average));

    const QSize size = picRollFreqs->size();
    if (size.isEmpty()) return;
    grid_ = QImage(size, QImage::Format_RGB32);
    const QColor back = VbColor(TableColor[47]), text = VbColor(FormBack2TextColor),
                 link = VbColor(FormBack2LinkColor);
    grid_.fill(back);
    QPainter p(&grid_);
    const QFont font = ArialFont(font_size_, true);
    p.setFont(font);
    const QFontMetrics fm(font);
    const int h = fm.height();
    std::int32_t largest = 0;
    for (std::int32_t n = 1; n <= 200; ++n) largest = std::max(largest, EventGaps[e][n]);
    // Behind each count a bar as long as its share of the largest, in a pale accent.
    QColor bar = link;
    bar.setAlpha(70);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 25; ++r) {
            const std::int32_t n = GapOfCell(c, r);
            const int y = r * CellHeight + (CellHeight - h) / 2;
            const std::int32_t k = EventGaps[e][n];
            const int x = 3 + c * CellWidth +
                          fm.horizontalAdvance(n < 100   ? "000"
                                               : n < 200 ? "0000"
                                                         : "00000");
            const int right = (c + 1) * CellWidth - 2;
            if (k > 0 && largest > 0) {
                const int len =
                    static_cast<int>(std::lround(static_cast<double>(right - x) * k / largest));
                p.fillRect(x, r * CellHeight + 1, std::max(1, len), CellHeight - 2, bar);
            }
            p.setPen(text);
            const QString gap = " " + QString::number(n) + " ";
            p.drawText(3 + c * CellWidth, y + fm.ascent(), gap);
            if (n == 200)
                p.drawText(3 + c * CellWidth + fm.horizontalAdvance(gap) - 3, y + fm.ascent(), "+");
            if (k > 0) {
                p.setPen(link);
                p.drawText(x, y + fm.ascent(), " " + QString::number(k) + " ");
            }
        }
        if (c < 7) {
            p.setPen(text);
            p.drawLine((c + 1) * CellWidth, 0, (c + 1) * CellWidth, size.height() - 1);
            p.drawLine((c + 1) * CellWidth - 1, 0, (c + 1) * CellWidth - 1, size.height() - 1);
        }
    }
    p.end();
    picRollFreqs->update();
}

void frmRollFreqs::Form_Deactivate() {
    if (!isMinimized()) {
        const QRect r = OuterPlace(this);
        const float top = static_cast<float>(r.top() * TwipsPerPixelY),
                    left = static_cast<float>(r.left() * TwipsPerPixelX);
        const float h = static_cast<float>(OuterHeightTwips(this)),
                    w = static_cast<float>(OuterWidthTwips(this));
        if (top != RollFreqsWindowTop || left != RollFreqsWindowLeft ||
            h != RollFreqsWindowHeight || w != RollFreqsWindowWidth)
            GameChanged = true;
        RollFreqsWindowTop = top;
        RollFreqsWindowLeft = left;
        RollFreqsWindowHeight = h;
        RollFreqsWindowWidth = w;
    }
    RollFreqsWindowOwned = property("Tag").toString() == "-1";
    RollFreqsEvent = cmbFreqNum->currentIndex();
    RollFreqsHScrollMax = LayoutWidth;
    RollFreqsVScrollMax = LayoutHeight;
    RollFreqsHScroll = hsb->value();
    RollFreqsVScroll = vsb->value();
    RollFreqsShowSkew = DisplaySkewProbable;
}

void frmRollFreqs::mnuNew_Click(bool owned) {
    Form_Deactivate();
    ShowRollFreqsWindow(owned);
}

void frmRollFreqs::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
    if (event->type() == QEvent::WindowStateChange && isMinimized()) KeepLayoutSize = true;
}

void frmRollFreqs::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Form_Resize();
}

void frmRollFreqs::closeEvent(QCloseEvent* event) {
    Form_Deactivate();
    GameChanged = true;
    if (--RollFreqsWindowCount <= 0) {
        RollFreqsWindowCount = 0;
        if (frmCrapTable* table = frmCrapTable::Instance()) table->activateWindow();
    }
    UnregisterForm();
    event->accept();
}

void frmRollFreqs::mnuPrint_Click() {
    MsgHelpId = 320;
    if (!ConfirmPrint()) return;
    RollFreqsPage page;
    page.event = Event();
    QLabel* const captions[7] = {lblDisplayFreqs, Label2,      Label3, Label4,
                                 lblActual,       lblProbable, lblAvg};
    QLabel* const values[7] = {nullptr,          lblTotalRollsAll, lblTotalRolls, lblLastRolled,
                               lblActualPercent, lblIdealPercent,  lblAverage};
    for (std::size_t k = 0; k < 7; ++k) {
        page.caption[k] = captions[k]->text().toStdString();
        page.value[k] =
            values[k] ? values[k]->text().toStdString() : cmbFreqNum->currentText().toStdString();
    }
    if (cmdProbable->isVisible()) page.caption[5] = cmdProbable->text().toStdString();
    page.positive_rgb = PrintColorPositive != 0 ? platform::PaletteColor(PrintColorPositive) : 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<platform::Printer> own;
    platform::Printer* printer =
        StatsWindowFrame::Printers() ? StatsWindowFrame::Printers()() : nullptr;
    if (printer == nullptr) {
        own = std::make_unique<platform::QtPrinter>();
        printer = own.get();
    }
    bool ok = printer->BeginDocument();
    if (ok) {
        PrintRollFreqs(*printer, page);
        ok = !printer->Failed() && printer->EndDocument();
    }
    if (!ok) printer->AbortDocument();
    QApplication::restoreOverrideCursor();
    if (!ok) {
        MsgText = "The roll frequencies could not be printed.";
        MsgTitle = "Print";
        MsgHelpId = 320;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert;
        ShowMessage(1, this);
    }
}

void ShowRollFreqsWindow(bool owned) {
    auto* w = new frmRollFreqs(owned ? static_cast<QWidget*>(frmCrapTable::Instance()) : nullptr);
    if (owned) w->setProperty("Tag", "-1");
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace marlowen
