/*
 * Runs the main text window: it builds the program's menus, puts a text through the pipeline and
 * shows it, and drives the instructions and tutor timers. The constructor leaves the menu texts
 * empty; load fills them, prepares the state and reads the start text, and apply_instructions_mode
 * comes after it. Work that belongs to other windows leaves as signals, answered before the emit
 * returns when the receiver is connected directly. Callers therefore read the outcome from the
 * shared state, such as results_dirty or advised_exercise. Actions are found by object name.
 */
#include "shell/ui/feuille1.h"

#include "core/text_pipeline.h"
#include "core/ui/keyboard_paths.h"
#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"
#include "platform/random.h"
#include "pupils/group_library.h"
#include "shell/ui/apropos.h"
#include "shell/ui/background_picture.h"
#include "shell/ui/mdi1.h"
#include "text/text_display.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

Feuille1::Feuille1(AppContext context, MDI1& frame)
    : ctx_(context)
    , prompter_(context.services.prompter)
    , frame_(frame)
{
    setObjectName(u"Feuille1"_s);
    resize(window_width, window_height);
    setAutoFillBackground(true);
    // Fixed colours keep the page black on white under a dark desktop theme. The text box is a
    // child and inherits them, Base being the colour behind its text.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    setPalette(white);

    text_box_ = new QPlainTextEdit(this);

    attach_reading_ruler(*text_box_);
    text_box_->setObjectName(u"Texte1"_s);
    text_box_->setAccessibleName(u"Texte"_s);
    text_box_->setAccessibleDescription(u"Le texte à lire."_s);
    text_box_->setFrameShape(QFrame::NoFrame);
    text_box_->setReadOnly(true);
    text_box_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_box_->viewport()->setCursor(Qt::ArrowCursor);
    // Keys go to the focused widget first, so Feuille1::event alone would come too late for those
    // typed in the text box. The filter sees them before the box does.
    text_box_->installEventFilter(this);
    // The box stays hidden until load_text accepts a text. Until then the background picture is
    // what the window shows, and the tutor's tick reads this hidden state.
    text_box_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addWidget(text_box_);

    // Neither timer is single-shot: each goes on ticking until it is stopped. Their intervals are
    // set in load, so they must not be started before it; a QTimer left at its default interval of
    // 0 would fire at every pass of the event loop.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(u"Timer1"_s);
    connect(timer1_, &QTimer::timeout, this, &Feuille1::on_instructions_tick);
    minuterie1_ = new QTimer(this);
    minuterie1_->setObjectName(u"Minuterie1"_s);
    connect(minuterie1_, &QTimer::timeout, this, &Feuille1::on_tutor_tick);

    build_menus();
    connect(&frame_, &MDI1::closing, this, &Feuille1::on_frame_closing);
    frame_.add_main_child(this);
}

Feuille1::~Feuille1()
{
    // Features and the pupil desk are descendants of this window and are still alive here, since
    // children are deleted later, by the base destructors. After "Quitter" this is a second
    // request for the same release, so the receiver must accept being asked twice.
    remove_pupil_flag();
}

// The name is set on the menu and on its action because menu_action compares the names of actions
// only. The title stays empty until set_captions fills it from the caption list.
QMenu* Feuille1::add_menu(QMenu* parent, const QString& name, Str caption)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    if (parent == nullptr)
        frame_.menuBar()->addMenu(menu);
    else
        parent->addMenu(menu);
    captions_.append({menu->menuAction(), caption});
    return menu;
}

// Registers the action with its text identifier; an item added to a menu without passing here
// would be missed by set_captions.
QAction* Feuille1::add_item(QMenu* menu, const QString& name, Str caption)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    captions_.append({action, caption});
    return action;
}

// The object names are the keys by which the other subsystems find these actions. The comparison
// is exact, with case and accents ("Ph_melang", "n_débutant"), and much of the attaching code
// skips a name it does not find, so a renamed item can stop working without any message. Commands
// that need a text start disabled and are opened by enable_text_menus.
void Feuille1::build_menus()
{
    QMenu* file = add_menu(nullptr, u"file"_s, Str::texte);
    file_ = file->menuAction();
    nouveau_ = add_item(file, u"nouveau"_s, Str::saisir_nouveau_texte);
    open_ = add_item(file, u"open"_s, Str::afficher_texte);
    modifier_ = add_item(file, u"modifier"_s, Str::modifier_texte);
    enregistrer_ = add_item(file, u"enregistrer"_s, Str::enregistrer_texte);
    imprimer_ = add_item(file, u"imprimer"_s, Str::imprimer_texte);
    quitter_ = add_item(file, u"quitter"_s, Str::quitter);
    modifier_->setEnabled(false);
    enregistrer_->setEnabled(false);
    imprimer_->setEnabled(false);
    connect(quitter_, &QAction::triggered, this, &Feuille1::on_quit);

    // The library is a command of the menu bar itself, with no items.
    bib_ = new QAction(this);
    bib_->setObjectName(u"bib"_s);
    frame_.menuBar()->addAction(bib_);
    captions_.append({bib_, Str::bibliotheque});

    QMenu* edition = add_menu(nullptr, u"edition"_s, Str::edition);
    edition_ = edition->menuAction();
    add_item(edition, u"edititem0"_s, Str::couper);
    add_item(edition, u"edititem1"_s, Str::copier);
    add_item(edition, u"edititem2"_s, Str::coller);
    edition_->setEnabled(false);

    // These item names are also what the launcher's start_from_menu receives, such as "closure" or
    // "a_deux". Disabling the exo action below closes the whole tree, submenus included.
    QMenu* exo = add_menu(nullptr, u"exo"_s, Str::exercices);
    exo_ = exo->menuAction();
    add_item(exo, u"closure"_s, Str::closure);
    QMenu* recons = add_menu(exo, u"recons"_s, Str::reconstitution);
    add_item(recons, u"seul"_s, Str::reconstitution_seul);
    add_item(recons, u"a_deux"_s, Str::reconstitution_a_deux);
    add_item(exo, u"outils"_s, Str::mots_outils);
    add_item(exo, u"flash"_s, Str::mots_eclairs);
    add_item(exo, u"Ph_melang"_s, Str::phrase_melangee);
    add_item(exo, u"Ph_incompl"_s, Str::phrase_incomplete);
    add_item(exo, u"ph_espaces"_s, Str::phrase_sans_espaces);
    add_item(exo, u"vitesse"_s, Str::lecture_rapide);
    add_item(exo, u"mots_identiques"_s, Str::mots_identiques);
    add_item(exo, u"intrus"_s, Str::intrus);
    add_item(exo, u"ranger"_s, Str::ordre_alphabetique);
    QMenu* memory_image = add_menu(exo, u"memory_image"_s, Str::memory_images);
    add_item(memory_image, u"j_seul"_s, Str::memory_images_seul);
    QMenu* j_ordi = add_menu(memory_image, u"j_ordi"_s, Str::memory_images_contre);
    add_item(j_ordi, u"n_débutant"_s, Str::memory_images_debutant);
    add_item(j_ordi, u"n_confirmé"_s, Str::memory_images_confirme);
    QMenu* memory_mot = add_menu(exo, u"memory_mot"_s, Str::memory_mots);
    add_item(memory_mot, u"j2_seul"_s, Str::memory_mots_seul);
    QMenu* j2_ordi = add_menu(memory_mot, u"j2_ordi"_s, Str::memory_mots_contre);
    add_item(j2_ordi, u"n2_débutant"_s, Str::memory_mots_debutant);
    add_item(j2_ordi, u"n2_confirmé"_s, Str::memory_mots_confirme);
    add_item(exo, u"quiz"_s, Str::quiz);
    add_item(exo, u"texte_mel"_s, Str::texte_melange);
    add_item(exo, u"ch_erreurs"_s, Str::texte_a_corriger);
    exo_->setEnabled(false);

    QMenu* eleve = add_menu(nullptr, u"eleve"_s, Str::eleve);
    eleve_ = eleve->menuAction();
    add_item(eleve, u"changer"_s, Str::liste_eleves)->setShortcut(QKeySequence(u"Ctrl+L"_s));
    add_item(eleve, u"resul"_s, Str::resultats)->setShortcut(QKeySequence(u"Ctrl+R"_s));
    progression_ = add_item(eleve, u"progression"_s, Str::progression);
    progression_->setShortcut(QKeySequence(u"Ctrl+P"_s));
    progression_->setEnabled(false);
    eleve_->setEnabled(false);

    QMenu* groupe = add_menu(nullptr, u"groupe"_s, Str::groupe);
    groupe_ = groupe->menuAction();
    add_item(groupe, u"changer_c"_s, Str::liste_groupes);
    add_item(groupe, u"res_groupe"_s, Str::resultats_groupe);
    add_item(groupe, u"resul_gr"_s, Str::exporter_resultats_groupe);
    add_item(groupe, u"creer_g"_s, Str::gestion_groupes);
    groupe_->setEnabled(false);

    // "?" is a sign, not a word of the interface texts.
    auto* infos = new QMenu(u"?"_s, this);
    // This menu skips add_menu and has no entry in captions_, so set_captions leaves its "?"
    // alone. Its action still needs the name, because menu_action then finds it by searching the
    // frame.
    infos->setObjectName(u"infos"_s);
    infos->menuAction()->setObjectName(u"infos"_s);
    frame_.menuBar()->addMenu(infos);
    infos_ = infos->menuAction();
    menu_consigne_ = add_item(infos, u"menu_consigne"_s, Str::affichage_consignes);
    tuteur_ = add_item(infos, u"tuteur"_s, Str::assistant_pedagogique);
    tuteur_->setCheckable(true);
    tuteur_->setChecked(true);
    // triggered comes from a user's click, not from setChecked. When on_instructions_tick unticks
    // the item, on_tutor_clicked therefore does not run and Minuterie1 is left as it was.
    connect(tuteur_, &QAction::triggered, this, &Feuille1::on_tutor_clicked);
    imp_exo_ = add_item(infos, u"imp_exo"_s, Str::impression_exercices);
    imp_exo_->setCheckable(true);
    imp_exo_->setEnabled(false);
    nom_texte_ = add_item(infos, u"nom_texte"_s, Str::informations);
    nom_texte_->setEnabled(false);
    dico_ = add_item(infos, u"dico"_s, Str::dictionnaire);
    dico_->setEnabled(false);
    add_item(infos, u"aide"_s, Str::aide);
    add_item(infos, u"bulleaide"_s, Str::info_bulles)->setCheckable(true);
    add_item(infos, u"pref"_s, Str::preferences);
    add_item(infos, u"passwrd"_s, Str::professeur);
    about_ = add_item(infos, u"about"_s, Str::a_propos);
    connect(about_, &QAction::triggered, this, &Feuille1::on_about);
}

// Puts back the plain text of every registered action. The pupil, library and group captions lose
// the names that load adds to them, so load calls this first and then writes those three again.
void Feuille1::set_captions()
{
    for (const auto& [action, caption] : std::as_const(captions_))
        action->setText(ctx_.strings[caption]);
}

void Feuille1::load(const StartText& start)
{
    ProgramState& state = ctx_.state;
    set_captions();
    {
        // The braces end the hourglass before the start text is read, since that step is given the
        // prompter and may have to ask something.
        const WaitCursor hourglass;
        ctx_.services.random.seed(clock_seed());
        // Must run before the captions below, which read the pupil, the group file and the library
        // from the state.
        prepare_main_window_state(state, ctx_.strings);
        // In an action's text "&" marks the next letter as its keyboard shortcut. Pupil and group
        // names are data, so they pass through literal_caption, while the words from the strings
        // do not.
        eleve_->setText(ctx_.strings[Str::eleve_deux_points] + literal_caption(state.pupil_name));
        bib_->setText(literal_caption(library_caption(
            ctx_.strings[Str::bibliotheque], state.group_file, state.group_library)));
        groupe_->setText(ctx_.strings[Str::groupe_deux_points] + literal_caption(state.group_file));
        nom_texte_->setEnabled(false);
        minuterie1_->setInterval(tutor_interval_ms);
        timer1_->setInterval(instructions_interval_ms);
        // Only the tutor's timer starts here, at two ticks a second. Timer1 receives its interval
        // but waits for apply_instructions_mode.
        minuterie1_->start();
    }

    if (!read_current_text(start.path, state, ctx_.strings, prompter_))
        return;
    if (!load_text())
        return;
    // Name and title are set only once the text is accepted, so they never announce a text that
    // failed to load.
    state.text_name = start.name;
    setWindowTitle(u"Dorvel: "_s + state.text_name);
    // Has to follow load_text: enable_text_menus has just enabled the modify and print commands,
    // and disable_teacher_menus turns them off again. In the other order they would stay
    // available.
    if (start.from_command_line) {
        state.command_line_mode = true;
        disable_teacher_menus();
    }
}

// Call after load, which sets Timer1's interval; in mode 1 the first tick then comes 600 ms later.
// The Texte menu is closed during that wait and given back when the instructions open. In the
// other modes the item that shows the instructions is disabled.
void Feuille1::apply_instructions_mode()
{
    if (ctx_.state.instructions_mode == 1) {
        timer1_->start();
        file_->setEnabled(false);
    } else {
        timer1_->stop();
        menu_consigne_->setEnabled(false);
    }
}

bool Feuille1::load_text()
{
    ProgramState& state = ctx_.state;
    // Kept before the box is overwritten: the pipeline receives the earlier text as well as the
    // new one in the state, and a refusal has to bring it back.
    const QString previous = display_text_;
    set_display_text(state.text_content);
    TextChange change;
    {
        const WaitCursor hourglass;
        change = make_text_current(previous, state, ctx_.strings, prompter_);
    }
    // Done whether the text was accepted or not. After a refusal this call is what replaces the
    // raw text shown above by the earlier one; after an acceptance it shows the pipeline's
    // version.
    set_display_text(change.display_text);
    if (!change.accepted)
        return false;
    // Reached only with an accepted text. The picture goes before the box appears, then the menus
    // and the strip open, so a refusal changes none of them.
    set_background_shown(false);
    text_box_->show();
    enable_text_menus();
    frame_.show_strip(true);
    return true;
}

// The font size comes from state.text_content, not from the argument, so the state must hold the
// right text before this is called. display_text_ keeps the text as given, while the box gets the
// form made for display; read the text back from display_text_, not from the box.
void Feuille1::set_display_text(const QString& text)
{
    display_text_ = text;
    text_box_->setFont(arial(display_font_size(ctx_.state.text_content)));
    text_box_->setPlainText(display_form(text));
}

QMainWindow* Feuille1::frame_window()
{
    return &frame_;
}

QMdiArea* Feuille1::mdi_area()
{
    return frame_.area();
}

// Searches the caption list first, then all the frame's descendants, which covers actions made
// elsewhere such as "infos", "affichage" and "voix". The first match wins, so names must be
// unique; null means that no action has the name.
QAction* Feuille1::menu_action(const QString& name)
{
    for (const auto& [action, caption] : std::as_const(captions_)) {
        if (action->objectName() == name)
            return action;
    }
    return frame_.findChild<QAction*>(name);
}

void Feuille1::show_strip(bool shown)
{
    frame_.show_strip(shown);
}

bool Feuille1::strip_shown() const
{
    // isHidden tells whether the strip itself was hidden. isVisible would also be false whenever
    // the frame is not on screen, and would then report a strip in use as absent.
    return !frame_.strip()->isHidden();
}

void Feuille1::set_frame_caption(const QString& caption)
{
    frame_.set_caption(caption);
}

void Feuille1::set_background_shown(bool shown)
{
    background_shown_ = shown;
    update();
}

void Feuille1::enable_text_menus()
{
    for (QAction* a : {exo_, dico_, nom_texte_, eleve_, imprimer_, imp_exo_, groupe_})
        a->setEnabled(true);
    // On a second load these two may have been enabled while the previous text was there, so they
    // are put back to their state at build. The modify command depends on the text protection read
    // from the state.
    enregistrer_->setEnabled(false);
    edition_->setEnabled(false);
    modifier_->setEnabled(ctx_.state.text_modification_protected == 0);
}

void Feuille1::disable_teacher_menus()
{
    // The pupil works on the given text only.
    for (QAction* a : {bib_, open_, modifier_, nouveau_, imprimer_, infos_})
        a->setEnabled(false);
}

namespace {

// A key the shown text swallows: anything typed. Tab and the arrows only move the
// keyboard (to the strip, through the text), so they pass.
bool swallowed(const QEvent* event)
{
    // The type test comes first because it makes the cast valid. Releases are matched as well as
    // presses, so a swallowed key leaves no lone release behind. Other event types do not match,
    // among them those Qt uses for shortcuts, so Ctrl+L still reaches its menu item.
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && !is_navigation_key(*static_cast<const QKeyEvent*>(event));
}

} // namespace

// Handles keys that arrive at the window itself. Returning true marks the key as used, so it does
// not travel on to the parent widgets.
bool Feuille1::event(QEvent* event)
{
    if (swallow_keys_ && swallowed(event))
        return true;
    return QWidget::event(event);
}

bool Feuille1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_box_ && swallow_keys_ && swallowed(event))
        return true;
    // Tab leaves the shown text for the strip: the frame's MDI child would keep it inside.
    if (watched == text_box_ && swallow_keys_ && event->type() == QEvent::KeyPress) {
        // Tab and Backtab get this far because swallowed lets navigation keys through. Shift+Tab
        // arrives as Key_Backtab, and the focus reason passes the direction on to the strip. With
        // the strip hidden, the key takes its ordinary path.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && strip_shown()) {
            frame_.strip()->setFocus(
                key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Feuille1::on_instructions_tick()
{
    // The tutor is unticked before the request goes out. Minuterie1 is not stopped here; its ticks
    // pass the unticked state to advice_due.
    tuteur_->setChecked(false);
    open_instructions_window();
}

void Feuille1::on_tutor_tick()
{
    // The advice window is modal: ticks that come while it is open wait for it. So do the
    // ticks that come while any other modal window is open (a message, the password, a
    // pupil list): the advice would open on top of it and answer in its place.
    if (in_tutor_tick_ || QApplication::activeModalWidget() != nullptr)
        return;
    if (!advice_due(ctx_.state, ctx_.strings, !text_box_->isHidden(), tuteur_->isChecked()))
        return;
    // Stays true through the advice and the launch that follows, so a tick arriving while either
    // one runs its own event loop returns at once.
    in_tutor_tick_ = true;
    open_advice_window();
    // Read only after the advice window has closed, since that window leaves its choice in the
    // state. A result of 0 means there is nothing to launch.
    const int exercise = exercise_for_advice(ctx_.state.advised_exercise);
    if (exercise != 0)
        launch_exercise(exercise);
    in_tutor_tick_ = false;
}

void Feuille1::on_tutor_clicked(bool checked)
{
    if (checked)
        ctx_.state.advice_suppressed = false;
    if (minuterie1_->isActive())
        minuterie1_->stop();
    else
        minuterie1_->start();
}

void Feuille1::on_quit()
{
    // The save happens inside the signal call, so results_dirty can be read again right after it.
    // If no receiver answered, the flag would stay set and the program would not quit.
    if (ctx_.state.results_dirty) {
        save_pupil();
        // A save that could not be made keeps the results in memory: the program goes on.
        if (ctx_.state.results_dirty)
            return;
    }
    // The pupil is released only once nothing is left to save, and before the end of the program
    // is announced.
    remove_pupil_flag();
    Q_EMIT program_ending();
}

// Asks for the save and nothing more: the signal brings back no answer, so this method does not
// decide whether the frame closes.
void Feuille1::on_frame_closing()
{
    if (ctx_.state.results_dirty)
        save_pupil();
}

void Feuille1::on_about()
{
    apropos about(ctx_, this);
    about.exec();
}

void Feuille1::open_instructions_window()
{
    Q_EMIT instructions_window_requested();
}

void Feuille1::open_advice_window()
{
    Q_EMIT advice_window_requested();
}

void Feuille1::launch_exercise(int exercise)
{
    Q_EMIT exercise_launch_requested(exercise);
}

void Feuille1::save_pupil()
{
    Q_EMIT pupil_save_requested();
}

void Feuille1::remove_pupil_flag()
{
    Q_EMIT pupil_flag_release_requested();
}

// The picture is drawn from the first paint until load_text accepts a text, because
// background_shown_ starts true.
void Feuille1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!background_shown_)
        return;
    QPainter p(this);
    // The sizes are taken as double so that the ratios keep their fractions; with integers, a
    // width of 500 over 634 would give 0.
    const double w = width();
    const double h = height();
    // The smaller ratio keeps the proportions and fits both directions: at 1268 x 648 the ratios
    // are 2 and 1.5, so the scale is 1.5.
    draw_background_picture(p, QSizeF(w, h), std::min(w / window_width, h / window_height));
}

} // namespace dorvel
