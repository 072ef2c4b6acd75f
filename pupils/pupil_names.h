#pragma once
// The order in which the pupil lists show the group's names.

#include <QStringList>

namespace dorvel {

// The names in French order, as a teacher reads them; equal names keep their order.
QStringList sorted_pupil_names(QStringList names);

} // namespace dorvel
