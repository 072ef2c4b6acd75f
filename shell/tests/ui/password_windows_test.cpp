// The teacher password prompt motpasse and the window mp that changes the password.
#include "shell/ui/motpasse.h"
#include "shell/ui/mp.h"

#include "shell/password.h"
#include "shell/startup.h"
#include "testsupport/fakes.h"
#include "testsupport/modal.h"
#include "testsupport/recording_printers.h"
#include "testsupport/scripted_prompter.h"
#include "testsupport/temp_program_dir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {
namespace {

std::string text(const QString& s)
{
    return s.toStdString();
}

// Types text into a box one character at a time, accented letters included.
void type_into(QWidget* window, const QString& box_name, const QString& typed)
{
    // The assertion returns from this helper only, so the calling test goes on after a missing
    // box. Typing adds to what the box already holds, which is why tests clear a box before typing
    // a whole word again.
    auto* box = window->findChild<QLineEdit*>(box_name);
    ASSERT_NE(box, nullptr) << text(box_name);
    box->setFocus();
    // Each character travels as the text of a key event with no key code, so "é" needs no key of
    // its own. The events go through the box's own input handling, which is what lets its length
    // limit act.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void press(QWidget* window, const QString& button)
{
    auto* b = window->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << text(button);
    b->click();
}

// isVisibleTo asks whether the box would show with its window, whatever the state of the window
// itself. A missing box counts as not shown, so a false result alone doesn't prove that the row
// exists.
bool row_shown(QWidget* window, const QString& box_name)
{
    auto* box = window->findChild<QLineEdit*>(box_name);
    return box != nullptr && box->isVisibleTo(window);
}

// Every test gets a fresh folder and a state whose password is "maitre", held as a code and not as
// a hash. Tests change state directly, and the windows see it through ctx.
class PasswordWindowsTest : public ::testing::Test {
protected:
    PasswordWindowsTest()
    {
        state.program_dir = dir.path();
        state.password_code = password_code_of(u"maitre"_s);
    }

    // Shows motpasse through ask_teacher_password with what the teacher does in it.
    bool asked(const std::function<void(QWidget*)>& act)
    {
        // The action has to be registered before the prompt opens, because the call below returns
        // only once the prompt has closed.
        test::on_next_modal(act);
        return ask_teacher_password(ctx, nullptr);
    }

    const InterfaceStrings strings = fill_interface_strings();
    test::TempProgramDir dir;
    ProgramState state;
    test::ScriptedPrompter prompter;
    test::FakeClock clock;
    test::ScriptedRandom random;
    test::RecordingPrinters printers;
    // Members are built in the order they are declared, so ctx stays last, after everything it is
    // built from.
    AppContext ctx {state, strings, Services {prompter, clock, random, printers}};
};

TEST_F(PasswordWindowsTest, TheRightPasswordOpensAndAWrongOneDoesNot)
{
    EXPECT_TRUE(asked([](QWidget* w) {
        EXPECT_EQ(text(w->objectName()), "motpasse");
        EXPECT_EQ(text(w->windowTitle()), "Mot de passe");
        auto* box = w->findChild<QLineEdit*>(u"saisie_mp"_s);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->maxLength(), 255);
        type_into(w, u"saisie_mp"_s, u"maitre"_s);
        press(w, u"Commande1"_s);
    }));
    EXPECT_EQ(text(state.typed_password), "maitre");
    // The code is 7 times the sum of each character's value times its position from 1. For
    // "maitre" that is 7 * (109 + 2*97 + 3*105 + 4*116 + 5*114 + 6*101) = 7 * 2258 = 15806.
    EXPECT_EQ(state.typed_password_code, 15806);

    EXPECT_FALSE(asked([](QWidget* w) {
        // One letter less gives 7 * 1652 = 11564, which doesn't match 15806.
        type_into(w, u"saisie_mp"_s, u"maitr"_s);
        press(w, u"Commande1"_s);
    }));
    EXPECT_TRUE(prompter.messages().isEmpty()) << "the caller says what a refusal means";
}

TEST_F(PasswordWindowsTest, EnterActsAsOkAndAccentsCountByTheirWindows1252Code)
{
    // This is 7 * 449 = 3143. The "é" counts once, as 233; taking its two UTF-8 bytes instead
    // would shift the "l" to position 3 and give another sum.
    state.password_code = 7 * (1 * 233 + 2 * 108); // "él"
    EXPECT_TRUE(asked([](QWidget* w) {
        type_into(w, u"saisie_mp"_s, u"él"_s);
        QTest::keyClick(w->findChild<QLineEdit*>(u"saisie_mp"_s), Qt::Key_Return);
    }));
}

TEST_F(PasswordWindowsTest, ClosingThePromptAnotherWayIsRefusedAndTheNextShowingStartsEmpty)
{
    // The same window object serves both showings, so text left over from the first would be seen
    // in the second.
    motpasse window(ctx);
    test::on_next_modal([](QWidget* w) {
        // The right password is typed on purpose: the refusal then comes from the way the window
        // is closed and not from the text.
        type_into(w, u"saisie_mp"_s, u"maitre"_s);
        w->close(); // the window's close button, not "Ok"
    });
    EXPECT_EQ(text(window.ask(u"Mot de passe"_s)), "");

    test::on_next_modal([](QWidget* w) {
        EXPECT_EQ(text(w->findChild<QLineEdit*>(u"saisie_mp"_s)->text()), "");
        EXPECT_EQ(text(w->windowTitle()), "Code élève: ");
        type_into(w, u"saisie_mp"_s, u"1594"_s);
        press(w, u"Commande1"_s);
    });
    // ask hands back the text as typed, under the title it was given, and compares it with no
    // password. That comparison belongs to ask_teacher_password.
    EXPECT_EQ(text(window.ask(u"Code élève: "_s)), "1594");

    EXPECT_FALSE(asked([](QWidget* w) { w->close(); }));
    EXPECT_EQ(text(state.typed_password), "");
}

// Each run builds a new window, so only state and the folder carry over from one run to the next
// within a test.
class ChangePasswordTest : public PasswordWindowsTest {
protected:
    void run(const std::function<void(QWidget*)>& act)
    {
        mp window(ctx);
        test::on_next_modal(act);
        window.exec();
    }
};

TEST_F(ChangePasswordTest, EachRowAppearsOnceTheOneAboveIsRight)
{
    run([&](QWidget* w) {
        EXPECT_EQ(text(w->windowTitle()), "saisie d'un nouveau mot de passe");
        EXPECT_TRUE(row_shown(w, u"Text1"_s));
        EXPECT_FALSE(row_shown(w, u"Text2"_s));
        EXPECT_FALSE(row_shown(w, u"Text3"_s));

        // A wrong current password keeps the next row hidden and gives no message.
        type_into(w, u"Text1"_s, u"maitr"_s);
        press(w, u"Command2"_s);
        EXPECT_FALSE(row_shown(w, u"Text2"_s));
        EXPECT_TRUE(prompter.messages().isEmpty());
        // Without the clear, the box would hold "maitrmaitre".
        w->findChild<QLineEdit*>(u"Text1"_s)->clear();
        type_into(w, u"Text1"_s, u"maitre"_s);
        QTest::keyClick(w->findChild<QLineEdit*>(u"Text1"_s), Qt::Key_Return);
        ASSERT_TRUE(row_shown(w, u"Text2"_s));

        // Three characters are refused although "éco" takes four bytes in UTF-8: the length is
        // counted in characters. The "l" typed below completes the text to "écol", and four
        // characters are enough.
        type_into(w, u"Text2"_s, u"éco"_s);
        press(w, u"Command3"_s);
        EXPECT_EQ(text(prompter.last_text()), "mot trop court!");
        EXPECT_FALSE(row_shown(w, u"Text3"_s));
        type_into(w, u"Text2"_s, u"l"_s);
        press(w, u"Command3"_s);
        ASSERT_TRUE(row_shown(w, u"Text3"_s));

        // Only the case differs from "écol", so the confirmation must match exactly. The window
        // stays open after the error and the box can be filled again.
        type_into(w, u"Text3"_s, u"ÉCOL"_s);
        press(w, u"Command1"_s);
        EXPECT_EQ(text(prompter.last_text()), "erreur de saisie");
        EXPECT_TRUE(w->isVisible());
        w->findChild<QLineEdit*>(u"Text3"_s)->clear();
        type_into(w, u"Text3"_s, u"écol"_s);
        press(w, u"Command1"_s);
    });
    // Only a hash of the new password is kept, in the file and in force.
    const QByteArray line = dir.read(u"pw.dat"_s);
    EXPECT_TRUE(line.startsWith("$argon2id$") && line.endsWith("\r\n")) << line.toStdString();
    // The file holds the hash in force and a CR LF, nothing else.
    EXPECT_EQ(state.password_hash + "\r\n", line);
    // The code goes back to 0 once a hash is in force; a code left at 15806 would still describe
    // "maitre".
    EXPECT_EQ(state.password_code, 0);
    EXPECT_EQ(read_password_file(dir.path(), TeacherPassword {}),
        (TeacherPassword {0, state.password_hash}));

    EXPECT_FALSE(asked([](QWidget* w) {
        type_into(w, u"saisie_mp"_s, u"maitre"_s);
        press(w, u"Commande1"_s);
    })) << "the old password is refused";
    EXPECT_TRUE(asked([](QWidget* w) {
        type_into(w, u"saisie_mp"_s, u"écol"_s);
        press(w, u"Commande1"_s);
    }));
}

TEST_F(ChangePasswordTest, CancelChangesNothingAndTheNextShowingStartsOver)
{
    // One window is shown twice, so the second showing proves that the boxes are emptied and the
    // second row hidden again.
    mp window(ctx);
    test::on_next_modal([](QWidget* w) {
        type_into(w, u"Text1"_s, u"maitre"_s);
        press(w, u"Command2"_s);
        // The new password is typed but not confirmed when the change is cancelled, so neither the
        // state nor the folder may show a trace of it.
        type_into(w, u"Text2"_s, u"nouveau"_s);
        press(w, u"Command4"_s);
    });
    window.exec();
    test::on_next_modal([](QWidget* w) {
        EXPECT_EQ(text(w->findChild<QLineEdit*>(u"Text1"_s)->text()), "");
        EXPECT_EQ(text(w->findChild<QLineEdit*>(u"Text2"_s)->text()), "");
        EXPECT_FALSE(row_shown(w, u"Text2"_s));
        w->close();
    });
    window.exec();
    EXPECT_EQ(state.password_code, 15806);
    EXPECT_FALSE(dir.exists(u"pw.dat"_s));
}

// Changes the password from old_password to new_password in mp, as the teacher does.
void change_password(QWidget* w, const QString& old_password, const QString& new_password)
{
    // The order matters: each button reveals the row that the next step types into. A failed
    // assertion leaves this helper early, with the window still open.
    type_into(w, u"Text1"_s, old_password);
    press(w, u"Command2"_s);
    ASSERT_TRUE(row_shown(w, u"Text2"_s));
    type_into(w, u"Text2"_s, new_password);
    press(w, u"Command3"_s);
    ASSERT_TRUE(row_shown(w, u"Text3"_s));
    type_into(w, u"Text3"_s, new_password);
    press(w, u"Command1"_s);
}

TEST_F(ChangePasswordTest, AnOlderInstallationsCodeIsAcceptedAndReplacedByAHashAtTheNextChange)
{
    // The number stands between blanks, which the reader must accept. It is 7 * (1*97 + 2*98) = 7
    // * 293 = 2051.
    dir.write(u"pw.dat"_s, " 2051 \r\n"); // "ab"
    read_teacher_password(state);
    EXPECT_EQ(state.password_code, 2051);
    EXPECT_TRUE(state.password_hash.isEmpty());
    EXPECT_TRUE(asked([](QWidget* w) {
        type_into(w, u"saisie_mp"_s, u"ab"_s);
        press(w, u"Commande1"_s);
    }));

    run([](QWidget* w) { change_password(w, u"ab"_s, u"tilleul"_s); });
    EXPECT_TRUE(dir.read(u"pw.dat"_s).startsWith("$argon2id$"));

    // At the next start as now: the new password only.
    ProgramState next;
    // This state knows the folder and nothing more, so what it accepts can only come from the
    // file.
    next.program_dir = dir.path();
    read_teacher_password(next);
    EXPECT_EQ(next.password_hash, state.password_hash);
    for (const ProgramState* s : {&state, &next}) {
        EXPECT_TRUE(teacher_password_accepts(*s, u"tilleul"_s));
        EXPECT_FALSE(teacher_password_accepts(*s, u"ab"_s));
        EXPECT_FALSE(teacher_password_accepts(*s, u"maitre"_s));
        // An empty text has nothing to sum and gives 0, the value password_code holds while a hash
        // is in force, so it has to be refused explicitly.
        EXPECT_FALSE(teacher_password_accepts(*s, QString()));
    }
    EXPECT_FALSE(asked([](QWidget* w) {
        type_into(w, u"saisie_mp"_s, u"ab"_s);
        press(w, u"Commande1"_s);
    }));
}

TEST_F(ChangePasswordTest, ADamagedPwDatLeavesTheDefaultAndNeverTheEmptyPassword)
{
    // The first line has the start of a hash without being one; the second is neither a hash nor a
    // number.
    for (const QByteArray& line : {QByteArray("$argon2id$garbage\r\n"), QByteArray("abc\r\n")}) {
        SCOPED_TRACE(line.toStdString());
        dir.write(u"pw.dat"_s, line);
        // In the second round the state still holds the hash of "tilleul" from the first. "maitre"
        // is accepted below, so reading a damaged file must put the default back over that hash.
        read_teacher_password(state);
        EXPECT_FALSE(asked([](QWidget* w) { press(w, u"Commande1"_s); }));
        run([this](QWidget* w) {
            press(w, u"Command2"_s);
            EXPECT_FALSE(row_shown(w, u"Text2"_s)) << "the empty text is no current password";
            change_password(w, u"maitre"_s, u"tilleul"_s);
        });
        EXPECT_TRUE(teacher_password_accepts(state, u"tilleul"_s));
        EXPECT_FALSE(teacher_password_accepts(state, QString()));
    }
}

// A failed write is said and the password in force stays: the default code, or the hash
// of an earlier change.
TEST_F(ChangePasswordTest, AFailedWriteIsSaidAndKeepsTheOldPassword)
{
    for (const bool earlier_change : {false, true}) {
        SCOPED_TRACE(earlier_change ? "a hash in force" : "the default in force");
        test::TempProgramDir other;
        // The state is replaced in place because ctx was built on this object. The new folder has
        // no pw.dat, so the reading below gives the default password.
        state = ProgramState();
        state.program_dir = other.path();
        read_teacher_password(state);
        QString old_password = u"maitre"_s;
        if (earlier_change) {
            run([](QWidget* w) { change_password(w, u"maitre"_s, u"tilleul"_s); });
            old_password = u"tilleul"_s;
            ASSERT_FALSE(state.password_hash.isEmpty());
        }
        const ProgramState before = state;
        // In the first round there is no file to remove and the call does nothing. In the second,
        // the file of the earlier change has to make room for the folder.
        QFile::remove(other.file(u"pw.dat"_s));
        // A folder under that name makes the write fail without relying on access rights, which
        // some accounts can pass over.
        QDir(other.path()).mkdir(u"pw.dat"_s);

        run([&](QWidget* w) {
            change_password(w, old_password, u"lapin"_s);
            ASSERT_EQ(prompter.messages().size(), 1);
            EXPECT_EQ(text(prompter.messages().value(0).text),
                "Impossible d'enregistrer pw.dat : un dossier porte ce nom.");
            EXPECT_EQ(prompter.messages().value(0).icon, Icon::Exclamation);
            EXPECT_TRUE(w->isVisible());
            press(w, u"Command4"_s);
        });
        // The next round expects exactly one message, so those of this round are dropped.
        prompter.clear();
        EXPECT_EQ(state.password_code, before.password_code);
        EXPECT_EQ(state.password_hash, before.password_hash);
        EXPECT_TRUE(teacher_password_accepts(state, old_password));
        EXPECT_FALSE(teacher_password_accepts(state, u"lapin"_s));
        EXPECT_TRUE(QFileInfo(other.file(u"pw.dat"_s)).isDir());
    }
}

// 255 characters at most in every password box; a password of 255 is kept whole.
TEST_F(ChangePasswordTest, PasswordBoxesTakeAtMost255Characters)
{
    // One character more than a box takes. The limit counts characters: 255 times "é" is 510 bytes
    // in UTF-8.
    const QString typed(256, u'é');
    const QString kept(255, u'é');
    run([&](QWidget* w) {
        for (const QString& name : {u"Text1"_s, u"Text2"_s, u"Text3"_s})
            EXPECT_EQ(w->findChild<QLineEdit*>(name)->maxLength(), 255) << text(name);
        type_into(w, u"Text1"_s, u"maitre"_s);
        press(w, u"Command2"_s);
        type_into(w, u"Text2"_s, typed);
        EXPECT_EQ(w->findChild<QLineEdit*>(u"Text2"_s)->text(), kept);
        press(w, u"Command3"_s);
        type_into(w, u"Text3"_s, typed);
        EXPECT_EQ(w->findChild<QLineEdit*>(u"Text3"_s)->text(), kept);
        press(w, u"Command1"_s);
    });
    EXPECT_TRUE(teacher_password_accepts(state, kept));
    // 254 characters are refused, so the last one counts too and nothing was cut before hashing.
    EXPECT_FALSE(teacher_password_accepts(state, kept.chopped(1)));

    EXPECT_TRUE(asked([&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>(u"saisie_mp"_s)->maxLength(), 255);
        // The prompt cuts the 256 characters to the same 255 as the change did, so the text still
        // matches.
        type_into(w, u"saisie_mp"_s, typed);
        EXPECT_EQ(w->findChild<QLineEdit*>(u"saisie_mp"_s)->text(), kept);
        press(w, u"Commande1"_s);
    }));
    EXPECT_EQ(state.typed_password, kept);
}

} // namespace
} // namespace dorvel
