#include "tests/support/sim_modem.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace testing_support {
namespace {

constexpr char kCtrlZ = 0x1A;
constexpr char kEsc = 0x1B;
constexpr std::int64_t kOverdueMs = 5000;  // the console gives up an answer after 5 to 10 s

// The rest of the line after the command, when the line is that command.
std::optional<std::string> After(const std::string& line, std::string_view command) {
  if (!std::string_view(line).starts_with(command)) return std::nullopt;
  return line.substr(command.size());
}

// The header names the sender, and in its alpha field the name the SIM's phone
// book gives it, if any.
std::string ReadAnswer(const SimModem::Message& message, const std::string& alpha) {
  const std::string name = alpha.empty() ? std::string() : "\"" + alpha + "\"";
  return "\r\n+CMGR: \"REC UNREAD\",\"" + message.sender + "\"," + name +
         ",\"26/03/05,14:07:09+12\"\r\n" + message.text + "\r\n\r\nOK\r\n";
}

// In PDU: unread, no alpha, 28 bytes of PDU after the service centre's address.
std::string PduReadAnswer() {
  return "\r\n+CMGR: 0,,28\r\n"
         "07919730071111F1040B919721436587F900006230503141702109C8329BFD06DDDF72\r\n"
         "\r\nOK\r\n";
}

// What field modems and networks say on their own.
constexpr const char* kFieldLines[] = {
    "+CREG: 1",
    "+CREG: 5",
    "+CIEV: 2,3",
    "^RSSI: 17",
    "^MODE: 5,4",
    "^BOOT: 12345678,0,0,0,75",
    "+CUSD: 0,\"Balans 125.40 r.\",15",
};
std::string FieldLine(Misbehaviour& m) {
  const auto last = static_cast<std::int64_t>(std::size(kFieldLines)) - 1;
  return kFieldLines[static_cast<std::size_t>(m.Between(0, last))];
}

constexpr const char* kCallerLine = "\r\n+CLIP: \"+79161234567\",145,,,,0\r\n";

// Each command line of some bytes that begins so, with the rest of its line.
std::vector<std::string> CommandsIn(std::string_view bytes, std::string_view command) {
  std::vector<std::string> found;
  for (std::size_t at = bytes.find(command); at != std::string_view::npos;
       at = bytes.find(command, at + 1)) {
    const std::size_t from = at + command.size();
    const std::size_t end = bytes.find('\r', from);
    found.emplace_back(bytes.substr(from, end == std::string_view::npos ? end : end - from));
  }
  return found;
}

std::string EmptySlotAnswer(SimModem::EmptySlot form) {
  switch (form) {
    case SimModem::EmptySlot::CmgrZero:
      return "\r\n+CMGR: 0,,0\r\n\r\nOK\r\n";
    case SimModem::EmptySlot::CmsError:
      return "\r\n+CMS ERROR: 321\r\n";
    case SimModem::EmptySlot::BareOk:
      break;
  }
  return "\r\nOK\r\n";
}

// The lines of a text, each with its LF; a last part without one stands alone.
std::deque<std::string> Lines(const std::string& bytes) {
  std::deque<std::string> lines;
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t lf = bytes.find('\n', from);
    const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
    lines.push_back(bytes.substr(from, end - from));
    from = end;
  }
  return lines;
}

std::string Printable(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (b < 0x20 || b >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void Misbehaviour::DrawFieldHabits() {
  const auto on = [this] { return Chance(75); };
  if (on()) {
    unsolicited_per_hour = 20;
    unsolicited_inside_percent = 5;
  }
  clip_after_ring = on();
  if (on()) {
    non_reports_per_hour = 3;
    odd_report_percent = 10;
  }
  if (on()) alpha_percent = Chance(50) ? 100 : static_cast<int>(Between(20, 80));
  slots_from_zero = Chance(50);
  saved_pdu = Chance(50);
  if (on()) text_error_percent = 3;
  if (on()) odd_free_command_percent = 40;
  if (on()) {
    long_box_percent = 25;
    box_cancel_percent = 15;
  }
}

std::string Misbehaviour::FieldHabits() const {
  std::string habits;
  const auto add = [&](bool on, const std::string& habit) {
    if (on) habits += (habits.empty() ? "" : ", ") + habit;
  };
  add(unsolicited_per_hour > 0, "unsolicited lines");
  add(clip_after_ring, "+CLIP");
  add(non_reports_per_hour > 0, "messages that are no report");
  add(alpha_percent > 0, "alpha field for " + std::to_string(alpha_percent) + "% of objects");
  add(slots_from_zero, "slots from 0");
  add(saved_pdu, "saved PDU");
  add(text_error_percent > 0, "texts refused");
  add(odd_free_command_percent > 0, "prompt and PDU by free command");
  add(long_box_percent > 0, "SMS box open for minutes or cancelled");
  return habits.empty() ? "none" : habits;
}

void SimModem::Note(std::int64_t at_ms, const std::string& what) {
  noted_ms_ = at_ms;
  char stamp[24];
  std::snprintf(stamp, sizeof stamp, "%10.3f ", static_cast<double>(at_ms) / 1000.0);
  log_.push_back(stamp + what);
  if (log_.size() > log_lines) log_.pop_front();
}

void SimModem::Receive(std::string_view bytes, std::int64_t now_ms) {
  FireRestart(now_ms);
  Note(now_ms, "> " + Printable(bytes));
  if (now_ms < booting_until_) {  // lost on a modem that is starting
    lost_in_start_up += bytes;
    BytesLost(bytes);
    for (const std::string_view job : {"AT+CMGR=", "AT+CMGD="}) {
      if (const std::size_t at = bytes.find(job); at != std::string_view::npos) {
        const std::size_t end = bytes.find('\r', at);
        ++failures_[std::string(bytes.substr(at + job.size(), end - at - job.size()))];
      }
    }
    return;
  }
  std::string echoed;
  const auto flush_echo = [&] {
    if (echoed.empty()) return;
    answers_.push_back({now_ms, Lines(echoed)});
    echoed.clear();
  };
  for (const char b : bytes) {
    // The LF after a command line's CR belongs to that line.
    const bool line_end = after_cr_ && b == '\n';
    after_cr_ = b == '\r' && !in_prompt_;
    if (line_end) continue;
    if (echo) echoed += b;
    if (in_prompt_) {
      if (b == kCtrlZ) {
        flush_echo();
        in_prompt_ = false;
        (prompt_given_ ? sent : taken_without_prompt).push_back(prompt_);
        const std::int64_t sending = misbehaviour ? misbehaviour->Between(500, 4000) : 0;
        Chunk answer{std::max(now_ms + answer_delay_ms + sending, hold_answers_until_ms),
                     Lines("\r\n+CMGS: 1\r\n\r\nOK\r\n")};
        if (misbehaviour && misbehaviour->text_error_percent > 0 &&
            misbehaviour->Chance(misbehaviour->text_error_percent)) {
          answer.lines = Lines("\r\n+CMS ERROR: 500\r\n");
          FailSms(prompt_sms_);
        } else {
          answer.sms = prompt_sms_;
          answer.sms_number = prompt_.number;
        }
        QueueAnswer(std::move(answer));
      } else if (b == kEsc) {
        in_prompt_ = false;  // the message is dropped
        open_sms_.erase(prompt_sms_);
      } else {
        prompt_.text += b;
      }
    } else if (b == '\r') {
      flush_echo();
      const std::string line = line_;
      line_.clear();
      if (!line.empty()) Command(line, now_ms);
    } else if (static_cast<unsigned char>(b) >= ' ') {
      line_ += b;
    }
  }
  flush_echo();
}

void SimModem::Deliver(const std::string& slot, const Message& message, std::int64_t now_ms,
                       bool between_lines) {
  slots[slot] = message;
  landing_in_[slot] = landings.size();
  landings.push_back({slot, message});
  whole_.erase(slot);
  failures_.erase(slot);
  Chunk notice{now_ms, Lines("\r\n+CMTI: \"SM\"," + slot + "\r\n")};
  notice.notice = slot;
  notice.between_lines = between_lines;
  Unsolicited(std::move(notice));
}

void SimModem::Say(const std::string& bytes, std::int64_t at_ms, bool between_lines) {
  Chunk said{at_ms, Lines(bytes)};
  said.between_lines = between_lines;
  Unsolicited(std::move(said));
}

void SimModem::Ring(std::int64_t at_ms, bool between_lines) {
  Say("\r\nRING\r\n", at_ms, between_lines);
  if (misbehaviour && misbehaviour->clip_after_ring) Say(kCallerLine, at_ms, between_lines);
}

void SimModem::SayFieldLine(std::int64_t at_ms) {
  if (misbehaviour == nullptr) return;
  Say("\r\n" + FieldLine(*misbehaviour) + "\r\n", at_ms, misbehaviour->Chance(50));
}

void SimModem::Unsolicited(Chunk chunk) {
  const auto later =
      std::upper_bound(unsolicited_.begin(), unsolicited_.end(), chunk.ready_at,
                       [](std::int64_t at, const Chunk& queued) { return at < queued.ready_at; });
  unsolicited_.insert(later, std::move(chunk));
}

std::string SimModem::Output(std::int64_t now_ms) {
  std::string out;
  for (const Piece& piece : OutputPieces(now_ms)) out += piece.bytes;
  return out;
}

std::vector<SimModem::Piece> SimModem::OutputPieces(std::int64_t now_ms) {
  std::vector<Piece> out;
  if (restart_at_ && *restart_at_ <= now_ms) {
    Transmit(*restart_at_, out);
    FireRestart(now_ms);
  }
  Transmit(now_ms, out);
  return out;
}

void SimModem::Transmit(std::int64_t until_ms, std::vector<Piece>& out) {
  for (;;) {
    while (!in_flight_.empty() && in_flight_.front().at_ms <= until_ms) {
      Note(in_flight_.front().at_ms, "< " + Printable(in_flight_.front().bytes));
      out.push_back(std::move(in_flight_.front()));
      in_flight_.pop_front();
    }
    if (!in_flight_.empty() || !StartLine(until_ms)) return;
  }
}

bool SimModem::StartLine(std::int64_t now_ms) {
  const bool answering = !answers_.empty() && answers_.front().started;
  const std::int64_t free_at = tx_free_at_;
  const auto ready = [&](const Chunk& c) { return std::max(c.ready_at, free_at); };
  std::deque<Chunk>* from = nullptr;
  if (answering) {
    // A notice or a call that is due may come between the lines of an answer.
    const bool slips_in = !unsolicited_.empty() && unsolicited_.front().between_lines &&
                          unsolicited_.front().ready_at <= free_at;
    from = slips_in ? &unsolicited_ : &answers_;
  } else if (!answers_.empty() &&
             (unsolicited_.empty() || ready(answers_.front()) < ready(unsolicited_.front()))) {
    from = &answers_;
  } else if (!unsolicited_.empty()) {
    from = &unsolicited_;
  }
  if (from == nullptr) return false;
  Chunk& chunk = from->front();
  const std::int64_t start = ready(chunk);
  if (start > now_ms) return false;
  if (!chunk.started && from == &answers_ && misbehaviour && chunk.lines.size() > 2) {
    if (misbehaviour->Chance(misbehaviour->ring_inside_percent)) Ring(start, true);
    if (land_between_lines && misbehaviour->Chance(misbehaviour->notice_inside_percent))
      land_between_lines(start);
  }
  if (!chunk.started) chunk.id = ++next_chunk_;
  chunk.started = true;
  const std::string line = std::move(chunk.lines.front());
  chunk.lines.pop_front();
  const bool last = chunk.lines.empty();
  Send(line, start, chunk, last);
  if (last) {
    if (!chunk.read_slot.empty()) {
      whole_.insert(chunk.read_slot);
      if (!chunk.lost) failures_.erase(chunk.read_slot);
    }
    if (chunk.prompt) prompt_given_ = true;
    if (chunk.in_hand) in_hand_.clear();
    from->pop_front();
  }
  return true;
}

void SimModem::Send(const std::string& line, std::int64_t at, const Chunk& chunk, bool last) {
  // What the line's last piece completes.
  Piece marked{at, line};
  marked.chunk = chunk.id;
  marked.chunk_ends = last;
  if (last) {
    marked.announces = chunk.notice;
    marked.judges = chunk.judged;
    marked.landing = chunk.landing;
  }
  if (chunk.sms != 0 && line.starts_with("+CMGS:")) {
    marked.confirms = chunk.sms_number;
    marked.sms = chunk.sms;
  }
  // Line speed: about a byte a millisecond at 9600 baud.
  if (!misbehaviour || !misbehaviour->Chance(misbehaviour->cut_percent)) {
    in_flight_.push_back(std::move(marked));
    tx_free_at_ = at + static_cast<std::int64_t>(line.size());
    return;
  }
  for (std::size_t from = 0; from < line.size();) {
    const auto size = static_cast<std::size_t>(
        misbehaviour->Between(1, static_cast<std::int64_t>(line.size() - from)));
    const bool end = from + size == line.size();
    Piece piece{at, line.substr(from, size)};
    piece.chunk = chunk.id;
    if (end) {
      marked.at_ms = at;
      marked.bytes = std::move(piece.bytes);
      piece = std::move(marked);
    }
    in_flight_.push_back(std::move(piece));
    at += static_cast<std::int64_t>(size);
    if (!end) {
      at += misbehaviour->Chance(70) ? misbehaviour->Between(0, 5)
                                     : misbehaviour->Between(5, misbehaviour->max_gap_ms);
    }
    from += size;
  }
  tx_free_at_ = at;
}

void SimModem::Restart(std::int64_t now_ms) {
  if (!in_hand_.empty()) ++failures_[in_hand_];
  Note(now_ms, "! restart");
  SecondChanceAfterRead();
  Forget();
  tx_free_at_ = now_ms;
  booting_until_ = now_ms + (misbehaviour ? misbehaviour->Between(300, 1500) : start_up_ms);
  Say("^SYSSTART\r\n", booting_until_);
}

void SimModem::Forget() {
  answers_.clear();
  unsolicited_.clear();
  in_flight_.clear();
  line_.clear();
  after_cr_ = false;
  in_prompt_ = false;
  prompt_given_ = false;
  in_hand_.clear();
  restart_at_.reset();
  echo = true;
  pdu = saved_pdu;
  FailOpenSms();
  prompt_sms_ = 0;
}

void SimModem::LineLost(std::int64_t now_ms) {
  if (!in_hand_.empty()) ++failures_[in_hand_];
  for (Chunk& chunk : answers_) chunk.lost = chunk.lost || chunk.in_hand;
  Note(now_ms, "! line lost");
  FailOpenSms();
  SecondChanceAfterRead();
}

void SimModem::BytesLost(std::string_view bytes) {
  for (const std::string& number : CommandsIn(bytes, "AT+CMGS=")) {
    ++failed_sms[number];
    Note(noted_ms_, "! SMS to " + number + " lost");
  }
  for (const std::string& slot : CommandsIn(bytes, "AT+CMGD=")) {
    if (const auto landing = LandingIn(slot)) ++landings[*landing].second_chances;
  }
}

void SimModem::PieceTaken(const Piece& piece) {
  if (piece.landing >= 0) {
    const auto landing = static_cast<std::size_t>(piece.landing);
    ++landings[landing].reads_taken;
    last_read_ = landing;
  }
  if (!piece.confirms.empty()) {
    ++confirmed_sms[piece.confirms];
    open_sms_.erase(piece.sms);
  }
}

void SimModem::NoticeTaken() {
  if (last_read_) ++landings[*last_read_].second_chances;
  last_read_.reset();
}

std::optional<std::size_t> SimModem::LandingIn(const std::string& slot) const {
  const auto found = landing_in_.find(slot);
  if (found == landing_in_.end()) return std::nullopt;
  return found->second;
}

int SimModem::OpenSms(const std::string& number) {
  open_sms_[++next_sms_] = number;
  return next_sms_;
}

void SimModem::FailSms(int sms) {
  const auto open = open_sms_.find(sms);
  if (open == open_sms_.end()) return;
  ++failed_sms[open->second];
  Note(noted_ms_, "! SMS to " + open->second + " failed");
  open_sms_.erase(open);
}

void SimModem::FailOpenSms() {
  while (!open_sms_.empty()) FailSms(open_sms_.begin()->first);
}

// A restart or the lost line may make the console read again what it has read
// whole and not yet deleted.
void SimModem::SecondChanceAfterRead() {
  for (const auto& [slot, landing] : landing_in_) {
    if (landings[landing].reads_taken > 0) ++landings[landing].second_chances;
  }
}

int SimModem::Count(std::string_view command_start) const {
  return static_cast<int>(std::count_if(commands.begin(), commands.end(), [&](const auto& c) {
    return std::string_view(c).starts_with(command_start);
  }));
}

bool SimModem::FailureCapInHand() const {
  if (misbehaviour == nullptr) return false;
  return std::any_of(failures_.begin(), failures_.end(), [&](const auto& failed) {
    return failed.second >= misbehaviour->max_failures_in_a_row && slots.count(failed.first) != 0;
  });
}

void SimModem::FireRestart(std::int64_t now_ms) {
  if (!restart_at_ || *restart_at_ > now_ms) return;
  if (FailureCapInHand()) {
    *restart_at_ += 1000;  // not now: the slot in hand has failed often enough
    return;
  }
  const std::int64_t at = *restart_at_;
  restart_at_.reset();
  Restart(at);
}

std::int64_t SimModem::Delay(bool may_be_overdue) {
  if (!misbehaviour) return answer_delay_ms;
  Misbehaviour& m = *misbehaviour;
  const int draw = m.Percent();
  if (may_be_overdue && draw < m.overdue_percent) return m.Between(6000, 12000);
  if (draw < m.overdue_percent + m.late_percent) return m.Between(1000, 3000);
  return m.Between(20, 900);
}

bool SimModem::MayFail(const std::string& slot) const {
  if (!misbehaviour) return false;
  const auto failed = failures_.find(slot);
  return failed == failures_.end() || failed->second < misbehaviour->max_failures_in_a_row;
}

void SimModem::Answer(const std::string& bytes, std::int64_t now_ms, std::int64_t delay) {
  Chunk chunk{std::max(now_ms + delay, hold_answers_until_ms), Lines(bytes)};
  chunk.lost = delay >= kOverdueMs;
  QueueAnswer(std::move(chunk));
}

void SimModem::QueueAnswer(Chunk chunk) {
  Misbehaviour* m = misbehaviour;
  if (m && m->unsolicited_inside_percent > 0 && chunk.lines.size() >= 2 &&
      m->Chance(m->unsolicited_inside_percent)) {
    // After the header line, or before the blank line of the final result (for a
    // bare final result, that is just before it).
    const std::size_t before_result = chunk.lines.size() - 2;
    const std::size_t at = chunk.lines.size() >= 4 && m->Chance(50) ? 2 : before_result;
    const std::deque<std::string> said = Lines("\r\n" + FieldLine(*m) + "\r\n");
    chunk.lines.insert(chunk.lines.begin() + static_cast<std::ptrdiff_t>(at), said.begin(),
                       said.end());
  }
  answers_.push_back(std::move(chunk));
}

void SimModem::AnswerRead(const std::string& slot, std::int64_t now_ms) {
  if (unanswered_slots.count(slot) != 0) return;
  const auto found = slots.find(slot);
  if (found == slots.end()) {
    const std::int64_t delay = Delay(true);
    Chunk empty{std::max(now_ms + delay, hold_answers_until_ms),
                Lines(EmptySlotAnswer(empty_slot))};
    empty.judged = slot;
    empty.lost = delay >= kOverdueMs;
    QueueAnswer(std::move(empty));
    return;
  }
  in_hand_ = slot;
  const bool may_fail = MayFail(slot);
  const std::int64_t delay = Delay(may_fail);
  const auto named = phone_book.find(found->second.sender);
  std::string answer =
      pdu ? PduReadAnswer()
          : ReadAnswer(found->second, named == phone_book.end() ? std::string() : named->second);
  bool failed = false;
  if (may_fail && misbehaviour->Chance(misbehaviour->read_error_percent)) {
    answer = misbehaviour->Chance(50) ? "\r\nERROR\r\n" : "\r\n+CMS ERROR: 500\r\n";
    failed = true;
  } else if (may_fail && misbehaviour->Chance(misbehaviour->read_cut_short_percent)) {
    answer.resize(answer.find('\n', 2) + 1);
    failed = true;
  }
  if (auto half = half_answers.find(slot); half != half_answers.end() && half->second > 0) {
    --half->second;
    answer.resize(answer.find('\n', 2) + 1);
    failed = true;
  }
  // A PDU is no text either: the slot has failed the console once more.
  if (failed || pdu || delay >= kOverdueMs) ++failures_[slot];
  Chunk chunk{std::max(now_ms + delay, hold_answers_until_ms), Lines(answer)};
  // Read in PDU, the message is not read: the console does not decode PDU.
  if (!failed && !pdu) {
    chunk.read_slot = slot;
    chunk.judged = slot;
    if (const auto landing = LandingIn(slot)) {
      chunk.landing = static_cast<int>(*landing);
      // An answer this late may come after the console gave it up: it reads again.
      if (delay >= kOverdueMs) ++landings[*landing].second_chances;
    }
  }
  chunk.in_hand = true;
  chunk.lost = delay >= kOverdueMs;
  QueueAnswer(std::move(chunk));
}

void SimModem::AnswerDelete(const std::string& slot, std::int64_t now_ms) {
  const bool may_fail = MayFail(slot);
  const std::int64_t delay = Delay(may_fail);
  in_hand_ = slot;
  Chunk chunk{std::max(now_ms + delay, hold_answers_until_ms), {}};
  chunk.in_hand = true;
  chunk.lost = delay >= kOverdueMs;
  const bool refused = refused_deletes > 0 && refused_deletes-- > 0;
  if (refused || (may_fail && misbehaviour->Chance(misbehaviour->delete_error_percent))) {
    ++failures_[slot];
    if (const auto landing = LandingIn(slot)) ++landings[*landing].second_chances;
    chunk.lines =
        Lines(!refused && misbehaviour->Chance(50) ? "\r\nERROR\r\n" : "\r\n+CMS ERROR: 314\r\n");
    QueueAnswer(std::move(chunk));
    return;
  }
  if (slots.count(slot) != 0 && whole_.count(slot) == 0) {
    deleted_unread.push_back(slot);
    Note(now_ms, "! slot " + slot + " deleted unread");
  }
  slots.erase(slot);
  if (const auto landing = LandingIn(slot)) {
    landings[*landing].deleted = true;
    landing_in_.erase(slot);
  }
  if (delay >= kOverdueMs) ++failures_[slot];
  chunk.lines = Lines("\r\nOK\r\n");
  QueueAnswer(std::move(chunk));
}

void SimModem::AnswerSmsCommand(const std::string& number, std::int64_t now_ms) {
  const int sms = OpenSms(number);
  // Behind an answer the console has given up, the prompt comes too late for it.
  if (std::any_of(answers_.begin(), answers_.end(), [](const Chunk& c) { return c.lost; })) {
    FailSms(sms);
  }
  const bool refused =
      refuse_sms || (misbehaviour && misbehaviour->Chance(misbehaviour->sms_refused_percent));
  // In PDU the modem wants the PDU's length, and a number is no length.
  if (refused || pdu) {
    FailSms(sms);
    Answer("\r\n+CMS ERROR: 304\r\n", now_ms, Delay(false));
    return;
  }
  in_prompt_ = true;
  prompt_given_ = false;
  prompt_ = {number, ""};
  prompt_sms_ = sms;
  std::int64_t delay = Delay(false);
  if (misbehaviour) {
    if (misbehaviour->Chance(misbehaviour->prompt_never_percent)) {
      FailSms(sms);
      return;  // silence
    }
    if (misbehaviour->Chance(misbehaviour->prompt_late_percent))
      delay = misbehaviour->Between(1000, 3000);
  }
  Chunk prompt{std::max(now_ms + delay, hold_answers_until_ms), Lines("\r\n> ")};
  prompt.prompt = true;
  answers_.push_back(std::move(prompt));
}

void SimModem::Command(const std::string& line, std::int64_t now_ms) {
  commands.push_back(line);
  if (line.starts_with("AT+CMGR=") || line.starts_with("AT+CMGD=")) last_read_.reset();
  if (on_command) on_command(line, now_ms);
  if (misbehaviour && !restart_at_ &&
      misbehaviour->Permille() < misbehaviour->restart_after_command_permille) {
    restart_at_ = now_ms + misbehaviour->Between(100, 3000);
  }
  if (line == "AT") {
    Answer("\r\nOK\r\n", now_ms, Delay(true));
  } else if (line == "AT+CSQ") {
    Answer("\r\n+CSQ: 17,99\r\n\r\nOK\r\n", now_ms, Delay(true));
  } else if (line == "ATE0" || line == "ATE1" || line == "ATZ") {
    echo = line != "ATE0";
    if (line == "ATZ") pdu = saved_pdu;
    Answer("\r\nOK\r\n", now_ms, Delay(true));
  } else if (line == "AT+CMGF=0" || line == "AT+CMGF=1") {
    pdu = line == "AT+CMGF=0";
    Answer("\r\nOK\r\n", now_ms, Delay(true));
  } else if (const auto read = After(line, "AT+CMGR=")) {
    AnswerRead(*read, now_ms);
  } else if (const auto deleted = After(line, "AT+CMGD=")) {
    AnswerDelete(*deleted, now_ms);
  } else if (const auto number = After(line, "AT+CMGS=")) {
    AnswerSmsCommand(*number, now_ms);
  } else {
    Answer("\r\nERROR\r\n", now_ms, Delay(true));
  }
}

bool SimModemLine::Write(const std::uint8_t* data, std::size_t count) {
  if (down) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), count);
    modem.Note(now(), "> lost on the line: " + Printable(bytes));
    modem.BytesLost(bytes);
    return false;
  }
  modem.Receive({reinterpret_cast<const char*>(data), count}, now());
  return true;
}

void SimModemLine::TakeArrived() {
  for (SimModem::Piece& piece : modem.OutputPieces(now())) {
    const bool line_end = piece.bytes.ends_with('\n');
    if (down) {  // lost with the line
      lost_in_line_ = !line_end;
      spoiled_.insert(piece.chunk);
      continue;
    }
    arrived.Append(reinterpret_cast<const std::uint8_t*>(piece.bytes.data()), piece.bytes.size(),
                   piece.at_ms);
    // A line is read whole only when none of it was lost; an answer, only when
    // none of its lines was.
    if (lost_in_line_) {
      piece.announces.clear();
      piece.confirms.clear();
    }
    if (spoiled_.count(piece.chunk) != 0) {
      piece.judges.clear();
      piece.landing = -1;
    }
    if (piece.chunk_ends) spoiled_.erase(piece.chunk);
    if (line_end) lost_in_line_ = false;
    in_buffer_.emplace_back(piece.chunk, arrived.bytes.size());
    if (!piece.announces.empty() || !piece.judges.empty() || !piece.confirms.empty()) {
      unread_marks_.emplace_back(std::move(piece), arrived.bytes.size());
    }
  }
  if (down) {
    arrived.Clear();
    unread_marks_.clear();
    for (const auto& [chunk, end] : in_buffer_) spoiled_.insert(chunk);
    in_buffer_.clear();
  }
}

std::size_t SimModemLine::Read(std::uint8_t* into, std::size_t max) {
  TakeArrived();
  if (down) return 0;
  const std::size_t taken = arrived.Take(into, max, now());
  for (auto& [piece, end] : unread_marks_) end -= std::min(end, taken);
  for (auto& [chunk, end] : in_buffer_) end -= std::min(end, taken);
  while (!in_buffer_.empty() && in_buffer_.front().second == 0) in_buffer_.pop_front();
  bool noticed = false;
  bool judged_after_notice = false;
  while (!unread_marks_.empty() && unread_marks_.front().second == 0) {
    const SimModem::Piece& piece = unread_marks_.front().first;
    if (!piece.announces.empty()) {
      announced.insert(piece.announces);
      awaiting.emplace(piece.announces, now());
      modem.NoticeTaken();
      noticed = true;
    }
    // An answer judges its slot while the slot still holds what it answered.
    const auto holds = modem.LandingIn(piece.judges);
    if (!piece.judges.empty() &&
        (holds ? static_cast<int>(*holds) == piece.landing : piece.landing < 0)) {
      awaiting.erase(piece.judges);
      judged_after_notice = judged_after_notice || (noticed && piece.landing >= 0);
    }
    modem.PieceTaken(piece);
    unread_marks_.pop_front();
  }
  // A notice read with a message's whole answer may come before the console
  // acts on that answer.
  if (judged_after_notice) modem.NoticeTaken();
  return taken;
}

std::int64_t SimModemLine::SilentMs() {
  TakeArrived();
  return down ? 0 : arrived.SilentMs(now());
}

}  // namespace testing_support
