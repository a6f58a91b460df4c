// The entry date: four digits typed, or the default taken with Enter.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

// Takes four digits and returns the eight-character entry date in `date`.
void EnterDate(Session& session, int row, int column, std::string& date);

}  // namespace lw
