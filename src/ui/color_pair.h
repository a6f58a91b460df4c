// A foreground and background drawn together, and the pairs of the colour table.
#pragma once

#include <array>
#include <cstddef>

#include "ui/session.h"

namespace lw {

struct ColorPair {
  int fg;
  int bg;
};

// The colour table's roles that come as a foreground with its background.
enum class ColorPairRole { kMainBar, kAltBar, kMain, kPopUp, kInfo, kWarning };

inline ColorPair RoleColors(const Session& session, ColorPairRole role) {
  struct Roles {
    ColorRole fg;
    ColorRole bg;
  };
  // In the order of ColorPairRole.
  constexpr std::array<Roles, 6> kRoles{{
      {ColorRole::kMainBarFg, ColorRole::kMainBarBg},
      {ColorRole::kAltBarFg, ColorRole::kAltBarBg},
      {ColorRole::kMainFg, ColorRole::kMainBg},
      {ColorRole::kPopUpFg, ColorRole::kPopUpBg},
      {ColorRole::kInfoFg, ColorRole::kInfoBg},
      {ColorRole::kWarningFg, ColorRole::kWarningBg},
  }};
  const Roles& roles = kRoles[static_cast<std::size_t>(role)];
  return {session.Color(roles.fg), session.Color(roles.bg)};
}

}  // namespace lw
