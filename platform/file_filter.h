#pragma once
// File dialog filters: the program writes them as "description|patterns" pairs joined
// by "|" ("text files (*.txt)|*.txt"), the form its data files and texts were made
// with; Qt wants "description (patterns)" entries joined by ";;".

#include <QString>

namespace dorvel {

// "text files (*.txt)|*.txt" gives "text files (*.txt)"; "Textes|*.txt;*.text|Tous|*"
// gives "Textes (*.txt *.text);;Tous (*)". Qt reads the patterns from the last
// parenthesised group of a description, so a description's own trailing group is
// replaced by the patterns that follow it. A filter without "|" is returned as it is;
// a description left without patterns is dropped.
QString qt_file_filter(const QString& filter);

} // namespace dorvel
