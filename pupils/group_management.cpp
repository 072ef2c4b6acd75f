/*
 * Creates, deletes and resets groups, which are files of one program directory, with the flags
 * folder as the shared sign of who is working. Deleting and resetting go through may_change,
 * confirmed and may_change again, and touch the group's files only after the second check.
 * Creation consults no flags: it checks the typed name, compares it with the listing and leaves
 * the last word to exclusive creation. program_dir is joined to names by plain concatenation in
 * places, so it must end with a separator.
 */
#include "pupils/group_management.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "pupils/progression_record.h"
#include "pupils/pupil_flags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The last range is the C1 control characters, U+0080 to U+009F. Characters that Windows-1252
// stores in bytes 0x80 to 0x9F, such as the euro sign (U+20AC), have other code points and pass.
bool is_refused_in_name(QChar c)
{
    static const QString refused = u"./\\:*?\"<>|"_s;
    return refused.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F
        || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
}

// Names only: the name bytes of each pupil of the group, every figure 0, in order.
QByteArray names_only(const QString& path)
{
    QByteArray bytes;
    const std::optional<QList<PupilRecord>> records = GroupFile(path).read_all();
    if (!records)
        return bytes;
    for (const PupilRecord& r : *records) {
        // A skipped record leaves no gap: the copied names follow one another in the new group.
        if (r.name.startsWith(QChar(u'\0')))
            continue;
        bytes.append(encode_pupil_record(new_pupil_record(r.name)));
    }
    return bytes;
}

QString count_text(int n)
{
    return u" "_s + QString::number(n);
}

// The current group is refused, then the stale flags go and the group's working pupils
// are counted. True when the operation may ask its question.
bool may_change(const QString& program_dir, const QString& group_file, const QString& current_group,
    const QString& current_refusal, bool counted_message, const GroupTexts& t, Prompter& prompter)
{
    // Letter case is ignored, so "CM1.lec" is still the current group when the settings hold
    // "cm1.lec".
    if (group_file.compare(current_group, Qt::CaseInsensitive) == 0) {
        prompter.inform(current_refusal);
        return false;
    }
    // Three results are told apart here: an empty optional means the flags could not be examined
    // and blocks the change, a positive count blocks it too, and only a count of 0 lets it go on.
    // The test on the optional itself does not catch 0.
    const std::optional<int> working = clear_stale_flags_and_count(program_dir, group_file);
    if (!working) {
        prompter.inform(t.flags_unreadable, Icon::Exclamation);
        return false;
    }
    if (*working > 0) {
        // Deleting shows the number of pupils at work, resetting a fixed sentence without it;
        // counted_message chooses between them.
        prompter.inform(counted_message ? t.there_are + count_text(*working) + u" "_s
                    + t.pupils_working + u"\r"_s + t.delete_impossible
                                        : t.reset_working);
        return false;
    }
    return true;
}

bool confirmed(const QString& question, const QString& group_file, Prompter& prompter)
{
    // Anything but an explicit Yes counts as a refusal.
    return prompter.ask(Message {question + u"\n\r"_s + group_file + u"?"_s, {}, Buttons::YesNo,
               Icon::Question, Answer::No})
        == Answer::Yes;
}

} // namespace

std::optional<QString> group_name_from(const QString& typed)
{
    // The cut comes before the checks, so what follows the eighth character cannot cause a
    // refusal: "abcdefgh.lec" becomes "abcdefgh" and is accepted, while "abc.lec" is refused for
    // its dot.
    const QString name = typed.left(group_name_max_length);
    if (name.isEmpty())
        return name;
    if (name != name.trimmed() || !cp1252::can_encode(name))
        return std::nullopt;
    for (const QChar c : name) {
        if (is_refused_in_name(c))
            return std::nullopt;
    }
    return name;
}

bool group_listed(const QStringList& group_files, const QString& file_name)
{
    return group_files.contains(file_name, Qt::CaseInsensitive);
}

QStringList list_group_files(const QString& program_dir)
{
    return files::list_matching(program_dir, u"*.lec"_s);
}

GroupResult create_group(
    const QString& program_dir, const QString& source_file, const GroupTexts& t, Prompter& prompter)
{
    const std::optional<QString> typed = prompter.input(t.name_prompt, {}, {});
    if (!typed || typed->isEmpty())
        return GroupResult::cancelled;
    const std::optional<QString> name = group_name_from(*typed);
    if (!name) {
        prompter.inform(t.name_incorrect);
        return GroupResult::refused;
    }
    if (name->isEmpty())
        return GroupResult::cancelled;
    const QString file_name = *name + u".lec"_s;
    // This comparison ignores letter case, which exclusive creation alone would not do on a
    // case-sensitive file system: "CM1.lec" is refused here when "cm1.lec" exists.
    if (group_listed(list_group_files(program_dir), file_name)) {
        prompter.inform(t.name_taken);
        return GroupResult::refused;
    }
    // The names are gathered before the new file is created, so its content is handed over in one
    // call.
    const QByteArray content = source_file.isEmpty()
        ? QByteArray()
        : names_only(files::resolve(program_dir, source_file));
    QString error;
    if (!files::create_new(program_dir + file_name, content, &error)) {
        // Another station created it meanwhile, or the folder refuses it.
        prompter.inform(
            QFileInfo::exists(program_dir + file_name) ? t.name_taken : error, Icon::Exclamation);
        return GroupResult::failed;
    }
    return GroupResult::done;
}

std::optional<int> clear_stale_flags_and_count(
    const QString& program_dir, const QString& group_file)
{
    const QDir flags(program_dir + flags_folder_name);
    // Without a flags folder there are no flags, so nobody is counted; a folder that exists but
    // cannot be read must not pass for that case.
    if (!flags.exists())
        return 0;
    if (!flags.isReadable())
        return std::nullopt;
    // Builds a sample flag name for a pupil "x" and drops its first character, leaving the part
    // that the group's flags end with. This depends on flag_file_name turning "x" into exactly one
    // leading character; if that encoding changes, the count below no longer matches.
    const QString suffix = flag_file_name(u"x"_s, group_file).mid(1);
    int working = 0;
    // Hidden and system entries are asked for explicitly, because QDir leaves them out by default
    // and a flag left out would be neither swept nor counted.
    const QFileInfoList entries
        = flags.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue; // never followed, never counted
        FlagOutcome outcome = FlagOutcome::failed;
        // Taking the flag is the test itself: success means no station holds it. The sweep covers
        // the flags of every group, whereas the count below keeps to those with this group's
        // suffix.
        if (auto flag = PupilFlag::take(entry.filePath(), outcome)) {
            flag->remove(); // stale: its station stopped
            continue;
        }
        if (outcome == FlagOutcome::in_use && entry.fileName().endsWith(suffix))
            ++working;
    }
    return working;
}

GroupResult delete_group(const QString& program_dir, const QString& group_file,
    const QString& current_group, const GroupTexts& t, Prompter& prompter)
{
    if (!may_change(program_dir, group_file, current_group, t.delete_current, true, t, prompter))
        return GroupResult::refused;
    if (!confirmed(t.delete_question, group_file, prompter))
        return GroupResult::cancelled;
    // A pupil may have started at another station while the question was open.
    if (!may_change(program_dir, group_file, current_group, t.delete_current, true, t, prompter))
        return GroupResult::refused;
    // The group file goes first, then its progression file.
    QFile::remove(files::resolve(program_dir, group_file));
    QFile::remove(progression_file_path(program_dir, group_file));
    return GroupResult::done;
}

GroupResult reset_group(const QString& program_dir, const QString& group_file,
    const QString& current_group, const GroupTexts& t, Prompter& prompter, const LockRetry& retry)
{
    if (!may_change(program_dir, group_file, current_group, t.reset_current, false, t, prompter))
        return GroupResult::refused;
    if (!confirmed(t.reset_question, group_file, prompter))
        return GroupResult::cancelled;
    if (!may_change(program_dir, group_file, current_group, t.reset_current, false, t, prompter))
        return GroupResult::refused;
    const QString path = files::resolve(program_dir, group_file);
    if (!files::exists(path))
        return GroupResult::refused;
    // The records are reset before the progression file is touched, so a busy or failed reset
    // returns with the pupils' history still matching their results.
    switch (GroupFile(path, retry).reset_results()) {
    case GroupOutcome::done:
        break;
    case GroupOutcome::locked:
        prompter.inform(t.group_busy, Icon::Exclamation);
        return GroupResult::failed;
    default:
        prompter.inform(t.reset_failed, Icon::Exclamation);
        return GroupResult::failed;
    }
    QFile::remove(progression_file_path(program_dir, group_file));
    return GroupResult::done;
}

} // namespace dorvel
