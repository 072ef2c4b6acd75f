#pragma once
// The settings of this station (this computer and its user), kept apart from the shared
// program directory that every station of the classroom reads: a whiteboard's display
// size is no business of the desks beside it.
//
// poste.dat, in the station's own folder (default_station_dir()): Windows-1252 text, CR LF
// lines, in the form of installation.dat. Lines starting with ";" are comments; other lines
// are key=value, spaces around the key and the value ignored, keys in any letter case;
// unknown keys, empty lines and lines without "=" are ignored; when a key comes twice its
// last good value counts.
//   taille_affichage=150   the display size in percent: 100, 125, 150 or 200
// Any other value, a missing file or one that cannot be read gives 100. The program
// writes the file when the size is chosen in the "?" menu, and only then.

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QStringView>

#include <array>

namespace dorvel {

inline constexpr QStringView station_file_name = u"poste.dat";

// The display sizes a station may choose, in percent of the design size.
inline constexpr std::array<int, 4> display_sizes = {100, 125, 150, 200};

struct StationSettings {
    int display_size = 100;

    bool operator==(const StationSettings&) const = default;
};

StationSettings decode_station_settings(QByteArrayView bytes);
QByteArray encode_station_settings(const StationSettings& settings);

// The station's own folder: "dorvel" in the user's configuration folder ($XDG_CONFIG_HOME,
// ~/.config by default), which is never the shared program directory.
QString default_station_dir();

StationSettings read_station_settings(const QString& station_dir);
// Makes the folder when it is missing and replaces poste.dat whole; on failure *error gets
// a French explanation and the file stays as it was.
bool write_station_settings(
    const QString& station_dir, const StationSettings& settings, QString* error = nullptr);

// Room kept around the frame for its title bar and borders, which the window manager draws
// unscaled; the screen's panels are already outside its available area.
inline constexpr QSize frame_decoration {8, 40};

// Whether a frame of the design size, scaled to percent, fits with its decoration in a
// screen's available area that measures available_at_100 at 100 %.
bool display_size_fits(int percent, QSize design, QSize available_at_100);

} // namespace dorvel
