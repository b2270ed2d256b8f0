#pragma once
// The widest of the captions a players label shows (none present, none selected, all
// selected) in the interface language, or the English design text where that is wider:
// the windows size the label and its font by it.
#include <QFontMetricsF>
#include <QString>

#include "ui/language.h"

namespace marlowen {

inline QString WidestPlayersCaption(const QFontMetricsF& fm) {
    QString widest = "No players selected";
    for (int number : {100, 101, 104}) {
        const QString text = QString::fromStdString(LanguageText(number));
        if (fm.horizontalAdvance(text) > fm.horizontalAdvance(widest)) widest = text;
    }
    return widest;
}

}  // namespace marlowen
