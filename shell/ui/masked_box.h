#pragma once
// The masked box of the teacher password windows (motpasse and mp): one "*" per character.

#include <QString>

class QLineEdit;
class QWidget;

namespace dorvel {

// The most characters a password box takes.
inline constexpr int password_max_length = 255;

// A password box named name, on a pale yellow ground when yellow (motpasse's).
QLineEdit* masked_box(QWidget* parent, const QString& name, bool yellow);

} // namespace dorvel
