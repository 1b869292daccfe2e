/*
 * Resets a Settings value by assigning it a freshly constructed one.
 */
#include "locavant/problem/settings.h"

namespace locavant {

void Settings::Reset() { *this = Settings{}; }

}  // namespace locavant
