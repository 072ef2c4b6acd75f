/*
 * Chooses a font size from the text's length, and reduces line breaks to line feeds.
 */
#include "text/text_display.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

int display_font_size(const QString& text_content)
{
    return text_content.size() >= long_text_characters ? 12 : 14;
}

QString display_form(const QString& text)
{
    QString out = text;
    // CR LF goes first; otherwise each would give two line feeds.
    out.replace(u"\r\n"_s, u"\n"_s);
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace dorvel
