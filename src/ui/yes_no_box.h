// The yes/no question box: a box, the question at its place, and the one key that answers.
#pragma once

#include <string_view>

#include "ui/draw.h"
#include "ui/session.h"

namespace lw {

// What a key other than the two letters answers: the capital letter of "(Y/n)" or "(N/y)".
enum class YesNoDefault { kYes, kNo };

struct YesNoQuestion {
  Box box;
  BoxFrame frame;
  ColorPair colors;
  BoxShadow shadow;
  int row;  // of the question's first character
  int column;
  std::string_view text;
  YesNoDefault whenOtherKey;
};

// Draws the box and the question, reads one key and tells whether it answered yes.
bool AskYesNo(Session& session, const YesNoQuestion& question);

}  // namespace lw
