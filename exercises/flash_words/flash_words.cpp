/*
 * Computes what a flash words game needs without keeping any state: each function takes its
 * values, and random draws come in as r, so a result can be repeated. The words come either from
 * the tokens or from a list file, whose path flash_list_path() builds for read_flash_list(); the
 * other functions give the flash time, the word drawn and the score.
 */
#include "exercises/flash_words/flash_words.h"

#include "formats/comma_fields.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QStringList flash_words_from_text(
    const TokenList& tokens, qsizetype token_count, const QString& first_token_kind, double r)
{
    const qsizetype count = std::min(token_count, tokens.count());
    QStringList words;
    if (count <= 0) {
        for (int i = 0; i < flash_word_count; ++i)
            words.append(QString());
        return words;
    }
    // Even, from 0 to 8 for r in [0, 1): r = 0 gives (1 - 1) x 2 = 0, r = 0.99 gives (1 + 3) x 2 =
    // 8.
    qsizetype pick_start = static_cast<qsizetype>((1 + int_floor(5 * r - 1)) * 2);
    if (first_token_kind == u"sep"_s)
        pick_start += 1;
    // 62 tokens give 6. Below 21 tokens the step is 0 and only the skip of a short word moves the
    // walk on.
    const qsizetype step
        = std::max<qsizetype>(0, static_cast<qsizetype>(int_floor((count - 1) / 20.0) * 2));
    const qsizetype first_word = std::min<qsizetype>(tokens.first_word_index(), count - 1);
    const auto within = [&](qsizetype index) { return index <= count - 1 ? index : first_word; };
    qsizetype index = within(pick_start);
    for (int i = 0; i < flash_word_count; ++i) {
        words.append(tokens.at(index));
        index += step;
        // Moves on by two to pass the separator; if that goes past the end, the next test restarts
        // the walk.
        if (index < count - 1 && tokens.at(index).size() < 4)
            index += 2;
        if (index > count - 1)
            index = within(pick_start + 2);
    }
    return words;
}

std::optional<QString> flash_list_path(const QString& program_dir, bool group_library,
    const QString& group_file, const QString& text_name)
{
    const QString base = list_base_name(text_name);
    // Tested before the name is joined to a folder, so "../conte.txt" gives no path.
    if (!files::is_plain_file_name(base))
        return std::nullopt;
    QString dir = program_dir;
    if (group_library) {
        const QString folder = list_base_name(group_file);
        if (!files::is_plain_file_name(folder))
            return std::nullopt;
        dir = files::resolve(program_dir, folder) + u'/';
    }
    return files::resolve(dir, base + u".fsh"_s);
}

std::optional<QStringList> read_flash_list(const QString& path)
{
    CommaFieldLimits limits;
    limits.max_bytes = 64 * 1024;
    const std::optional<CommaFields> read = read_comma_field_file(path, limits);
    if (!read || read->fields.size() < flash_word_count)
        return std::nullopt;
    return read->fields.first(flash_word_count);
}

double initial_flash_duration(const PupilRecord& pupil)
{
    return average_of(pupil, ResultSlot::flash_words) < 6 ? flash_adaptive_start : flash_shortest;
}

double next_flash_duration(double duration, double step, bool right)
{
    if (!right)
        return duration + step;
    const double shorter = duration - step;
    // 0.5 - 3 x 0.15 is 0.05 and 0.2 - 0.15 a hair above 0.05: both become 0.1.
    return shorter <= flash_shortest + 1e-9 ? flash_shortest : shorter;
}

int flash_draw(int remaining, double r)
{
    if (remaining <= 0)
        return 0;
    // The clamp matters at r = 1, where 10 words would give 11.
    return std::clamp(static_cast<int>(int_floor(remaining * r + 1)), 1, remaining);
}

int flash_score(int right, int tries)
{
    // 10 right in 14 tries: 4 wrong cost 2 points, so 8. A single wrong answer costs nothing.
    const double score = right - int_floor((tries - right) / 2.0);
    return std::max(0, static_cast<int>(round_half_even(score)));
}

} // namespace dorvel
