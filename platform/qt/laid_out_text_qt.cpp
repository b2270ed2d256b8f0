#include "platform/qt/laid_out_text_qt.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marlowen::platform {

namespace {

struct LaidOut {
    QStaticText text;
    int advance = -1;       // not measured yet
    double advance_f = -1;  // not measured yet
};

// Figures (digits, signs and separators) placed a character at a time from each one's
// glyph and advance, found once a font, with no shaping: what drawText draws for them,
// to the 64th of a pixel it places glyphs at. A character is placed so only when shaping
// gives it alone one glyph of the font itself with no offset; two such characters side by
// side only when shaping gives the pair the same two glyphs (no ligature), the first at
// its place, the second moved by the pair's kerning and the pair as wide as their
// advances and that kerning, looked at the first time the pair comes. Kerned pairs are
// placed too: most faces kern "11", and a figure that changes with every roll would
// otherwise be laid out and kept as a new text at each paint. Any other text is laid out.
class FigureGlyphs {
  public:
    static constexpr int kMaxGlyphs = 64;

    explicit FigureGlyphs(const QFont& font) : font_(font), metrics_f_(font) {}

    // The glyphs and positions (26.6 fixed point from the left end of the baseline) of
    // `text`, or false when it is not placed a character at a time.
    bool Place(const QString& text, std::array<quint32, kMaxGlyphs>& glyphs,
               std::array<std::int32_t, kMaxGlyphs>& x, std::int32_t& advance) {
        const qsizetype n = text.size();
        if (n == 0 || n > kMaxGlyphs) return false;
        std::int32_t at = 0;
        int before = -1;
        for (qsizetype i = 0; i < n; ++i) {
            const int c = Slot(text[i]);
            if (c < 0) return false;
            Char& ch = Find(c);
            if (!ch.placed) return false;
            if (before >= 0) {
                const Kerning& pair = Pair(before, c);
                if (!pair.placed) return false;
                at += pair.kerning;
            }
            glyphs[static_cast<std::size_t>(i)] = ch.glyph;
            x[static_cast<std::size_t>(i)] = at;
            at += ch.advance;
            before = c;
        }
        advance = at;
        return true;
    }

    const QRawFont& Raw() {
        if (!raw_made_) {
            raw_made_ = true;
            raw_ = QRawFont::fromFont(font_);
        }
        return raw_;
    }

  private:
    static constexpr std::string_view kFigureChars = " 0123456789$%()+,-./:";
    static constexpr int kChars = static_cast<int>(kFigureChars.size());
    struct Char {
        bool looked = false, placed = false;
        quint32 glyph = 0;
        std::int32_t advance = 0;
    };
    struct Kerning {
        bool looked = false, placed = false;
        std::int32_t kerning = 0;  // 26.6
    };
    static int Slot(QChar q) {
        const char16_t u = q.unicode();
        if (u >= 128) return -1;
        const std::size_t at = kFigureChars.find(static_cast<char>(u));
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    static std::int32_t Fixed(double v) { return static_cast<std::int32_t>(std::lround(v * 64)); }

    // The glyphs shaping gives `text` in the font itself, or empty when another font
    // draws any of it or a glyph is offset from its place.
    std::vector<std::pair<quint32, double>> Shaped(const QString& text) {
        QTextLayout layout(text, font_);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        std::vector<std::pair<quint32, double>> out;
        if (runs.size() != 1 || !(runs[0].rawFont() == Raw())) return out;
        const QList<quint32> g = runs[0].glyphIndexes();
        const QList<QPointF> pos = runs[0].positions();
        for (qsizetype i = 0; i < g.size(); ++i) out.emplace_back(g[i], pos[i].x());
        return out;
    }

    Char& Find(int c) {
        Char& ch = chars_[static_cast<std::size_t>(c)];
        if (ch.looked) return ch;
        ch.looked = true;
        const QString one(QChar(static_cast<char16_t>(kFigureChars[static_cast<std::size_t>(c)])));
        const auto shaped = Shaped(one);
        if (shaped.size() != 1 || shaped[0].second != 0) return ch;
        ch.glyph = shaped[0].first;
        ch.advance = Fixed(metrics_f_.horizontalAdvance(one));
        ch.placed = true;
        return ch;
    }

    // Whether `a` followed by `b` is placed a character at a time, and the pair's kerning:
    // what shaping moves `b` from the end of `a`'s advance.
    const Kerning& Pair(int a, int b) {
        Kerning& pair = pairs_[static_cast<std::size_t>(a * kChars + b)];
        if (pair.looked) return pair;
        pair.looked = true;
        const Char& ca = Find(a);
        const Char& cb = Find(b);
        QString two;
        two += QChar(static_cast<char16_t>(kFigureChars[static_cast<std::size_t>(a)]));
        two += QChar(static_cast<char16_t>(kFigureChars[static_cast<std::size_t>(b)]));
        const auto shaped = Shaped(two);
        if (shaped.size() != 2 || shaped[0].first != ca.glyph || shaped[1].first != cb.glyph ||
            shaped[0].second != 0)
            return pair;
        const std::int32_t kerning = Fixed(shaped[1].second) - ca.advance;
        if (Fixed(metrics_f_.horizontalAdvance(two)) != ca.advance + kerning + cb.advance)
            return pair;
        pair.kerning = kerning;
        pair.placed = true;
        return pair;
    }

    QFont font_;
    QFontMetricsF metrics_f_;
    bool raw_made_ = false;
    QRawFont raw_;
    std::array<Char, kFigureChars.size()> chars_{};
    std::array<Kerning, kFigureChars.size() * kFigureChars.size()> pairs_{};
};

// The texts of one font on one kind of device. Two generations: a text found in the
// older one moves to the newer; when the newer is full it becomes the older and the
// older's texts, drawn by no paint since, go.
class FontTexts {
  public:
    FontTexts(const QFont& font, int dpi)
        : font_(font), dpi_(dpi), metrics_(font), metrics_f_(font) {
        ascent_ = metrics_f_.ascent();
    }

    bool Is(const QFont& font, int dpi) const { return dpi_ == dpi && font_ == font; }

    LaidOut& Find(const QString& text) {
        auto it = newer_.find(text);
        if (it != newer_.end()) return it->second;
        if (newer_.size() >= kGeneration) {
            older_ = std::move(newer_);
            newer_ = {};
        }
        LaidOut found;
        auto old = older_.find(text);
        if (old != older_.end()) {
            found = std::move(old->second);
            older_.erase(old);
        } else {
            found.text.setText(text);
            found.text.setTextFormat(Qt::PlainText);
            found.text.setPerformanceHint(QStaticText::ModerateCaching);
        }
        return newer_.insert_or_assign(text, std::move(found)).first->second;
    }

    int Advance(LaidOut& t) {
        if (t.advance < 0) t.advance = metrics_.horizontalAdvance(t.text.text());
        return t.advance;
    }
    double AdvanceF(LaidOut& t) {
        if (t.advance_f < 0) t.advance_f = metrics_f_.horizontalAdvance(t.text.text());
        return t.advance_f;
    }
    const QFont& Font() const { return font_; }
    double Ascent() const { return ascent_; }
    FigureGlyphs& Figures() { return figures_; }
    std::size_t Kept() const { return newer_.size() + older_.size(); }

  private:
    static constexpr std::size_t kGeneration = 4096;
    QFont font_;
    int dpi_;
    QFontMetrics metrics_;
    QFontMetricsF metrics_f_;
    double ascent_ = 0;
    FigureGlyphs figures_{font_};
    std::unordered_map<QString, LaidOut> newer_, older_;
};

std::vector<std::unique_ptr<FontTexts>>& Fonts() {
    static std::vector<std::unique_ptr<FontTexts>> fonts;
    return fonts;
}

FontTexts& Texts(const QFont& font, int dpi) {
    std::vector<std::unique_ptr<FontTexts>>& fonts = Fonts();
    static FontTexts* last = nullptr;
    if (last != nullptr && last->Is(font, dpi)) return *last;
    for (const auto& f : fonts)
        if (f->Is(font, dpi)) return *(last = f.get());
    // A window that goes through every size of a font family (a zoom) leaves its sizes
    // behind: keep a few dozen fonts.
    if (fonts.size() >= 32) {
        fonts.clear();
        last = nullptr;
    }
    fonts.push_back(std::make_unique<FontTexts>(font, dpi));
    return *(last = fonts.back().get());
}

// Text that a single line of QStaticText draws as drawText does.
bool OneLine(const QString& text) {
    for (QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

int Dpi(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->logicalDpiY() : 0;
}

}  // namespace

std::size_t KeptLaidOutTexts() {
    std::size_t kept = 0;
    for (const auto& f : Fonts()) kept += f->Kept();
    return kept;
}

int LaidOutAdvance(const QPainter& painter, const QString& text) {
    FontTexts& texts = Texts(painter.font(), Dpi(painter));
    std::array<quint32, FigureGlyphs::kMaxGlyphs> glyphs;
    std::array<std::int32_t, FigureGlyphs::kMaxGlyphs> x;
    std::int32_t advance = 0;
    // Rounded as QFontMetrics rounds its 26.6 width.
    if (texts.Figures().Place(text, glyphs, x, advance)) return (advance + 32) >> 6;
    return texts.Advance(texts.Find(text));
}

double LaidOutAdvanceF(const QPainter& painter, const QString& text) {
    FontTexts& texts = Texts(painter.font(), Dpi(painter));
    std::array<quint32, FigureGlyphs::kMaxGlyphs> glyphs;
    std::array<std::int32_t, FigureGlyphs::kMaxGlyphs> x;
    std::int32_t advance = 0;
    if (texts.Figures().Place(text, glyphs, x, advance)) return advance / 64.0;
    return texts.AdvanceF(texts.Find(text));
}

void DrawLaidOutText(QPainter& painter, const QPointF& baseline, const QString& text) {
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        painter.transform().type() > QTransform::TxTranslate || !OneLine(text)) {
        painter.drawText(baseline, text);
        return;
    }
    FontTexts& texts = Texts(painter.font(), Dpi(painter));
    if (painter.transform().type() == QTransform::TxNone) {
        std::array<quint32, FigureGlyphs::kMaxGlyphs> glyphs;
        std::array<std::int32_t, FigureGlyphs::kMaxGlyphs> x;
        std::int32_t advance = 0;
        if (texts.Figures().Place(text, glyphs, x, advance)) {
            // drawText places the first glyph at the baseline truncated to a 64th of a
            // pixel and each after it its advances further on.
            const auto x0 = static_cast<std::int32_t>(baseline.x() * 64);
            const double y = static_cast<std::int32_t>(baseline.y() * 64) / 64.0;
            std::array<QPointF, FigureGlyphs::kMaxGlyphs> at;
            const auto n = static_cast<std::size_t>(text.size());
            for (std::size_t i = 0; i < n; ++i) at[i] = QPointF((x0 + x[i]) / 64.0, y);
            QGlyphRun run;
            run.setRawFont(texts.Figures().Raw());
            run.setRawData(glyphs.data(), at.data(), static_cast<int>(n));
            painter.drawGlyphRun(QPointF(), run);
            return;
        }
    }
    LaidOut& t = texts.Find(text);
    // The static text's position is the top of its line; its baseline lies the font's
    // ascent below.
    painter.drawStaticText(QPointF(baseline.x(), baseline.y() - texts.Ascent()), t.text);
}

}  // namespace marlowen::platform
