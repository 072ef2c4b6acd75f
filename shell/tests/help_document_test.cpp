// The help document shipped in the program directory: every page and picture it links to
// exists, every anchor a link names is there, and nothing is left unreachable.

#include "shell/installation_settings.h"
#include "shell/password.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

// The shipped document, read from the source tree (it is copied beside the program).
QString help_folder()
{
    return QDir::cleanPath(
        QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/../../sample/files/aide"_s);
}

QString read_utf8(const QString& path, bool* valid)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *valid = false;
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString s = utf8(f.readAll());
    *valid = !utf8.hasError();
    return s;
}

struct Link {
    QString page;   // the page the link is on
    QString target; // as written
};

class HelpDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir dir(help_folder());
        ASSERT_TRUE(dir.exists(u"index.html"_s)) << text(help_folder());
        const QRegularExpression attribute(u"(?:href|src)\\s*=\\s*\"([^\"]*)\""_s);
        const QRegularExpression anchor(u"<a\\s+name\\s*=\\s*\"([^\"]*)\""_s);
        for (const QString& name : dir.entryList({u"*.html"_s}, QDir::Files)) {
            bool valid = true;
            const QString page = read_utf8(dir.filePath(name), &valid);
            EXPECT_TRUE(valid) << text(name) << " is not UTF-8";
            EXPECT_TRUE(page.contains(u"<meta charset=\"utf-8\">"_s)) << text(name);
            pages.insert(name);
            texts.insert(name, page);
            for (auto m = attribute.globalMatch(page); m.hasNext();)
                links.push_back({name, m.next().captured(1)});
            for (auto m = anchor.globalMatch(page); m.hasNext();)
                anchors[name].insert(m.next().captured(1));
        }
    }

    QSet<QString> pages;
    QHash<QString, QString> texts; // each page's HTML
    std::vector<Link> links;
    QHash<QString, QSet<QString>> anchors;
};

TEST_F(HelpDocument, EveryLinkPointsToAFileAndAnAnchorThatExist)
{
    const QDir dir(help_folder());
    ASSERT_FALSE(links.empty());
    for (const Link& l : links) {
        EXPECT_FALSE(l.target.contains(u"://"_s) || l.target.startsWith(u"mailto:"_s))
            << text(l.page) << ": the help works without a network: " << text(l.target);
        const QString file = l.target.section(u'#', 0, 0);
        const QString fragment = l.target.section(u'#', 1);
        const QString page = file.isEmpty() ? l.page : file;
        EXPECT_FALSE(QDir::isAbsolutePath(file)) << text(l.page) << ": " << text(l.target);
        EXPECT_TRUE(QFileInfo(dir.filePath(page)).isFile())
            << text(l.page) << " links to a missing file: " << text(l.target);
        if (!fragment.isEmpty()) {
            EXPECT_TRUE(anchors.value(page).contains(fragment))
                << text(l.page) << " links to a missing anchor: " << text(l.target);
        }
    }
}

// The help is open to pupils: it never gives the installation's default teacher password.
// Every word of every page is tried against it, through the quick code form of the
// password (the installation keeps it hashed, far too slow to try every word against).
TEST_F(HelpDocument, NoPageGivesTheDefaultTeacherPassword)
{
    TeacherPassword default_password;
    default_password.code = password_code_of(u"maitre");
    ASSERT_TRUE(password_accepts(default_password, u"maitre"_s));
    const QRegularExpression tag(u"<[^>]*>"_s);
    const QRegularExpression word(u"[\\p{L}\\p{N}]+"_s);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString shown = QString(it.value()).replace(tag, u" "_s);
        for (auto m = word.globalMatch(shown); m.hasNext();) {
            const QString w = m.next().captured();
            EXPECT_FALSE(password_accepts(default_password, w))
                << text(it.key()) << " gives the default password: " << text(w);
        }
    }
}

TEST_F(HelpDocument, EveryPageAndPictureIsReachableFromTheContents)
{
    QSet<QString> reached {u"index.html"_s};
    QStringList to_visit {u"index.html"_s};
    while (!to_visit.isEmpty()) {
        const QString page = to_visit.takeFirst();
        for (const Link& l : links) {
            const QString file = l.target.section(u'#', 0, 0);
            if (l.page != page || file.isEmpty() || reached.contains(file))
                continue;
            reached.insert(file);
            if (file.endsWith(u".html"_s))
                to_visit.append(file);
        }
    }
    const QDir dir(help_folder());
    QStringList shipped = dir.entryList({u"*.html"_s}, QDir::Files);
    for (const QString& picture : QDir(dir.filePath(u"images"_s)).entryList(QDir::Files))
        shipped.append(u"images/"_s + picture);
    for (const QString& file : shipped)
        EXPECT_TRUE(reached.contains(file)) << text(file) << " is shipped but never shown";
}

} // namespace
} // namespace dorvel
