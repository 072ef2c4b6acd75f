#pragma once
// The pictures of the strip: one 32 x 32 icon per exercise (1..16), the pupil list (18)
// and the group list (19), made to be read by a young pupil: objects and scenes, no
// letters. They use the colour emoji font when it is installed and plain drawings of
// the same objects otherwise.

#include <QPixmap>

namespace dorvel {

enum class IconStyle {
    automatic, // emoji when the colour emoji font is there, drawings otherwise
    drawn,     // drawings only
};

// True when the colour emoji font can draw the pictures.
bool emoji_font_available();

// The icon of strip position n, 32 x 32 pixels; a null pixmap for 17 and numbers outside
// 1..19. Drawn once a session: later calls get the same pixmap from Qt's pixmap cache
// (the colour emoji cost some milliseconds to draw).
QPixmap strip_icon(int icon, IconStyle style = IconStyle::automatic);
// The icon drawn anew, without the cache.
QPixmap render_strip_icon(int icon, IconStyle style = IconStyle::automatic);

} // namespace dorvel
