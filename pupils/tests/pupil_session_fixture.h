#pragma once
// The fields of the program state that choosing and saving pupils work on, for tests, with
// the program's interface texts, a scripted prompter that can also watch each message as it shows,
// and a group file in a temporary program directory.

#include "pupils/group_file.h"
#include "pupils/pupil_choice.h"

#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace dorvel::test {

inline PupilTexts interface_texts()
{
    PupilTexts t;
    t.nouveau = QStringLiteral("nouveau");
    t.save_question = QStringLiteral("Veux-tu enregistrer tes résultats ?");
    t.name_prompt = QStringLiteral("nom de l'élève:");
    t.name_taken = QStringLiteral("ce nom est déjà enregistré !");
    t.pupil_code = QStringLiteral("Code élève: ");
    t.code_wrong = QStringLiteral("Code incorrect! Encore ");
    t.tries = QStringLiteral(" essai(s)");
    t.saved = QStringLiteral("Tes résultats sont enregistrés!");
    t.password_wrong = QStringLiteral("Mot de passe incorrect!");
    t.delete_question = QStringLiteral("Voulez-vous vraiment supprimer les résultats de:");
    t.group_of = QStringLiteral("Elèves du groupe ");
    return t;
}

// A ScriptedPrompter that first shows each message to a hook (another station acting
// while the question is open, for instance).
class WatchedPrompter final : public Prompter {
public:
    Answer ask(const Message& message) override
    {
        if (on_message)
            on_message(message);
        return script.ask(message);
    }
    std::optional<QString> input(
        const QString& prompt, const QString& title, const QString& initial) override
    {
        return script.input(prompt, title, initial);
    }
    std::optional<QString> open_file(const FileRequest& request) override
    {
        return script.open_file(request);
    }
    std::optional<QString> save_file(const FileRequest& request) override
    {
        return script.save_file(request);
    }

    ScriptedPrompter script;
    std::function<void(const Message&)> on_message;
};

// The fields of the program state the rules work on, for one station.
struct PupilFields {
    PupilFields()
    {
        pupil_name = texts.nouveau;
        pupil = new_pupil_record(texts.nouveau);
        retry.tries = 2;
        retry.sleep = [](std::chrono::milliseconds) {};
    }

    PupilSession session()
    {
        return PupilSession {program_dir, group_file, pupil_name, pupil, pupil_record_no,
            pupil_count, results_dirty, exercises_done, advice_suppressed,
            FlagHolder {held_flag, flag_file_no, flag_check_pending}, results_saving_protected,
            site_number, site_name, readability, retry};
    }

    const PupilTexts texts = interface_texts();
    QString program_dir;
    QString group_file = QStringLiteral("cm1.lec");
    QString pupil_name;
    PupilRecord pupil;
    std::int32_t pupil_record_no = 0;
    std::int32_t pupil_count = 0;
    bool results_dirty = false;
    std::int16_t exercises_done = 0;
    bool advice_suppressed = true;
    std::shared_ptr<PupilFlag> held_flag;
    std::int32_t flag_file_no = 0;
    bool flag_check_pending = false;
    std::int16_t results_saving_protected = 0;
    std::int32_t site_number = 1;
    QString site_name = QStringLiteral("ECOLE");
    std::int16_t readability = 42;
    LockRetry retry;
};

class PupilSessionFixture : public PupilFields {
public:
    PupilSessionFixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("flags"));
        program_dir = dir.path();
    }

    PupilPrompts prompts()
    {
        return PupilPrompts {prompter,
            [this](const QString& caption) {
                captions.append(caption);
                if (typed_codes.empty())
                    return QString();
                const QString typed = typed_codes.front();
                typed_codes.pop_front();
                return typed;
            },
            [this]() {
                ++password_asked;
                return teacher_password_right;
            },
            [this](bool shown) { writing_notes.append(shown); }};
    }

    void write_group(const QList<PupilRecord>& records) const
    {
        QByteArray bytes;
        for (const PupilRecord& r : records)
            bytes += encode_pupil_record(r);
        dir.write(group_file, bytes);
    }
    QList<PupilRecord> stored() const
    {
        return GroupFile(dir.file(group_file)).read_all().value_or(QList<PupilRecord> {});
    }
    QString flag_path(const QString& name) const
    {
        return flag_file_path(program_dir, name, group_file);
    }
    QStringList flags_on_disk() const
    {
        return QDir(dir.file(QStringLiteral("flags"))).entryList(QDir::Files | QDir::Hidden);
    }

    TempProgramDir dir;
    WatchedPrompter prompter;
    std::deque<QString> typed_codes; // what the pupil types in the code window, in turn
    QStringList captions;            // the captions the code window was shown with
    bool teacher_password_right = true;
    int password_asked = 0;
    QList<bool> writing_notes;
};

} // namespace dorvel::test
