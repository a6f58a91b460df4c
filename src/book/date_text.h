// Date texts: the system date "MM-DD-YYYY" and today's date in the chosen order.
#pragma once

#include <string>

#include "platform/console.h"

namespace lw {

// "MM-DD-YYYY" whatever the order (the form kept in the settings record).
std::string SystemDateText(const CivilDate& date);
// "MM-DD-YYYY" for 'A', "DD-MM-YYYY" for 'E'.
std::string DisplayDateText(const CivilDate& date, char dateOrder);

}  // namespace lw
