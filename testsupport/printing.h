#pragma once
// Readable test output: Qt strings and byte arrays printed as text with their control
// characters spelled out (instead of GoogleTest's dump of the object's bytes), and table
// cases named after their own name field. Every test file sees this header (the
// testsupport library puts it in front of each of them), so all print a QString alike.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* os)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            out += u"\\r";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\t':
            out += u"\\t";
            break;
        case u'"':
            out += u"\\\"";
            break;
        case u'\\':
            out += u"\\\\";
            break;
        default:
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) {
                out += u"\\u";
                out += QString::number(c.unicode(), 16).rightJustified(4, u'0');
            } else {
                out += c;
            }
        }
    }
    out += u'"';
    *os << out.toStdString();
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << '}';
}

// Bytes as a C string: printable ASCII as itself, every other byte as \xNN.
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    static const char digits[] = "0123456789abcdef";
    *os << '"';
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"' || b == '\\')
            *os << '\\' << ch;
        else if (b >= 0x20 && b < 0x7f)
            *os << ch;
        else
            *os << "\\x" << digits[b >> 4] << digits[b & 0xf];
    }
    *os << '"' << " (" << bytes.size() << " bytes)";
}

namespace dorvel::test {

// Names the cases of a TEST_P table after their `name` field.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& p) const
    {
        return p.param.name;
    }
};

} // namespace dorvel::test
