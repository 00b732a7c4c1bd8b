// The modem's reader: bytes into whole lines, and each line into its kind in the
// context of the answer it belongs to.
#include "links/modem_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/read_header.h"

namespace {

using links::LineContext;
using links::ModemLineKind;
using enum links::ModemLineKind;

TEST(ModemLineKind, EachLineIsOneKindInItsContext) {
  const LineContext outside;
  const LineContext message{true, false, false};
  const LineContext message_end{true, true, false};
  const LineContext text_out{false, false, true};
  const struct {
    const char* line;
    LineContext context;
    ModemLineKind kind;
  } cases[] = {
      {"", outside, Blank},
      {"OK", outside, FinalResult},
      {"ERROR", outside, FinalResult},
      {"+CMS ERROR: 321", outside, FinalResult},
      {"+CME ERROR: 10", outside, FinalResult},
      {"> ", outside, Prompt},
      {"+CMTI: \"SM\",12", outside, Notice},
      {"RING", outside, Call},
      {"^SYSSTART", outside, StartUp},
      {"net 5\x1A^SYSSTART", outside, StartUp},  // behind the echo of a text
      {"AT+CMGR=3", outside, Echo},
      {"at+csq", outside, Echo},
      {"+CMGR: \"REC UNREAD\",\"+79123456707\",,\"26/03/05,14:07:09+12\"", outside, Header},
      {"+CSQ: 17,99", outside, Header},
      {"+CPBR: 1,\"+79123456789\",145,\"VESK\"", outside, Header},
      {"SIEMENS", outside, Header},
      {"+CREG: 1", outside, Unsolicited},
      {"+CIEV: 2,3", outside, Unsolicited},
      {"^RSSI: 17", outside, Unsolicited},
      {"^MODE: 5,4", outside, Unsolicited},
      {"^BOOT: 12345678,0,0,0,75", outside, Unsolicited},
      {"+CUSD: 0,\"Balans 125.40 r.\",15", outside, Unsolicited},
      {"+CLIP: \"+79161234567\",145,,,,0", outside, Unsolicited},
      {"NO CARRIER", outside, Unsolicited},
      {"Call Ready", outside, Unsolicited},
      {"+XNEW: 1", outside, Unsolicited},  // a "+" line that answers none of the commands
      // Inside a message, the text is text, whatever it says.
      {"Obj 7.1000000000000000", message, Text},
      {"ATS 5.0000100000000000", message, Text},
      {"ATTENTION! Balans nizkij", message, Text},
      {"OK", message, Text},
      {"ERROR", message, Text},
      {"Obj SYSSTART.0000000000000000", message, Text},
      {"SYSSTART", message, Text},
      {"> quoted", message, Text},
      {"+7 916 123-45-67", message, Text},
      {"", message, Blank},
      {"OK", message_end, FinalResult},  // after the blank line that ends the text
      {"+CMS ERROR: 500", message_end, FinalResult},
      // The modem's own lines come between any two lines, a message's too.
      {"+CUSD: 0,\"Balans 125.40 r.\",15", message, Unsolicited},
      {"+CREG: 1", message, Unsolicited},
      {"+CMTI: \"SM\",4", message, Notice},
      {"RING", message, Call},
      {"^SYSSTART", message, StartUp},
      // After an SMS text, its echo comes back before the answer.
      {"hello\x1A", text_out, Echo},
      {"> hello", text_out, Echo},
      {"ATTENTION", text_out, Echo},
      {"+CMGS: 12", text_out, Header},
      {"OK", text_out, FinalResult},
      {"+CREG: 1", text_out, Unsolicited},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(links::KindOfModemLine(c.line, c.context), c.kind) << c.line;
  }
}

TEST(ModemLineKind, NoticeSlotsAreItsDigits) {
  EXPECT_EQ(links::NoticeSlots("+CMTI: \"SM\",3"), std::vector<std::string>{"3"});
  EXPECT_EQ(links::NoticeSlots("+CMTI: \"ME\",0"), std::vector<std::string>{"0"});
  EXPECT_EQ(links::NoticeSlots("+CMTI: \"SM\",123"), std::vector<std::string>{"123"});
  EXPECT_EQ(links::NoticeSlots("xx+CMTI: \"SM\",4+CMTI: \"SM\",5"),
            (std::vector<std::string>{"4", "5"}));
  EXPECT_TRUE(links::NoticeSlots("+CMTI: \"SM\",x").empty());
  EXPECT_TRUE(links::NoticeSlots("+CMTI: \"SM\",").empty());
  EXPECT_TRUE(links::NoticeSlots("+CMTI: SM,3").empty());
}

TEST(ModemLineSplitter, WholeLinesThePromptAndASilentLine) {
  links::LineSplitter splitter;
  auto taken = links::TakeModemLines(splitter, "\r\nOK\r\n\r\n+CMTI: \"S", false);
  EXPECT_EQ(taken.lines, (std::vector<std::string>{"", "OK", ""}));
  EXPECT_FALSE(taken.last_unfinished);
  EXPECT_EQ(splitter.partial, "+CMTI: \"S");
  taken = links::TakeModemLines(splitter, "M\",3", false);  // still coming
  EXPECT_TRUE(taken.lines.empty());
  taken = links::TakeModemLines(splitter, "", true);  // the line fell silent
  EXPECT_EQ(taken.lines, std::vector<std::string>{"+CMTI: \"SM\",3"});
  EXPECT_TRUE(taken.last_unfinished);

  taken = links::TakeModemLines(splitter,
                                "\x1B"
                                "ATZ\r\r\n",
                                false);  // behind the echo of ESC
  EXPECT_EQ(taken.lines, std::vector<std::string>{"ATZ"});

  taken = links::TakeModemLines(splitter, "AT+CMGS=+79123456789\r\r\n> ", false);
  EXPECT_EQ(taken.lines, (std::vector<std::string>{"AT+CMGS=+79123456789", "> "}));
  EXPECT_TRUE(taken.last_unfinished);  // the modem waits after its prompt

  taken = links::TakeModemLines(splitter, std::string(links::kModemLineMax + 5, 'x'), false);
  ASSERT_EQ(taken.lines.size(), 1u);  // no line is this long: cut
  EXPECT_EQ(taken.lines[0].size(), links::kModemLineMax);
  EXPECT_EQ(splitter.partial, "xxxxx");
}

TEST(ReadHeader, TheFieldsOfEachForm) {
  const auto text =
      links::DecodeReadHeader("+CMGR: \"REC UNREAD\",\"+79160000005\",,\"26/12/10,07:00:00+12\"");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->form, links::ReadForm::Text);
  EXPECT_EQ(text->status, "REC UNREAD");
  EXPECT_EQ(text->sender, "+79160000005");
  EXPECT_EQ(text->alpha, "");
  EXPECT_EQ(text->stamp, "26/12/10,07:00:00+12");

  const auto alpha = links::DecodeReadHeader(
      "+CMGR: \"REC UNREAD\",\"+79160000005\",\"VESK\",\"26/12/10,07:00:00+12\"");
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->sender, "+79160000005");
  EXPECT_EQ(alpha->alpha, "VESK");
  EXPECT_EQ(alpha->stamp, "26/12/10,07:00:00+12");

  EXPECT_EQ(links::DecodeReadHeader("+CMGR: 0,,28")->form, links::ReadForm::Pdu);
  EXPECT_EQ(links::DecodeReadHeader("+CMGR: 0,,0")->form, links::ReadForm::Empty);
  EXPECT_FALSE(links::DecodeReadHeader("+CMGS: 12"));

  EXPECT_TRUE(links::SenderPasses("+79160000005"));
  EXPECT_TRUE(links::SenderPasses("+39160000005"));  // any country digit
  for (const char* sender : {"MTS", "+7916000000", "+791600000055", "79160000005", "+7916000000x"})
    EXPECT_FALSE(links::SenderPasses(sender)) << sender;
  EXPECT_EQ(links::SenderPhone("+79160000005"), "9160000005");
}

}  // namespace
