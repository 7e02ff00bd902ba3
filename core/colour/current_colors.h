#pragma once
// The two current colours of the main window. Both keep the alpha byte they
// were obtained with; both are 0 until a settings file says otherwise.
#include "core/platform/color.h"

namespace korvel {

struct CurrentColors {
  TColor32 ForeColor = 0;
  TColor32 BackColor = 0;
};

}  // namespace korvel
