#include "links/sim_job.h"

#include <algorithm>
#include <utility>

#include "links/read_header.h"

namespace links {
namespace {

auto FindNotified(SimJob& job, const std::string& slot) {
  return std::find_if(job.notified.begin(), job.notified.end(),
                      [&](const NotifiedSlot& queued) { return queued.slot == slot; });
}

// What tells one message from another: the sender, the time stamp and every line
// of its text, blank lines left out (the header's status turns from "REC UNREAD"
// to "REC READ" once read, and a name the phone book gives may come and go).
std::string MessageIdentity(const ReadHeader& header, const std::string& text) {
  std::string identity = header.sender + "," + header.stamp + "\n";
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    if (end > from) identity.append(text, from, end - from).push_back('\n');
    from = end + 2;
  }
  return identity;
}

// The answer to the read of SmsIndex was judged: its slot leaves the queue,
// unless the modem found it empty and a notice for it came during that read.
void NotifiedSlotRead(SimJob& job, bool empty) {
  const auto read = FindNotified(job, job.SmsIndex);
  if (read == job.notified.end()) return;
  if (empty && read->during_read) {
    *read = {read->slot, 0, false};  // its message came after: it is read again
    return;
  }
  job.notified.erase(read);
}

void QueueDelete(SimJob& job) {
  job.ModemRequest = ModemJob::DeleteQueued;
  job.DeleteTries = 0;
}

}  // namespace

void QueueNotifiedSlot(SimJob& job, const std::string& slot) {
  auto queued = FindNotified(job, slot);
  if (queued == job.notified.end()) {
    if (job.notified.size() >= kNotifiedSlotsMax) return;
    job.notified.push_back({slot, 0, false});
    queued = job.notified.end() - 1;
  }
  if (job.ModemRequest == ModemJob::Reading && job.SmsIndex == slot) queued->during_read = true;
  TakeNextSimJob(job);
}

void QueueMenuJob(SimJob& job, ModemJob kind, std::string slot) {
  // A read of slot "" or "0" reads slot 1.
  if (kind == ModemJob::ReadQueued && (slot.empty() || slot == "0")) slot = "1";
  if (job.ModemRequest == ModemJob::Idle || job.ModemRequest == ModemJob::ReadQueued) {
    job.SmsIndex = std::move(slot);
    job.ModemRequest = kind;
    job.DeleteTries = 0;
    return;
  }
  // A command out is answered first, and a delete in hand is done first: dropped,
  // it would leave a report already applied to be read and charged again.
  job.menu = {kind, std::move(slot)};
}

void TakeNextSimJob(SimJob& job) {
  if (job.ModemRequest != ModemJob::Idle) return;
  if (job.menu.job != ModemJob::Idle) {
    job.SmsIndex = std::move(job.menu.slot);
    job.ModemRequest = std::exchange(job.menu.job, ModemJob::Idle);
    job.DeleteTries = 0;
    return;
  }
  if (job.notified.empty()) return;
  job.SmsIndex = job.notified.front().slot;
  job.ModemRequest = ModemJob::ReadQueued;
}

bool SimJobQueued(const SimJob& job) {
  return job.ModemRequest == ModemJob::ReadQueued || job.ModemRequest == ModemJob::DeleteQueued;
}

void EndSweep(SimJob& job) {
  job.SmsScanSlot = 0;
}

void ReadFoundEmpty(SimJob& job) {
  job.ModemRequest = ModemJob::Idle;
  NotifiedSlotRead(job, true);
  job.AppliedUndeleted.erase(job.SmsIndex);
  TakeNextSimJob(job);
}

std::string ReadFailed(SimJob& job) {
  job.ModemRequest = ModemJob::Idle;
  std::string given_up;
  const auto failed = FindNotified(job, job.SmsIndex);
  if (failed != job.notified.end() && ++failed->tries >= kReadTries) {
    given_up = failed->slot;
    job.notified.erase(failed);
  }
  TakeNextSimJob(job);
  return given_up;
}

void ReadAgain(SimJob& job) {
  job.ModemRequest = ModemJob::Idle;
  QueueNotifiedSlot(job, job.SmsIndex);
}

bool MessageReadWhole(SimJob& job, const ReadHeader& header, const std::string& text) {
  NotifiedSlotRead(job, false);
  QueueDelete(job);
  std::string identity = MessageIdentity(header, text);
  std::string& applied = job.AppliedUndeleted[job.SmsIndex];
  if (applied == identity) return false;  // its delete went unconfirmed: this time only the delete
  applied = std::move(identity);
  return true;
}

std::string DeleteAnswered(SimJob& job, bool ok) {
  std::string given_up;
  if (ok) {
    job.ModemRequest = ModemJob::Idle;
    job.DeleteTries = 0;
    job.AppliedUndeleted.erase(job.SmsIndex);
  } else if (++job.DeleteTries < kDeleteTries) {
    job.ModemRequest = ModemJob::DeleteQueued;
  } else {
    job.ModemRequest = ModemJob::Idle;
    job.DeleteTries = 0;
    given_up = job.SmsIndex;
  }
  TakeNextSimJob(job);
  return given_up;
}

std::string JobLostItsAnswer(SimJob& job) {
  if (job.ModemRequest == ModemJob::Reading) return ReadFailed(job);
  if (job.ModemRequest == ModemJob::Deleting) {
    job.ModemRequest = ModemJob::Idle;
    job.DeleteTries = 0;
    QueueNotifiedSlot(job, job.SmsIndex);
  }
  return {};
}

bool SweepStep(SimJob& job, bool sweep_held) {
  if (job.ModemRequest == ModemJob::Idle && job.SmsScanSlot == 0) {
    ++job.SmsScanIdleTicks;
  } else {
    job.SmsScanIdleTicks = 0;
  }
  if (job.SmsScanIdleTicks > kSweepIdleTicks) {
    job.SmsScanIdleTicks = 0;
    job.SmsScanSlot = kSweepFirstSlot;
  }
  if (job.SmsScanSlot == 0 || job.ModemRequest != ModemJob::Idle || sweep_held) return false;
  job.SmsIndex = std::to_string(job.SmsScanSlot);
  job.ModemRequest = ModemJob::ReadQueued;
  --job.SmsScanSlot;
  return true;
}

}  // namespace links
