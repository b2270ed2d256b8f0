/*
 * Substitutes Liberation families for Windows font names and registers font files with the
 * application.
 */
#include <QFont>
#include <QFontDatabase>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {

void MapWindowsFonts() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

// Returns the first family in the file; an empty string means the font did not load or gave no
// family.
QString AddPrivateFont(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace marlowen::platform
