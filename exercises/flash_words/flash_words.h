#pragma once
// The rules of the flash words: the ten words (from the text, or the first ten fields of the
// text's .fsh list), the flash duration, adaptive or fixed, the draw of the word to flash and
// the score. The window (ui/wflash.h) turns clicks into these calls.
//
// <text>.fsh: the text's name without its extension, followed by ".fsh", in the program
// directory, or in the group's own folder when the group has one; comma-delimited fields
// (formats/comma_fields.h). A list of fewer than 10 fields is left aside; of more, the first
// 10 are the words.

#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

inline constexpr int flash_word_count = 10;
inline constexpr double flash_shortest = 0.1;
inline constexpr double flash_adaptive_start = 0.5;
inline constexpr double flash_adaptive_step = 0.15;
inline constexpr double flash_fixed = 1.0;
// What the flash label shows between two flashes: 17 stars.
inline constexpr QStringView flash_stars = u"*****************";

// The ten words from the text with one draw r: from pick_start = (1 + Int(5r - 1)) x 2
// (+ 1 when the first token is a separator), every pick_step = Int((token_count - 1) / 20)
// x 2, a short word (fewer than 4 characters) skipped once; past the end the walk starts
// again at pick_start + 2, or at the first word when that is past the end too. Every index
// is tested before it is read, so a text of one or two words gives them with repeats.
QStringList flash_words_from_text(
    const TokenList& tokens, qsizetype token_count, const QString& first_token_kind, double r);

// The path of the text's .fsh: in the group's folder (the group file's name without its
// extension) when group_library, else in the program directory; none when a name would
// leave that folder.
std::optional<QString> flash_list_path(const QString& program_dir, bool group_library,
    const QString& group_file, const QString& text_name);

// The first ten fields of the list, or none when it cannot be read or holds fewer.
std::optional<QStringList> read_flash_list(const QString& path);

// The duration at load: 0.5 s while the pupil's flash average is below 6, else 0.1 s.
double initial_flash_duration(const PupilRecord& pupil);

// The duration after an answer: shorter by the step after a right one (never below 0.1),
// longer after a wrong one; a step of 0 keeps it fixed.
double next_flash_duration(double duration, double step, bool right);

// The position (1-based) in the remaining words of one draw r: Int(remaining x r + 1).
int flash_draw(int remaining, double r);

// The score: right - Int((tries - right) / 2), at least 0.
int flash_score(int right, int tries);

} // namespace dorvel
