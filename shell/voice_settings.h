#pragma once
// The station's voice for reading aloud, kept beside poste.dat in the station's own folder
// (default_station_dir()), in a file of its own: a voice and a speed belong to the
// computer and its loudspeakers, not to the shared program directory.
//
// voix.dat: Windows-1252 text, CR LF lines, in the form of poste.dat. Lines starting with
// ";" are comments; other lines are key=value, spaces around the key and the value
// ignored, keys in any letter case; unknown keys, empty lines and lines without "=" are
// ignored; when a key comes twice its last good value counts.
//   vitesse=0              the speed, from -10 (slowest) to 10 (fastest); 0 the voice's own
//   voix=French (France)   the voice by its engine's name; empty: the engine's French voice
//   mots_des_cartes=1      1: the cards of the flash words and the memory games have a
//                          speaker button; 0 (the default): they do not, so the pupil
//                          reads the word
// A value out of range, a missing file or one that cannot be read gives the default. The
// program writes the file from the "Voix" window, and only then.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace dorvel {

inline constexpr QStringView voice_file_name = u"voix.dat";
inline constexpr int slowest_speed = -10;
inline constexpr int fastest_speed = 10;
// A voice name longer than this is no engine's: it is ignored.
inline constexpr qsizetype longest_voice_name = 120;

struct VoiceSettings {
    int speed = 0;
    QString voice;
    bool card_words = false;

    // The engine's rate, from -1 to 1.
    double rate() const { return speed / 10.0; }

    bool operator==(const VoiceSettings&) const = default;
};

VoiceSettings decode_voice_settings(QByteArrayView bytes);
QByteArray encode_voice_settings(const VoiceSettings& settings);

VoiceSettings read_voice_settings(const QString& station_dir);
// Makes the folder when it is missing and replaces voix.dat whole; on failure *error gets a
// French explanation and the file stays as it was.
bool write_voice_settings(
    const QString& station_dir, const VoiceSettings& settings, QString* error = nullptr);

} // namespace dorvel
