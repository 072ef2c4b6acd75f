/*
 * Converts the station's reading settings to the bytes of a small key=value file and back, and
 * moves those bytes to and from disk. Both directions use one table of face words, so the decoder
 * recognises what the encoder writes. A read checks the folder and the file, fetches a bounded
 * number of bytes and decodes them; where one of these steps yields nothing, the default settings
 * come back. A write makes sure of the folder before it encodes.
 */
#include "core/reading_display.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QDir>
#include <QStringList>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The stored word of each face.
const std::array<std::pair<ReadingFace, QStringView>, 3> face_words = {{
    {ReadingFace::usual, u"ordinaire"},
    {ReadingFace::open_dyslexic, u"opendyslexic"},
    {ReadingFace::andika, u"andika"},
}};

QStringView face_word(ReadingFace face)
{
    for (const auto& [f, word] : face_words)
        if (f == face)
            return word;
    // Reached only by a value outside the table; the first row must therefore stay the usual face.
    return face_words.front().second;
}

} // namespace

ReadingDisplay decode_reading_display(QByteArrayView bytes)
{
    ReadingDisplay display;
    // Splitting at LF leaves the CR of each CR LF on its line; trimmed() below removes it.
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        // Only the first "=" divides the line: "regle=oui=non" gives the value "oui=non", which
        // matches nothing and changes nothing.
        const QString value = line.mid(equals + 1).trimmed().toLower();
        if (key == u"police"_s) {
            for (const auto& [face, word] : face_words)
                if (value == word)
                    display.face = face;
        } else if (key == u"regle"_s || key == u"règle"_s) {
            if (value == u"oui"_s)
                display.ruler = true;
            else if (value == u"non"_s)
                display.ruler = false;
        }
    }
    return display;
}

QByteArray encode_reading_display(const ReadingDisplay& display)
{
    const QString text
        = u"; Affichage de lecture de ce poste de Dorvel (et non du dossier du programme "
          u"partagé).\r\n"
          u"; police : ordinaire, opendyslexic ou andika ; regle : oui ou non (la ligne sous "
          u"la souris surlignée).\r\n"_s
        + u"police="_s + face_word(display.face) + u"\r\n"_s + u"regle="_s
        + (display.ruler ? u"oui"_s : u"non"_s) + u"\r\n"_s;
    return cp1252::encode(text);
}

ReadingDisplay read_reading_display(const QString& station_dir)
{
    // An empty path would make QDir mean the current directory.
    if (station_dir.isEmpty())
        return {};
    const QString path = QDir(station_dir).filePath(reading_display_file_name.toString());
    if (!files::exists(path))
        return {};
    // A few lines; never a FIFO or a link.
    const std::optional<QByteArray> bytes = files::read_all(path, 4096);
    return bytes ? decode_reading_display(*bytes) : ReadingDisplay {};
}

bool write_reading_display(
    const QString& station_dir, const ReadingDisplay& display, QString* error)
{
    // mkpath also succeeds when the folder is already there, so an existing folder does not stop
    // the write.
    if (station_dir.isEmpty() || !QDir().mkpath(station_dir)) {
        if (error != nullptr)
            *error = u"Le dossier des réglages de ce poste n'a pas pu être créé : "_s + station_dir;
        return false;
    }
    return files::write_atomically(QDir(station_dir).filePath(reading_display_file_name.toString()),
        encode_reading_display(display), error);
}

} // namespace dorvel
