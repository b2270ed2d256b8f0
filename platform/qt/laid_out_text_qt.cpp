#include "platform/qt/laid_out_text_qt.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <memory>
#include <utility>
#include <vector>

namespace marlowen::platform {

namespace {

struct LaidOut {
    QStaticText text;
    int advance = -1;       // not measured yet
    double advance_f = -1;  // not measured yet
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
        if (it != newer_.end()) return it.value();
        if (newer_.size() >= kGeneration) {
            older_ = std::move(newer_);
            newer_ = {};
        }
        LaidOut found;
        auto old = older_.find(text);
        if (old != older_.end()) {
            found = std::move(old.value());
            older_.erase(old);
        } else {
            found.text.setText(text);
            found.text.setTextFormat(Qt::PlainText);
            found.text.setPerformanceHint(QStaticText::ModerateCaching);
        }
        return newer_.insert(text, std::move(found)).value();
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

  private:
    static constexpr qsizetype kGeneration = 4096;
    QFont font_;
    int dpi_;
    QFontMetrics metrics_;
    QFontMetricsF metrics_f_;
    double ascent_ = 0;
    QHash<QString, LaidOut> newer_, older_;
};

FontTexts& Texts(const QFont& font, int dpi) {
    static std::vector<std::unique_ptr<FontTexts>> fonts;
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

int LaidOutAdvance(const QPainter& painter, const QString& text) {
    FontTexts& texts = Texts(painter.font(), Dpi(painter));
    return texts.Advance(texts.Find(text));
}

double LaidOutAdvanceF(const QPainter& painter, const QString& text) {
    FontTexts& texts = Texts(painter.font(), Dpi(painter));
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
    LaidOut& t = texts.Find(text);
    // The static text's position is the top of its line; its baseline lies the font's
    // ascent below.
    painter.drawStaticText(QPointF(baseline.x(), baseline.y() - texts.Ascent()), t.text);
}

}  // namespace marlowen::platform
