#pragma once
// How the current text is shown in a text box: its font size, chosen on the stored text,
// and its line breaks as a box holds them.

#include <QString>

namespace dorvel {

// Font size of the displayed text, chosen on the stored text (CR LF counted as two
// characters), never on what a widget holds.
inline constexpr qsizetype long_text_characters = 600;
int display_font_size(const QString& text_content);

// The text as a text box shows it: CR LF (and a lone CR) become one line break.
QString display_form(const QString& text);

} // namespace dorvel
