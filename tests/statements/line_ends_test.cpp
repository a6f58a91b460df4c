// Line ends counted as one each, whatever their kind, wherever they stand in a long text.
#include "statements/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace lw {
namespace {

struct CountCase {
  const char* name;
  std::string text;
  std::size_t lineEnds;
};

// Texts longer than a block of the count, with a CR LF split across a block's end, a lone
// CR as the very last byte, and every kind at the start.
TEST(CountLineEnds, CountsEachKindOnceWhereverItStands) {
  const std::string filler(63, 'x');
  const CountCase cases[] = {
      {"Empty", "", 0},
      {"LoneCrAtTheEnd", "a\r", 1},
      {"CrLfAtTheStart", "\r\nb", 1},
      {"EveryKind", "a\nb\r\nc\rd", 3},
      {"CrLfAcrossABlock", filler + "\r\n" + filler, 1},
      {"CrBeforeABlockEnds", filler + "\rx" + filler, 1},
      {"LfAfterABlockEnds", filler + "x\n", 1},
      {"LoneCrLastOfALongText", filler + filler + "xx\r", 1},
      {"CrLfLastOfALongText", filler + filler + "x\r\n", 1},
      {"ManyLines", std::string(300, '\n') + std::string(200, '\r') + "\r\n", 501},
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(CountLineEnds(c.text), c.lineEnds) << c.name;
  }
}

struct PlaceCase {
  std::size_t offset;
  int line;
};

// Offsets asked in order of the text and back again, one between the CR and the LF of a
// line end, one past the end; the lines counted from the first line given.
TEST(LineCounter, GivesTheLineOfEveryOffsetInEitherOrder) {
  const std::string text = "a\r\nb\rc\nd";
  const PlaceCase places[] = {{0, 5}, {2, 5}, {3, 6}, {5, 7}, {7, 8}, {1, 5}, {100, 8}, {4, 6}};
  LineCounter lines(text, 5);
  for (const PlaceCase& place : places) {
    EXPECT_EQ(lines.LineAt(place.offset), place.line) << "offset " << place.offset;
  }
}

struct UnifyCase {
  const char* name;
  std::string text;
  std::string unified;
};

// A lone CR becomes an LF and a CR LF stays, at either side of a block's end, as the last
// byte, and in runs of CRs.
TEST(UnifyLineEnds, MakesEveryLoneCrAnLfAndLeavesCrLf) {
  const std::string filler(15, 'x');
  const UnifyCase cases[] = {
      {"Empty", "", ""},
      {"LoneCrAlone", "\r", "\n"},
      {"EveryKind", "a\nb\r\nc\rd", "a\nb\r\nc\nd"},
      {"CrLastOfABlock", filler + "\rx" + filler, filler + "\nx" + filler},
      {"CrLfAcrossABlock", filler + "\r\n" + filler, filler + "\r\n" + filler},
      {"CrFirstOfABlock", filler + "x\ry" + filler, filler + "x\ny" + filler},
      {"LoneCrLastOfALongText", filler + filler + "xx\r", filler + filler + "xx\n"},
      {"CrLfLastOfALongText", filler + filler + "x\r\n", filler + filler + "x\r\n"},
      {"RunOfCrs", filler + "\r\r\r\n" + filler, filler + "\n\n\r\n" + filler},
      {"CrLfLinesWithOneLoneCr", filler + "\r\n" + filler + "\r" + filler + "\r\n",
       filler + "\r\n" + filler + "\n" + filler + "\r\n"},
  };
  for (const UnifyCase& c : cases) {
    std::string text = c.text;
    UnifyLineEnds(text);
    EXPECT_EQ(text, c.unified) << c.name;
  }
}

}  // namespace
}  // namespace lw
