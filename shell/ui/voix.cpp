/*
 * Lets the user choose the reading voice, its speed and the cards' switch, and carries the choice
 * to the speaker and the program state. The constructor keeps the starting settings in saved_ and
 * fills the controls from them; chosen() reads the controls back. Both ways out go through
 * apply(): OK with the new settings, after the password question and the write to disk, and a
 * rejection with saved_. A trial changes the speaker at once, which is why a rejection has to put
 * the old settings back.
 */
#include "shell/ui/voix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QString sample_sentence = u"Bonjour ! Je lis les textes à voix haute, à cette vitesse."_s;

} // namespace

// The speaker takes a rate, not the stored speed: a speed of 5 is handed over as 0.5.
void apply_voice_settings(ProgramState& state, Speaker& speaker, const VoiceSettings& settings)
{
    state.card_words_aloud = settings.card_words;
    speaker.set_rate(settings.rate());
    speaker.set_voice(settings.voice);
}

VoiceWindow::VoiceWindow(
    AppContext context, Speaker& speaker, std::function<bool()> ask_password, QWidget* parent)
    : QDialog(parent)
    , ctx_(context)
    , speaker_(speaker)
    , ask_password_(std::move(ask_password))
    , saved_(read_voice_settings(context.state.station_dir))
{
    setObjectName(u"voix"_s);
    setWindowTitle(u"Voix"_s);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The switch in force wins over the one on disk, as the two differ after a failed write. on_ok
    // compares the box with this value to decide whether to ask for the password.
    saved_.card_words = ctx_.state.card_words_aloud;
    build_controls();
    connect(&speaker_, &Speaker::availability_changed, this, &VoiceWindow::update_availability);
    // The signal tells only of later changes, so the first filling is done by hand. It needs the
    // widgets that build_controls has just made.
    update_availability();
}

void VoiceWindow::build_controls()
{
    etat_ = new QLabel(this);
    etat_->setObjectName(u"etat_voix"_s);
    etat_->setWordWrap(true);

    auto* voix_label = new QLabel(u"&Voix :"_s, this);
    voix_ = new QComboBox(this);
    voix_->setObjectName(u"liste_voix"_s);
    voix_label->setBuddy(voix_);
    voix_->setAccessibleName(u"Voix"_s);

    auto* vitesse_label = new QLabel(u"V&itesse :"_s, this);
    vitesse_ = new QSlider(Qt::Horizontal, this);
    vitesse_->setObjectName(u"vitesse"_s);
    // The range comes before the value: a new slider runs from 0 to 99, so a saved speed of -4 set
    // first would be clamped to 0.
    vitesse_->setRange(slowest_speed, fastest_speed);
    vitesse_->setPageStep(2);
    vitesse_->setTickPosition(QSlider::TicksBelow);
    vitesse_->setTickInterval(5);
    vitesse_->setValue(saved_.speed);
    vitesse_->setAccessibleName(u"Vitesse"_s);
    vitesse_->setAccessibleDescription(u"De lente, à gauche, à rapide, à droite."_s);
    vitesse_label->setBuddy(vitesse_);
    auto* lente = new QLabel(u"lente"_s, this);
    auto* rapide = new QLabel(u"rapide"_s, this);

    essayer_ = new QPushButton(u"&Essayer"_s, this);
    essayer_->setObjectName(u"essayer"_s);
    // A push button in a dialog is auto-default and would take Enter while it has the focus;
    // without this, Enter there would not go to OK.
    essayer_->setAutoDefault(false);
    connect(essayer_, &QPushButton::clicked, this, &VoiceWindow::try_voice);

    cartes_ = new QCheckBox(u"Lire à voix haute le mot des &cartes (Mots éclairs, Mémory)"_s, this);
    cartes_->setObjectName(u"mots_des_cartes"_s);
    cartes_->setChecked(saved_.card_words);
    cartes_->setToolTip(u"Un réglage du maître : le changer demande son mot de passe."_s);

    auto* grid = new QGridLayout;
    grid->addWidget(voix_label, 0, 0);
    grid->addWidget(voix_, 0, 1, 1, 3);
    grid->addWidget(vitesse_label, 1, 0);
    grid->addWidget(lente, 1, 1);
    grid->addWidget(vitesse_, 1, 2);
    grid->addWidget(rapide, 1, 3);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"Command1"_s);
    ok->setDefault(true);
    QPushButton* annuler = buttons->addButton(u"Annuler"_s, QDialogButtonBox::RejectRole);
    annuler->setObjectName(u"Command2"_s);
    connect(ok, &QPushButton::clicked, this, &VoiceWindow::on_ok);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Escape and the title bar's close button also end in rejected, so they restore the settings
    // as "Annuler" does.
    connect(this, &QDialog::rejected, this, [this]() {
        speaker_.stop();
        apply(saved_);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etat_);
    layout->addLayout(grid);
    auto* try_row = new QHBoxLayout;
    try_row->addStretch();
    try_row->addWidget(essayer_);
    layout->addLayout(try_row);
    layout->addWidget(cartes_);
    layout->addStretch();
    layout->addWidget(buttons);
    resize(460, 230);
}

// Refills the list without losing the choice: the text of a picked voice, or else the saved name,
// is taken before clear() wipes it. If the engine lists A and B and the current name is B,
// findText gives 2, since entry 0 is the fixed first line. A name not found gives -1, which max
// turns into 0.
void VoiceWindow::update_availability()
{
    const QString why = unavailable_reason(speaker_.availability());
    const QString current = voix_->currentIndex() > 0 ? voix_->currentText() : saved_.voice;
    voix_->clear();
    voix_->addItem(u"La voix française de l'ordinateur"_s);
    voix_->addItems(speaker_.voices());
    const int at = current.isEmpty() ? 0 : voix_->findText(current);
    voix_->setCurrentIndex(std::max(at, 0));
    etat_->setText(why);
    etat_->setVisible(!why.isEmpty());
    // The cards' box is not among these: the teacher can change it even when no voice is
    // available.
    for (QWidget* control : {static_cast<QWidget*>(voix_), static_cast<QWidget*>(vitesse_),
             static_cast<QWidget*>(essayer_)}) {
        control->setEnabled(why.isEmpty());
        control->setToolTip(why);
    }
}

// Entry 0 is read in two ways. With other voices listed it is a real choice and gives an empty
// name; alone in the list it says nothing about the user's wish, so the saved name is kept.
VoiceSettings VoiceWindow::chosen() const
{
    VoiceSettings settings;
    settings.speed = vitesse_->value();
    // The first entry is the engine's own French voice; a voice the engine no longer has
    // keeps the name it had.
    settings.voice = voix_->currentIndex() > 0 ? voix_->currentText()
        : voix_->count() > 1                   ? QString()
                                               : saved_.voice;
    settings.card_words = cartes_->isChecked();
    return settings;
}

void VoiceWindow::apply(const VoiceSettings& settings)
{
    apply_voice_settings(ctx_.state, speaker_, settings);
}

// Only the rate and the voice go to the speaker here. The cards' switch stays out of a trial
// because it needs the password.
void VoiceWindow::try_voice()
{
    const VoiceSettings settings = chosen();
    speaker_.set_rate(settings.rate());
    speaker_.set_voice(settings.voice);
    speaker_.speak(sample_sentence, false);
}

void VoiceWindow::on_ok()
{
    VoiceSettings settings = chosen();
    // The password is asked only if the switch differs from saved_. An empty ask_password_ counts
    // as a refusal and is not called. A refusal puts back the switch alone; the new voice and
    // speed still go through.
    if (settings.card_words != saved_.card_words && !(ask_password_ && ask_password_())) {
        settings.card_words = saved_.card_words;
        cartes_->setChecked(saved_.card_words);
        ctx_.services.prompter.inform(
            u"Seul le maître peut changer la lecture des cartes : ce choix n'a pas changé."_s);
    }
    speaker_.stop();
    QString error;
    if (!write_voice_settings(ctx_.state.station_dir, settings, &error)) {
        ctx_.services.prompter.inform(
            u"Les réglages de la voix n'ont pas pu être enregistrés sur ce poste : "_s + error,
            Icon::Exclamation);
        // They hold for this session all the same.
    }
    // accept() does not emit rejected, so the handler that restores saved_ does not run after
    // this.
    saved_ = settings;
    apply(settings);
    accept();
}

} // namespace dorvel
