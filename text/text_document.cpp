/*
 * Takes a typed text from the text box to a file on disk. stored_form writes its line breaks as CR
 * LF, check_text_for_saving normalises the result and reports the first problem met, and
 * write_text_file encodes a text and replaces the target. fit_paste applies the same length limit
 * earlier, at the paste, so it too counts a line break as two characters. The functions share no
 * state: the caller hands results on, and what has been checked is SaveCheck::text, not the string
 * passed in.
 */
#include "text/text_document.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "text/token_list.h"

#include <QChar>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr char16_t paragraph_separator = 0x2029;
constexpr char16_t line_separator = 0x2028;

bool is_line_break(QChar c)
{
    return c == u'\n' || c == u'\r' || c == paragraph_separator || c == line_separator;
}

// Control characters a text keeps: the tab and the line breaks.
bool is_refused_control(char32_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return false;
    // The two control ranges, below 0x20 and 0x80 to 0x9F, with 0x7F joined to the second.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool is_savable(char32_t c)
{
    return !is_refused_control(c) && cp1252::code_of(c) >= 0;
}

} // namespace

QString stored_form(QStringView box_text)
{
    QString out;
    // Room for one extra character in sixteen; a text with more line breaks just makes the string
    // grow.
    out.reserve(box_text.size() + box_text.size() / 16);
    for (qsizetype i = 0; i < box_text.size(); ++i) {
        const QChar c = box_text.at(i);
        if (!is_line_break(c)) {
            out += c;
            continue;
        }
        out += u"\r\n"_s;
        // The line feed of a CR LF is skipped, so text already in the stored form comes out
        // unchanged instead of with doubled breaks.
        if (c == u'\r' && i + 1 < box_text.size() && box_text.at(i + 1) == u'\n')
            ++i;
    }
    return out;
}

qsizetype saved_file_size(QStringView stored_text)
{
    return stored_text.size() + 2;
}

QString typed_length_caption(qsizetype file_bytes)
{
    return u"Longueur du texte : %1 octets sur %2"_s.arg(file_bytes).arg(max_text_bytes);
}

SaveCheck check_text_for_saving(const QString& stored_text)
{
    SaveCheck check;
    QStringView text(stored_text);
    // One hyphen is removed, not a run of them: "--Oui" goes on as "-Oui". This comes before the
    // normalising, so the length and characters checked below are those of the final text.
    if (text.startsWith(u'-'))
        text = text.mid(1);
    check.text = normalise_spacing(text.toString());

    const SentenceCount sentences = count_sentences(check.text);
    check.sentence_count = sentences.count;
    if (sentences.problem == SentenceProblem::no_punctuation) {
        check.problem = SaveProblem::no_punctuation;
    } else if (sentences.problem == SentenceProblem::no_sentence) {
        check.problem = SaveProblem::no_sentence;
    } else if (check.text.size() < short_text_bytes) {
        check.problem = SaveProblem::too_short;
    } else if (check.text.size() > max_saved_characters) {
        check.problem = SaveProblem::too_long;
    } else if (check.text.contains(u'_')) {
        check.problem = SaveProblem::reserved_character;
    } else {
        // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is reported whole, with its
        // real code, and not as half a pair.
        for (const char32_t c : QStringView(check.text).toUcs4()) {
            if (!is_savable(c)) {
                check.problem = SaveProblem::unsavable_character;
                check.character = c;
                break;
            }
        }
    }
    return check;
}

QString unsavable_character_message(char32_t c)
{
    // Padded to at least four hexadecimal digits: 0x7F gives "U+007F", while 0x1F600 keeps its
    // five.
    const QString code
        = u"U+"_s + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0');
    QString what;
    // Control characters and special spaces are named by kind and code, since nothing readable
    // would stand between the quotation marks.
    if (is_refused_control(c))
        what = u"un caractère de contrôle invisible ("_s + code + u')';
    else if (QChar::category(c) == QChar::Separator_Space)
        what = u"une espace spéciale ("_s + code + u')';
    else
        what = u"le caractère « "_s + QString::fromUcs4(&c, 1) + u" » ("_s + code + u')';
    return u"Ce texte ne peut pas être enregistré : il contient "_s + what
        + u" que les fichiers de texte ne savent pas garder. Remplacez-le, puis enregistrez "
          u"à nouveau."_s;
}

QByteArray text_file_bytes(QStringView text)
{
    QByteArray bytes = cp1252::encode(text);
    // These two bytes are the ones max_saved_characters sets aside: 1698 characters and CR LF make
    // 1700.
    bytes += "\r\n";
    return bytes;
}

QString file_error_message(FileError error)
{
    QString why;
    switch (error) {
    case FileError::not_found:
        why = u"fichier introuvable"_s;
        break;
    case FileError::disk_full:
        why = u"disque plein"_s;
        break;
    case FileError::permission_denied:
        why = u"permission refusée"_s;
        break;
    case FileError::access_error:
        why = u"erreur d'accès au chemin ou au fichier"_s;
        break;
    case FileError::path_not_found:
        why = u"chemin introuvable"_s;
        break;
    }
    return u"Erreur="_s + number_text(static_cast<int>(error)) + u" : "_s + why + u'.';
}

std::optional<FileError> write_text_file(const QString& path, QStringView text)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (path.isEmpty() || !folder.isDir())
        return FileError::path_not_found;
    // A folder, a link, a FIFO or a device under that name is never written through.
    if (target.isDir() || (files::exists(path) && !files::is_file(path)))
        return FileError::access_error;
    const QByteArray bytes = text_file_bytes(text);
    if (files::write_atomically(path, bytes))
        return std::nullopt;

    // Why it failed, as far as the file system tells once the write is over.
    const QFileInfo folder_now(target.absolutePath());
    // New QFileInfo objects are needed because the earlier ones may hold cached answers from
    // before the write.
    const QFileInfo target_now(path);
    if (!folder_now.isDir())
        return FileError::path_not_found;
    if (!folder_now.isWritable() || (target_now.exists() && !target_now.isWritable()))
        return FileError::permission_denied;
    // Free space is looked at after folder and permissions, and is compared with the whole encoded
    // size. Whatever matches no case ends as access_error.
    const QStorageInfo storage(folder_now.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < bytes.size())
        return FileError::disk_full;
    return FileError::access_error;
}

QString file_name_of(const QString& path)
{
    // Without a separator both searches give -1, so mid(0) returns the whole path. A path ending
    // in a separator gives an empty name.
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

QString with_text_extension(const QString& path)
{
    const QString name = file_name_of(path);
    // Only the file name is searched, so a dot in a folder name does not count as an extension.
    if (name.isEmpty() || name.contains(u'.'))
        return path;
    return path + u".txt"_s;
}

QString saved_title_name(const QString& text_name)
{
    return text_name.right(12);
}

PasteFit fit_paste(QStringView pasted, qsizetype kept_stored_length)
{
    PasteFit fit;
    // Room is counted in stored characters: with 1690 kept, 8 are left, enough for four line
    // breaks. The floor of 0 covers a kept text already over the limit.
    qsizetype room = std::max<qsizetype>(0, max_saved_characters - kept_stored_length);
    for (qsizetype i = 0; i < pasted.size(); ++i) {
        const QChar c = pasted.at(i);
        if (is_line_break(c)) {
            if (c == u'\r' && i + 1 < pasted.size() && pasted.at(i + 1) == u'\n')
                ++i;
            // A break enters the box as one line feed but costs two, its size once stored; with
            // room for one, the paste stops here.
            if (room < 2) {
                fit.cut = true;
                break;
            }
            fit.text += u'\n';
            room -= 2;
            continue;
        }
        // Line breaks were handled above, so the tab is the one character below 0x20 still to be
        // spared. Dropped characters use no room and do not set cut.
        if (c.unicode() < 0x20 && c != u'\t')
            continue;
        if (c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            continue;
        // A pair is taken whole or not at all; a lone surrogate counts as one ordinary character.
        const bool pair
            = c.isHighSurrogate() && i + 1 < pasted.size() && pasted.at(i + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        if (room < width) {
            fit.cut = true;
            break;
        }
        fit.text += pasted.mid(i, width);
        room -= width;
        // The loop adds one itself, so only the second half of a pair is skipped here.
        i += width - 1;
    }
    return fit;
}

} // namespace dorvel
