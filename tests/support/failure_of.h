// The failure number an action raises, for tables of cases that expect one or none.
#pragma once

#include <functional>

#include "platform/failure.h"

namespace lw {

// 0 when the action raises no failure.
inline int FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.Number();
  }
  return 0;
}

}  // namespace lw
