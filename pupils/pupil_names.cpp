/*
 * Sorts its own copy in place, so the caller's list stays unchanged.
 */
#include "pupils/pupil_names.h"

#include "text/french_order.h"

namespace dorvel {

QStringList sorted_pupil_names(QStringList names)
{
    sort_french(names);
    return names;
}

} // namespace dorvel
