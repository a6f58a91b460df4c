// The elements of OFX 2 as the readers see them: which element is a value and which an
// aggregate, whatever mix of text, CDATA and elements it holds, each with its line.
#include "statements/ofx_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/import_refusal.h"

namespace lw {
namespace {

// Every element told as a line of text: "+TAG@line", "TAG=value@line", "-TAG".
class ElementLog : public OfxElementHandler {
 public:
  void Open(std::string_view tag, const OfxPlace& place) override {
    log.push_back("+" + std::string(tag) + "@" + std::to_string(place.Line()));
  }
  void Value(std::string_view tag, std::string_view value, const OfxPlace& place) override {
    log.push_back(std::string(tag) + "=" + std::string(value) + "@" + std::to_string(place.Line()));
  }
  void Close(std::string_view tag) override { log.push_back("-" + std::string(tag)); }

  std::vector<std::string> log;
};

struct ShapeCase {
  const char* name;
  const char* body;  // inside <OFX>, which opens on line 1
  std::vector<std::string> elements;
};

TEST(ReadOfxXml, TellsValuesFromAggregatesByWhatTheyHold) {
  const ShapeCase cases[] = {
      {"Text", "<NAME> Tea &amp; cake </NAME>", {"NAME=Tea & cake@1"}},
      {"CdataAlone", "<NAME><![CDATA[a<b]]></NAME>", {"NAME=a<b@1"}},
      {"TextThenCdata", "<NAME>x<![CDATA[y]]></NAME>", {"NAME=x@1"}},
      {"Empty", "<NAME></NAME>", {"+NAME@1", "-NAME"}},
      {"SelfClosed", "<BANKTRANLIST/>", {"+BANKTRANLIST@1", "-BANKTRANLIST"}},
      {"BlanksOnly", "<NAME>  </NAME>", {"+NAME@1", "-NAME"}},
      {"TextBeforeAnElement",
       "<STMTTRN>stray\n<TRNAMT>1</TRNAMT></STMTTRN>",
       {"+STMTTRN@1", "TRNAMT=1@2", "-STMTTRN"}},
      {"TextAfterAnElement",
       "<STMTTRN><TRNAMT>1</TRNAMT>\nstray</STMTTRN>",
       {"+STMTTRN@1", "TRNAMT=1@1", "-STMTTRN"}},
      {"Nested",
       "\n<STMTTRN>\n<PAYEE><NAME>Tea</NAME></PAYEE>\n<MEMO>m</MEMO>\n</STMTTRN>\n",
       {"+STMTTRN@2", "+PAYEE@3", "NAME=Tea@3", "-PAYEE", "MEMO=m@4", "-STMTTRN"}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ElementLog handler;
    ReadOfxXml("<OFX>" + std::string(c.body) + "</OFX>", handler);
    std::vector<std::string> expected{"+OFX@1"};
    expected.insert(expected.end(), c.elements.begin(), c.elements.end());
    expected.emplace_back("-OFX");
    EXPECT_EQ(handler.log, expected);
  }
}

std::string Repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

struct DepthCase {
  const char* name;
  std::string body;  // inside <OFX>, which opens on line 1 and is one deep itself
  int refusedLine;   // 0 when read
};

// Only elements' start tags go deeper: markup of every other kind, a tag that closes
// itself and a '>' in a text do not, wherever they fall in the text.
TEST(ReadOfxXml, RefusesElementsNestedTooDeepCountingOnlyTheirTags) {
  const std::string deepest = Repeated("<A>", 63);
  const std::string closed = Repeated("</A>", 63);
  const DepthCase cases[] = {
      {"AsDeepAsTaken", deepest + "x" + closed, 0},
      {"OneDeeper", deepest + "\n<A>x</A>" + closed, 2},
      {"SelfClosedAtTheBottom", deepest + "<A/><A />" + closed, 0},
      {"ClosedAndOpenedAgain", Repeated(deepest + "x" + closed + "\n", 3), 0},
      {"TagsInAComment", "<!--" + Repeated("<A>", 100) + "-->\n<B>x</B>", 0},
      {"TagsInCdata", "<B><![CDATA[" + Repeated("<A>", 100) + "]]></B>", 0},
      {"TagsInAnInstruction", "<?pi " + Repeated("<A>", 100) + "?>\n<B>x</B>", 0},
      {"GreaterThanInTexts", deepest + Repeated("a>b", 9) + closed, 0},
      {"DeeperAfterAComment", "<!-- <A> -->\n<!-- -->" + deepest + "\n\n<A>x</A>" + closed, 4},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.name);
    ElementLog handler;
    try {
      ReadOfxXml("<OFX>" + c.body + "</OFX>", handler);
      EXPECT_EQ(c.refusedLine, 0) << "read";
    } catch (const ImportRefusal& refusal) {
      EXPECT_EQ(refusal.line, c.refusedLine) << refusal.what();
      EXPECT_EQ(std::string(refusal.what()), "elements nested more than 64 deep");
    }
  }
}

}  // namespace
}  // namespace lw
