/*
 * Prepares the application object in three independent steps before a window exists: a translator
 * for Qt's texts, a minimum font size and the text views' accessible interface.
 */
#include "platform/ui/program_setup.h"

#include "platform/ui/accessible_text_view.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

bool install_french_qt_translation(QCoreApplication& app, const QString& folder)
{
    const QString from
        = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // The application owns a translator that loads; one that fails is deleted below.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), u"qtbase"_s, u"_"_s, from)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

void use_readable_font()
{
    QFont font = QApplication::font();
    // A font sized in pixels reports -1 points and is changed too; 9 points becomes 10, 12 stays.
    if (font.pointSizeF() > 0 && font.pointSizeF() >= readable_points)
        return;
    font.setPointSizeF(readable_points);
    QApplication::setFont(font);
}

void prepare_application(QApplication& app)
{
    install_french_qt_translation(app);
    use_readable_font();
    install_text_view_accessibility();
}

} // namespace dorvel
