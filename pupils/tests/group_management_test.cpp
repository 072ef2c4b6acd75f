// Creating, deleting and resetting groups, with pupils held at another station.
#include "pupils/group_management.h"

#include "pupils/pupil_flags.h"
#include "testsupport/forked_station.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

GroupTexts texts()
{
    GroupTexts t;
    t.name_prompt = u"nom du groupe\n\r8 caractères maximum"_s;
    t.name_incorrect = u"Nom de fichier incorrect!"_s;
    t.name_taken = u"ce nom est déjà enregistré !"_s;
    t.delete_current = u"Vous ne pouvez pas supprimer le groupe courant!"_s;
    t.reset_current = u"Vous ne pouvez pas initialiser les résultats du groupe courant!"_s;
    t.reset_question = u"initialiser résultats"_s;
    t.delete_question = u"Supprimer"_s;
    return t;
}

// A record with figures everywhere, so a reset shows.
QByteArray worked_record(const char* name)
{
    PupilRecord r = new_pupil_record(QString::fromUtf8(name));
    r.speed = 9500;
    r.comprehension = 80;
    r.efficiency = 40;
    r.averages.fill(7);
    r.counts.fill(3);
    return encode_pupil_record(r);
}

// The name is given in the bytes of the file, one per character, so callers write "Zo\xE9" where
// worked_record takes UTF-8. With two bytes for the é, the padding to 20 would come out one space
// short. The 72 zeros stand for all the figures.
QByteArray names_only(const char* name)
{
    return QByteArray(name).leftJustified(20, ' ') + QByteArray(72, '\0');
}

class GroupManagement : public ::testing::Test {
protected:
    // cm1 has four records, the second made of zeros and so without a name, to show that rewriting
    // a group drops it. In most tests cm1 is the group worked on and ce2 the current one or the
    // bystander.
    GroupManagement()
    {
        dir.write(u"cm1.lec"_s,
            worked_record("Anne") + QByteArray(92, '\0') + worked_record("Paul")
                + worked_record("Zoé"));
        dir.write(u"cm1.pro"_s, QByteArray(36, 'x'));
        dir.write(u"ce2.lec"_s, worked_record("Luc"));
        QDir(dir.path()).mkdir(u"flags"_s);
    }

    // Another station holding the flag of a pupil of a group.
    std::unique_ptr<test::ForkedStation> working_elsewhere(
        const QString& pupil, const QString& group)
    {
        // The path is worked out here and copied into the lambda, which runs in the other process.
        const QString path = flag_file_path(dir.path(), pupil, group);
        return std::make_unique<test::ForkedStation>([path]() {
            FlagOutcome outcome = FlagOutcome::failed;
            // Static, so that the flag stays held after the lambda has returned its letter. A
            // local variable would give it up at once, and the pupil would no longer count as
            // working.
            static std::shared_ptr<PupilFlag> held;
            held = PupilFlag::take(path, outcome);
            return held ? 'k' : 'n';
        });
    }
    // A flag left by a station that stopped.
    void stale_flag(const QString& pupil, const QString& group)
    {
        // The file has the right name and content but no process holds it, which is what sets it
        // apart from the flag of a pupil at work.
        dir.write(u"flags/"_s + flag_file_name(pupil, group), flag_file_content());
    }

    test::TempProgramDir dir;
    test::ScriptedPrompter prompter;
};

TEST_F(GroupManagement, TypedNamesAreCutToEightAndRefusedWhenHostile)
{
    struct Case {
        const char* typed;
        const char* file; // empty: refused with "Nom de fichier incorrect!"
    };
    // The first name is cut from 11 characters to 8. The last has 7, so the cut does not remove
    // its final letter, which Windows-1252 lacks. A space is accepted inside a name but not at
    // either end.
    const Case cases[] = {
        {"cm2abcdefgh", "cm2abcde.lec"},
        {"CE1 B", "CE1 B.lec"},
        {"élèves", "élèves.lec"},
        {"cm.2", ""},
        {"../x", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"c:d", ""},
        {"a*", ""},
        {"a?", ""},
        {"a\"b", ""},
        {"<a>", ""},
        {"a|b", ""},
        {"a\tb", ""},
        {" cm2", ""},
        {"cm2 ", ""},
        {"groupe\u0141", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.clear();
        prompter.type(QString::fromUtf8(c.typed));
        // The empty second argument means that there is no group to take names from, so the new
        // file is expected to be empty.
        create_group(dir.path(), {}, texts(), prompter);
        if (*c.file == 0) {
            EXPECT_EQ(prompter.last_text(), u"Nom de fichier incorrect!"_s);
        } else {
            EXPECT_EQ(prompter.last_text(), texts().name_prompt); // the prompt only
            EXPECT_TRUE(dir.exists(QString::fromUtf8(c.file)));
            EXPECT_EQ(dir.read(QString::fromUtf8(c.file)), QByteArray());
        }
    }
    // Two groups come from the fixture and three from the accepted names; a refused name must
    // leave no file behind.
    EXPECT_EQ(list_group_files(dir.path()).size(), 5);
}

TEST_F(GroupManagement, AnExistingGroupInAnyLetterCaseIsNeverOpenedOrOverwritten)
{
    const QByteArray before = dir.read(u"cm1.lec"_s);
    prompter.type(u"CM1"_s);
    EXPECT_EQ(create_group(dir.path(), u"ce2.lec"_s, texts(), prompter), GroupResult::refused);
    EXPECT_EQ(prompter.last_text(), u"ce nom est déjà enregistré !"_s);
    EXPECT_EQ(dir.read(u"cm1.lec"_s), before);
    EXPECT_FALSE(dir.exists(u"CM1.lec"_s));

    // A link bearing the name (another user's trap) is no group and is never followed: the
    // new group, when it is made, is a file of its own.
    QFile::link(dir.file(u"ce2.lec"_s), dir.file(u"piege.LEC"_s));
    // The names of cm1 would be carried into the new group. If the link were followed, they would
    // land in ce2 in place of Luc's record, so its bytes are kept for comparison.
    const QByteArray ce2 = dir.read(u"ce2.lec"_s);
    prompter.type(u"piege"_s);
    create_group(dir.path(), u"cm1.lec"_s, texts(), prompter);
    EXPECT_EQ(dir.read(u"ce2.lec"_s), ce2);
    EXPECT_TRUE(QFileInfo(dir.file(u"piege.LEC"_s)).isSymLink()) << "the link is left as it was";
}

TEST_F(GroupManagement, CreatingWithTransferCarriesOnlyTheNames)
{
    prompter.type(u"cm2"_s);
    EXPECT_EQ(create_group(dir.path(), u"cm1.lec"_s, texts(), prompter), GroupResult::done);
    // Four records become three, since the one without a name is not carried over: 3 * 92 = 276
    // bytes. The speeds and the other figures start again from zero.
    EXPECT_EQ(dir.read(u"cm2.lec"_s),
        QByteArray(names_only("Anne") + names_only("Paul") + names_only("Zo\xE9")));
    EXPECT_EQ(dir.read(u"cm2.lec"_s).size(), 276);
}

TEST_F(GroupManagement, DeletingIsRefusedWhileAPupilWorksAndCountsAgainAfterYes)
{
    stale_flag(u"Paul"_s, u"cm1.lec"_s);
    stale_flag(u"Luc"_s, u"ce2.lec"_s);
    const auto anne = working_elsewhere(u"Anne"_s, u"cm1.lec"_s);
    // The answer is awaited first, so that Anne's flag is surely held when the deletion looks for
    // working pupils. A 'n' would make the rest of the test meaningless.
    ASSERT_EQ(anne->answer(), 'k');

    EXPECT_EQ(delete_group(dir.path(), u"cm1.lec"_s, u"ce2.lec"_s, texts(), prompter),
        GroupResult::refused);
    // The count is 1 although cm1 has two flags, as Paul's is held by nobody.
    EXPECT_EQ(prompter.last_text(),
        u"Il y a 1 élève(s) entrain de travailler! \rSuppression impossible!"_s);
    EXPECT_TRUE(dir.exists(u"cm1.lec"_s));
    EXPECT_TRUE(dir.exists(u"cm1.pro"_s));
    // The stale flags went; the working pupil's stays.
    EXPECT_FALSE(dir.exists(u"flags/"_s + flag_file_name(u"Paul"_s, u"cm1.lec"_s)));
    // Luc belongs to ce2, so the clearing of stale flags goes beyond the group that was to be
    // deleted.
    EXPECT_FALSE(dir.exists(u"flags/"_s + flag_file_name(u"Luc"_s, u"ce2.lec"_s)));
    EXPECT_TRUE(dir.exists(u"flags/"_s + flag_file_name(u"Anne"_s, u"cm1.lec"_s)));

    anne->release();
    prompter.clear();
    // The same file is given as the group to delete and as the current one. No answer has been
    // prepared for this call or the one before: both refusals come ahead of the question.
    EXPECT_EQ(delete_group(dir.path(), u"cm1.lec"_s, u"cm1.lec"_s, texts(), prompter),
        GroupResult::refused);
    EXPECT_EQ(prompter.last_text(), u"Vous ne pouvez pas supprimer le groupe courant!"_s);

    prompter.answer(Answer::Yes);
    EXPECT_EQ(
        delete_group(dir.path(), u"cm1.lec"_s, u"ce2.lec"_s, texts(), prompter), GroupResult::done);
    EXPECT_EQ(prompter.messages().last().text, u"Supprimer\n\rcm1.lec?"_s);
    EXPECT_FALSE(dir.exists(u"cm1.lec"_s));
    EXPECT_FALSE(dir.exists(u"cm1.pro"_s));
    EXPECT_TRUE(dir.exists(u"ce2.lec"_s));
}

TEST_F(GroupManagement, APupilWhoStartsWhileTheQuestionIsOpenStopsTheReset)
{
    const QByteArray before = dir.read(u"cm1.lec"_s);
    std::unique_ptr<test::ForkedStation> paul;
    // "Yes" comes after Paul has started elsewhere.
    struct Late final : Prompter {
        std::function<void()> meanwhile;
        test::ScriptedPrompter& inner;
        explicit Late(test::ScriptedPrompter& p)
            : inner(p)
        {
        }
        Answer ask(const Message& m) override
        {
            // The action runs before the inner prompter gives its "Yes", and the exchange empties
            // it first, so a second question would not start another station.
            if (m.buttons == Buttons::YesNo && meanwhile)
                std::exchange(meanwhile, nullptr)();
            return inner.ask(m);
        }
        std::optional<QString> input(const QString& a, const QString& b, const QString& c) override
        {
            return inner.input(a, b, c);
        }
        std::optional<QString> open_file(const FileRequest& r) override
        {
            return inner.open_file(r);
        }
        std::optional<QString> save_file(const FileRequest& r) override
        {
            return inner.save_file(r);
        }
    } late(prompter);
    // The station is kept in a variable of the test and not in the lambda, so Paul's flag is still
    // held when the reset looks again after the answer. A check made just before the question
    // would miss him.
    late.meanwhile = [&]() { paul = working_elsewhere(u"Paul"_s, u"cm1.lec"_s); };
    prompter.answer(Answer::Yes);
    EXPECT_EQ(
        reset_group(dir.path(), u"cm1.lec"_s, u"ce2.lec"_s, texts(), late), GroupResult::refused);
    EXPECT_EQ(prompter.last_text(), u"Elève(s) entrain de travailler! "_s);
    EXPECT_EQ(dir.read(u"cm1.lec"_s), before);
    EXPECT_TRUE(dir.exists(u"cm1.pro"_s));
}

TEST_F(GroupManagement, ResettingKeepsTheNamesInOrderAndDropsTheProgression)
{
    // Ten records' worth of other bytes. None of them may turn up in the reset group, and the file
    // must not get in the way of the reset.
    dir.write(u"ghjik124x.lec"_s, QByteArray(920, 'z')); // left by an older program
    prompter.answer(Answer::Yes);
    EXPECT_EQ(
        reset_group(dir.path(), u"cm1.lec"_s, u"ce2.lec"_s, texts(), prompter), GroupResult::done);
    EXPECT_EQ(prompter.last_text(), u"initialiser résultats\n\rcm1.lec?"_s);
    EXPECT_EQ(dir.read(u"cm1.lec"_s),
        QByteArray(names_only("Anne") + names_only("Paul") + names_only("Zo\xE9")));
    EXPECT_FALSE(dir.exists(u"cm1.pro"_s));
    EXPECT_EQ(dir.read(u"ce2.lec"_s), worked_record("Luc"));
}

TEST_F(GroupManagement, AGroupFileOfOddLengthResetsItsWholeRecordsAndTheCutOne)
{
    dir.write(u"odd.lec"_s, worked_record("Anne") + worked_record("Paul").left(30));
    prompter.answer(Answer::Yes);
    EXPECT_EQ(
        reset_group(dir.path(), u"odd.lec"_s, u"ce2.lec"_s, texts(), prompter), GroupResult::done);
    // The file has 122 bytes, which GroupFile's count would round to 1 record (1.33). Paul is kept
    // all the same, as the 30 bytes left of his record contain the whole 20-byte name.
    EXPECT_EQ(dir.read(u"odd.lec"_s), QByteArray(names_only("Anne") + names_only("Paul")));
}

TEST_F(GroupManagement, AGroupLockedByAnotherStationIsNotRewritten)
{
    const QByteArray before = dir.read(u"cm1.lec"_s);
    test::LockHolder holder(dir.file(u"cm1.lec"_s));
    ASSERT_TRUE(holder.held());
    prompter.answer(Answer::Yes);
    // Two tries a millisecond apart keep the test short while the other station holds the lock to
    // the end.
    LockRetry quick {2, std::chrono::milliseconds(1), {}};
    // The lock is on the group file and is no pupil's flag, so the question is asked and answered
    // "Yes" before the rewriting fails. That gives failed, where a working pupil gives refused.
    EXPECT_EQ(reset_group(dir.path(), u"cm1.lec"_s, u"ce2.lec"_s, texts(), prompter, quick),
        GroupResult::failed);
    EXPECT_EQ(dir.read(u"cm1.lec"_s), before);
    // The progression may go only once the records have been rewritten; otherwise the old results
    // would remain without it.
    EXPECT_TRUE(dir.exists(u"cm1.pro"_s));
}

} // namespace
} // namespace dorvel
