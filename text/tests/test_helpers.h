#pragma once
// Readable test failures: Qt strings printed as UTF-8 with their control characters
// spelled out, and table cases named after their own name field.

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
            *os << "\\r";
            break;
        case u'\n':
            *os << "\\n";
            break;
        case u'\t':
            *os << "\\t";
            break;
        case 0:
            *os << "\\0";
            break;
        default:
            *os << QString(c).toStdString();
        }
    }
    *os << '"';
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

namespace dorvel::test {

struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& p) const
    {
        return p.param.name;
    }
};

} // namespace dorvel::test
