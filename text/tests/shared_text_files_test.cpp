// Texts in a program directory that others can write: a link, a FIFO or a file far past
// a text's length under a text's name is refused at once, never read whole, never written
// through, and nothing outside the program directory changes.
#include "text/text_document.h"
#include "text/text_file.h"

#include "platform/files.h"
#include "testsupport/planted_files.h"
#include "testsupport/temp_program_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

struct PlantedText {
    const char* label;
    std::function<void(const QString& path, const test::OutsideFolder& outside)> plant;
    TextReadStatus read;
};

void PrintTo(const PlantedText& planted, std::ostream* os)
{
    *os << planted.label;
}

class PlantedTextFile : public ::testing::TestWithParam<PlantedText> {
protected:
    test::TempProgramDir dir;
    test::OutsideFolder outside;
};

TEST_P(PlantedTextFile, IsRefusedAtOnceAndNeverWrittenThrough)
{
    const QString path = dir.file(u"conte.txt"_s);
    GetParam().plant(path, outside);
    const TextRead read = read_text_file(path);
    EXPECT_EQ(read.status, GetParam().read);
    EXPECT_TRUE(read.content.isEmpty());
    if (GetParam().read == TextReadStatus::unreadable) {
        EXPECT_EQ(write_text_file(path, u"Le loup dort."_s), FileError::access_error);
    }
    EXPECT_TRUE(outside.unchanged());
}

INSTANTIATE_TEST_SUITE_P(EveryPlant, PlantedTextFile,
    ::testing::Values(PlantedText {"LinkToATextOutside",
                          [](const QString& path, const test::OutsideFolder& outside) {
                              test::plant_link(path, outside.target());
                          },
                          TextReadStatus::unreadable},
        PlantedText {"LinkToANameOutsideThatDoesNotExist",
            [](const QString& path, const test::OutsideFolder& outside) {
                test::plant_link(path, outside.missing_target());
            },
            TextReadStatus::unreadable},
        PlantedText {"LinkToAnEndlessDevice",
            [](const QString& path, const test::OutsideFolder&) {
                test::plant_link(path, u"/dev/zero"_s);
            },
            TextReadStatus::unreadable},
        PlantedText {"Fifo",
            [](const QString& path, const test::OutsideFolder&) { test::plant_fifo(path); },
            TextReadStatus::unreadable},
        PlantedText {"FourGigabytes",
            [](const QString& path, const test::OutsideFolder&) {
                test::plant_sparse_file(path, qint64(4) << 30);
            },
            TextReadStatus::too_long}),
    [](const ::testing::TestParamInfo<PlantedText>& param) {
        return std::string(param.param.label);
    });

// A library folder filled from a system that writes names in Windows-1252: its texts are
// listed by their letters and open as the library opens them.
TEST(LibraryNames, TextsNamedInWindows1252AreListedAndOpen)
{
    test::TempProgramDir dir;
    const QString library = dir.file(u"cm1/"_s);
    dir.write(u"cm1/loup.txt"_s, "Le loup dort.");
    // The name is made of its bytes, as the other system wrote them.
    const QByteArray native = QFile::encodeName(library) + "for\xeat.txt";
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    const QByteArray text = "La for\xeat est sombre.";
    ASSERT_EQ(::write(fd, text.constData(), size_t(text.size())), text.size());
    ::close(fd);

    const QStringList listed = files::list_matching(library, u"*.txt"_s);
    EXPECT_EQ(listed, (QStringList {u"forêt.txt"_s, u"loup.txt"_s}));
    const TextRead read = read_text_file(library + listed.value(0));
    EXPECT_EQ(read.status, TextReadStatus::ok_short);
    EXPECT_EQ(read.content, u"La forêt est sombre."_s);
}

} // namespace
} // namespace dorvel
