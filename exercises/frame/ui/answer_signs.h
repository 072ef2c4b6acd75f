#pragma once
// The pictures an exercise shows after a right or a wrong answer, drawn by us: a tick on a
// green disc, a cross on a red one.

#include <QPixmap>

namespace dorvel {

QPixmap answer_sign(bool right, int size = 40);

} // namespace dorvel
