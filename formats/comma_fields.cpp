/*
 * Turns the bytes of a word list into a bounded list of fields. read_comma_field_file() fetches
 * the bytes and passes them to read_comma_fields(), which applies the byte limit, decodes the text
 * and lets FieldReader split it into lines and then fields. The limits do not cause failure: each
 * one that is hit sets its flag in the result, and cut_note() later turns the flags into a
 * sentence.
 */
#include "formats/comma_fields.h"

#include "platform/cp1252.h"
#include "platform/files.h"

#include <QFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr char ctrl_z = '\x1A';

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool is_line_end(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Holds references only, so the text, the limits and the result must outlive it;
// read_comma_fields() uses it as a temporary.
class FieldReader {
public:
    FieldReader(const QString& text, const CommaFieldLimits& limits, CommaFields& out)
        : text_(text)
        , limits_(limits)
        , out_(out)
    {
    }

    void read()
    {
        qsizetype i = 0;
        const qsizetype n = text_.size();
        // fields_cut also ends this loop, since add() can only stop the line being read.
        while (i < n && !out_.fields_cut) {
            qsizetype end = i;
            while (end < n && !is_line_end(text_.at(end)))
                ++end;
            read_line(QStringView(text_).mid(i, end - i));
            // CR LF is one line end; a lone CR or LF is one too.
            if (end < n && text_.at(end) == u'\r' && end + 1 < n && text_.at(end + 1) == u'\n')
                ++end;
            i = end + 1;
        }
    }

private:
    void read_line(QStringView line)
    {
        if (line.trimmed().isEmpty())
            return;
        qsizetype i = 0;
        // Each pass takes one field and goes on only if a comma followed it. For "a," the second
        // pass starts at the end of the line and adds an empty field, giving two.
        while (true) {
            while (i < line.size() && is_blank(line.at(i)))
                ++i;
            QStringView field;
            qsizetype comma = -1;
            if (i < line.size() && line.at(i) == u'"') {
                const qsizetype close = line.indexOf(u'"', i + 1);
                if (close < 0) {
                    field = line.mid(i + 1);
                } else {
                    field = line.mid(i + 1, close - i - 1);
                    // The search starts after the closing quote, so commas inside the quotes do
                    // not split the field. With an unclosed quote comma stays -1 and the line ends
                    // there.
                    comma = line.indexOf(u',', close + 1);
                }
            } else {
                comma = line.indexOf(u',', i);
                field = comma < 0 ? line.mid(i) : line.mid(i, comma - i);
                // Only unquoted fields lose their trailing blanks; those inside quotes are kept.
                while (!field.isEmpty() && is_blank(field.back()))
                    field.chop(1);
            }
            if (!add(field))
                return;
            if (comma < 0)
                return;
            i = comma + 1;
        }
    }

    bool add(QStringView field)
    {
        // Exactly max_fields fields do not count as cut; the flag is set when one more arrives.
        if (out_.fields.size() >= limits_.max_fields) {
            out_.fields_cut = true;
            return false;
        }
        if (field.size() > limits_.max_field_length) {
            field = field.first(std::max<qsizetype>(0, limits_.max_field_length));
            out_.length_cut = true;
        }
        out_.fields.append(field.toString());
        return true;
    }

    const QString& text_;
    const CommaFieldLimits& limits_;
    CommaFields& out_;
};

} // namespace

CommaFields read_comma_fields(QByteArrayView bytes, const CommaFieldLimits& limits)
{
    CommaFields out;
    const qsizetype max_bytes = static_cast<qsizetype>(std::max<std::int64_t>(0, limits.max_bytes));
    if (bytes.size() > max_bytes) {
        bytes = bytes.first(max_bytes);
        // The Ctrl-Z test is skipped in this case, because the last byte kept is then not the end
        // of the file.
        out.bytes_cut = true;
    } else if (!bytes.empty() && bytes.back() == ctrl_z) {
        bytes.chop(1);
    }
    const QString text = cp1252::decode(bytes);
    FieldReader(text, limits, out).read();
    return out;
}

std::optional<CommaFields> read_comma_field_file(
    const QString& path, const CommaFieldLimits& limits)
{
    if (path.isEmpty())
        return std::nullopt;
    // Opened as every file of the shared folder is: never through a link, never a FIFO or
    // a device. One byte past the bound is enough to know that the file goes on.
    const std::int64_t wanted = std::max<std::int64_t>(0, limits.max_bytes) + 1;
    // With the default limit this asks for 1048577 bytes; if all of them arrive,
    // read_comma_fields() sees one too many and sets bytes_cut.
    const files::FileRead read = files::read_file(path, wanted);
    if (read.problem != files::FileProblem::none)
        return std::nullopt;
    return read_comma_fields(read.bytes, limits);
}

QString list_base_name(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.b.txt" gives "a.b", while ".txt" stays whole because its dot is at position 0.
    return dot > 0 ? name.left(dot) : name;
}

// The numbers quoted come from limits, not from the result, so pass the same limits as for the
// reading.
QString cut_note(const CommaFields& read, const CommaFieldLimits& limits)
{
    QStringList parts;
    if (read.bytes_cut)
        parts.append(
            u"la fin du fichier, au-delà de "_s + QString::number(limits.max_bytes) + u" octets"_s);
    if (read.fields_cut)
        parts.append(u"les champs au-delà du "_s + QString::number(limits.max_fields) + u"e"_s);
    if (read.length_cut)
        parts.append(u"la fin des champs de plus de "_s + QString::number(limits.max_field_length)
            + u" caractères"_s);
    if (parts.isEmpty())
        return {};
    return u"Liste lue en partie, laissé de côté: "_s + parts.join(u"; "_s) + u"."_s;
}

} // namespace dorvel
