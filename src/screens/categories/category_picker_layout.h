// The place of the category picker in the right-hand panel, which the report's picker
// shares: its rows, its pointer column and its paging.
#pragma once

#include "book/records.h"
#include "ui/session.h"

namespace lw::category_picker_layout {

inline constexpr int kTop = 4;
inline constexpr int kBottom = 21;
inline constexpr int kPointerColumn = 63;
inline constexpr int kPageSize = 18;
inline constexpr int kPageStep = 17;  // consecutive pages share one line

inline int CategoryCount(const Session& session) {
  return RecordCount(session.book, session.book.year.Categories(), CategoryRecord::kSize);
}

}  // namespace lw::category_picker_layout
