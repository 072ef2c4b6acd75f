// The preferences window: what "OK" writes with the right password, what it leaves with
// a wrong one or with nothing changed, the external lists and the default group.
#include "shell/ui/options.h"

#include "shell/password.h"
#include "testsupport/modal.h"
#include "testsupport/temp_program_dir.h"
#include "testsupport/window_test.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

// passe.dat as the program writes it, built byte by byte: seven records of 100 bytes,
// each the tag 2 and its value, little-endian, the last one stopping after its value.
QByteArray passe_dat(std::array<int, 7> values)
{
    // Six full records and the four bytes of the seventh: 6 * 100 + 4 = 604. Bytes not set below
    // stay zero.
    QByteArray bytes(604, '\0');
    for (int i = 0; i < 7; ++i) {
        bytes[100 * i] = 2;
        // The low byte goes first: 300 is stored as 0x2C, 0x01, and -1 as 0xFF, 0xFF.
        bytes[100 * i + 2] = static_cast<char>(values[i] & 0xFF);
        bytes[100 * i + 3] = static_cast<char>((values[i] >> 8) & 0xFF);
    }
    return bytes;
}

class OptionsTest : public test::WindowTest<> {
protected:
    OptionsTest()
    {
        state.program_dir = dir.path();
        state.password_code = password_code_of(u"maitre"_s);
        state.text_content = u"Le chat dort."_s;
        host.text_box()->setReadOnly(true);
    }

    // The window as the "Préférences" item opens it, acted on by act before it closes.
    void open_and(const std::function<void(options&)>& act)
    {
        // Has to be set before show_preferences(), which returns only once the window has closed.
        // That is also why act can be captured by reference.
        test::on_next_modal([&act](QWidget* w) {
            auto* window = qobject_cast<options*>(w);
            ASSERT_NE(window, nullptr);
            act(*window);
            // "OK" may have closed the window already. If act left it open, it is closed here
            // without saving, or the call below would never return.
            if (window->isVisible())
                window->reject();
        });
        show_preferences(ctx, host);
    }

    template <class T = QWidget> static T* part(options& w, const QString& name)
    {
        // The lookup is by object name and type together, so a control of another type under that
        // name also counts as missing and is reported by name.
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // A click flips a check box from whatever the files gave it, so the result depends on the
    // seeded values.
    static void click(options& w, const QString& name) { part<QAbstractButton>(w, name)->click(); }
    static void type_password(options& w, const QString& text)
    {
        part<QLineEdit>(w, u"Texte1"_s)->setText(text);
    }

    // Files whose bytes no write of the program would give, so a rewrite shows.
    void seed_files()
    {
        // Cut to 204 bytes, this keeps the first three records only, the third holding 1. A
        // rewrite would grow it to 604 bytes, and the other files lack the line end that the
        // program adds.
        dir.write(u"passe.dat"_s, passe_dat({0, 0, 1, 0, 0, 0, 1}).left(204));
        dir.write(u"consigne.dat"_s, " 0");
        dir.write(u"traduc.dat"_s, " 0");
        dir.write(u"defaut.dat"_s, "cm1.lec");
        dir.write(u"cm1.lec"_s, {});
        dir.write(u"CE2.LEC"_s, {});
        dir.write(u"notes.txt"_s, "x");
        state.default_group = u"cm1.lec"_s; // read from defaut.dat at start
    }
    QByteArray all_files() const
    {
        // One string for the four files, with a separator so that bytes moving from one file to
        // the next would also show.
        return dir.read(u"passe.dat"_s) + '|' + dir.read(u"consigne.dat"_s) + '|'
            + dir.read(u"traduc.dat"_s) + '|' + dir.read(u"defaut.dat"_s);
    }

    test::TempProgramDir dir;
    test::FakeMainWindow host;
};

TEST_F(OptionsTest, OkWithThePasswordWritesTheFourFilesAndSetsEveryField)
{
    seed_files();
    host.menu_action(u"tuteur"_s)->setChecked(false);
    open_and([](options& w) {
        EXPECT_FALSE(w.password_prompt_shown());
        // The first change is what brings up the password prompt; it was not shown when the window
        // opened.
        click(w, u"Coche2"_s);
        EXPECT_TRUE(w.password_prompt_shown());
        click(w, u"Check1"_s);
        click(w, u"Check3"_s);
        click(w, u"Option2"_s);
        click(w, u"Check2"_s);
        click(w, u"Option3"_s);
        click(w, u"Check5"_s);
        auto* list = part<QListWidget>(w, u"File1"_s);
        // Every group file in any letter case, and nothing else.
        ASSERT_EQ(list->count(), 2);
        // The count was asserted above, so items 0 and 1 exist. notes.txt is left out, and
        // upper-case CE2.LEC is included.
        EXPECT_EQ(list->item(0)->text(), u"CE2.LEC"_s);
        EXPECT_EQ(list->item(1)->text(), u"cm1.lec"_s);
        // Emitting the signal stands for a mouse click on the item, and the label has to follow at
        // once.
        Q_EMIT list->itemClicked(list->item(0));
        EXPECT_EQ(part<QLabel>(w, u"gr_def"_s)->text(), u"CE2.LEC"_s);
        type_password(w, u"maitre"_s);
        click(w, u"Commande1"_s);
    });

    // The third value falls from the seeded 1 to 0 because Check3 was clicked once. The last is 1,
    // which is what Option3 stands for.
    EXPECT_EQ(dir.read(u"passe.dat"_s), passe_dat({1, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(dir.read(u"consigne.dat"_s), QByteArray(" 0 \r\n"));
    EXPECT_EQ(dir.read(u"traduc.dat"_s), QByteArray(" 1 \r\n"));
    EXPECT_EQ(dir.read(u"defaut.dat"_s), QByteArray("CE2.LEC\r\n"));
    EXPECT_EQ(state.results_saving_protected, 1);
    EXPECT_EQ(state.text_modification_protected, 1);
    EXPECT_EQ(state.error_correction, 0);
    EXPECT_EQ(state.error_type, 1);
    EXPECT_EQ(state.two_pupils, 1);
    EXPECT_EQ(state.intrus_list, 1);
    EXPECT_EQ(state.identical_external_list, 1);
    EXPECT_EQ(state.default_group, u"CE2.LEC"_s);
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_FALSE(host.menu_action(u"modifier"_s)->isEnabled());
}

TEST_F(OptionsTest, AWrongPasswordOrNoChangeLeavesEveryFileAsItWas)
{
    seed_files();
    const QByteArray before = all_files();
    open_and([](options& w) {
        click(w, u"Check1"_s);
        click(w, u"Check4"_s);
        // Any word other than "maitre", whose code the constructor put in the state, gives the
        // refusal message.
        type_password(w, u"eleve"_s);
        click(w, u"Commande1"_s);
    });
    EXPECT_EQ(prompter.texts(), QStringList {u"Mot de passe incorrect!"_s});
    EXPECT_EQ(all_files(), before);
    EXPECT_EQ(state.text_modification_protected, 0);
    EXPECT_EQ(state.instructions_mode, 0);

    // The second opening changes nothing, so "OK" needs no password. The earlier refusal is
    // cleared first, so that silence can be checked.
    prompter.clear();
    open_and([](options& w) {
        // The box was emptied: nothing typed in an earlier opening is kept.
        EXPECT_TRUE(part<QLineEdit>(w, u"Texte1"_s)->text().isEmpty());
        click(w, u"Commande1"_s);
    });
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(all_files(), before);
}

TEST_F(OptionsTest, DamagedPreferencesShowTheirDefaultsAndStayUntouched)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int intrus_shown; // 3 to 6
        bool correction;
    };
    QByteArray tag0 = passe_dat({1, 1, 1, 1, 1, 0, 3});
    // Only the tag is cleared and the value byte stays 1, so a reader that ignored the tag would
    // show the correction box checked.
    tag0[200] = 0; // record 3 empty
    // The radio button number is the seventh value plus 2: 3 gives Option5 and 4 gives Option6. A
    // missing seventh value, or a 9, falls back to Option3. The short file ends before record 3,
    // so correction shows as off; the long one has all its records, and the extra bytes after them
    // are ignored.
    const Case cases[] = {
        {"short", passe_dat({1, 1, 0, 1, 1, 0, 3}).left(150), 3, false},
        {"long", passe_dat({0, 0, 1, 0, 0, 0, 4}) + QByteArray(2000, '\x7F'), 6, true},
        {"tag 0", tag0, 5, false},
        {"out of range", passe_dat({7, -1, 1, 9, 300, 0, 9}), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(u"passe.dat"_s, c.bytes);
        open_and([&c](options& w) {
            EXPECT_TRUE(
                part<QRadioButton>(w, u"Option"_s + QString::number(c.intrus_shown))->isChecked());
            EXPECT_EQ(part<QCheckBox>(w, u"Check3"_s)->isChecked(), c.correction);
            click(w, u"Commande1"_s);
        });
        // "OK" with no change must not write the repaired values back, so the damaged bytes are
        // compared whole.
        EXPECT_EQ(dir.read(u"passe.dat"_s), c.bytes);
    }
}

TEST_F(OptionsTest, AnExternalListMissingIsToldAndStaysChosen)
{
    // Only one list is on disk, so of the three choices below two give the missing-file message.
    // The choice is kept each time.
    dir.write(u"LISTEB.ITR"_s, "a,b,c\r\n");
    open_and([](options& w) {
        click(w, u"Option4"_s);
        click(w, u"Option5"_s);
        EXPECT_TRUE(part<QRadioButton>(w, u"Option5"_s)->isChecked());
        click(w, u"Option6"_s);
        EXPECT_TRUE(part<QRadioButton>(w, u"Option6"_s)->isChecked());
        // Option6 is stored as 4, following the same offset of 2 between button number and value.
        EXPECT_EQ(w.form().intrus_list, 4);
    });
    const QString missing
        = u"Il faudra saisir ce fichier, car il n'est pas dans le répertoire de Dorvel!"_s;
    EXPECT_EQ(prompter.texts(), (QStringList {missing, missing}));
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    seed_files();
    // A folder under the file's name makes the write fail whatever rights the test runs with. The
    // file must go first, as mkdir cannot replace it.
    QDir(dir.path()).remove(u"traduc.dat"_s);
    QDir(dir.path()).mkdir(u"traduc.dat"_s); // a folder stands in its place
    open_and([](options& w) {
        click(w, u"Check4"_s);
        type_password(w, u"maitre"_s);
        click(w, u"Commande1"_s);
    });
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.last_text().startsWith(u"Le fichier traduc.dat n'a pas pu être écrit"_s))
        << prompter.last_text().toStdString();
    // The other three files show a completed write: consigne.dat holds the new 1, passe.dat has
    // grown from 204 to 604 bytes and defaut.dat has gained its line end. The state takes the new
    // value as well.
    EXPECT_EQ(dir.read(u"consigne.dat"_s), QByteArray(" 1 \r\n"));
    EXPECT_EQ(dir.read(u"passe.dat"_s).size(), 604);
    EXPECT_EQ(dir.read(u"defaut.dat"_s), QByteArray("cm1.lec\r\n"));
    EXPECT_EQ(state.instructions_mode, 1);
}

TEST_F(OptionsTest, EveryControlHasAFrenchAccessibleName)
{
    // Built directly and never shown, since names and focus policies can be read without running
    // the window.
    options w(ctx, host);
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // Limited to the controls a pupil or teacher acts on. Labels and containers need no focus
        // and would fail the second check.
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QListWidget*>(c)
            || qobject_cast<QLineEdit*>(c)) {
            EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
            EXPECT_NE(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace dorvel
