#include "games/identical_words/identical_words.h"

#include "formats/series_file.h"

namespace dorvel {

std::optional<StartRefusal> identical_words_start_check(const StartRequest& request)
{
    if (request.state.identical_external_list != 1)
        return std::nullopt;
    const std::optional<int> items = count_series_file_items(request.state.program_dir);
    if (!items)
        return StartRefusal {request.strings[Str::pas_de_fichier_externe], Icon::Exclamation};
    if (*items < identical_series_minimum)
        return StartRefusal {request.strings[Str::pas_assez_de_mots]};
    return std::nullopt;
}

} // namespace dorvel
