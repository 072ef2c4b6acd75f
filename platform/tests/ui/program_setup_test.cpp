/*
 * Checks two settings made for the whole application: the French translation of Qt's own texts and
 * the smallest font size. Both change global state, so the fixture removes the translators after
 * each test and the font test puts the first font back. The captions are read from freshly built
 * Qt objects before and after the call.
 */
#include "platform/ui/program_setup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// A new box is built at each call because a button takes its caption when it is created. The
// ampersand that marks the shortcut key is removed before comparing.
QString cancel_caption()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

QString first_column()
{
    const QFileSystemModel model;
    return model.headerData(0, Qt::Horizontal).toString();
}

// The test main leaves Qt's texts in English; each test takes away what it installed.
class QtTranslation : public ::testing::Test {
protected:
    ~QtTranslation() override
    {
        // This finds translators that are children of the application, so the installing function
        // has to make it their parent.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

TEST_F(QtTranslation, QtsOwnDialogsSpeakFrench)
{
    ASSERT_EQ(cancel_caption(), u"Cancel"_s);
    ASSERT_TRUE(install_french_qt_translation(*qApp))
        << "qt6-translations-l10n is missing (scripts/lib/packages.sh installs it)";
    EXPECT_EQ(cancel_caption(), u"Annuler"_s);
    EXPECT_EQ(first_column(), u"Nom"_s) << "the file dialog's columns";
}

TEST_F(QtTranslation, WithoutTheTranslationTheyStayInEnglishAndNothingIsInstalled)
{
    // An empty folder stands for a machine without the translation files.
    const QTemporaryDir empty;
    EXPECT_FALSE(install_french_qt_translation(*qApp, empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(cancel_caption(), u"Cancel"_s);
}

TEST(ReadableFont, ControlsWithoutASizeOfTheirOwnGetTenPointsAtLeast)
{
    // 8 points must rise to readable_points and 14 must stay. The EXPECT checks do not stop the
    // test, so the last line restores this font even after a failure.
    const QFont before = QApplication::font();
    QFont small = before;
    small.setPointSizeF(8);
    QApplication::setFont(small);
    use_readable_font();
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), readable_points);
    QFont large = before;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    use_readable_font();
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 14) << "a larger font stays";
    QApplication::setFont(before);
}

} // namespace
} // namespace dorvel
