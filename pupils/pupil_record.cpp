#include "pupils/pupil_record.h"

namespace dorvel {

QString padded_pupil_name(const QString& name)
{
    return name.left(pupil_name_width).leftJustified(pupil_name_width, QLatin1Char(' '));
}

PupilRecord new_pupil_record(const QString& name)
{
    PupilRecord r;
    r.name = padded_pupil_name(name);
    return r;
}

} // namespace dorvel
