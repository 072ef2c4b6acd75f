#pragma once
// The rules of the text document: the form a typed text is kept and saved in, the checks
// a text passes before it is saved, the bytes of a saved text file and the numbered
// messages of a failed save, the names a saved or opened text goes by, and how much of a
// paste the text may take.

#include "text/text_file.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace dorvel {

// The longest text saved: its file holds the text and one CR LF, 1700 bytes at most, so
// that the program can open what it saved.
inline constexpr qsizetype max_saved_characters = max_text_bytes - 2;

// The text of a text box in the stored form: every line break (a line feed, or the
// paragraph and line separators of a text document) becomes CR LF, as in the files.
QString stored_form(QStringView box_text);

// The bytes the file of a text in the stored form would take: one per character (CR LF
// two), then the final CR LF. Shown while the text is typed, against max_text_bytes.
qsizetype saved_file_size(QStringView stored_text);
// "Longueur du texte : 523 octets sur 1700".
QString typed_length_caption(qsizetype file_bytes);

enum class SaveProblem {
    none,
    no_punctuation,      // the pipeline's "ponctuation absente"
    no_sentence,         // the pipeline's "texte incorrect"
    too_short,           // under 100 characters
    too_long,            // its file would exceed 1700 bytes
    reserved_character,  // holds "_", which the exercises use for their layout
    unsavable_character, // a character a Windows-1252 text file cannot hold
};

struct SaveCheck {
    SaveProblem problem = SaveProblem::none;
    // The text that is checked and saved: the stored form without a leading "-", its
    // spacing normalised.
    QString text;
    std::int16_t sentence_count = 0;
    char32_t character = 0; // unsavable_character: the first one
};

// Checks a text in the stored form before it is saved, in this order: sentences, length
// (under 100 characters, or a file over 1700 bytes), "_", then every character (control
// characters other than tab and line breaks, and characters outside Windows-1252, are
// refused). The length is that of the normalised text, CR LF counted as two: the bytes
// of the file less its final CR LF.
SaveCheck check_text_for_saving(const QString& stored_text);

// The message for unsavable_character, naming the character and its code.
QString unsavable_character_message(char32_t c);

// The bytes of a saved text file: the text in Windows-1252, then one CR LF.
QByteArray text_file_bytes(QStringView text);

// Why a file could not be written, by its classic number.
enum class FileError {
    not_found = 53,
    disk_full = 61,
    permission_denied = 70,
    access_error = 75, // path or file access error
    path_not_found = 76,
};

// "Erreur=" then the number (with its sign space) and a short explanation:
// "Erreur= 61 : disque plein.".
QString file_error_message(FileError error);

// Writes the text file at path in one replacement (temporary file in the same folder,
// renamed over the target), so a failed write leaves the previous file as it was.
// Empty when written.
std::optional<FileError> write_text_file(const QString& path, QStringView text);

// The file name of a path: what follows its last "/" (or "\").
QString file_name_of(const QString& path);
// A chosen name without an extension gets ".txt", so the library lists the text.
QString with_text_extension(const QString& path);
// The name the main window's title shows after a save: the last 12 characters.
QString saved_title_name(const QString& text_name);

// What is inserted of a paste: line breaks as line feeds, control characters other than
// tab dropped, and cut (never inside a CR LF or a surrogate pair) so that the text, with
// kept_stored_length characters of its own outside the replaced selection, stays within
// max_saved_characters in the stored form.
struct PasteFit {
    QString text;
    bool cut = false;
};
PasteFit fit_paste(QStringView pasted, qsizetype kept_stored_length);

} // namespace dorvel
