/*
 * Picks a themed icon by name and falls back to the widget's style icon.
 */
#include "ui/Glyph.h"

#include <QWidget>

namespace ui {

QIcon Glyph(const QWidget& widget, const char* themeName, QStyle::StandardPixmap standard) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), widget.style()->standardIcon(standard));
}

}  // namespace ui
