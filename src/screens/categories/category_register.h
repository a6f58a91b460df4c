// The register of one category: its entries, count and total.
#pragma once

#include <string>

#include "ui/session.h"

namespace lw {

void ShowCategoryRegister(Session& session, const std::string& name, const std::string& code);

}  // namespace lw
