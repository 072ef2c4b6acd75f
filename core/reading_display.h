#pragma once
// The station's reading display ("?" > "Affichage"): the font every text a pupil reads takes
// (the program's usual Arial, or a font drawn for beginning and dyslexic readers, with more
// room between letters, words and lines) and the reading ruler, which lights the line under
// the pointer in the text boxes.
//
// affichage.dat, in the station's own folder (beside poste.dat, never in the shared program
// directory): Windows-1252 text, CR LF lines, in the form of poste.dat. Lines starting with
// ";" are comments; other lines are key=value, spaces around the key and the value ignored,
// keys and values in any letter case; unknown keys, empty lines and lines without "=" are
// ignored; when a key comes twice its last good value counts.
//   police=opendyslexic   the reading font: ordinaire, opendyslexic or andika
//   regle=oui             the reading ruler: oui or non
// Any other value, a missing file or one that cannot be read gives the usual display
// (ordinaire, non). The program writes the file when "Affichage" is confirmed, and only then.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dorvel {

inline constexpr QStringView reading_display_file_name = u"affichage.dat";

enum class ReadingFace { usual, open_dyslexic, andika };

struct ReadingDisplay {
    ReadingFace face = ReadingFace::usual;
    bool ruler = false;

    bool operator==(const ReadingDisplay&) const = default;
};

ReadingDisplay decode_reading_display(QByteArrayView bytes);
QByteArray encode_reading_display(const ReadingDisplay& display);

ReadingDisplay read_reading_display(const QString& station_dir);
// Makes the folder when it is missing and replaces affichage.dat whole; on failure *error
// gets a French explanation and the file stays as it was.
bool write_reading_display(
    const QString& station_dir, const ReadingDisplay& display, QString* error = nullptr);

} // namespace dorvel
