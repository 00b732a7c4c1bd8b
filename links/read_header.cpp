#include "links/read_header.h"

#include <algorithm>
#include <vector>

#include "common/cp1251.h"

namespace links {
namespace {

constexpr std::string_view kHeader = "+CMGR:";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The comma-separated fields; a quoted field keeps its commas and loses its quotes.
std::vector<std::string> Fields(std::string_view text) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string Field(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

}  // namespace

std::optional<ReadHeader> DecodeReadHeader(std::string_view line) {
  if (!line.starts_with(kHeader)) return std::nullopt;
  std::string_view rest = line.substr(kHeader.size());
  while (rest.starts_with(' ')) rest.remove_prefix(1);
  const std::vector<std::string> fields = Fields(rest);
  ReadHeader header;
  // PDU mode gives the status as a number, then the alpha field and the length.
  if (!rest.empty() && IsDigit(rest.front())) {
    header.status = Field(fields, 0);
    header.alpha = Field(fields, 1);
    header.form = Field(fields, 2) == "0" ? ReadForm::Empty : ReadForm::Pdu;
    return header;
  }
  header.status = Field(fields, 0);
  header.sender = Field(fields, 1);
  header.alpha = Field(fields, 2);
  header.stamp = Field(fields, 3);
  return header;
}

bool SenderPasses(std::string_view sender) {
  return sender.size() == 12 && sender.front() == '+' &&
         std::all_of(sender.begin() + 1, sender.end(), IsDigit);
}

std::string SenderPhone(std::string_view sender) {
  const std::size_t from = sender.size() > 10 ? sender.size() - 10 : 0;
  return common::Cp1251ToUtf8(std::string(sender.substr(from)));
}

}  // namespace links
