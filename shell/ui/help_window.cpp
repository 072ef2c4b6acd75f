#include "shell/ui/help_window.h"

#include "core/ui/window_look.h"
#include "platform/files.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

HelpWindow::HelpWindow(const QString& contents, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , contents_(contents)
{
    setObjectName(u"fenetre_aide"_s);
    setWindowTitle(u"Aide de Dorvel"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(880, 680);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"document"_s);
    browser_->setAccessibleName(u"Page d'aide"_s);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setFont(arial(11));

    auto* sommaire = new QPushButton(u"Sommaire"_s, this);
    sommaire->setObjectName(u"sommaire"_s);
    auto* precedent = new QPushButton(u"◀ Précédent"_s, this);
    precedent->setObjectName(u"precedent"_s);
    precedent->setEnabled(false);
    precedent->setAccessibleName(u"Page précédente"_s);
    auto* suivant = new QPushButton(u"Suivant ▶"_s, this);
    suivant->setObjectName(u"suivant"_s);
    suivant->setEnabled(false);
    suivant->setAccessibleName(u"Page suivante"_s);
    auto* fermer = new QPushButton(u"Fermer"_s, this);
    fermer->setObjectName(u"fermer"_s);
    for (QPushButton* b : {sommaire, precedent, suivant, fermer})
        b->setFont(arial(11));

    connect(sommaire, &QPushButton::clicked, this, &HelpWindow::show_contents);
    connect(precedent, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(suivant, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, precedent, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, suivant, &QPushButton::setEnabled);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);

    auto* bar = new QHBoxLayout;
    bar->addWidget(sommaire);
    bar->addWidget(precedent);
    bar->addWidget(suivant);
    bar->addStretch();
    bar->addWidget(fermer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    show_contents();
}

void HelpWindow::show_contents()
{
    browser_->setSource(QUrl::fromLocalFile(contents_));
}

QString help_contents_path(const QString& program_dir)
{
    const QString path = files::resolve(program_dir, QString::fromUtf16(help_contents_page));
    return files::exists(path) && !files::is_dir(path) ? path : QString();
}

void show_help(AppContext context, QWidget* parent, QPointer<HelpWindow>& window)
{
    const QString contents = help_contents_path(context.state.program_dir);
    if (contents.isEmpty()) {
        context.services.prompter.inform(
            u"Le document d'aide est introuvable : il devrait se trouver dans le dossier du "
            u"programme, sous le nom \"aide/index.html\"."_s,
            Icon::Exclamation, u"Aide"_s);
        return;
    }
    if (window == nullptr)
        window = new HelpWindow(contents, parent);
    else
        window->show_contents();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace dorvel
