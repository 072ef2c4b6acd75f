/*
 * Turns the station's display size into the text of poste.dat and back, and works out whether a
 * scaled frame fits a screen. Reading goes from folder to path to bytes to the decoder, and a
 * failure on the way ends in default settings, so a caller cannot tell a missing file from one
 * that says 100. Writing runs the encoder and reports failure through its result and the error
 * text. The encoder writes whatever size it is given, while the decoder takes only those in
 * display_sizes: a 130 would be written, then read back as 100.
 */
#include "shell/station_settings.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

StationSettings decode_station_settings(QByteArrayView bytes)
{
    StationSettings settings;
    // Splitting at LF leaves the CR of each CR LF pair on its line; the trim below removes it.
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char(';')) || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.compare(u"taille_affichage"_s, Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int size = line.mid(equals + 1).trimmed().toInt(&ok);
        // The size is stored only once both tests pass, so "150" followed by a second line with
        // "130" or "abc" stays 150.
        if (ok
            && std::find(display_sizes.begin(), display_sizes.end(), size) != display_sizes.end())
            settings.display_size = size;
    }
    return settings;
}

QByteArray encode_station_settings(const StationSettings& settings)
{
    const QString text
        = u"; Réglages de ce poste de Dorvel (et non du dossier du programme partagé).\r\n"
          u"; taille_affichage : taille de l'affichage en pour cent, 100, 125, 150 ou 200, "
          u"appliquée au démarrage.\r\n"_s
        + u"taille_affichage="_s + QString::number(settings.display_size) + u"\r\n"_s;
    return cp1252::encode(text);
}

QString default_station_dir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/dorvel"_s;
}

StationSettings read_station_settings(const QString& station_dir)
{
    // An empty name would make QDir mean the current directory, and a poste.dat lying there would
    // be read.
    if (station_dir.isEmpty())
        return {};
    const QString path = QDir(station_dir).filePath(station_file_name.toString());
    if (!files::exists(path))
        return {};
    // A few lines; never a FIFO or a link.
    const std::optional<QByteArray> bytes = files::read_all(path, 4096);
    return bytes ? decode_station_settings(*bytes) : StationSettings {};
}

bool write_station_settings(
    const QString& station_dir, const StationSettings& settings, QString* error)
{
    // mkpath also succeeds when the folder is already there, so only an empty name or a real
    // failure ends here.
    if (station_dir.isEmpty() || !QDir().mkpath(station_dir)) {
        if (error != nullptr)
            *error = u"Le dossier des réglages de ce poste n'a pas pu être créé : "_s + station_dir;
        return false;
    }
    return files::write_atomically(QDir(station_dir).filePath(station_file_name.toString()),
        encode_station_settings(settings), error);
}

bool display_size_fits(int percent, QSize design, QSize available_at_100)
{
    // Rounds up, so a fraction of a pixel counts as a whole one: a width of 633 at 125 % is
    // 791.25, taken as 792, and with 8 for the borders it needs 800. An exact fit is accepted.
    const auto scaled = [percent](int length) { return (length * percent + 99) / 100; };
    return scaled(design.width()) + frame_decoration.width() <= available_at_100.width()
        && scaled(design.height()) + frame_decoration.height() <= available_at_100.height();
}

} // namespace dorvel
