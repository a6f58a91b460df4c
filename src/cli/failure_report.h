// The message on standard error for a failure that ends the program outside the screens.
#pragma once

#include <string>

#include "platform/failure.h"

namespace lw {

// Names the file, the failure's number and text, the system's own words and what to do.
std::string DescribeFailure(const Failure& failure);

}  // namespace lw
