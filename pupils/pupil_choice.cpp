/*
 * Carries the current pupil through listing, choosing, adding, deleting and saving, and prints the
 * group's list with codes. Most of PupilSession is references, so an assignment here changes the
 * program's state at once; the functions therefore delay some assignments until the file work has
 * succeeded. Opening the list saves pending results, gives up the flag and resets the pupil;
 * choosing then takes a flag and loads a record, and saving writes it back and gives up the flag.
 * The same code calculation serves the messages, the check before a protected save and the printed
 * list.
 */
#include "pupils/pupil_choice.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "pupils/progression_record.h"
#include "pupils/pupil_io.h"
#include "pupils/result_slots.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int code_tries = 3;

int code_or_question_mark(char32_t c)
{
    const int code = cp1252::code_of(c);
    return code < 0 ? '?' : code;
}

GroupFile group_of(const PupilSession& s)
{
    return GroupFile(group_file_path(s), s.retry);
}

// Goes by s.pupil_name, so it has to run before that field is changed to another pupil.
// choose_pupil and delete_pupil pass their own name instead, because the name they work on is not
// the current one yet, or never becomes it.
void release_flag(PupilSession& s)
{
    release_pupil_flag(s.flag, s.program_dir, s.pupil_name, s.group_file);
}

// The message for a refused change of the group file, from a pupil's or a teacher's point
// of view; a write cut short that could not be undone is told as what it left.
void tell_group_failure(const PupilTexts& t, Prompter& prompter, GroupOutcome outcome,
    const QString& busy, const QString& unwritable)
{
    const QString& text = outcome == GroupOutcome::locked ? busy
        : outcome == GroupOutcome::torn                   ? t.group_torn
        : outcome == GroupOutcome::too_large              ? t.group_full
                                                          : unwritable;
    prompter.inform(text, Icon::Exclamation);
}

// ask_new_name deals with ok and empty before it calls this, so the default case stands for
// unsafe.
QString name_check_message(NameCheck check, const PupilTexts& t)
{
    switch (check) {
    case NameCheck::reserved:
        return t.name_reserved;
    case NameCheck::unencodable:
        return t.name_unencodable;
    default:
        return t.name_unsafe;
    }
}

// Asks a name until it can be stored: empty when the answer was empty or cancelled.
// taken says whether a padded name is already in the group.
std::optional<QString> ask_new_name(Prompter& prompter, const PupilTexts& t,
    const std::function<bool(const QString&)>& taken, bool ask_again_when_refused)
{
    for (;;) {
        const std::optional<QString> typed = prompter.input(t.name_prompt, QString(), QString());
        if (!typed)
            return std::nullopt;
        const NameCheck check = check_typed_pupil_name(*typed, t.nouveau);
        if (check == NameCheck::empty)
            return std::nullopt;
        if (check != NameCheck::ok) {
            prompter.inform(name_check_message(check, t), Icon::Exclamation);
        } else {
            // The name is padded before the check because taken compares names in their stored
            // form; the padded name is also what the caller receives.
            const QString name = padded_pupil_name(*typed);
            if (!taken(name))
                return name;
            prompter.inform(t.name_taken);
        }
        // An empty string means a name was typed but refused, while nullopt means the user gave
        // up. add_pupil tells the two apart; save_results asks again and so never receives the
        // empty string.
        if (!ask_again_when_refused)
            return QString();
    }
}

QString code_message(const PupilTexts& t, std::int32_t code)
{
    return t.pupil_code + number_text(code);
}

} // namespace

std::int32_t names_counted(const QStringList& names)
{
    // Limiting the size first keeps the cast to 32 bits from changing the value.
    return static_cast<std::int32_t>(
        std::min<qsizetype>(names.size(), std::numeric_limits<std::int32_t>::max()));
}

QString group_file_path(const PupilSession& session)
{
    QString dir = session.program_dir;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return files::resolve(dir, session.group_file);
}

std::int32_t pupil_code(const QString& pupil_name, const QString& group_file,
    std::int32_t site_number, const QString& site_name)
{
    // Example: "Ana" padded to 20 sums to 816, "cm2.grp" to 633 and site number 7, written " 7",
    // to 87, together 1536. Taking off "A" (65) leaves 1471, and the "n" (110) ending the site
    // name "Lyon" gives 1581. The group name is used uncut here, unlike in the progression record.
    const QString text = padded_pupil_name(pupil_name) + group_file + number_text(site_number);
    // UCS-4 makes a character outside the basic plane count as one "?"; as UTF-16 it would be two
    // units and count twice.
    const QList<uint> codes = text.toUcs4();
    qint64 sum = 0;
    for (const uint c : codes)
        sum += code_or_question_mark(c);
    if (!codes.isEmpty())
        sum -= code_or_question_mark(codes.first());
    const QList<uint> site = site_name.toUcs4();
    if (!site.isEmpty())
        sum += code_or_question_mark(site.last());
    return saturate_i32(static_cast<double>(sum));
}

NameCheck check_typed_pupil_name(const QString& typed, const QString& nouveau)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return NameCheck::empty;
    static const QString refused_signs = u"/\\:*?\"<>|"_s;
    // Looks at the text as typed, not the trimmed name, so a tab at either end is refused too.
    for (const QChar c : typed) {
        if (refused_signs.contains(c) || c.category() == QChar::Other_Control)
            return NameCheck::unsafe;
    }
    if (typed.contains(u".."_s))
        return NameCheck::unsafe;
    static const QString formula_starts = u"=+-@"_s;
    // Uses the trimmed name, so " =1" is refused as well. front() needs a non-empty string, which
    // the first test ensures.
    if (formula_starts.contains(name.front()))
        return NameCheck::unsafe;
    if (!cp1252::can_encode(typed))
        return NameCheck::unencodable;
    // Compares what would be stored: "nouveau", 13 spaces and an "x" is cut to 20 characters and
    // so counts as "nouveau". Letter case matters, so "Nouveau" passes.
    if (padded_pupil_name(typed).trimmed() == nouveau)
        return NameCheck::reserved;
    return NameCheck::ok;
}

std::optional<qint64> typed_number(const QString& typed)
{
    bool ok = false;
    // A number too large for 64 bits also clears ok and gives an empty result.
    const qint64 value = typed.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

SaveOutcome save_results(PupilSession& s, const PupilTexts& t, PupilPrompts& p)
{
    Prompter& prompter = p.prompter;
    const std::int32_t remembered_no = s.pupil_record_no;

    const Message question {s.pupil_name + u"\n\r"_s + t.save_question, QString(), Buttons::YesNo,
        Icon::None, Answer::Yes};
    // Any answer other than Yes counts as declining. The record in memory is not reset here; it is
    // just no longer marked as unsaved.
    if (prompter.ask(question) != Answer::Yes) {
        s.results_dirty = false;
        release_flag(s);
        return SaveOutcome::declined;
    }

    GroupFile group = group_of(s);
    const bool naming = s.pupil_name == t.nouveau;
    if (naming) {
        const std::optional<QString> name = ask_new_name(
            prompter, t, [&group](const QString& n) { return group.name_exists(n); }, true);
        // results_dirty and the flag are left as they are, which is what lets the same results be
        // offered again.
        if (!name) {
            s.pupil_record_no = remembered_no;
            return SaveOutcome::unnamed;
        }
        // Only the record gets the new name for now. s.pupil_name stays "nouveau" until the write
        // succeeds, so after a failure the next save asks for a name again.
        s.pupil.name = *name;
        s.pupil_record_no = s.pupil_count + 1;
        // A newly named pupil has to be shown the code here, because the check below asks for it
        // straight away.
        if (s.results_saving_protected != 0)
            prompter.inform(
                code_message(t, pupil_code(*name, s.group_file, s.site_number, s.site_name)));
    }

    // Back to "no pupil named" when this save does not go through.
    const auto forget_name = [&]() {
        if (naming)
            s.pupil.name = padded_pupil_name(t.nouveau);
        s.pupil_record_no = remembered_no;
    };

    if (s.results_saving_protected != 0) {
        const std::int32_t code
            = pupil_code(s.pupil.name, s.group_file, s.site_number, s.site_name);
        bool matched = false;
        for (int attempt = 1; attempt <= code_tries && !matched; ++attempt) {
            const QString typed = p.password_window ? p.password_window(t.pupil_code) : QString();
            // An empty optional never equals a code, so a closed window or text that is no number
            // uses up one of the three attempts. The messages count down 2, 1, 0.
            matched = typed_number(typed) == code;
            if (!matched)
                prompter.inform(t.code_wrong + number_text(code_tries - attempt) + t.tries);
        }
        if (!matched) {
            forget_name();
            s.results_dirty = false;
            release_flag(s);
            return SaveOutcome::code_refused;
        }
    }

    // Calling an empty std::function throws, hence the test before both calls.
    if (p.writing_note)
        p.writing_note(true);
    const GroupOutcome written = save_pupil(group, s.pupil, true);
    if (p.writing_note)
        p.writing_note(false);
    if (written != GroupOutcome::done) {
        // The pupil goes on working with the results in memory and keeps the flag.
        forget_name();
        tell_group_failure(t, prompter, written, t.group_busy, t.group_unwritable);
        return SaveOutcome::failed;
    }
    s.pupil_name = s.pupil.name;

    if (s.pupil.efficiency != 0) {
        const GroupOutcome appended
            = append_progression_point(progression_file_path(s.program_dir, s.group_file),
                progression_point(s.pupil.name, s.pupil.efficiency, s.group_file), s.retry);
        // The pupil's record is already written by now, so a failure here only brings a message
        // and the save still counts as done.
        if (appended != GroupOutcome::done)
            prompter.inform(t.progression_failed, Icon::Exclamation);
    }
    s.results_dirty = false;
    release_flag(s);
    prompter.inform(t.saved);
    return SaveOutcome::saved;
}

void reset_to_new_pupil(PupilSession& s, const PupilTexts& t)
{
    s.pupil_name = t.nouveau;
    reset_to_new(s.pupil, t.nouveau);
    s.results_dirty = false;
    s.exercises_done = 0;
}

std::optional<QStringList> open_pupil_list(PupilSession& s, const PupilTexts& t, PupilPrompts& p)
{
    if (s.results_dirty && !command_may_go_on(save_results(s, t, p)))
        return std::nullopt;
    // Covers the case where nothing was dirty and save_results did not run. It has to come before
    // the reset, which overwrites the name the flag is released under.
    release_flag(s);
    reset_to_new_pupil(s, t);
    // Checked before the names are read. When this stops the list, the pupil has already been
    // reset to "nouveau", unlike after a failed save, which leaves the current pupil in place.
    switch (group_file_problem(group_file_path(s))) {
    case files::FileProblem::none:
        break;
    case files::FileProblem::too_large:
        p.prompter.inform(t.group_too_large, Icon::Exclamation);
        return std::nullopt;
    default:
        p.prompter.inform(t.group_not_a_file, Icon::Exclamation);
        return std::nullopt;
    }
    const QStringList names = group_of(s).list_names();
    s.pupil_count = names_counted(names);
    return names;
}

ChooseOutcome choose_pupil(
    PupilSession& s, const PupilTexts& t, Prompter& prompter, const QString& name)
{
    QString error;
    // The flag is taken before the record is read, so the figures loaded below belong to a pupil
    // this station already holds.
    switch (take_pupil_flag(s.flag, s.program_dir, name, s.group_file, &error)) {
    case FlagOutcome::in_use:
        prompter.inform(t.in_use);
        return ChooseOutcome::in_use;
    case FlagOutcome::failed:
        prompter.inform(error, Icon::Exclamation);
        return ChooseOutcome::flag_failed;
    case FlagOutcome::free:
        break;
    }
    const LoadedPupil loaded = load_pupil(group_of(s), name);
    if (loaded.outcome != LoadOutcome::loaded) {
        // From here back to the start only the flag has changed in the session, so giving it up
        // under the requested name is all the undoing needed.
        release_pupil_flag(s.flag, s.program_dir, name, s.group_file);
        if (loaded.outcome == LoadOutcome::not_found) {
            prompter.inform(t.name_gone);
            return ChooseOutcome::vanished;
        }
        prompter.inform(t.group_unreadable, Icon::Exclamation);
        return ChooseOutcome::file_error;
    }
    s.pupil = loaded.record;
    s.exercises_done = loaded.exercises_done;
    s.pupil_record_no = static_cast<std::int32_t>(loaded.record_no);
    s.pupil_name = loaded.record.name;
    s.advice_suppressed = false;
    // Has to follow the load, since it changes the record that was just copied into the session.
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
    return ChooseOutcome::chosen;
}

AddedPupil add_pupil(PupilSession& s, const PupilTexts& t, PupilPrompts& p)
{
    Prompter& prompter = p.prompter;
    GroupFile group = group_of(s);
    // One read of the group gives the check of the name, the count and the list.
    std::optional<GroupRecords> records;
    // Besides answering, this keeps the scan in records and updates pupil_count. If the group
    // cannot be read it answers false, and the append below decides whether the pupil can be
    // added.
    const auto taken = [&](const QString& name) {
        records = group.scan();
        if (!records)
            return false;
        s.pupil_count = records->name_count();
        return records->find(encode_pupil_name(name)).has_value();
    };
    const std::optional<QString> name = ask_new_name(prompter, t, taken, false);
    if (!name)
        return {ListChange::cancelled, {}, {}};
    // records is filled when the name was refused as taken, but empty when the name failed its own
    // check, because the group was not read then.
    if (name->isEmpty())
        return {ListChange::refused, {}, std::move(records)};

    const PupilRecord added = new_pupil_record(*name);
    const GroupOutcome appended = group.append(added);
    if (appended != GroupOutcome::done) {
        tell_group_failure(t, prompter, appended, t.list_busy, t.list_unwritable);
        return {ListChange::failed, {}, std::move(records)};
    }
    if (records) {
        // Adding the same encoded record to the scan brings the list up to date without a second
        // read.
        records->append(encode_pupil_record(added));
        s.pupil_count = records->name_count();
    } else {
        // Without a scan the count is raised by hand, and stays at its maximum because signed
        // overflow is undefined.
        s.pupil_count = s.pupil_count == std::numeric_limits<std::int32_t>::max()
            ? s.pupil_count
            : s.pupil_count + 1;
    }
    if (s.results_saving_protected != 0)
        prompter.inform(
            code_message(t, pupil_code(*name, s.group_file, s.site_number, s.site_name)));
    return {ListChange::done, *name, std::move(records)};
}

ListChange delete_pupil(PupilSession& s, const PupilTexts& t, PupilPrompts& p, const QString& name,
    std::optional<GroupRecords>* group_after)
{
    Prompter& prompter = p.prompter;
    // A missing callback counts as a wrong password, so nothing can be deleted without one.
    if (!p.teacher_password_ok || !p.teacher_password_ok()) {
        prompter.inform(t.password_wrong, Icon::Exclamation);
        return ListChange::cancelled;
    }
    // Must be set before take_pupil_flag, which here is to check the flag and not create a missing
    // one.
    s.flag.flag_check_pending = true;
    QString error;
    const FlagOutcome flag = take_pupil_flag(s.flag, s.program_dir, name, s.group_file, &error);
    if (flag == FlagOutcome::in_use) {
        prompter.inform(t.in_use);
        return ListChange::in_use;
    }
    if (flag == FlagOutcome::failed) {
        prompter.inform(error, Icon::Exclamation);
        return ListChange::failed;
    }

    const Message question {t.delete_question + u"\n\r"_s + name + u'?', QString(), Buttons::YesNo,
        Icon::Question, Answer::No};
    ListChange outcome = ListChange::cancelled;
    if (prompter.ask(question) == Answer::Yes) {
        GroupFile group = group_of(s);
        // Starts as an empty group, not an empty optional, because &*after needs an object to
        // point to.
        std::optional<GroupRecords> after = GroupRecords();
        const GroupOutcome removed = group.remove_record(name, &*after);
        if (removed == GroupOutcome::done)
            outcome = ListChange::done;
        else if (removed == GroupOutcome::not_found)
            outcome = ListChange::not_found;
        else
            outcome = ListChange::failed;
        if (outcome == ListChange::failed) {
            tell_group_failure(t, prompter, removed, t.list_busy, t.list_unwritable);
            // Nothing was read under the lock: the group as it is now.
            after = group.scan();
        }
        // The count is read before after is moved out. If the new scan fails too, after is empty
        // and the count becomes 0, which also sets the pupil name to "nouveau". On a No answer
        // neither the count nor group_after is touched.
        s.pupil_count = after ? after->name_count() : 0;
        if (group_after != nullptr)
            *group_after = std::move(after);
        if (s.pupil_count == 0)
            s.pupil_name = t.nouveau;
    }
    // The flag was taken for the check only: no pupil works with it.
    release_pupil_flag(s.flag, s.program_dir, name, s.group_file);
    return outcome;
}

void print_pupil_list(CharPrinter& printer, const QStringList& names, const QString& group_file,
    std::int32_t site_number, const QString& site_name, const PupilTexts& t)
{
    // At least one character wide, even if the printer reports a width of zero.
    const QString rule(std::max(printer.page_width(), 1), u'_');
    printer.set_font_size(12);
    printer.move_to(1, 0);
    printer.print_line(rule);
    printer.set_font_size(8);
    printer.print_line(QString(t.group_of + group_file + u"> avec leur code"_s));
    printer.set_font_size(12);
    printer.print_line(rule);
    printer.move_to(6, 0);
    for (const QString& name : names) {
        // Without this the names past the foot of the page would be cut off.
        if (printer.row() > printer.page_height() - 5) {
            // On a page of 60 rows, a name still prints on row 55, and one due on row 56 goes to a
            // new page.
            printer.new_page();
            printer.move_to(5, 0);
        }
        // pupil_code gets the same inputs as in save_results, so the printed code is the one the
        // pupil will be asked for.
        printer.print_line(QString(padded_pupil_name(name) + u" ("_s
            + number_text(pupil_code(name, group_file, site_number, site_name)) + u" )"_s));
    }
}

} // namespace dorvel
