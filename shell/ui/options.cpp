/*
 * Builds the modal preferences dialog, fills it from the application state and turns it back into
 * a form when OK is pressed. show_preferences refreshes the state from the settings files first,
 * because the constructor copies it into the controls just once. From then on the controls hold
 * the working values: a click on an option reveals the password row, and on_ok passes the form,
 * with the result of the password check, to save_preferences. Leaving by Escape never reaches
 * on_ok.
 */
#include "shell/ui/options.h"

#include "platform/files.h"
#include "shell/password.h"
#include "shell/settings_files.h"
#include "shell/ui/masked_box.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The trimmed caption becomes the accessible name, so spaces that pad the visible title, as in "
// Consignes ", are not part of what a screen reader gets. The parent owns the box.
QGroupBox* section(QWidget* parent, const QString& caption, const QString& name)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setAccessibleName(caption.trimmed());
    return box;
}

// A template because the check boxes and radio buttons need the same setup but must be constructed
// as their own type; the caller names the type explicitly.
template <class Button>
Button* option_button(QWidget* parent, const QString& caption, const QString& name)
{
    auto* b = new Button(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption.trimmed());
    return b;
}

} // namespace

options::options(AppContext context, MainWindowHost& host, QWidget* parent)
    : QDialog(parent)
    , ctx_(context)
    , host_(host)
{
    setObjectName(u"options"_s);
    setWindowTitle(ctx_.strings[Str::preferences]);
    setAccessibleName(ctx_.strings[Str::preferences]);
    setModal(true);
    // With CustomizeWindowHint only the hints listed here apply, so the title bar is asked for
    // without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    build_controls();
    // Must follow build_controls(): show_form writes through the control pointers, which are null
    // until then.
    show_form(preference_form(ctx_.state));
}

void options::build_controls()
{
    const InterfaceStrings& s = ctx_.strings;

    QGroupBox* protection = section(this, s[Str::protection_mot_de_passe], u"Cadre1"_s);
    coche2_ = option_button<QCheckBox>(protection, s[Str::protection_resultats_eleve], u"Coche2"_s);
    check1_
        = option_button<QCheckBox>(protection, s[Str::protection_modification_textes], u"Check1"_s);
    auto* protection_layout = new QVBoxLayout(protection);
    protection_layout->addWidget(coche2_);
    protection_layout->addWidget(check1_);

    QGroupBox* exercises = section(this, s[Str::options_exercices], u"Cadre2"_s);

    QGroupBox* correct = section(exercises, s[Str::texte_a_corriger], u"Cadre3"_s);
    check3_ = option_button<QCheckBox>(correct, s[Str::corrections_des_erreurs], u"Check3"_s);
    QGroupBox* kind = section(correct, s[Str::type_d_erreurs], u"Cadre4"_s);
    option1_ = option_button<QRadioButton>(kind, s[Str::anagramme], u"Option1"_s);
    option2_ = option_button<QRadioButton>(kind, s[Str::erreur_une_ou_deux_lettres], u"Option2"_s);
    auto* kind_group = new QButtonGroup(kind);
    kind_group->addButton(option1_);
    kind_group->addButton(option2_);
    auto* kind_layout = new QVBoxLayout(kind);
    kind_layout->addWidget(option1_);
    kind_layout->addWidget(option2_);
    auto* correct_layout = new QVBoxLayout(correct);
    correct_layout->addWidget(check3_);
    correct_layout->addWidget(kind);

    QGroupBox* recons = section(exercises, s[Str::reconstitution], u"Cadre5"_s);
    check2_ = option_button<QCheckBox>(recons, s[Str::deux_eleves_competition], u"Check2"_s);
    (new QVBoxLayout(recons))->addWidget(check2_);

    QGroupBox* identical = section(exercises, s[Str::mots_identiques], u"Cadre6"_s);
    check5_ = option_button<QCheckBox>(identical, s[Str::liste_externe], u"Check5"_s);
    check5_->setAccessibleName(s[Str::mots_identiques] + s[Str::liste_externe]);
    (new QVBoxLayout(identical))->addWidget(check5_);

    QGroupBox* intrus = section(exercises, s[Str::intrus_deux_points], u"Cadre7"_s);
    auto* intrus_group = new QButtonGroup(intrus);
    auto* intrus_layout = new QVBoxLayout(intrus);
    const Str captions[4] = {Str::liste_interne_disponible, Str::liste_externe_a,
        Str::liste_externe_b, Str::liste_externe_c};
    for (int i = 0; i < 4; ++i) {
        intrus_[i] = option_button<QRadioButton>(
            intrus, s[captions[i]], u"Option"_s + QString::number(3 + i));
        intrus_group->addButton(intrus_[i]);
        intrus_layout->addWidget(intrus_[i]);
        // Lists are numbered from 1 while the array starts at 0: i = 2 gives the button "Option5"
        // and list 3. The lambda copies the number, since i is gone by the time of a click.
        const auto list = static_cast<std::int16_t>(i + 1);
        connect(intrus_[i], &QAbstractButton::clicked, this,
            [this, list]() { on_intrus_clicked(list); });
    }

    auto* exercises_layout = new QGridLayout(exercises);
    exercises_layout->addWidget(correct, 0, 0, 2, 1);
    exercises_layout->addWidget(recons, 0, 1);
    exercises_layout->addWidget(identical, 1, 1);
    exercises_layout->addWidget(intrus, 2, 0, 1, 2);

    QGroupBox* consignes = section(this, s[Str::consignes], u"Cadre8"_s);
    check4_ = option_button<QCheckBox>(consignes, s[Str::affichage_d_une_consigne], u"Check4"_s);
    (new QVBoxLayout(consignes))->addWidget(check4_);

    QGroupBox* group = section(this, s[Str::groupe_par_defaut], u"Cadre9"_s);
    gr_def_ = new QLabel(group);
    gr_def_->setObjectName(u"gr_def"_s);
    gr_def_->setAccessibleName(s[Str::groupe_par_defaut]);
    gr_def_->setStyleSheet(u"QLabel { background: white; padding: 2px; }"_s);
    gr_def_->setFrameShape(QFrame::Panel);
    gr_def_->setFrameShadow(QFrame::Sunken);
    file1_ = new QListWidget(group);
    file1_->setObjectName(u"File1"_s);
    file1_->setAccessibleName(s[Str::groupes_existants]);
    file1_->setUniformItemSizes(true);
    // Read once per window. show_preferences makes a new window at each opening, so the list
    // follows the files then in the program directory.
    file1_->addItems(files::list_matching(ctx_.state.program_dir, u"*.lec"_s));
    // One mouse action can raise both signals on some platforms. That is harmless, as
    // on_group_clicked gives the same result when run twice.
    connect(file1_, &QListWidget::itemClicked, this, &options::on_group_clicked);
    // The keyboard chooses a group too: the current row is taken as a click.
    connect(file1_, &QListWidget::itemActivated, this, &options::on_group_clicked);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(gr_def_);
    group_layout->addWidget(file1_);

    etiquette2_ = new QLabel(s[Str::mot_de_passe_deux_points], this);
    etiquette2_->setObjectName(u"Etiquette2"_s);
    texte1_ = masked_box(this, u"Texte1"_s, false);
    texte1_->setAccessibleName(s[Str::mot_de_passe]);
    etiquette2_->setBuddy(texte1_);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setAccessibleName(u"OK"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &options::on_ok);
    connect(texte1_, &QLineEdit::returnPressed, this, &options::on_ok);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> {
             coche2_, check1_, check3_, option1_, option2_, check2_, check4_, check5_}) {
        // clicked, not toggled: setChecked() does not emit clicked, so filling the controls in
        // show_form leaves the password row hidden.
        connect(b, &QAbstractButton::clicked, this, &options::changed);
    }
    connect(check4_, &QAbstractButton::clicked, this, [this](bool checked) {
        if (!checked)
            host_.set_tutor_on(true); // the tutor replaces the instructions
    });

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(protection, 0, 0);
    layout->addWidget(exercises, 1, 0, 3, 1);
    layout->addWidget(consignes, 0, 1);
    layout->addWidget(group, 1, 1);
    auto* password = new QHBoxLayout;
    password->addWidget(etiquette2_);
    password->addWidget(texte1_);
    layout->addLayout(password, 2, 1);
    layout->addWidget(ok, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    // The larger of the two sizes is taken in each direction: a hint of 580 x 500 gives 620 x 500.
    // Longer captions can thus widen the window but never get cut by the minimum.
    setFixedSize(sizeHint().expandedTo(QSize(620, 460)));
}

// Only the value 1 ticks a box; any other value reads as off. Hiding the password row at the end
// marks the form as untouched, which on_ok relies on.
void options::show_form(const PreferenceForm& form)
{
    coche2_->setChecked(form.results_saving_protected == 1);
    check1_->setChecked(form.text_modification_protected == 1);
    check3_->setChecked(form.error_correction == 1);
    (form.error_type == 1 ? option2_ : option1_)->setChecked(true);
    check2_->setChecked(form.two_pupils == 1);
    // The clamp keeps the index inside the array whatever the state holds: 0 selects the first
    // button, 3 the third and 7 the fourth.
    intrus_[std::clamp<int>(form.intrus_list, 1, 4) - 1]->setChecked(true);
    check4_->setChecked(form.instructions_mode == 1);
    check5_->setChecked(form.identical_external_list == 1);
    gr_def_->setText(form.default_group);
    etiquette2_->hide();
    texte1_->hide();
    texte1_->clear();
}

// The reverse of show_form, reading the controls alone. Switches come back as 0 or 1 and the list
// as 1 to 4, so an out-of-range value in the state does not survive the round trip: 7 is shown,
// and returned, as 4.
PreferenceForm options::form() const
{
    PreferenceForm f;
    f.results_saving_protected = coche2_->isChecked() ? 1 : 0;
    f.text_modification_protected = check1_->isChecked() ? 1 : 0;
    f.error_correction = check3_->isChecked() ? 1 : 0;
    f.error_type = option2_->isChecked() ? 1 : 0;
    f.two_pupils = check2_->isChecked() ? 1 : 0;
    f.intrus_list = 1;
    for (int i = 0; i < 4; ++i) {
        if (intrus_[i]->isChecked())
            f.intrus_list = static_cast<std::int16_t>(i + 1);
    }
    f.instructions_mode = check4_->isChecked() ? 1 : 0;
    f.identical_external_list = check5_->isChecked() ? 1 : 0;
    f.default_group = gr_def_->text();
    return f;
}

bool options::password_prompt_shown() const
{
    // isHidden() reports the box's own hidden flag, so the answer is right even while the window
    // itself is not on screen; isVisible() would be false then.
    return !texte1_->isHidden();
}

void options::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The size was fixed in build_controls, so width() and height() are already final. On a
        // 1920 x 1080 screen at the origin, a 620 x 460 window goes to (650, 310).
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    texte1_->clear();
    QDialog::showEvent(event);
}

// Runs at each click on an option, even one that restores the earlier value: nothing is compared,
// and the row stays shown until the window closes. The focus moves to the box so the password can
// be typed at once.
void options::changed()
{
    if (texte1_->isHidden()) {
        etiquette2_->show();
        texte1_->show();
    }
    texte1_->setFocus();
}

void options::on_intrus_clicked(std::int16_t list)
{
    changed();
    // List 1 needs no external file, hence the test from 2 up. The message is only a notice: the
    // choice stays selected.
    if (list > 1 && isVisible() && !external_list_present(ctx_.state.program_dir, list))
        ctx_.services.prompter.inform(ctx_.strings[Str::fichier_hors_repertoire]);
}

void options::on_group_clicked(QListWidgetItem* item)
{
    if (item == nullptr)
        return;
    // The label is the store of the chosen group, not just its display: form() reads the default
    // group back from its text.
    gr_def_->setText(item->text());
    changed();
}

void options::on_ok()
{
    const bool shown = password_prompt_shown();
    // The password is checked only if its row is shown. The typed text has to be read here, before
    // the box is cleared below.
    const bool password_ok = shown && teacher_password_accepts(ctx_.state, texte1_->text());
    const PreferencesSave save
        = save_preferences(ctx_.state.program_dir, shown, form(), password_ok, ctx_.state);
    texte1_->clear();
    // A wrong password also closes the window, after the message, and the menu item below is left
    // as it was.
    if (save.outcome == PreferencesOutcome::wrong_password) {
        ctx_.services.prompter.inform(ctx_.strings[Str::mot_de_passe_incorrect], Icon::Exclamation);
        accept();
        return;
    }
    // Failures do not stop the sequence: they are shown together, one per line, then the menu is
    // updated and the window closes.
    if (!save.failures.isEmpty())
        ctx_.services.prompter.inform(save.failures.join(u'\n'), Icon::Exclamation);
    // The text may be modified only while its modification is not protected; a text being
    // typed keeps its items as they are.
    if (QAction* modifier = host_.menu_action(u"modifier"_s)) {
        // Read after save_preferences, which was handed this state. Without protection the item
        // still needs a text: an empty text_content disables it.
        if (ctx_.state.text_modification_protected == 1)
            modifier->setEnabled(false);
        else if (host_.text_box() == nullptr || host_.text_box()->isReadOnly())
            modifier->setEnabled(!ctx_.state.text_content.isEmpty());
    }
    accept();
}

void show_preferences(AppContext& context, MainWindowHost& host)
{
    if (QWidget* main = host.main_widget()) {
        if (auto* timer1 = main->findChild<QTimer*>(u"Timer1"_s))
            timer1->stop();
    }
    read_preferences(context.state.program_dir, context.state);
    read_instructions_mode(context.state.program_dir, context.state);
    read_identical_list_option(context.state.program_dir, context.state);
    // Lives on the stack, so exec() blocks here and the controls are destroyed on return, before
    // the parent.
    options window(context, host, host.main_widget());
    window.exec();
}

} // namespace dorvel
