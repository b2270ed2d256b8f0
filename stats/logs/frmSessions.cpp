/*
 * Shows one seat's sessions log as a histogram or as rows of raw figures, with its statistics, and
 * lets the user search, cut down, renew, open and save that log. The controls write shared globals
 * (seat, statistic, include bits, bar width, slider positions, band) and then call
 * UpdateSessionsLog, which runs RunSessionsStatistics, fills the labels and repaints both views.
 * The labels are also data: the histogram and its sliders read the mean, low, range, deviation and
 * tallest bar back out of their texts. The flags loading_, raw_busy_ and busy keep handlers from
 * starting work on top of work. When a seat's log path changes, the order is SetCaption,
 * GetNumSessionsSetScrollBar, UpdateSessionsLog, since the run needs the new count.
 */
#include "stats/logs/frmSessions.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <initializer_list>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "stats/logs/log_progress_qt.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

namespace {

using form_helpers::Ask;
using form_helpers::Q;

constexpr char kCR[] = "\r";
constexpr char kCRCR[] = "\r\r";

// The position in this list is also the index into lblStatName and lblCurrent, and code below asks
// for rows by number: 1 mean, 6 low, 7 range, 9 standard deviation. Moving a row means changing
// those numbers, the order of FillLabels and the sStat0 rows of kMoreSessionsTexts. These English
// names stand until SetSessionsCaptions replaces them.
const char* const kStatRows[15] = {"Sum",  "Mean",     "Median", "Mode",     "High",
                                   "Mid",  "Low",      "Range",  "Variance", "Std Dev",
                                   "Skew", "Kurtosis", "Net $",  "Handle $", "Advantage %"};

// The window's texts in the six languages (English, Spanish, German, French, Turkish,
// Italian); the menu items not listed keep their English texts in every language.
enum SessionsText {
    // The values are row numbers in kSessionsTexts, so both must keep the same order. tWon to
    // tTotal have to stay next to each other, because the outcome table asks for tWon + i with i
    // from 0 to 3.
    tFile,
    tOptions,
    tHelp,
    tWon,
    tEven,
    tLost,
    tTotal,
    tHistogram,
    tData,
    tSD,
    // Stays last: the twelve statistic names follow from this row on, and StatName asks for tStat0
    // + k with k from 0 to 11.
    tStat0
};
// One row per text and one column per language, the column being UiLanguage. With tStat0 at 10
// there are 22 rows; a row left out would leave a null pointer at the end of the table.
const char* const kSessionsTexts[tStat0 + 12][6] = {
    {"&File", "&Archivo", "&Datei", "&Fil", "&Dosya", "&File"},
    {"&Options", "&Opciones", "&Optionen", "&Options", "&Seçenekler", "&Opzioni"},
    {"&Help", "&Ayuda", "&Hilfe", "Ai&de", "&Yardim", "&Aiuto"},
    {"Won", "Ganado", "Gewonnen", "Gagné, perdu", "Kazandi", "Vinto"},
    {"Broke-even", "Igual", "Brach sogar", "Cassé même", "Bile kirdi", "Pareggiare"},
    {"Lost", "Perdido", "Verloren", "Perdu", "Kayip", "Perso"},
    {"Total", "Total", "Gesamt", "Total", "Toplam", "Totale"},
    {"Histogram", "Histograma", "Histogramm", "Histogramme", "Histogram", "Istogramma"},
    {"Data", "Datos", "Daten", "Données", "Veri", "Dati"},
    {"Standard Deviations", "Desviaciones Estandar", "Standardabweichungen", "Déviation Standard",
     "Standart Sapma", "Deviazioni standard"},
    {"# Rolls", "# Rollos", "# Rollen", "# Rouleaux", "# Rulo", "# Rotoli"},
    {"# Bets Decided", "# Apuestas Decidieron", "# Wetten Entschieden", "# Paris Décidés",
     "# Bahisler Kararlastirildi", "# Scommesse Decise"},
    {"# Bets Won", "# Apuestas Ganadas", "# Wetten Gewonnen", "# Paris Gagnés",
     "# Bahisler Kazanildi", "# Scommesse Vinte"},
    {"# Bets Lost", "# Apuestas Perdidas", "# Wetten Verloren", "# Paris Perdus",
     "# Bahisler Kaybedildi", "# Scommesse Perse"},
    {"# Bets Won/Lost (Net)", "# Apuestas Resultado", "# Wetten Ergebnisse", "# Paris Résultats",
     "# Bahisler Sonuçlari", "# Scommesse Vinte/Perse (Netto)"},
    {"$ Bets Decided (Handle)", "$ Apuestas Decidieron (Handle)", "$ Wetten Entschieden (Handle)",
     "$ Paris Décidés (Handle)", "$ Bahisler Kararlastirildi (Handle)",
     "$ Scommesse Decise (Maneggiato)"},
    {"$ Bets Won", "$ Apuestas Ganadas", "$ Wetten Gewonnen", "$ Paris Gagnés",
     "$ Bahisler Kazanildi", "$ Scommesse Vinte"},
    {"$ Bets Lost", "$ Apuestas Perdidas", "$ Wetten Verloren", "$ Paris Perdus",
     "$ Bahisler Kaybedildi", "$ Scommesse Perse"},
    {"$ Bets Won/Lost (Net)", "$ Apuestas Resultado (Net)", "$ Wetten Ergebnisse (Net)",
     "$ Paris Résultats (Net)", "$ Bahisler Sonuçlari (Net)", "$ Scommesse Vinte/Perse (Netto)"},
    {"% Won or Lost (HA)", "% Ganado o Perdido (HA)", "% Gewonnen oder Verloren (HA)",
     "% Gagné ou Perdu (HA)", "% Kazandi veya Kaybedildi (HA)", "% Vinte o Perse (VC)"},
    {"Invested bankroll", "Fondos Invertidos", "Investiert Bankroll", "Fonds Investis",
     "Yatirim Fonlari", "Bankroll investito"},
    {"Ending bankroll", "Fondos Finales", "Beenden Bankroll", "Fonds Finaux", "Son Fonlar",
     "Fine del bankroll"},
};

// The texts the six-language table above leaves open: menu items, headings and the
// statistics column (the median's name is LanguageText 162 in every language).
enum MoreSessionsText {
    // These values are row numbers in kMoreSessionsTexts, and those below kMenuItems are indexes
    // into menu_items_ as well. A new menu item therefore goes before hOutcome, with its row of
    // texts at the same place.
    mNew,
    mNewAll,
    mOpen,
    mSaveAs,
    mPrint,
    mBreakPoint,
    mBarWidth,
    // The four widths stay together and in this order: SetSessionsCaptions takes mFine + i - 1 for
    // menu entry i, so entry 4 gets mExtraWide.
    mFine,
    mMedium,
    mWide,
    mExtraWide,
    mDeleteAll,
    mDelete,
    mFind,
    mFindNext,
    mFindPrevious,
    hOutcome,
    hSessions,
    hInclude,
    hSessionNumber,
    hAxisWord,
    sStat0
};
// mNew is 0 and mFindPrevious 15, which makes 16 menu texts. It rests on mFindPrevious being the
// last menu item in the enum.
constexpr int kMenuItems = mFindPrevious + 1;
const char* const kMoreSessionsTexts[sStat0 + 15][6] = {
    {"&New", "&Nuevo", "&Neu", "&Nouveau", "&Yeni", "&Nuovo"},
    {"N&ew (all players)", "N&uevo (todos los jugadores)", "N&eu (alle Spieler)",
     "No&uveau (tous les joueurs)", "Y&eni (tum oyuncular)", "N&uovo (tutti i giocatori)"},
    {"&Open ...", "&Abrir ...", "Ö&ffnen ...", "&Ouvrir ...", "&Ac ...", "&Apri ..."},
    {"Save &As ...", "&Guardar como ...", "Speichern &unter ...", "Enregistrer &sous ...",
     "&Farkli kaydet ...", "Salva &con nome ..."},
    {"&Print", "&Imprimir", "&Drucken", "&Imprimer", "Ya&zdir", "&Stampa"},
    {"Set &break-point ...", "Fijar punto de &corte ...", "&Grenzwert setzen ...",
     "Définir le &seuil ...", "&Kesme noktasi ...", "Imposta &soglia ..."},
    {"Set graph bar &width", "&Ancho de barra del gráfico", "&Balkenbreite", "&Largeur des barres",
     "Grafik cubuk &genisligi", "&Larghezza delle barre"},
    {"&Fine", "&Fino", "&Fein", "&Fine", "&Ince", "&Sottile"},
    {"&Medium", "&Medio", "&Mittel", "&Moyenne", "&Orta", "&Media"},
    {"&Wide", "&Ancho", "&Breit", "&Large", "&Genis", "&Larga"},
    {"&Extra wide", "&Extra ancho", "&Extrabreit", "&Très large", "&Cok genis", "E&xtra larga"},
    {"&Delete all sessions", "&Borrar todas las sesiones", "&Alle Sitzungen löschen",
     "Supprimer &toutes les sessions", "&Tum oturumlari sil", "&Elimina tutte le sessioni"},
    {"D&elete selected sessions ...", "B&orrar sesiones seleccionadas ...",
     "Gewählte Sitzungen &löschen ...", "Supprimer les sessions &choisies ...",
     "&Secili oturumlari sil ...", "Elimina le sessioni sele&zionate ..."},
    {"&Find ...", "B&uscar ...", "&Suchen ...", "&Rechercher ...", "&Bul ...", "&Trova ..."},
    {"Find &next", "Buscar &siguiente", "&Weitersuchen", "Rechercher le s&uivant", "Sonr&akini bul",
     "Trova s&uccessivo"},
    {"Find &previous", "Buscar an&terior", "&Rückwärts suchen", "Rechercher le &précédent",
     "&Oncekini bul", "Trova &precedente"},
    {"Outcome", "Resultado", "Ergebnis", "Résultat", "Sonuc", "Esito"},
    {"# Sessions", "# Sesiones", "# Sitzungen", "# Sessions", "# Oturum", "# Sessioni"},
    {"Include", "Incluir", "Zählen", "Inclure", "Dahil", "Includi"},
    {"Session #", "Sesión #", "Sitzung #", "Session #", "Oturum #", "Sessione #"},
    {"Sessions", "Sesiones", "Sitzungen", "Sessions", "Oturumlari", "Sessioni"},
    {"Sum", "Suma", "Summe", "Somme", "Toplam", "Somma"},
    {"Mean", "Media", "Mittelwert", "Moyenne", "Ortalama", "Media"},
    {"Median", "Mediana", "Median", "Médiane", "Medyan", "Mediana"},
    {"Mode", "Moda", "Modus", "Mode", "Mod", "Moda"},
    {"High", "Máximo", "Höchst", "Haut", "Yuksek", "Massimo"},
    {"Mid", "Medio", "Mitte", "Milieu", "Orta", "Medio"},
    {"Low", "Mínimo", "Tiefst", "Bas", "Dusuk", "Minimo"},
    {"Range", "Rango", "Spanne", "Étendue", "Aralik", "Intervallo"},
    {"Variance", "Varianza", "Varianz", "Variance", "Varyans", "Varianza"},
    {"Std Dev", "Desv Est", "Std.-Abw.", "Écart type", "Std Sapma", "Dev Std"},
    {"Skew", "Asimetría", "Schiefe", "Asymétrie", "Carpiklik", "Asimmetria"},
    {"Kurtosis", "Curtosis", "Wölbung", "Kurtosis", "Basiklik", "Curtosi"},
    {"Net $", "Neto $", "Netto $", "Net $", "Net $", "Netto $"},
    {"Handle $", "Handle $", "Umsatz $", "Mises $", "Handle $", "Maneggiato $"},
    {"Advantage %", "Ventaja %", "Vorteil %", "Avantage %", "Avantaj %", "Vantaggio %"},
};

// A language outside 0..5 falls back to column 0, English, so the table is not read past its row.
// The texts are decoded as UTF-8 because many hold accented letters.
QString MoreCaption(int text) {
    const int language = UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0;
    return QString::fromUtf8(kMoreSessionsTexts[text][language]);
}

QString SessionsCaption(int text) {
    const int language = UiLanguage >= 0 && UiLanguage <= 5 ? UiLanguage : 0;
    return QString::fromUtf8(kSessionsTexts[text][language]);
}

// The number k is the index in cmbStat and the field of a SessionRecord alike. Up to 11 the name
// comes from the language table; from 12 on it is built, so 12 gives "CheckStack #0" and 31 gives
// "CheckStack #19".
std::string StatName(int k) {
    return k < 12 ? SessionsCaption(tStat0 + k).toStdString()
                  : "CheckStack #" + std::to_string(k - 12);
}

// A figure's colour by its sign on a ground of the given brightness: on a light ground
// (170 or more) blue above 0, the negative colour below and black at 0; on a dark one
// the ground's own text colour whatever the sign.
QColor FigureColour(double v, double ground_luminance, std::int32_t dark_text) {
    if (ground_luminance < 170) return platform::ColorFromRgbValue(dark_text);
    return v > 0   ? QColor(Qt::blue)
           : v < 0 ? platform::ColorFromRgbValue(NegativeAmountColor)
                   : QColor(Qt::black);
}

}  // namespace

// The histogram: bars over the band, the markers, the mean pointer above and the two
// sliders below, drawn from the statistics run's buckets.
class SessionsHistogramView final : public QWidget {
  public:
    explicit SessionsHistogramView(frmSessions* owner) : QWidget(owner), owner_(owner) {
        // Moves are wanted with no button held too, since Shift alone is enough for
        // HistogramPointer to move both sliders to the bar under the pointer.
        setMouseTracking(true);
        setMinimumSize(kSessionsBuckets + 2 * kOverhang, 220);
        // The arrow keys reach keyPressEvent only while this view has the focus, which a click or
        // the Tab key gives it.
        setFocusPolicy(Qt::StrongFocus);
    }
    static constexpr int kSliders = 14;
    // The strips above and below the plot reach this far past either side of it, so that
    // a slider or the mean's pointer at either end is drawn whole.
    static constexpr int kOverhang = 5;
    // The strip above the plot holds the pointer (16 rows) under its two-line label.
    int PointerStrip() const { return 2 * QFontMetrics(font()).height() + 20; }
    // The part of the view that holds the bars; slider and bucket positions are measured from its
    // left edge. In a view 535 wide it starts at 5 and is 525 wide.
    QRect Plot() const {
        return QRect(kOverhang, PointerStrip(), width() - 2 * kOverhang,
                     height() - PointerStrip() - kSliders);
    }
    // Units across for one bucket or slider position: 1.0 on a plot 525 wide, 2.0 on one 1050
    // wide. It may be a fraction, so drawing is done with floating-point coordinates.
    double Px() const { return Plot().width() / 525.0; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const QRect plot = Plot();
        const double px = Px();
        // With no included session or no seat the plot is plain black and the scale, markers and
        // mean are left out. The sliders further down are drawn all the same.
        if (SessionsIncludedCount <= Money() || SessionsSeat <= 0) {
            p.fillRect(plot, Qt::black);
        } else {
            // The textured ground fills the whole plot first, and black is then laid over the
            // buckets that are inside the band, so the texture is what remains to show the buckets
            // outside it.
            p.drawImage(plot.topLeft(), Ground(plot.size(), platform::ScreenPixelRatio(this)));
            const double p0 = SessionsSliderX[0] * px, p1 = SessionsSliderX[1] * px;
            auto black = [&](double a, double b) {
                p.fillRect(QRectF(plot.left() + std::min(a, b), plot.top(), std::fabs(b - a),
                                  plot.height()),
                           Qt::black);
            };
            // Sliders in order enclose the band; crossed sliders leave a gap out of it. With 100
            // and 200 black covers 100 to 200; with 200 and 100 it runs from 200 to the right edge
            // and from the left edge to 100, and the texture shows between.
            if (SessionsSliderX[0] <= SessionsSliderX[1]) {
                black(p0, p1);
                // 524 is the last slider position but not the plot's right edge. On a plot 1050
                // wide it lies at 1048, and the last two units would keep the texture without this
                // extra strip.
                if (SessionsSliderX[1] >= 524) black(p1, plot.width());
            } else {
                black(p0, plot.width());
                black(-1, p1);
            }
            // Row 9 is the standard deviation; the marker lines are drawn only when it is above 0.
            if (SessionsBoxValue(owner_->lblCurrent[9]->text().toStdString()) > 0) {
                for (int k = 0; k < kSessionsBuckets; ++k) {
                    const std::int64_t c = SessionsHistogram[3][static_cast<std::size_t>(k)].Raw();
                    if (c <= 0) continue;
                    p.setPen(platform::ColorFromRgbValue(c));
                    const double x = plot.left() + k * px;
                    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
                }
            }
            // The tallest bar's count is taken from the label that FillLabels wrote. It is the
            // scale of the plot: a bar of this count reaches the top.
            const double m = SessionsBoxValue(owner_->lblHighGames->text().toStdString());
            const int w = std::max(1, SessionsBarWidth);
            p.setPen(QColor(0, 255, 0));
            p.setBrush(QColor(255, 255, 0));
            // Each bar adds up w neighbouring buckets of column 0: with w at 25 the first covers 0
            // to 24 and the second 25 to 49. The inner loop stops at the last bucket in case the
            // final bar would reach past it.
            for (int b = 0; b < kSessionsBuckets; b += w) {
                double n = 0;
                for (int k = b; k < b + w && k < kSessionsBuckets; ++k)
                    n += SessionsHistogram[0][static_cast<std::size_t>(k)].ToDouble();
                // Empty bars are skipped, and so is a scale of 0, which the next line would divide
                // by.
                if (n <= 0 || m <= 0) continue;
                // For a plot 300 high, a tallest bar of 40 and a bar of 10, the bar takes 10 * 300
                // / 40 = 75 rows, so its top is at 225 and the rectangle below is 300 - 225 - 1 =
                // 74 high.
                const double top = std::floor(plot.height() - n * plot.height() / m);
                // One bucket's width is left free between bars: with w at 5 and 2 units a bucket,
                // a bar is 8 wide in a step of 10. At w = 1 that would come to nothing, so a bar
                // is at least 1 wide.
                p.drawRect(QRectF(plot.left() + b * px, plot.top() + top,
                                  std::max(1.0, (w - 1) * px), plot.height() - top - 1));
            }
            // The mean's pointer and its two-line label.
            const std::int64_t mc =
                SessionsHistogram[3][static_cast<std::size_t>(SessionsMeanBucket)].Raw();
            // On a dark window ground the pointer and its label take the ground's text colour.
            const QColor pointer =
                FormBack1Luminance < 170 ? platform::ColorFromRgbValue(FormBack1TextColor)
                : owner_->lblCurrent[1]->text() != "0" && mc > 0 ? platform::ColorFromRgbValue(mc)
                                                                 : QColor(Qt::black);
            // On a light window ground the pointer has the colour of the marker at the mean's
            // bucket. A mean shown as "0", or a bucket without a marker, gives black.
            p.setPen(pointer);
            const int strip = PointerStrip();
            const double x0 = plot.left() + SessionsMeanBucket * px;
            // The triangle is drawn from its tip upwards, one line a row. The whole-number
            // division i / 3 widens it by one on either side every third row, so row 0 is the tip
            // just above the plot and row 15 reaches 5 to the left, which kOverhang leaves room
            // for.
            for (int i = 0; i < 16; ++i) {
                const double y = strip - i - 1;
                p.drawLine(QPointF(x0 - i / 3, y), QPointF(x0 + i / 3 + 1, y));
            }
            // The label stands over the pointer, centred on it, its last line ending
            // two rows above the pointer's top.
            const QString lines[2] = {Q(LanguageText(161)), owner_->lblCurrent[1]->text()};
            const QFontMetrics fm(font());
            const int top = strip - 18 - 2 * fm.height();
            for (int i = 0; i < 2; ++i) {
                double x = x0 - fm.horizontalAdvance(lines[i]) / 2;
                // Near either end of the plot the text stops 5 units inside the view and is then
                // no longer centred on the pointer.
                x = std::clamp(x, 5.0, width() - fm.horizontalAdvance(lines[i]) - 5.0);
                p.drawText(QPointF(x, top + fm.ascent() + i * fm.height()), lines[i]);
            }
        }
        // The sliders, each pointing at its end of the band.
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        for (int i = 0; i < 2; ++i) {
            const double x = plot.left() + SessionsSliderX[i] * px;
            const double y = plot.bottom() + 1;
            const QPointF tri[3] = {{x, y}, {x - 5, y + kSliders - 1}, {x + 5, y + kSliders - 1}};
            p.drawPolygon(tri, 3);
        }
    }
    // A move has no button of its own, so the held ones are passed as a mask, while a press passes
    // the button that caused it. The x handed on is counted from the plot's left edge and may be
    // negative or too large; HistogramPointer brings it into range.
    void mouseMoveEvent(QMouseEvent* e) override {
        owner_->HistogramPointer(Buttons(e->buttons()), Shift(e->modifiers()),
                                 e->position().x() - Plot().left(), false);
    }
    void mousePressEvent(QMouseEvent* e) override {
        owner_->HistogramPointer(Buttons(e->button()), Shift(e->modifiers()),
                                 e->position().x() - Plot().left(), false);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Keys other than the two arrows go to the base class, so they can still be handled
        // further up.
        if (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right) return QWidget::keyPressEvent(e);
        owner_->HistogramKey(e->key(), Shift(e->modifiers()));
    }

  private:
    // The plot's ground: dark red with the table's texture 8 tiled over it from the
    // corner, ANDed on, at the screen's pixels (`ratio` of them a unit); made again when
    // the plot's size, the ratio or the texture strip changes.
    const QImage& Ground(const QSize& size, double ratio) {
        // The ground is kept between paints because a paint follows every slider move. The texture
        // strip is recognised by its address, so a changed strip is noticed when it is another
        // surface. The reference returned is to the kept image, which a later call may replace.
        const QSize pixels = platform::ScreenPixelSize(size, ratio);
        if (ground_.size() != pixels || platform::PictureRatio(ground_) != ratio ||
            ground_texture_ != picTexture) {
            platform::QtSurface ground(pixels.width(), pixels.height());
            ground.SetBackColor(platform::RGB(187, 0, 0));
            TileTexture(ground, 8);
            ground_ = ground.Image();
            // The texture is tiled in device pixels first. The ratio set here then makes drawImage
            // show the picture at the plot's size in units, one image pixel to one screen pixel.
            ground_.setDevicePixelRatio(ratio);
            ground_texture_ = picTexture;
        }
        return ground_;
    }
    // The numbers HistogramPointer works with: 1 for left, 2 for right, 3 for both held, 0 for
    // neither. Other buttons count as none.
    static int Buttons(Qt::MouseButtons b) {
        return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0);
    }
    // Shift is 1, Ctrl 2 and Alt 4, added together, so the 3 tested for in HistogramPointer and
    // HistogramKey is Shift with Ctrl.
    static int Shift(Qt::KeyboardModifiers m) {
        return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
               (m & Qt::AltModifier ? 4 : 0);
    }
    // Not owned here. The labels of this window supply the mean, deviation and scale that
    // paintEvent draws from.
    frmSessions* owner_;
    QImage ground_;
    const platform::Surface* ground_texture_ = nullptr;
};

// The raw data: the number and the chosen figure of each included session.
class SessionsRawView final : public QWidget {
  public:
    explicit SessionsRawView(frmSessions* owner) : QWidget(owner), owner_(owner) {
        setMinimumSize(300, 220);
    }
    // The height of a row, its gap included.
    int RowPitch() const { return QFontMetrics(font()).height() + 2; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const int h = RowPitch();
        const int col = owner_->lblRaw[0]->width();  // under the "Session #" head
        // One row more than fits whole, for the part of a row at the bottom: at a height of 220
        // and a pitch of 18 that is 12 + 1 = 13.
        const int rows = height() / h + 1;
        std::vector<SessionRecord> block;
        // The log is opened anew for each paint and read from the first shown session on, so the
        // rows show the file as it is now and no copy of the records is kept.
        SessionsLogReader log(SessionsLogPath[SessionsSeat]);
        std::int32_t k = owner_->SessionsRawTop;
        const int field = owner_->cmbStat->currentIndex();
        for (int j = 0; j < rows; ++j) {
            // The two cells are painted before the test for data, so an empty log, or the rows
            // after its end, show as blank cells.
            p.fillRect(0, h * j, col - 2, h - 2, Qt::blue);
            p.fillRect(col, h * j, width() - col, h - 2,
                       platform::ColorFromRgbValue(TableColor[47]));
            if (SessionsIncludedCount <= Money() || SessionsSeat <= 0 || !log.ok()) continue;
            // k runs on from row to row. A session whose outcome is not included is passed over
            // inside this loop and takes up no row; after the last session the loop does nothing.
            while (k <= log.count()) {
                if (!log.Read(k, 1, block)) break;
                const SessionRecord& r = block.front();
                // Field 8 is the net dollar result of the session. Above the upper limit it is
                // outcome 0, below the lower one 2, and between them, the limits themselves
                // included, 1; with limits of -50 and 50 a result of 50 is 1 and 51 is 0. The
                // numbers match the order of the include boxes, and Find uses the same rule.
                const int outcome = r[8] < SessionsBreakLow ? 2 : r[8] > SessionsBreakHigh ? 0 : 1;
                ++k;
                if (!owner_->chkInclude[static_cast<std::size_t>(outcome)]->isChecked()) continue;
                p.setPen(Qt::white);
                // k has moved on to the next session already, hence k - 1 for the number of this
                // one.
                p.drawText(QRect(0, h * j, col - 2, h - 2), Qt::AlignCenter,
                           Q(FormatPattern(Money::Units(k - 1), "#,#;-#,#;0")));
                const Money v = r[static_cast<std::size_t>(field)];
                p.setPen(FigureColour(v.ToDouble(), FormBack2Luminance, FormBack2TextColor));
                p.drawText(
                    QRect(col, h * j, width() - col, h - 2), Qt::AlignCenter,
                    Q(FormatPattern(v, v.HasFraction() ? "#,0.####;-#,0.####;0" : "#,#;-#,#;0")));
                break;
            }
        }
    }

  private:
    frmSessions* owner_;
};

frmSessions::frmSessions(QWidget* owner) : QMainWindow(owner, owner ? Qt::Dialog : Qt::Window) {
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    setObjectName("frmSessions");
    // The window deletes itself once closed. Code outside should look it up with Instance each
    // time and not keep a pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* all = new QVBoxLayout(client);
    // The order matters: BuildTopRow creates the column heads lblRaw[0] and lblRaw[1] that
    // BuildViews lays out, and the statistic list the data view reads. The handlers from
    // WireSelectors write to labels made by BuildTopRow and BuildBand, so they are connected after
    // those exist, and Form_Load fills in everything at the end.
    all->addLayout(BuildTopRow());
    all->addLayout(BuildViews(), 1);
    all->addLayout(BuildBand());
    BuildMenus();
    WireSelectors();
    resize(980, 640);
    Form_Load();
}

// The row over the views: the outcome table with its include boxes, the two views'
// options, and the player and statistic lists.
QLayout* frmSessions::BuildTopRow() {
    auto* grid = new QGridLayout;
    // Rows 0 to 3 are won, even, lost and total.
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(SessionsCaption(tWon + i));
        Label1[i]->setStyleSheet(
            "color: white; background: rgb(0,0,255); border: 1px solid black;");
        lblSessions[i] = new QLabel;
        lblSessionsPct[i] = new QLabel;
        for (QLabel* l : {lblSessions[i], lblSessionsPct[i]}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setMinimumWidth(70);
        }
        grid->addWidget(Label1[i], i + 1, 0);
        grid->addWidget(lblSessions[i], i + 1, 1);
        grid->addWidget(lblSessionsPct[i], i + 1, 2);
        // The total has no include box; the three others stand for bits 0 to 2 of SessionsInclude.
        if (i < 3) {
            chkInclude[i] = new QCheckBox;
            grid->addWidget(chkInclude[i], i + 1, 3);
            // Only this box's bit changes: with all three on (7), clearing the middle one leaves
            // 5. Bit 3 holds the choice of view and is not touched. Setting a box from code also
            // comes through here, which is why loading_ holds back the statistics run.
            connect(chkInclude[i], &QCheckBox::toggled, this, [this, i](bool on) {
                SessionsInclude = on ? SessionsInclude | (1 << i) : SessionsInclude & ~(1 << i);
                if (!loading_) UpdateSessionsLog(true);
            });
        }
    }
    // Six heads are made at once, but only 2 to 5 belong to this grid; 0 and 1 are placed over the
    // data view by BuildViews.
    for (int i = 0; i < 6; ++i) lblRaw[i] = new QLabel;
    lblRaw[5]->setText("%");
    for (int i : {3, 2, 5, 4}) lblRaw[i]->setAlignment(Qt::AlignCenter);
    grid->addWidget(lblRaw[3], 0, 0);
    grid->addWidget(lblRaw[2], 0, 1);
    grid->addWidget(lblRaw[5], 0, 2);
    grid->addWidget(lblRaw[4], 0, 3);
    // The button indexes are fixed by optDisplay_Click: 1 is the data view and 0 the histogram.
    optDisplay[1] = new QRadioButton("Data");
    optDisplay[0] = new QRadioButton("Histogram");
    auto* views = new QVBoxLayout;
    views->addWidget(optDisplay[1]);
    views->addWidget(optDisplay[0]);
    for (int i = 0; i < 2; ++i)
        connect(optDisplay[i], &QRadioButton::clicked, this, [this, i] { optDisplay_Click(i); });
    cmbPlayer = new QComboBox;
    cmbStat = new QComboBox;
    // The names are added in field order, so the list's current index can be used directly as the
    // field of a SessionRecord.
    for (int k = 0; k < kSessionFields; ++k) cmbStat->addItem(Q(StatName(k)));
    auto* selectors = new QVBoxLayout;
    selectors->addWidget(cmbPlayer);
    selectors->addWidget(cmbStat);
    selectors->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addLayout(views);
    top->addStretch();
    top->addLayout(selectors);
    return top;
}

// The histogram with its count axis, the data view under its two column heads with its
// scroll bar, and the statistics beside them.
QLayout* frmSessions::BuildViews() {
    picHistogram = new SessionsHistogramView(this);
    picHistogram->setObjectName("picHistogram");
    picRaw = new SessionsRawView(this);
    picRaw->setObjectName("picRaw");
    vsbRaw = new QScrollBar(Qt::Vertical);
    // The bar runs over 0..30000 whatever the log's length: a step is one session, a
    // page the rows shown less one, and a drag goes to the same share of the log.
    vsbRaw->setRange(0, kRawScale);
    vsbRaw->setSingleStep(1);
    // While the user holds the thumb, the value is read as a place in the log. Any other change is
    // an arrow, a page or a wheel step and is measured against the last thumb position.
    connect(vsbRaw, &QScrollBar::valueChanged, this, [this] {
        if (vsbRaw->isSliderDown())
            vsbRaw_Scroll();
        else
            vsbRaw_Change();
    });
    // A drag moves the rows but not the kept thumb position. Letting go runs vsbRaw_Change, which
    // ends by setting the thumb to the shown session's share of the log.
    connect(vsbRaw, &QScrollBar::sliderReleased, this, &frmSessions::vsbRaw_Change);
    // eventFilter watches this view for a new size or font, either of which changes how many rows
    // make a page.
    picRaw->installEventFilter(this);
    platform::ScrollWithBars(picRaw, vsbRaw, nullptr);
    lblHighGames = new QLabel("0");
    auto* stats = stats_grid_ = new QGridLayout;
    for (int i = 0; i < 15; ++i) {
        lblStatName[i] = new QLabel(kStatRows[i]);
        lblStatName[i]->setStyleSheet(
            "color: white; background: rgb(0,0,255); border: 1px solid black;");
        lblCurrent[i] = new QLabel;
        lblCurrent[i]->setFrameShape(QFrame::Box);
        lblCurrent[i]->setMinimumWidth(110);
        stats->addWidget(lblStatName[i], i, 0);
        stats->addWidget(lblCurrent[i], i, 1);
    }
    auto* view = new QHBoxLayout;
    auto* axis = new QVBoxLayout;
    lblVertAxis = new QLabel;
    lblVertAxis->setAlignment(Qt::AlignCenter);
    lblZero = new QLabel("0");
    axis->addWidget(lblHighGames);
    axis->addStretch();
    axis->addWidget(lblVertAxis);
    axis->addStretch();
    axis->addWidget(lblZero);
    view->addLayout(axis);
    view->addWidget(picHistogram, 1);
    // The data view under its two column heads: the session number and the statistic.
    auto* raw = new QVBoxLayout;
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    lblRaw[1]->setAlignment(Qt::AlignCenter);
    heads->addWidget(lblRaw[0]);
    heads->addWidget(lblRaw[1], 1);
    raw->addLayout(heads);
    auto* rows = new QHBoxLayout;
    rows->setSpacing(0);
    rows->addWidget(picRaw, 1);
    rows->addWidget(vsbRaw);
    raw->addLayout(rows, 1);
    view->addLayout(raw, 1);
    view->addLayout(stats);
    // The statistics labels are hidden with the histogram view, and their height goes with them.
    // This widget has no width but is given the panel's full height in SizeLabels, so the row of
    // views keeps its minimum height in both views.
    panel_strut_ = new QWidget;
    panel_strut_->setFixedWidth(0);
    view->addWidget(panel_strut_);
    return view;
}

// The band under the views: its two ends' values and standard deviations.
QLayout* frmSessions::BuildBand() {
    auto* band = new QGridLayout;
    lblBandName = new QLabel;
    lblBandName->setAlignment(Qt::AlignCenter);
    // End 0 is the left slider's and end 1 the right one's. They go in columns 0 and 2, leaving
    // column 1 for the names and column 3 for the read-outs.
    for (int end = 0; end < 2; ++end) {
        txtValueCount[end] = new QLineEdit;
        txtSDCount[end] = new QLineEdit;
        txtSDCount[end]->setStyleSheet(end == 0 ? "color: red;" : "color: blue;");
        band->addWidget(txtValueCount[end], 0, end * 2);
        band->addWidget(txtSDCount[end], 1, end * 2);
        // A key typed in one box of an end empties the other; Enter runs the statistics.
        connect(txtValueCount[end], &QLineEdit::textEdited, this,
                [this, end] { txtSDCount[end]->clear(); });
        // textEdited is sent for typing and not for setText, so when BandToBoxes or a slider
        // writes both boxes of an end, neither empties the other.
        connect(txtSDCount[end], &QLineEdit::textEdited, this,
                [this, end] { txtValueCount[end]->clear(); });
        for (QLineEdit* box : {txtValueCount[end], txtSDCount[end]})
            connect(box, &QLineEdit::returnPressed, this, [this] { UpdateSessionsLog(false); });
    }
    band->addWidget(lblBandName, 0, 1);
    auto* sd_label = new QLabel(SessionsCaption(tSD));
    lblSDName = sd_label;
    sd_label->setAlignment(Qt::AlignCenter);
    band->addWidget(sd_label, 1, 1);
    // The band's count and its percentage use the last two places of lblCurrent. They stand
    // outside the panel of fifteen, so loops that run to 15 leave them out.
    lblCurrent[15] = new QLabel;
    lblCurrent[16] = new QLabel;
    band->addWidget(lblCurrent[15], 0, 3);
    band->addWidget(lblCurrent[16], 1, 3);
    return band;
}

void frmSessions::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    // A menu's own action is what carries its caption, so it is kept for SetSessionsCaptions to
    // rename. The English texts given here remain if the language is not one of the six.
    mnuFile = file->menuAction();
    menu_items_[mNew] = file->addAction("&New", this, &frmSessions::mnuNew_Click);
    menu_items_[mNewAll] =
        file->addAction("N&ew (all players)", this, &frmSessions::mnuNewAll_Click);
    menu_items_[mOpen] = file->addAction("&Open ...", this, &frmSessions::mnuOpen_Click);
    menu_items_[mSaveAs] = file->addAction("Save &As ...", this, &frmSessions::mnuSaveAs_Click);
    menu_items_[mPrint] = file->addAction("&Print", this, &frmSessions::mnuPrint_Click);
    QMenu* options = menuBar()->addMenu("&Options");
    mnuOptions = options->menuAction();
    menu_items_[mBreakPoint] =
        options->addAction("Set &break-point ...", this, &frmSessions::mnuSetBreakPoint_Click);
    QMenu* widths = options->addMenu("Set graph bar &width");
    menu_items_[mBarWidth] = widths->menuAction();
    const char* width_names[4] = {"&Fine", "&Medium", "&Wide", "&Extra wide"};
    for (int i = 1; i <= 4; ++i) {
        mnuGraphBarWidth[i] =
            widths->addAction(width_names[i - 1], this, [this, i] { mnuGraphBarWidth_Click(i); });
        // Nothing groups these entries as a choice of one; Form_Load and mnuGraphBarWidth_Click
        // set all four check marks themselves.
        mnuGraphBarWidth[i]->setCheckable(true);
    }
    menu_items_[mDeleteAll] =
        options->addAction("&Delete all sessions", this, &frmSessions::mnuDeleteAll_Click);
    menu_items_[mDelete] =
        options->addAction("D&elete selected sessions ...", this, &frmSessions::mnuDelete_Click);
    options->addSeparator();
    menu_items_[mFind] =
        options->addAction("&Find ...", QKeySequence("Ctrl+F"), this, &frmSessions::mnuFind_Click);
    menu_items_[mFindNext] =
        options->addAction("Find &next", QKeySequence("F3"), this, [this] { Find(1); });
    menu_items_[mFindPrevious] =
        options->addAction("Find &previous", QKeySequence("Shift+F3"), this, [this] { Find(-1); });
    QMenu* help = menuBar()->addMenu("&Help");
    mnuHelp = help->menuAction();
    // The Help menu has no entries: opening it is the command.
    connect(help, &QMenu::aboutToShow, this,
            [this] { platform::ShowHelpTopic(this, help::kSessionsLog); });
}

// The player list shows a seat's log; the statistic list chooses the figure shown.
void frmSessions::WireSelectors() {
    connect(cmbPlayer, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A list being cleared reports index -1, for which there is no item to take a seat from.
        if (i < 0) return;
        // The seat is the item's data and not its index, because unnamed seats are left out of the
        // list. With seats 1 and 3 named, index 1 is seat 3.
        SessionsSeat = cmbPlayer->itemData(i).toInt();
        SetCaption();
        // Comes before the run: it reads the new log's count, from which UpdateSessionsLog decides
        // about the progress bar, and brings the first shown session into the new log's range.
        GetNumSessionsSetScrollBar();
        if (!loading_) UpdateSessionsLog(true);
    });
    connect(cmbStat, &QComboBox::currentIndexChanged, this, [this](int i) {
        SessionsStat = i;
        lblBandName->setText(cmbStat->currentText());
        lblRaw[1]->setText(cmbStat->currentText());
        if (!loading_) UpdateSessionsLog(true);
    });
}

frmSessions::~frmSessions() {
    // Gone from the open windows before its controls go: nothing finds it half taken down.
    UnregisterForm();
}

frmSessions* frmSessions::Instance() {
    return OpenWindowOf<frmSessions>();
}

// The path of the log on show, or an empty text when no seat is chosen. The global SessionsSeat
// decides, so setting it is enough to aim the menu commands at another seat.
std::string frmSessions::ShownPath() const {
    return SessionsSeat > 0 ? SessionsLogPath[SessionsSeat] : std::string();
}

void frmSessions::SetCaption() {
    const std::string path = ShownPath();
    setWindowTitle(path.empty() ? "Sessions Log"
                                : Q("Sessions Log (" + FileNameFromPath(path) + ")"));
}

// The sizes that follow the window's font (Arial, FontSize, bold) rather than its size:
// the rows of the outcome table and of the statistics panel, the selectors and the
// band boxes, measured on fixed samples so that every language gets the same frame.
void frmSessions::SizeLabels() {
    // A FontSize of 0 or less counts as 9. The font is set on the window first, so the child
    // widgets without one of their own take it over.
    QFont font("Arial");
    font.setPointSize(FontSize > 0 ? FontSize : 9);
    font.setBold(true);
    setFont(font);
    const QFontMetrics fm(font);
    const int row = fm.height() + 6;
    const int label = fm.horizontalAdvance("XAdvantage %X");
    // As wide as the widest statistic's name in the interface language.
    int selector = fm.horizontalAdvance("XX$ Bets Decided (Handle)XX");
    for (int k = 0; k < cmbStat->count(); ++k)
        selector = std::max(selector, fm.horizontalAdvance("XX" + cmbStat->itemText(k) + "XX"));
    cmbStat->setFixedWidth(selector);
    cmbPlayer->setFixedWidth(selector);
    for (int i = 0; i < 4; ++i)
        for (QLabel* l : {Label1[i], lblSessions[i], lblSessionsPct[i]})
            l->setFixedSize(label, row);
    lblRaw[3]->setFixedWidth(label);
    lblRaw[2]->setFixedWidth(label);
    lblRaw[5]->setFixedWidth(label);
    lblRaw[4]->setFixedWidth(fm.horizontalAdvance("IncludeX"));
    lblRaw[0]->setFixedWidth(label);
    for (int i = 0; i < 15; ++i) {
        lblStatName[i]->setFixedSize(label, row);
        lblCurrent[i]->setFixedSize(selector, row);
    }
    // The height of fifteen rows and the fourteen gaps between them: with rows of 22 and a spacing
    // of 6 that is 330 + 84 = 414. A negative spacing, which a layout may report, counts as none.
    panel_strut_->setMinimumHeight(15 * row + 14 * std::max(0, stats_grid_->verticalSpacing()));
    for (int end = 0; end < 2; ++end) {
        txtValueCount[end]->setFixedSize(label, row);
        txtSDCount[end]->setFixedSize(label, row);
    }
    // The band's two read-outs take the window's font; the band's name and the axis
    // title are two points larger.
    lblCurrent[15]->setFont(font);
    lblCurrent[16]->setFont(font);
    QFont larger = font;
    larger.setPointSize(font.pointSize() + 2);
    lblBandName->setFont(larger);
    lblVertAxis->setFont(larger);
}

// Each figure of the statistics panel in the largest size up to FontSize (and down to 5)
// at which it fits its label.
void frmSessions::FitLabels() {
    const int largest = FontSize > 0 ? FontSize : 9;
    for (int i = 0; i < 15; ++i) {
        QLabel* l = lblCurrent[i];
        QFont f = l->font();
        int size = largest;
        // Tries sizes downwards and stops at the first that is narrower than the label's inside.
        // If none fits, the loop ends at 4 and the line after it brings the size back to 5, where
        // the text may be cut off.
        for (; size >= 5; --size) {
            f.setPointSize(size);
            if (QFontMetrics(f).horizontalAdvance(l->text()) < l->contentsRect().width()) break;
        }
        f.setPointSize(std::max(size, 5));
        l->setFont(f);
    }
}

void frmSessions::SetSessionsCaptions() {
    // With an unknown language the captions stay as they are, and the statistic list is not
    // refilled.
    if (UiLanguage < 0 || UiLanguage > 5) return;
    mnuFile->setText(SessionsCaption(tFile));
    mnuOptions->setText(SessionsCaption(tOptions));
    mnuHelp->setText(SessionsCaption(tHelp));
    // With limits set, mnuSetBreakPoint_Click writes them into these three heads; the test keeps a
    // change of language from putting the words won, even and lost over them.
    if (SessionsBreakLow.IsZero() && SessionsBreakHigh.IsZero())
        for (int i = 0; i < 3; ++i) Label1[i]->setText(SessionsCaption(tWon + i));
    Label1[3]->setText(SessionsCaption(tTotal));
    optDisplay[0]->setText(SessionsCaption(tHistogram));
    optDisplay[1]->setText(SessionsCaption(tData));
    lblSDName->setText(SessionsCaption(tSD));
    // BuildMenus fills no slot for the four width entries, which have their own array, so their
    // slots must be null for this test to pass them by.
    for (int i = 0; i < kMenuItems; ++i)
        if (menu_items_[i]) menu_items_[i]->setText(MoreCaption(i));  // widths: below
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setText(MoreCaption(mFine + i - 1));
    lblRaw[0]->setText(MoreCaption(hSessionNumber));
    lblRaw[2]->setText(MoreCaption(hSessions));
    lblRaw[3]->setText(MoreCaption(hOutcome));
    lblRaw[4]->setText(MoreCaption(hInclude));
    // Row 2, the median, takes its name from LanguageText. FillLabels writes the same name again,
    // with a star when the median is an average.
    for (int i = 0; i < 15; ++i)
        lblStatName[i]->setText(i == 2 ? Q(LanguageText(162)) : MoreCaption(sStat0 + i));
    // The axis title reads downwards: "#" and the word for sessions, a character a line.
    QString axis = "#";
    for (QChar c : MoreCaption(hAxisWord)) axis += QString("\n") + c;
    lblVertAxis->setText(axis);
    // Clearing and refilling the list would send its handler the indexes -1 and 0 and so write
    // over SessionsStat. With the signals held the choice survives there, and Form_Load selects it
    // again in the refilled list.
    const QSignalBlocker hold(cmbStat);
    cmbStat->clear();
    for (int k = 0; k < kSessionFields; ++k) cmbStat->addItem(Q(StatName(k)));
}

void frmSessions::Form_Load() {
    // Setting the lists and boxes below fires their handlers. While this is set they store their
    // values but start no statistics run, so loading makes a single run at its end.
    loading_ = true;
    ActiveSlider = 0;
    // Before SizeLabels, which measures the statistic names in the language put in here.
    SetSessionsCaptions();
    SizeLabels();
    // With no size kept yet the window keeps its own and opens at the screen's corner,
    // clear of the table window's menu bar, as PlaceForm does for a window with no place.
    if (!SessionsWindowOpen)
        PlaceForm(this, 0, this, SessionsWindowLeft, SessionsWindowTop, SessionsWindowWidth,
                  SessionsWindowHeight);
    // Set after the test above, so when Form_Load runs again for an open window it leaves the
    // window where the user has put it.
    SessionsWindowOpen = true;
    cmbPlayer->clear();
    int position = 0;
    for (int seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (seat == SessionsSeat) position = cmbPlayer->count();
        cmbPlayer->addItem(Q(PlayerName[seat]), seat);
    }
    // With no named player there is no log: seat 0 makes ShownPath empty, and UpdateSessionsLog
    // then clears the labels and the histogram.
    if (cmbPlayer->count() == 0)
        SessionsSeat = 0;
    else {
        cmbPlayer->setCurrentIndex(position);
        // Written out as well, because selecting an index the list already has sends no signal.
        SessionsSeat = cmbPlayer->itemData(position).toInt();
    }
    SetCaption();
    // 0 to 31 are the twelve named statistics and twenty check stacks; a kept value outside them
    // becomes 0 before it is used as an index.
    if (SessionsStat < 0 || SessionsStat > 31) SessionsStat = 0;
    cmbStat->setCurrentIndex(SessionsStat);
    // Both captions are set here too: if the chosen statistic is number 0, the list is already on
    // it and its handler does not run.
    lblBandName->setText(cmbStat->currentText());
    lblRaw[1]->setText(cmbStat->currentText());
    // One bit for each outcome: 5 ticks won and lost and leaves the middle box clear.
    for (int i = 0; i < 3; ++i) chkInclude[i]->setChecked((SessionsInclude & (1 << i)) != 0);
    // Four bar widths are known to the menu, and anything else becomes 5. Each divides the 525
    // positions evenly, into 525, 105, 21 or 5 bars.
    if (SessionsBarWidth != 1 && SessionsBarWidth != 5 && SessionsBarWidth != 25 &&
        SessionsBarWidth != 105)
        SessionsBarWidth = 5;
    const int widths[5] = {0, 1, 5, 25, 105};
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setChecked(widths[i] == SessionsBarWidth);
    // Bit 3 is the view. A value of 13 is 8 + 5: the data view, with won and lost included.
    const bool data_view = (SessionsInclude & 8) != 0;
    optDisplay[data_view ? 1 : 0]->setChecked(true);
    ShowView(data_view);
    SetColours();
    GetNumSessionsSetScrollBar();
    SetRawPaging();
    loading_ = false;
    // This run stands for all those held back while loading.
    UpdateSessionsLog(true);
}

void frmSessions::SetColours() {
    const QColor back1 = platform::ColorFromRgbValue(TableColor[46]);
    const QColor back2 = platform::ColorFromRgbValue(TableColor[47]);
    const QColor text1 = platform::ColorFromRgbValue(FormBack1TextColor);
    // Changes colours in the widget's own palette and keeps the rest of it. A null text colour
    // leaves the text as it is, which the statistics labels need because ColourFigures sets
    // theirs.
    auto paint = [](QWidget* w, const QColor& back, const QColor* text) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        if (text) {
            p.setColor(QPalette::WindowText, *text);
            // A check or option box keeps its own white inside and dark tick: only its
            // caption takes the window's text colour.
            if (!qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Text, *text);
        }
        w->setPalette(p);
    };
    // The window's ground, which every caption on it shows through.
    paint(centralWidget(), back1, nullptr);
    centralWidget()->setAutoFillBackground(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblRaw[0], lblRaw[1], lblRaw[2], lblRaw[3], lblRaw[4], lblRaw[5], optDisplay[0],
             optDisplay[1], chkInclude[0], chkInclude[1], chkInclude[2], lblVertAxis, lblHighGames,
             lblZero, lblCurrent[15], lblCurrent[16], lblBandName, lblSDName})
        if (w) paint(w, back1, &text1);
    // The counts on the second ground: blue when above 0 on a light one.
    for (int i = 0; i < 4; ++i) {
        const bool light = FormBack2Luminance >= 170;
        const QColor text = light
                                ? (QString(lblSessions[i]->text()).remove(QChar(',')).toDouble() > 0
                                       ? QColor(0, 0, 255)
                                       : QColor(Qt::black))
                                : platform::ColorFromRgbValue(FormBack2TextColor);
        for (QLabel* l : {lblSessions[i], lblSessionsPct[i]}) {
            paint(l, back2, &text);
            l->setAutoFillBackground(true);
        }
    }
    for (int i = 0; i < 15; ++i) {
        paint(lblCurrent[i], back2, nullptr);
        lblCurrent[i]->setAutoFillBackground(true);
    }
    // Last, because the band's two read-outs were just given the plain caption colour with the
    // others and take their colour by sign here.
    ColourFigures();
}

void frmSessions::GetNumSessionsSetScrollBar() {
    const std::string path = ShownPath();
    if (path.empty()) return;
    // A seat that has no log yet gets one the first time it is shown, so the reading below finds a
    // file.
    if (!FileExists(path)) CreateNewSessionsLog(path);
    std::int32_t count = 0;
    bool capped = false;
    ReadSessionsCount(path, count, capped);
    SessionsCount = Money::Units(count);
    // The two tests in this order keep the first shown session within 1..count and make it 1 for
    // an empty log: with a count of 0 it becomes 0 and then 1.
    if (SessionsRawTop > count) SessionsRawTop = count;
    if (SessionsRawTop <= 0) SessionsRawTop = 1;
    if (count > 0) SetRawThumb();
}

// The thumb at the first shown session's share of the log; the position set is kept to
// tell the user's moves from the program's own.
void frmSessions::SetRawThumb() {
    // The first session maps to the start of the bar and the last to its end. With 101 sessions
    // and number 51 on top, 50 / 100 * 30000 gives 15000. One session or none gives 0, which also
    // avoids a division by zero.
    const double count = SessionsCount.ToDouble();
    const int g =
        count > 1 ? static_cast<int>(std::nearbyint((SessionsRawTop - 1) / (count - 1) * kRawScale))
                  : 0;
    // The start is 1 and not 0, so an upward arrow at the first session still changes the bar's
    // value and is seen; vsbRaw_Scroll reads 1 as the first session.
    raw_thumb_ = g == 0 ? 1 : g;
    // Without this the move of the thumb would come back through valueChanged and be taken for one
    // of the user's.
    const QSignalBlocker hold(vsbRaw);
    vsbRaw->setValue(raw_thumb_);
}

// The rows the data view shows: a page of the scroll bar keeps one of them.
void frmSessions::SetRawPaging() {
    // At a height of 220 and a pitch of 18 there are 12 rows, and a page is 11. It never falls
    // below 1, however low the view is.
    const int rows = picRaw->height() / picRaw->RowPitch();
    vsbRaw->setPageStep(rows > 1 ? rows - 1 : 1);
}

void frmSessions::vsbRaw_Change() {
    // Ignores changes while loading, those caused by its own work, and those made while the
    // histogram is on show.
    if (loading_ || raw_busy_ || optDisplay[0]->isChecked()) return;
    raw_busy_ = true;
    const int v = vsbRaw->value(), t = raw_thumb_;
    const int small = vsbRaw->singleStep(), large = vsbRaw->pageStep();
    // A step on the bar means one session, though the thumb's scale is much finer or coarser than
    // that. With 101 sessions, 51 on top and the thumb at 15000, the down arrow gives 15001; the
    // difference of one step moves the top to 52, and ShowRawFrom then puts the thumb at 15300.
    if (t == v - small) SessionsRawTop += small;
    if (t == v + small) SessionsRawTop -= small;
    if (t == v - large) SessionsRawTop += large;
    if (t == v + large) SessionsRawTop -= large;
    ShowRawFrom(SessionsRawTop);
    raw_busy_ = false;
}

void frmSessions::vsbRaw_Scroll() {
    const int v = vsbRaw->value();
    // While dragging, the value is a share of the log: 15000 of 30000 in 200 sessions is session
    // 100. The thumb is left alone here, as the user is holding it.
    const double top = v == 1 ? 1 : std::nearbyint(v * SessionsCount.ToDouble() / kRawScale);
    SessionsRawTop = std::max(1, static_cast<std::int32_t>(top));
    picRaw->update();
}

// The data view from session `top` on, within the log, with the thumb put back.
void frmSessions::ShowRawFrom(std::int32_t top) {
    const auto count = static_cast<std::int32_t>(SessionsCount.WholeUnits());
    // The upper limit is applied first and the lower one last, so an empty log gives 1 and not 0.
    SessionsRawTop = std::max(1, std::min(top, count));
    SetRawThumb();
    picRaw->update();
}

bool frmSessions::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::Resize || e->type() == QEvent::FontChange) && watched == picRaw)
        SetRawPaging();
    // The event is only looked at; the base class decides as before, and the view still gets it.
    return QMainWindow::eventFilter(watched, e);
}

// Shows the shared band in the four boxes. setText does not count as typing, so the boxes of one
// end do not clear each other.
void frmSessions::BandToBoxes() {
    for (int end = 0; end < 2; ++end) {
        txtValueCount[end]->setText(Q(SessionsBand.value[end]));
        txtSDCount[end]->setText(Q(SessionsBand.sd[end]));
    }
}

// The other way: whatever stands in the boxes, typed or set by a slider, becomes the band that the
// next run finds.
void frmSessions::BoxesToBand() {
    for (int end = 0; end < 2; ++end) {
        SessionsBand.value[end] = txtValueCount[end]->text().toStdString();
        SessionsBand.sd[end] = txtSDCount[end]->text().toStdString();
    }
}

void frmSessions::UpdateSessionsLog(bool reset_band) {
    // One flag for the whole program. A call that comes in during a run, for example while the
    // error message below is open, returns at once and is not made up for later. Both ways out
    // have to clear it, or no later run would start.
    static bool busy = false;
    if (busy) return;
    busy = true;
    // First of all, so that limits just typed are in SessionsBand before the run.
    BoxesToBand();
    if (SessionsSeat <= 0) {
        // With no seat there is nothing to read: the texts and histogram columns are emptied, so
        // no figures of an earlier seat remain.
        for (auto* l : lblSessions) l->clear();
        for (auto* l : lblSessionsPct) l->clear();
        for (auto* l : lblCurrent) l->clear();
        lblHighGames->clear();
        for (auto& column : SessionsHistogram) column.fill(Money());
        busy = false;
        update();
        return;
    }
    SessionsRunInput in;
    in.path = ShownPath();
    in.statistic = cmbStat->currentIndex();
    // The boxes' index is the outcome number: 0 above the limits, 1 within them, 2 below.
    for (int i = 0; i < 3; ++i) in.include[i] = chkInclude[i]->isChecked();
    in.negative_colour = NegativeAmountColor;
    // A long log is read under a progress bar with Cancel.
    LogProgress progress(this, "Reading " + Q(FileNameFromPath(in.path)) + " ...",
                         SessionsCount > Money::Units(30000));
    in.progress = progress.Callback();
    const SessionsRunResult r = RunSessionsStatistics(in, reset_band);
    if (r.outcome == SessionsRunResult::Outcome::Failed) {
        // Shown while busy is still set, so a handler that fires behind the message cannot start
        // another run.
        Ask(std::string("An error has occurred in calculating the statistics for ") + kCR +
                cmbStat->currentText().toStdString() + ". " + kCRCR +
                "This may have been due to excessive variance or corruption in your data.  "
                "You should be able to view the actual data by selecting the \"Data\" option "
                "button.",
            "Sessions Log Error", 302, MsgStyle::ButtonOk | MsgStyle::IconInfo);
    } else if (r.outcome == SessionsRunResult::Outcome::Done) {
        // For an outcome that is neither Failed nor Done the labels are not touched and keep the
        // figures of the earlier run.
        FillLabels(r);
    }
    // Whatever the outcome, the boxes end up showing what SessionsBand holds after the run.
    BandToBoxes();
    busy = false;
    picHistogram->update();
    picRaw->update();
}

void frmSessions::FillLabels(const SessionsRunResult& r) {
    // In the order of the outcome table's rows; the total comes last.
    const Money counts[4] = {r.won, r.even, r.lost, r.count};
    for (int i = 0; i < 4; ++i) {
        lblSessions[i]->setText(Q(FormatPattern(counts[i], "#,#;-#,#;0")));
        // An empty log gives "0" without dividing, and the total is 100 by definition. Otherwise
        // 12 of 48 sessions are 100 * 12 / 48 = 25.
        lblSessionsPct[i]->setText(
            r.count <= Money() ? "0"
            : i == 3           ? "100"
                     : Q(FormatRounded(100.0 * counts[i].ToDouble() / r.count.ToDouble(), 2)));
    }
    auto f = [](Money m) { return Q(FormatRounded(m.ToDouble(), 4)); };
    // Some of these texts are read back as numbers: 1 (mean), 6 (low), 7 (range) and 9 (deviation)
    // by HistogramPointer, and 1 and 9 by the histogram's paint. A change of their format or
    // rounding changes the sliders' read-outs too.
    lblCurrent[0]->setText(f(r.sum));
    lblCurrent[1]->setText(f(r.mean));
    lblCurrent[2]->setText(f(r.median));
    // The star marks a median that was averaged. With no values the head stays as it was.
    if (r.n > Money())
        lblStatName[2]->setText(Q(LanguageText(162) + (r.median_averaged ? " *" : "")));
    // Several values can be equally frequent; their lowest and highest are then shown as a range,
    // such as "3 to 7".
    lblCurrent[3]->setText(f(r.mode_low) +
                           (r.mode_low != r.mode_high ? " to " + f(r.mode_high) : ""));
    lblCurrent[4]->setText(f(r.high));
    lblCurrent[5]->setText(Q(FormatRounded(r.mid, 4)));
    lblCurrent[6]->setText(f(r.low));
    lblCurrent[7]->setText(f(r.range));
    lblCurrent[8]->setText(Q(FormatRounded(r.variance, 4)));
    lblCurrent[9]->setText(f(r.sd));
    lblCurrent[10]->setText(f(r.skew));
    lblCurrent[11]->setText(f(r.kurtosis));
    lblCurrent[12]->setText(f(r.net));
    lblCurrent[13]->setText(f(r.handle));
    lblCurrent[14]->setText(f(r.advantage));
    // LanguageText 159 is the word for one session and 160 that for any other number, zero
    // included.
    lblCurrent[15]->setText(
        Q(FormatRounded(r.in_band, 0) + " " + LanguageText(r.in_band == 1 ? 159 : 160)));
    lblCurrent[16]->setText(
        r.n <= Money() ? "0%" : Q(FormatRounded(100.0 * r.in_band / r.n.ToDouble(), 0) + "%"));
    // Read back by the histogram as the height of its scale.
    lblHighGames->setText(Q(FormatPattern(r.tallest, "#,#;-#,#;0")));
    FitLabels();
    ColourFigures();
}

// The value labels by the sign of their number, each for the ground it stands on: the
// statistics on the second ground, the band's two read-outs on the window's own.
void frmSessions::ColourFigures() {
    for (int i = 0; i <= 16; ++i) {
        const bool on_window = i >= 15;
        const QColor c = FigureColour(SessionsBoxValue(lblCurrent[i]->text().toStdString()),
                                      on_window ? FormBack1Luminance : FormBack2Luminance,
                                      on_window ? FormBack1TextColor : FormBack2TextColor);
        // In the palette, not a style sheet, which would keep the label's ground from
        // following a change of the window's colours.
        QPalette p = lblCurrent[i]->palette();
        p.setColor(QPalette::WindowText, c);
        lblCurrent[i]->setPalette(p);
    }
}

// Only shows and hides. The band's boxes and read-outs are not in these lists and stay on show in
// both views.
void frmSessions::ShowView(bool data_view) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{picHistogram, lblHighGames, lblVertAxis, lblZero})
        w->setVisible(!data_view);
    for (QWidget* w : std::initializer_list<QWidget*>{lblRaw[0], lblRaw[1], picRaw, vsbRaw})
        w->setVisible(data_view);
    // The statistics panel is the data view's; the histogram reads its figures unseen.
    for (int i = 0; i < 15; ++i) {
        lblStatName[i]->setVisible(data_view);
        lblCurrent[i]->setVisible(data_view);
    }
}

void frmSessions::optDisplay_Click(int index) {
    const bool data_view = index == 1;
    ShowView(data_view);
    // The lower three bits, the included outcomes, are kept and bit 3 follows the view: 5 becomes
    // 13 for the data view and 5 again for the histogram. No run is needed, as both views use the
    // results of the last one.
    SessionsInclude = (SessionsInclude & 7) | (data_view ? 8 : 0);
}

// In the histogram's own coordinates, not the window's.
QRect frmSessions::HistogramPlot() const {
    return picHistogram->Plot();
}

void frmSessions::HistogramPointer(int button, int shift, double x, bool keyboard) {
    // With no button held, nothing happens unless Shift is down; Ctrl alone is not enough. So
    // plain mouse moves over the histogram cost nothing.
    if (button == 0 && (shift == 0 || shift == 2)) return;
    // Also keeps the percentage at the end from dividing by zero.
    if (SessionsIncludedCount <= Money()) return;
    double a = 0;
    // From the keyboard x is a slider position already. From the mouse it is a distance in the
    // plot and is scaled to 0..524: on a plot 1050 wide, 525 gives 525 * 524 / 1050 = 262.
    if (keyboard) {
        a = std::clamp(x, 0.0, 524.0);
    } else {
        const double width = std::max(1.0, picHistogram->Plot().width() * 1.0);
        a = std::floor(std::clamp(x, 0.0, width) * 524.0 / width);
    }
    const double w = std::max(1, SessionsBarWidth);
    // Any modifier makes the sliders snap to the edges of bars; Shift, alone or with Ctrl, moves
    // both sliders at once whatever the button.
    const bool modifier = shift >= 1;
    const bool both = shift == 1 || shift == 3;
    // Low, range, mean and deviation are those of the last run, taken from the labels. A mean or
    // deviation that does not fit a Money counts as 0.
    const Money low = CurrencyConversion(lblCurrent[6]->text().toStdString());
    const Money range = CurrencyConversion(lblCurrent[7]->text().toStdString());
    const auto mean = Money::FromDouble(SessionsBoxValue(lblCurrent[1]->text().toStdString()));
    const auto sd = Money::FromDouble(SessionsBoxValue(lblCurrent[9]->text().toStdString()));
    auto read_out = [&](int k) {
        const SessionsSliderBoxes boxes = SessionsSliderReadout(
            k, SessionsSliderX[k], low, range, mean.value_or(Money()), sd.value_or(Money()));
        txtValueCount[k]->setText(Q(boxes.value));
        txtSDCount[k]->setText(Q(boxes.sd));
    };
    // The slider of the button used becomes the one the arrow keys move.
    if (button == 1) ActiveSlider = 0;
    if (button == 1 || both) {
        // The left slider goes to the first position of the bar under the pointer and the right
        // one to the last: with bars of 25 and a pointer at 60 they go to 50 and 74, which
        // encloses that bar.
        double b = modifier ? std::floor(a / w) * w : a;
        // With Shift and Ctrl the bar is left out instead. In the same example the left slider
        // goes to 75 and, below, the right one to 74 - 25 = 49; being crossed, they take in
        // everything but 50 to 74.
        if (shift == 3) b = std::min(b + w, 524.0);
        SessionsSliderX[0] = static_cast<float>(b);
        read_out(0);
    }
    if (button == 2) ActiveSlider = 1;
    if (button == 2 || both) {
        double b = modifier ? std::floor(a / w) * w + w - 1 : a;
        if (shift == 3) b = std::max(b - w, 0.0);
        SessionsSliderX[1] = static_cast<float>(b);
        read_out(1);
    }
    // Counted after both sliders have their new places.
    const std::int32_t n = SessionsBetweenSliders();
    lblCurrent[15]->setText(Q(FormatPattern(Money::Units(n), "#,###;-#,###;0") + " " +
                              LanguageText(n == 1 ? 159 : 160)));
    lblCurrent[16]->setText(Q(
        FormatPattern(n * 100.0 / SessionsIncludedCount.ToDouble(), "#,##0.0#;-#,##0.0#;0") + "%"));
    ColourFigures();
    // The new limits are stored in the band, so a later run starts from them.
    BoxesToBand();
    picHistogram->update();
}

void frmSessions::HistogramKey(int key, int shift) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) return;
    const int left = key == Qt::Key_Left;
    if (shift == 3) {
        // The bar left out moves one bar: the one holding the other slider goes out.
        HistogramPointer(0, 3, SessionsSliderX[left ? 1 : 0], true);
        return;
    }
    // One position at a time, or a whole bar with a modifier key held.
    const double step = shift >= 1 ? std::max(1, SessionsBarWidth) : 1;
    const int k = ActiveSlider;
    // Slider 0 answers to button 1 and slider 1 to button 2, hence k + 1. A step past either end
    // is cut off at 0 or 524 there.
    HistogramPointer(k + 1, shift, SessionsSliderX[k] + (left ? -step : step), true);
}

void frmSessions::mnuGraphBarWidth_Click(int index) {
    // Indexed by the menu entry, 1 to 4; place 0 is unused. Form_Load has the same table.
    const int widths[5] = {0, 1, 5, 25, 105};
    for (int i = 1; i <= 4; ++i) mnuGraphBarWidth[i]->setChecked(i == index);
    SessionsBarWidth = widths[index];
    UpdateSessionsLog(false);
}

void frmSessions::mnuSetBreakPoint_Click() {
    // The message box takes its starting texts from these two globals and leaves what was typed in
    // them, so they are set before Ask and read after it.
    MsgInput = PlainAmountText(SessionsBreakLow);
    MsgInput2 = PlainAmountText(SessionsBreakHigh);
    Ask(std::string("Enter the break-point or range that you'd like to use to sort this data:") +
            kCR,
        "Set Break-point", 302,
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::TwoInputBoxes |
            MsgStyle::NumericInput);
    if (MsgResult == MsgResultCode::Cancel) return;
    const Money a = CurrencyConversion(MsgInput), b = CurrencyConversion(MsgInput2);
    // The limits may be typed in either order: 100 and -50 give a low of -50 and a high of 100.
    SessionsBreakLow = std::min(a, b);
    SessionsBreakHigh = std::max(a, b);
    const std::string lo = PlainAmountText(SessionsBreakLow),
                      hi = PlainAmountText(SessionsBreakHigh);
    // With both limits at 0 the heads are the words again. Otherwise they show the limits: for -50
    // and 100 they read "> 100", "-50 - 100" and "< -50", and for two equal limits the middle one
    // is that single value.
    const bool zero = SessionsBreakLow.IsZero() && SessionsBreakHigh.IsZero();
    Label1[0]->setText(zero ? SessionsCaption(tWon) : Q("> " + hi));
    Label1[1]->setText(zero ? SessionsCaption(tEven) : Q(lo == hi ? lo : lo + " - " + hi));
    Label1[2]->setText(zero ? SessionsCaption(tLost) : Q("< " + lo));
    UpdateSessionsLog(false);
}

void frmSessions::mnuDelete_Click() {
    if (SessionsSeat <= 0) return;
    MsgInput = "0";
    MsgInput2 = "0";
    Ask(std::string(
            "Enter the session number (or range of session numbers) that you'd like to delete:") +
            kCR,
        "Delete Sessions", 302,
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::TwoInputBoxes |
            MsgStyle::NumericInput);
    if (MsgResult == MsgResultCode::Cancel) return;
    const std::int64_t a = CurrencyConversion(MsgInput).WholeUnits(),
                       b = CurrencyConversion(MsgInput2).WholeUnits();
    std::int64_t first = std::min(a, b), last = std::max(a, b);
    // A 0 in one box means that only the other counts: 5 and 0 delete session 5. Two zeros stay 0
    // and are turned away below.
    if (first == 0) first = last;
    if (last == 0) last = first;
    std::int32_t count = 0;
    bool capped = false;
    // The count is read from the file again, so the range is tested against the log as it is at
    // this moment.
    ReadSessionsCount(ShownPath(), count, capped);
    if (last > count || first < 1) {
        Ask("No sessions deleted.  Entry out of range.", "Delete Sessions", 302,
            MsgStyle::ButtonOk | MsgStyle::IconStop);
        return;
    }
    // Both numbers fit the narrower type here, since they lie between 1 and a 32-bit count.
    if (std::error_code e = DeleteSessions(ShownPath(), static_cast<std::int32_t>(first),
                                           static_cast<std::int32_t>(last))) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "mnuDelete_Click");
    }
    // Done after a failure too: the window then shows what the file really holds.
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuDeleteAll_Click() {
    if (SessionsSeat <= 0) return;
    // An empty log is renewed without asking, as it holds no sessions to lose.
    if (SessionsCount > Money()) {
        Ask("Are you sure you want to delete ALL of " + PlayerName[SessionsSeat] +
                "'s recorded sessions?",
            "Delete All Sessions", 302,
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                MsgStyle::DefaultNo);
        if (MsgResult != MsgResultCode::Yes) return;
    }
    if (std::error_code e = RenewSessionsLog(ShownPath())) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "mnuDeleteAll_Click");
    }
    // The session that was on top is gone, so the view starts again at the first.
    SessionsRawTop = 1;
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuNew_Click() {
    if (SessionsSeat <= 0) return;
    if (TableRolledThisSession()) {
        Ask(std::string("There's currently a session in progress which will be added to your new "
                        "Sessions Log when "
                        "it's finished.") +
                kCRCR +
                "If you don't want this to happen, then you should select \"New\" "
                "from the Game menu on the game table." +
                kCRCR + "Would you like to continue with this action anyway?",
            "Session in progress will be added to new Sessions Log", 302,
            MsgStyle::ButtonYes | MsgStyle::ButtonNo);
        if (MsgResult == MsgResultCode::No) return;
    }
    const std::string target = DefaultSessionsLogPath(PlayerName[SessionsSeat]);
    // Two cases need the question: the default log is on show and holds sessions, or another log
    // is on show and a file of the default name exists, which would be emptied below.
    const bool shown_is_default = ShownPath() == target;
    if ((shown_is_default && SessionsCount > Money()) ||
        // Another log is shown: the file of the default name is some earlier log.
        (!shown_is_default && FileExists(target))) {
        Ask(PlayerName[SessionsSeat] +
                (shown_is_default ? "'s log" : "'s log " + FileNameFromPath(target)) +
                " needs to be re-named " + kCR + "if you want to save it." + kCRCR +
                "Do you want to re-name it now?",
            "Save Sessions Log", 105,
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel |
                MsgStyle::IconQuestion | MsgStyle::DefaultYes);
        if (MsgResult == MsgResultCode::Yes) {
            // mnuSaveAs_Click works on the seat's current path, so the seat is turned to the log
            // that is about to be emptied.
            SessionsLogPath[SessionsSeat] = target;
            mnuSaveAs_Click();
        }
        // mnuSaveAs_Click leaves its own result in MsgResult. Cancelling the file window therefore
        // ends the command here as well, before anything is emptied.
        if (MsgResult == MsgResultCode::Cancel) return;
    }
    // Whatever log was on show or has just been saved, the seat goes back to the default path, and
    // it is that file which is renewed.
    SessionsLogPath[SessionsSeat] = target;
    if (std::error_code e = RenewSessionsLog(target)) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "mnuNew_Click");
    }
    SetCaption();
    SessionsRawTop = 1;
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuNewAll_Click() {
    // The loop borrows SessionsSeat, because ShownPath and mnuSaveAs_Click act on it; the seat on
    // show is put back after the loop, also when it is left early.
    const int shown = SessionsSeat;
    for (int i = 0; i < cmbPlayer->count(); ++i) {
        SessionsSeat = cmbPlayer->itemData(i).toInt();
        const std::string target = DefaultSessionsLogPath(PlayerName[SessionsSeat]);
        std::int32_t count = 0;
        bool capped = false;
        ReadSessionsCount(target, count, capped);
        // Asks only for a seat whose current log is the default one and holds sessions. The other
        // seats are moved to their default log and that is renewed without a question.
        if (ShownPath() == target && count > 0) {
            // The save purpose works on the seat asked about, not on the shown one.
            Ask(PlayerName[SessionsSeat] + "'s log needs to be re-named if you want to save it." +
                    kCRCR + "Do you want to re-name it now?",
                "Save Sessions Log", 105,
                MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel |
                    MsgStyle::IconQuestion | MsgStyle::DefaultYes);
            if (MsgResult == MsgResultCode::Yes) mnuSaveAs_Click();
            // Also true when the file window was cancelled. This seat and those after it keep
            // their logs, but the seats already done stay renewed.
            if (MsgResult == MsgResultCode::Cancel) break;
        }
        SessionsLogPath[SessionsSeat] = target;
        RenewSessionsLog(target);
    }
    SessionsSeat = shown;
    SessionsRawTop = 1;
    SetCaption();
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuOpen_Click() {
    if (SessionsSeat <= 0) return;
    // Globals the file window starts from, so they are set before it is called.
    FileKind = "Sessions log file";
    FileDefaultName = FileNameFromPath(ShownPath());
    // The file window is a call that has to be installed; without it the command does nothing.
    if (!Windows().FileDialog.Filled()) return;
    Windows().FileDialog("Open sessions log", "Open Sessions Log",
                         {"Sessions logs (*.slg)", LanguageText(138) + " (*.*)"}, 302);
    if (MsgResult == MsgResultCode::Cancel) return;
    SetCaption();
    SessionsRawTop = 1;
    GetNumSessionsSetScrollBar();
    UpdateSessionsLog(true);
}

void frmSessions::mnuSaveAs_Click() {
    if (SessionsSeat <= 0) return;
    FileKind = "Sessions log file";
    FileDefaultName = FileNameFromPath(ShownPath());
    if (!Windows().FileDialog.Filled()) {
        // mnuNew_Click and mnuNewAll_Click go by MsgResult after this call. Reporting a cancel
        // keeps them from emptying a log that could not be saved.
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    Windows().FileDialog("Save sessions log as", "Save Sessions Log As",
                         {"Sessions logs (*.slg)", LanguageText(138) + " (*.*)"}, 302);
    if (MsgResult != MsgResultCode::Cancel) SetCaption();
}

void frmSessions::mnuFind_Click() {
    Ask("Enter the value you'd like to find for:" + std::string(kCRCR) +
            cmbStat->currentText().toStdString() + kCRCR +
            "If found, the line will scroll to the top of the data box." + kCR,
        "Find", 302,
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::NumericInput);
    if (MsgResult == MsgResultCode::Cancel || TrimBlanks(MsgInput).empty()) return;
    // Kept so that Find next and Find previous can repeat the search without asking.
    SearchText = LowerCase(TrimBlanks(MsgInput));
    Find(1);
}

void frmSessions::Find(int direction) {
    if (SessionsSeat <= 0) return;
    SessionsLogReader log(ShownPath());
    const std::int32_t n = log.ok() ? log.count() : 0;
    // The text is turned into an amount and compared exactly, so 12.5 does not find 12.51.
    const Money wanted = Money::FromDouble(SessionsBoxValue(SearchText)).value_or(Money());
    const int field = cmbStat->currentIndex();
    std::int32_t s = SessionsRawTop;
    std::vector<SessionRecord> block;
    // Starts at the session next to the one on top and looks at no more than n sessions, so the
    // one on top comes last. Past either end it goes on from the other: after session 10 of 10
    // comes 1, and before 1 comes 10.
    for (std::int32_t i = 0; i < n; ++i) {
        s += direction;
        if (s > n) s = 1;
        if (s < 1) s = n;
        if (!log.Read(s, 1, block)) break;
        const SessionRecord& r = block.front();
        const int outcome = r[8] < SessionsBreakLow ? 2 : r[8] > SessionsBreakHigh ? 0 : 1;
        // A session the include boxes leave out has no row in the data view, so it is not a find
        // either.
        if (!chkInclude[static_cast<std::size_t>(outcome)]->isChecked()) continue;
        if (r[static_cast<std::size_t>(field)] != wanted) continue;
        SessionsRawTop = s;
        if (!optDisplay[1]->isChecked()) {
            optDisplay[1]->setChecked(true);
            // Setting the button from code sends no clicked signal, so the switch of view is made
            // by hand.
            optDisplay_Click(1);
        }
        ShowRawFrom(s);
        return;
    }
    // Reached after a full round without a match, with an empty or unopened log, and when a record
    // could not be read.
    Ask("Value not found.", "Search Results", 302, MsgStyle::ButtonOk);
}

// The window's place, kept for the game file whenever it loses the focus.
void frmSessions::Form_Deactivate() {
    // A minimised or hidden window has no place worth keeping, so the last one stays.
    if (!isMinimized() && isVisible()) {
        // As every window keeps it: the frame's corner to the screen pixel it stands on.
        const QRectF place = OuterTwips(*this);
        const auto left = static_cast<float>(place.left());
        const auto top = static_cast<float>(place.top());
        const auto w = static_cast<float>(place.width());
        const auto h = static_cast<float>(place.height());
        if (left != SessionsWindowLeft || top != SessionsWindowTop) GameChanged = true;
        SessionsWindowLeft = left;
        SessionsWindowTop = top;
        SessionsWindowWidth = w;
        SessionsWindowHeight = h;
    }
    SessionsWindowOwned = ShownOwned(this);
}

void frmSessions::closeEvent(QCloseEvent* e) {
    // The place is taken while the window is still on show and before the flag below is cleared.
    if (SessionsWindowOpen) Form_Deactivate();
    // Cleared before the window goes: closing takes the focus away, and changeEvent would
    // otherwise store the place once more.
    SessionsWindowOpen = false;
    GameChanged = true;
    // The window is deleted only some time after it has closed. From here on Instance no longer
    // finds it; the destructor makes the same call again.
    UnregisterForm();
    QMainWindow::closeEvent(e);
}

void frmSessions::changeEvent(QEvent* e) {
    // This event comes both when the window gains the focus and when it loses it; only the loss
    // stores the place.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && SessionsWindowOpen)
        Form_Deactivate();
    QMainWindow::changeEvent(e);
}

// Both calls look the window up when they are made and do nothing when it is not open, so the
// engine can make them at any time and holds no pointer to the window.
void InstallSessionsWindowCalls(WindowCalls& calls) {
    calls.UpdateSessionsWindow = [](bool reset_band) {
        if (frmSessions* w = frmSessions::Instance()) w->UpdateSessionsLog(reset_band);
    };
    calls.SetSessionsWindowCaption = [](const std::string& caption) {
        if (frmSessions* w = frmSessions::Instance()) w->setWindowTitle(Q(caption));
    };
}

}  // namespace marlowen
