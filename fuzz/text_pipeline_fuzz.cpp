// Fuzz target: the pipeline a text goes through each time it becomes current (spacing
// clean-up, sentence count, token list), the sentence cutting of the mixed-sentence
// exercise, and reading a text file. The first byte chooses how the rest arrives: as a
// text file (Windows-1252) or as typed text (any UTF-16, lone surrogates included).

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "text/text_file.h"
#include "text/token_list.h"

#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

bool is_terminator(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!' || c == u';';
}

bool is_item_mark(QChar c)
{
    return u",;.!?:¡¿"_s.contains(c);
}

QString without_spaces(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

qsizetype word_letters_in(const QString& text)
{
    return std::count_if(text.begin(), text.end(), is_word_letter);
}

void check_text_file(QByteArrayView bytes)
{
    const QString path = fuzz::scratch_dir() + u"texte.txt"_s;
    fuzz::put_file(path, bytes);
    const TextRead read = read_text_file(path);
    if (bytes.size() > max_text_bytes) {
        FUZZ_CHECK(read.status == TextReadStatus::too_long);
        FUZZ_CHECK(read.content.isEmpty());
        return;
    }
    // The end marks of old DOS editors are dropped; any other byte no text holds refuses
    // the file, naming that byte.
    QByteArrayView text = bytes;
    while (text.endsWith('\x1A'))
        text.chop(1);
    // A text saved as UTF-8 by another editor reads as UTF-8, any other as Windows-1252.
    const DecodedText decoded = decode_text_bytes(text);
    if (decoded.bad_byte >= 0) {
        FUZZ_CHECK(read.status == TextReadStatus::not_text);
        FUZZ_CHECK(read.bad_byte == decoded.bad_byte);
        FUZZ_CHECK(read.content.isEmpty());
        return;
    }
    FUZZ_CHECK(read.status
        == (bytes.size() < short_text_bytes ? TextReadStatus::ok_short : TextReadStatus::ok));
    FUZZ_CHECK(read.content == decoded.content);
    // Bytes below 0x80 are the same characters in both forms.
    if (std::all_of(
            text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        FUZZ_CHECK(read.content == cp1252::decode(text));
}

void check_spacing(const QString& text, const QString& shown)
{
    FUZZ_CHECK(!shown.contains(u"  "_s));
    // Only spaces are added or taken away, and a second pass changes nothing.
    FUZZ_CHECK(without_spaces(shown) == without_spaces(text));
    FUZZ_CHECK(normalise_spacing(shown) == shown);
}

void check_sentences(const QString& text, const SentenceCount& result)
{
    const auto terminators = std::count_if(text.begin(), text.end(), is_terminator);
    if (terminators == 0) {
        FUZZ_CHECK(result.problem == SentenceProblem::no_punctuation);
        FUZZ_CHECK(result.count == 0);
        FUZZ_CHECK(result.sentences.isEmpty());
        return;
    }
    FUZZ_CHECK(result.count >= 0);
    FUZZ_CHECK(result.count <= terminators + 1);
    FUZZ_CHECK((result.count == 0) == (result.problem == SentenceProblem::no_sentence));
    if (result.count < 32767)
        FUZZ_CHECK(result.sentences.size() == result.count);
    for (const QString& sentence : result.sentences) {
        FUZZ_CHECK(!sentence.isEmpty());
        FUZZ_CHECK(!sentence.startsWith(QLatin1Char(' ')));
        // Line breaks are dropped; only the text's very last character ends a sentence
        // whatever it is.
        const QStringView body = QStringView(sentence).chopped(1);
        FUZZ_CHECK(!body.contains(u'\r') && !body.contains(u'\n'));
    }
}

void check_tokens(const QString& text, const TokenList& list, const TextCounts& counts,
    std::int16_t readability_before)
{
    const qsizetype n = list.count();
    FUZZ_CHECK(n <= max_tokens);
    FUZZ_CHECK(counts.token_count == n);
    const bool starts_with_word = !text.isEmpty() && is_word_letter(text.at(0));
    FUZZ_CHECK(list.first_word_index() == (starts_with_word ? 0 : 1));
    FUZZ_CHECK(counts.first_token_kind == (starts_with_word ? u"mot"_s : u"sep"_s));
    FUZZ_CHECK(counts.dictionary_built == 0);
    if (text.isEmpty())
        FUZZ_CHECK(n == 0);

    // Tokens alternate: a word at first_word_index + 2k, a separator in between.
    QSet<QString> distinct;
    qsizetype letters_in_words = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& token = list.at(i);
        FUZZ_CHECK(list.is_word(i) == (i % 2 == list.first_word_index()));
        if (list.is_word(i)) {
            FUZZ_CHECK(std::all_of(token.begin(), token.end(), is_word_letter));
            if (token.compare(u"d'abord"_s, Qt::CaseInsensitive) != 0)
                FUZZ_CHECK(token.size() <= max_word_length);
            distinct.insert(cp1252::to_lower(token));
            letters_in_words += token.size();
        } else {
            // Hyphens split off a word ("dit-il", a dialogue dash) join separators.
            FUZZ_CHECK(std::all_of(token.begin(), token.end(),
                [](QChar c) { return !is_word_letter(c) || c == u'-'; }));
            FUZZ_CHECK(!token.contains(u'\r') && !token.contains(u'\t'));
        }
    }
    FUZZ_CHECK(letters_in_words <= word_letters_in(text));

    // Counts say what the tokens hold.
    const qsizetype words = n > 0 ? (n - 1) / 2 : 0;
    FUZZ_CHECK(counts.word_count == words);
    FUZZ_CHECK(counts.distinct_word_count == std::min<qsizetype>(distinct.size(), 32767));
    if (counts.word_count == 0 || counts.sentence_count <= 0)
        FUZZ_CHECK(counts.readability == readability_before);
}

void check_items(const QString& sentence, const SentenceItems& result)
{
    if (result.items.size() < 32767)
        FUZZ_CHECK(result.item_count == result.items.size());
    QStringList words_in_items;
    for (const QString& item : result.items) {
        if (item.size() == 1 && is_item_mark(item.at(0)))
            continue;
        FUZZ_CHECK(!item.isEmpty());
        FUZZ_CHECK(std::all_of(item.begin(), item.end(), is_word_letter));
        words_in_items.append(item);
    }
    FUZZ_CHECK(words_in_items == result.words);

    // One word for each run of word characters that something follows.
    qsizetype runs = 0;
    for (qsizetype i = 0; i + 1 < sentence.size(); ++i) {
        if (is_word_letter(sentence.at(i)) && !is_word_letter(sentence.at(i + 1)))
            ++runs;
    }
    FUZZ_CHECK(result.words.size() == runs);
}

// As the main window does when a text becomes current.
void run_pipeline(const QString& text, bool also_raw)
{
    const QString shown = normalise_spacing(text);
    check_spacing(text, shown);

    const SentenceCount sentences = count_sentences(shown);
    check_sentences(shown, sentences);

    TokenList list;
    TextCounts counts;
    counts.sentence_count = sentences.count;
    counts.readability = -12345;
    counts.dictionary_built = 1;
    build_token_list(shown, list, counts);
    check_tokens(shown, list, counts, -12345);

    for (const QString& sentence : sentences.sentences)
        check_items(sentence, split_sentence_items(sentence));

    if (also_raw) {
        const std::int16_t before = counts.readability;
        build_token_list(text, list, counts);
        check_tokens(text, list, counts, before);
        check_items(text, split_sentence_items(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const QByteArrayView bytes = input.rest();
    QString text;
    if (mode & 1) {
        text = fuzz::utf16_of(bytes);
    } else {
        if (mode & 2)
            check_text_file(bytes);
        text = cp1252::decode(bytes);
    }
    run_pipeline(text, (mode & 4) != 0);
    return 0;
}
