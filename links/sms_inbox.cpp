#include "links/sms_inbox.h"

#include <algorithm>
#include <utility>

#include "common/cp1251.h"
#include "links/read_header.h"

namespace links {
namespace {

void ListMessage(monitor::Station& st, const std::string& slot, const std::string& sender) {
  auto& box = st.form.ComboBox2;
  box.Items.insert(box.Items.begin(), slot + " " + sender);  // newest first
  box.Text = sender;
}

// Hands the report in the GSM record and slot 0 of OutputState to the channel
// whose phone in the object table equals the sender.
void AcceptSmsReport(monitor::Station& st, LinkState& link, const std::string& sender) {
  auto& s = st.state;
  s.RxGsm.Channel = 0;
  for (int row = monitor::kChannels; row >= 1; --row) {
    if (st.form.StringGrid3.Read(monitor::kPhoneColumn, row) == sender) s.RxGsm.Channel = row;
  }
  const auto c = static_cast<std::size_t>(s.RxGsm.Channel);
  s.LinkAge[c] = 0;
  std::uint8_t& head = link.SmsChargeHead;
  head = static_cast<std::uint8_t>((head + 1) % monitor::kSmsChargeRing);
  s.SmsChargeQueue[head] = static_cast<std::uint8_t>(c);
  s.OutputState[c] = s.OutputState[0];
}

}  // namespace

SmsReport ParseSmsReport(const std::uint8_t* text, std::int32_t n) {
  SmsReport report;
  const std::uint8_t* end = text + n;
  const std::uint8_t* dot = std::find(text, end, std::uint8_t{'.'});
  if (dot == end || end - (dot + 1) < 16) return report;
  const std::uint8_t* chars = dot + 1;
  report.valid =
      std::all_of(chars, chars + 16, [](std::uint8_t b) { return b == '0' || b == '1'; });
  if (!report.valid) return report;
  report.bits = common::Cp1251ToUtf8(std::string(reinterpret_cast<const char*>(chars), 17));
  const std::uint8_t digit = chars[16];
  if (digit >= '0' && digit <= '7') {
    report.outputs.P1 = ((digit - '0') & 1) != 0;
    report.outputs.P2 = ((digit - '0') & 2) != 0;
  }
  for (int k = 1; k <= 16; ++k) {
    if (chars[k - 1] == '1')
      report.word = static_cast<std::uint16_t>(report.word | (1u << (16 - k)));
  }
  return report;
}

void ReadBackSms(monitor::Station& st, LinkState& link, const record::MessageRead& message) {
  const std::string& text = message.text;
  const SmsReport report = ParseSmsReport(reinterpret_cast<const std::uint8_t*>(text.c_str()),
                                          static_cast<std::int32_t>(text.size()));
  // The sender is the header's own field, whatever name the phone book gives it.
  if (!SenderPasses(message.header.sender)) return;
  const std::string sender = SenderPhone(message.header.sender);
  ListMessage(st, message.slot, sender);
  auto& s = st.state;
  if (!report.valid) {
    s.RxGsm.NewData = false;
    s.RxGsm.Channel = 0;
    return;
  }
  s.RxGsm.NewData = true;
  s.RxGsm.Bits = report.bits;
  s.RxGsm.Word = report.word;
  s.OutputState[0] = report.outputs;
  AcceptSmsReport(st, link, sender);
  // The core applies GSM sets of channels 5..16 only and lowers the flag only
  // when it applies one; a flag left up for another channel would make every
  // pass write the RS485 set again.
  if (!monitor::IsGsmChannel(s.RxGsm.Channel)) s.RxGsm.NewData = false;
}

}  // namespace links
