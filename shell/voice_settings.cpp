/*
 * Turns the voice settings into the text of voix.dat and back, and reads and writes that file in
 * the station's folder. Decoding starts from the defaults and changes a field only for a value
 * that passes its check, so a bad line costs no other setting. Encoding puts the voice name
 * through the same length and character test as decoding.
 */
#include "shell/voice_settings.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

VoiceSettings decode_voice_settings(QByteArrayView bytes)
{
    VoiceSettings settings;
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        // Splitting at the line feed leaves the carriage return at the end of the line; trimming
        // removes it with the outer spaces.
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        // Only the first equals sign separates, so a value may hold others: "voix=A=B" gives the
        // name "A=B".
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        bool ok = false;
        if (key.compare(u"vitesse"_s, Qt::CaseInsensitive) == 0) {
            const int speed = value.toInt(&ok);
            // toInt gives 0 for text that is no number, so ok has to be tested too. After
            // "vitesse=5", a line "vitesse=11" fails the range and leaves 5.
            if (ok && speed >= slowest_speed && speed <= fastest_speed)
                settings.speed = speed;
        } else if (key.compare(u"voix"_s, Qt::CaseInsensitive) == 0) {
            // all_of holds for an empty value, so "voix=" passes and clears a name read earlier.
            const bool printable
                = std::all_of(value.begin(), value.end(), [](QChar c) { return c.isPrint(); });
            if (printable && value.size() <= longest_voice_name)
                settings.voice = value;
        } else if (key.compare(u"mots_des_cartes"_s, Qt::CaseInsensitive) == 0) {
            if (value == u"0"_s || value == u"1"_s)
                settings.card_words = value == u"1"_s;
        }
    }
    return settings;
}

QByteArray encode_voice_settings(const VoiceSettings& settings)
{
    // A name the file cannot hold on one line is left out: the engine's voice then.
    QString voice = settings.voice;
    // A name of 120 characters passes, one of 121 does not. A line break is not printable, so a
    // name cannot bring in a second key=value line.
    if (voice.size() > longest_voice_name
        || !std::all_of(voice.begin(), voice.end(), [](QChar c) { return c.isPrint(); }))
        voice.clear();
    const QString text
        = u"; Voix de la lecture à voix haute sur ce poste (et non dans le dossier du "
          u"programme partagé).\r\n"
          u"; vitesse : de -10 (lente) à 10 (rapide), 0 la vitesse de la voix ; voix : son "
          u"nom ; mots_des_cartes : 1 si les cartes des Mots éclairs et du Mémory se lisent "
          u"à voix haute.\r\n"_s
        + u"vitesse="_s + QString::number(settings.speed) + u"\r\nvoix="_s + voice
        + u"\r\nmots_des_cartes="_s + (settings.card_words ? u"1"_s : u"0"_s) + u"\r\n"_s;
    return cp1252::encode(text);
}

VoiceSettings read_voice_settings(const QString& station_dir)
{
    // An empty folder name would make QDir stand for the current directory, and a voix.dat lying
    // there would be read.
    if (station_dir.isEmpty())
        return {};
    const QString path = QDir(station_dir).filePath(voice_file_name.toString());
    if (!files::exists(path))
        return {};
    // A few lines; never a FIFO or a link.
    const std::optional<QByteArray> bytes = files::read_all(path, 4096);
    return bytes ? decode_voice_settings(*bytes) : VoiceSettings {};
}

bool write_voice_settings(const QString& station_dir, const VoiceSettings& settings, QString* error)
{
    // mkpath also succeeds when the folder already exists. The caller may pass a null error, hence
    // the test before the message is set.
    if (station_dir.isEmpty() || !QDir().mkpath(station_dir)) {
        if (error != nullptr)
            *error = u"Le dossier des réglages de ce poste n'a pas pu être créé : "_s + station_dir;
        return false;
    }
    return files::write_atomically(QDir(station_dir).filePath(voice_file_name.toString()),
        encode_voice_settings(settings), error);
}

} // namespace dorvel
