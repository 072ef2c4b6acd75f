#pragma once
// The program's help: the French help document of the program directory
// ("aide/index.html" and the pages and pictures it links to), shown in a window of its
// own with a contents button and back and forward.

#include "core/app_context.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace dorvel {

// The help document's first page, relative to the program directory.
inline constexpr char16_t help_contents_page[] = u"aide/index.html";

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // contents: the full path of the help document's first page.
    explicit HelpWindow(const QString& contents, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }
    // Back to the contents.
    void show_contents();

private:
    QString contents_;
    QTextBrowser* browser_ = nullptr;
};

// The help document's first page in the program directory (in whatever letter case it
// exists); empty when there is none.
QString help_contents_path(const QString& program_dir);

// The "Aide" menu item: opens the help window at its contents, or brings it forward at
// its contents when it is open already (window is where the open window is kept). A
// missing help document is told in French and opens nothing.
void show_help(AppContext context, QWidget* parent, QPointer<HelpWindow>& window);

} // namespace dorvel
