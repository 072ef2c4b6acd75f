#include "shell/ui/help_window.h"

#include "core/ui/window_look.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// The longest page and the largest picture of the help document that are read: the pages
// are a few kilobytes and the pictures a few hundred.
constexpr qint64 max_help_page_bytes = 1024 * 1024;
constexpr qint64 max_help_picture_bytes = 8 * 1024 * 1024;

// The help document's browser reads its pages and pictures itself: only files of the
// document's folder and its sub-folders, no link followed on the way, no FIFO or device,
// and nothing larger than a page or a picture can be, since that folder is in the shared
// program directory.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(const QString& folder, QWidget* parent)
        : QTextBrowser(parent)
        , folder_(QDir::cleanPath(folder))
    {
    }

    // A refused file gives an empty resource rather than none: for none, the document
    // would open the file itself.
    QVariant loadResource(int type, const QUrl& name) override
    {
        return read(type, name).value_or(QByteArray());
    }

private:
    std::optional<QByteArray> read(int type, const QUrl& name) const
    {
        const QUrl base = source().isValid() && !source().isEmpty()
            ? source()
            : QUrl::fromLocalFile(folder_ + u"/"_s);
        const QUrl url = name.isRelative() ? base.resolved(name) : name;
        if (!url.isLocalFile())
            return std::nullopt;
        const QString path = QDir::cleanPath(url.toLocalFile());
        if (!path.startsWith(folder_ + u"/"_s))
            return std::nullopt;
        // Every folder between the document's folder and the file is a folder itself.
        const QStringList parts = path.mid(folder_.size() + 1).split(u'/');
        QString folder = folder_;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            folder += u'/' + parts[i];
            if (!files::is_dir(folder))
                return std::nullopt;
        }
        const qint64 cap
            = type == QTextDocument::ImageResource ? max_help_picture_bytes : max_help_page_bytes;
        return files::read_all(path, cap);
    }

    QString folder_;
};

} // namespace

HelpWindow::HelpWindow(const QString& contents, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , contents_(contents)
{
    setObjectName(u"fenetre_aide"_s);
    setWindowTitle(u"Aide de Dorvel"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(880, 680);

    browser_ = new HelpBrowser(QFileInfo(contents_).absolutePath(), this);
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
    // The document's folder and its first page themselves, not links to something else,
    // and a page the browser will read.
    const QString path = files::resolve(program_dir, QString::fromUtf16(help_contents_page));
    const bool found = files::is_dir(QFileInfo(path).absolutePath()) && files::is_file(path)
        && QFileInfo(path).size() <= max_help_page_bytes;
    return found ? path : QString();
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
