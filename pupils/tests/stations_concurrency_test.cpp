// Several stations working on one group's files at the same time, each with its own
// pupil: every record ends intact with its last saved figures and every point reaches the
// progression file.
#include "pupils/progression_record.h"
#include "pupils/pupil_choice.h"
#include "pupils/result_slots.h"
#include "pupils/tests/pupil_session_fixture.h"

#include "testsupport/forked_station.h"

#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// Forks station processes that write to the same files at once, then checks in the parent what
// ended up on disk. In the first test each child loops through choosing its pupil, changing the
// record, saving and resetting. The second leaves the sessions out and appends progression points
// directly, to put the load on that one write. Both tests wait for the children's results before
// they read the files.
constexpr int station_count = 4;
constexpr int saves_per_station = 20;

// A pupil who answers "Yes" to every question.
class YesPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override
    {
        return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> open_file(const FileRequest&) override { return std::nullopt; }
    std::optional<QString> save_file(const FileRequest&) override { return std::nullopt; }
};

// One station's session: choose the pupil, do an exercise, save; again and again.
// Returns the number of rounds that did not go through.
int work_as_station(const QString& program_dir, const QString& pupil)
{
    YesPrompter prompter;
    test::PupilFields station;
    station.program_dir = program_dir;
    station.retry = LockRetry {}; // real waits for the other stations' locks
    int failures = 0;
    for (int round = 1; round <= saves_per_station; ++round) {
        PupilSession s = station.session();
        if (choose_pupil(s, station.texts, prompter, pupil) != ChooseOutcome::chosen) {
            ++failures;
            continue;
        }
        // Gives 1 to 10, then 0 at round 11, then 1 to 9, so scores stay between 0 and 10.
        fold_slot_score(station.pupil, ResultSlot::cloze, round % 11);
        // The round number marks each save: the record must end at 20 and the pupil's points must
        // run from 1 to 20.
        station.pupil.efficiency = round;
        station.results_dirty = true;
        PupilPrompts p {prompter, {}, {}, {}};
        SaveOutcome outcome = save_results(s, station.texts, p);
        // Up to 20 more tries, and only after failed; another outcome ends the loop at once. A
        // failed save must leave no point behind, or the retry would add one too many to a file
        // whose size is checked exactly.
        for (int retry = 0; outcome == SaveOutcome::failed && retry < 20; ++retry)
            outcome = save_results(s, station.texts, p);
        if (outcome != SaveOutcome::saved)
            ++failures;
        // The next round has to load the pupil from disk again, so the count reaches 20 only if
        // every save was kept.
        reset_to_new_pupil(s, station.texts);
    }
    return failures;
}

TEST(Stations, SavingAtTheSameTimeKeepsEveryRecordAndEveryPoint)
{
    test::PupilSessionFixture setup;
    QList<PupilRecord> records;
    QStringList pupils;
    for (int i = 0; i < station_count; ++i) {
        pupils.append(u"Élève %1"_s.arg(i));
        records.append(new_pupil_record(pupils.last()));
    }
    PupilRecord bystander = new_pupil_record(u"Zoé"_s);
    bystander.speed = 4321;
    bystander.efficiency = 77;
    // Sits between Élève 1 and Élève 2, so a station writing beyond its own record on either side
    // could change it.
    records.insert(2, bystander);
    setup.write_group(records);

    std::vector<test::ForkedStation> stations;
    for (const QString& pupil : std::as_const(pupils)) {
        stations.push_back(test::ForkedStation::working(
            [&setup, pupil]() { return work_as_station(setup.program_dir, pupil) == 0; }));
    }
    // One deadline of 60 seconds shared by the stations, not 60 for each.
    const QDeadlineTimer deadline(60000);
    int succeeded = 0;
    for (test::ForkedStation& station : stations)
        succeeded += station.ended_well(deadline) ? 1 : 0;
    ASSERT_FALSE(HasNonfatalFailure()) << "the stations did not finish in time";
    EXPECT_EQ(succeeded, station_count);

    const QList<PupilRecord> stored = setup.stored();
    ASSERT_EQ(stored.size(), station_count + 1);
    EXPECT_EQ(stored[2], bystander);
    for (const PupilRecord& r : stored) {
        if (r == bystander)
            continue;
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_TRUE(pupils.contains(r.name.trimmed()));
        EXPECT_EQ(count_of(r, ResultSlot::cloze), saves_per_station);
        EXPECT_EQ(r.efficiency, saves_per_station);
    }

    const QByteArray progression = setup.dir.read(u"cm1.pro"_s);
    ASSERT_EQ(progression.size(), station_count * saves_per_station * progression_record_size);
    QMap<QString, QList<int>> points;
    for (qsizetype at = 0; at < progression.size(); at += progression_record_size) {
        const ProgressionPoint point = decode_progression_record(progression.mid(at));
        points[point.pupil_name.trimmed()].append(point.efficiency);
    }
    QList<int> in_order;
    for (int round = 1; round <= saves_per_station; ++round)
        in_order.append(round);
    // Stations may interleave in the file, but each saves its rounds one after another, so a
    // pupil's own points keep their order. A pupil with no point gives an empty list and fails
    // here.
    for (const QString& pupil : std::as_const(pupils))
        EXPECT_EQ(points.value(pupil), in_order) << pupil.toStdString();
    EXPECT_TRUE(setup.flags_on_disk().isEmpty());
}

TEST(Stations, ProgressionPointsAppendedAtOnceAreAllKept)
{
    constexpr int writers = 4;
    constexpr int points_each = 300;
    test::TempProgramDir dir;
    const QString path = dir.file(u"cm1.pro"_s);
    std::vector<test::ForkedStation> stations;
    for (int w = 0; w < writers; ++w) {
        stations.push_back(test::ForkedStation::working([&path, w]() {
            int failures = 0;
            for (int i = 1; i <= points_each; ++i) {
                const ProgressionPoint point
                    = progression_point(u"Élève %1"_s.arg(w), i % 300, u"cm1.lec"_s);
                // Not tried again after a failure, so the default lock wait has to be long enough
                // for four writers at once.
                if (append_progression_point(path, point) != GroupOutcome::done)
                    ++failures;
            }
            return failures == 0;
        }));
    }
    const QDeadlineTimer deadline(60000);
    int succeeded = 0;
    for (test::ForkedStation& station : stations)
        succeeded += station.ended_well(deadline) ? 1 : 0;
    EXPECT_EQ(succeeded, writers);
    // 4 × 300 = 1200 records are expected; a point lost, doubled or written over another changes
    // the size.
    EXPECT_EQ(dir.read(u"cm1.pro"_s).size(), writers * points_each * progression_record_size);
}

} // namespace
} // namespace dorvel
