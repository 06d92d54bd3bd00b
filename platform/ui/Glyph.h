#pragma once
// Button pictures: the desktop icon theme's picture of a freedesktop name, or the style's
// standard picture where the theme has none.
#include <QIcon>
#include <QStyle>

namespace ui {

QIcon Glyph(const QWidget& widget, const char* themeName, QStyle::StandardPixmap standard);

}  // namespace ui
