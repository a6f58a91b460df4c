// A console and session of their own for one case of a table, on a test's working
// directory, so that bells, pauses and screens do not carry over between cases.
#pragma once

#include "support/entries_fixture.h"

namespace lw {

struct CaseSession {
  explicit CaseSession(FileSystem& files) : book(files), session(console, book) {
    session.book.year = YearFiles("2026");
    SetDefaultColors(session.colors);
    session.book.dateOrder = 'A';
  }
  ScreenRecorder console;
  Book book;
  Session session;
};

}  // namespace lw
