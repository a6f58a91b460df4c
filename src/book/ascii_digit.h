// The one character class the readers of dates, amounts and keys all ask about, without
// the locale that std::isdigit consults.
#pragma once

namespace lw {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace lw
