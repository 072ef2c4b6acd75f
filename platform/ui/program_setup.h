#pragma once
// What each program of Dorvel sets on its application before its first window: Qt's own
// texts in French, a font a child reads, and the text views' safe accessible interface.

#include <QString>

class QApplication;
class QCoreApplication;

namespace dorvel {

// The font every control without a size of its own gets: the application's family at
// 10 points at least.
inline constexpr double readable_points = 10;

// Qt's own texts in French: the file, print and colour dialogs, the standard buttons
// ("Annuler"), the text boxes' menus. The translation is Debian's qt6-translations-l10n,
// read from folder (empty: Qt's translations folder). False, and nothing installed, when
// it is missing: those texts stay in English and the program goes on.
bool install_french_qt_translation(QCoreApplication& app, const QString& folder = {});

// The application's font at readable_points when it is smaller.
void use_readable_font();

// All of it, and install_text_view_accessibility(); called by each program's main.
void prepare_application(QApplication& app);

} // namespace dorvel
