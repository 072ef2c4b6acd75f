#pragma once
// The comma-delimited field form every word list of the program directory is written in
// (the tool-word lists .da1-.da3, the flash-word lists .fsh, and the other lists the games
// read): one reader for all of them, bounded, which answers any bytes.
//
// Windows-1252 text, lines ending in CR LF (a lone LF or a lone CR ends a line too; the last
// line may have none):
//   maison\r\n
//   "le chat, la souris"\r\n        one field, the comma inside the quotes
//   rouge, vert,bleu\r\n            three fields
// - a field ends at a comma or at the end of its line;
// - the blanks (space, tab) before a field are skipped, and so are those after an unquoted
//   field: "  vert  ," gives "vert";
// - a field that opens with a double quote runs to the next double quote, commas included,
//   and what follows that quote up to the comma or the line end is left out; an unclosed
//   quote runs to the end of its line, never further;
// - a trailing comma ends an empty field; a line of white space only holds no field;
// - a Ctrl-Z (byte 1A) that ends the file is the old end-of-file mark and is dropped;
// - any other byte is one character of its field (NUL included).
// What the reader takes is bounded: at most max_bytes of the file, max_fields fields and
// max_field_length characters per field. What lies past a bound is left out and the result
// says so (cut_note gives the French sentence).

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace dorvel {

struct CommaFieldLimits {
    std::int64_t max_bytes = 1024 * 1024;
    qsizetype max_fields = 4096;
    qsizetype max_field_length = 256;
};

struct CommaFields {
    QStringList fields;
    bool bytes_cut = false;  // the file was longer than max_bytes: its end was not read
    bool fields_cut = false; // more than max_fields fields: the later ones are left out
    bool length_cut = false; // a field longer than max_field_length was shortened
    bool cut() const { return bytes_cut || fields_cut || length_cut; }
};

// The fields of these bytes, as laid out above.
CommaFields read_comma_fields(QByteArrayView bytes, const CommaFieldLimits& limits = {});

// The fields of the file at path; none when it is missing, a folder, or cannot be read.
// Only max_bytes + 1 bytes are ever read, so a huge file costs no more than the bound.
std::optional<CommaFields> read_comma_field_file(
    const QString& path, const CommaFieldLimits& limits = {});

// The base of the lists named after a text or a group: "conte.txt" gives "conte", the name
// without its extension (from its last dot on, when the dot is not its first character); a
// name without one is kept whole.
QString list_base_name(const QString& name);

// "Liste lue en partie, laissé de côté: ..." saying what was left out; empty when nothing
// was cut.
QString cut_note(const CommaFields& read, const CommaFieldLimits& limits = {});

} // namespace dorvel
