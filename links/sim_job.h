// The SIM side of the modem dialogue: the one job on a SIM slot (ModemRequest,
// SmsIndex), the slots that new-message notices named, the operator's read or
// delete, and the sweep of slots 9..1. The job's command goes out through the
// dialogue's queue; the answers judged there come back here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace links {

struct ReadHeader;

enum class ModemJob {
  Idle,
  ReadQueued,    // "AT+CMGR=" goes at the next Timer1 tick on which the modem may take it
  Reading,       // the read command went; its answer is awaited
  DeleteQueued,  // "AT+CMGD=" goes at the next Timer1 tick on which the modem may take it
  Deleting,      // the delete command went; its answer is awaited
};

// More slots than a SIM holds messages.
inline constexpr std::size_t kNotifiedSlotsMax = 64;
// Reads of a notified slot that may end without a judged answer (no answer, an
// error, a restart, a message given in PDU mode) before the slot is left on the SIM.
inline constexpr std::int32_t kReadTries = 3;
// Deletes that may go without being done before the message is left on the SIM.
inline constexpr std::int32_t kDeleteTries = 3;
// The sweep reads slots 9 down to 1, after this many Timer6 ticks in a row with
// no job and no sweep, at the modem's start-up, or on "Read ALL".
inline constexpr std::uint8_t kSweepFirstSlot = 9;
inline constexpr std::int32_t kSweepIdleTicks = 20;

struct NotifiedSlot {
  std::string slot;
  std::int32_t tries = 0;  // reads that ended without a judged answer
  // The notice came while a read of the slot was on its way: that read may have
  // found the slot before the message came into it.
  bool during_read = false;
};

// A read or a delete the operator asked for, waiting for the job in hand.
struct MenuJob {
  ModemJob job = ModemJob::Idle;  // Idle: none waits
  std::string slot;
};

struct SimJob {
  ModemJob ModemRequest = ModemJob::Idle;
  std::string SmsIndex = "1";          // the slot of the job, as decimal text
  std::vector<NotifiedSlot> notified;  // slots of notices not yet read whole, oldest first
  MenuJob menu;
  std::int32_t DeleteTries = 0;  // times the delete in hand went without being done
  // Messages applied whose delete the modem has not confirmed, by slot: what
  // tells each from another. Read again, one is deleted, not applied a second time.
  std::map<std::string, std::string> AppliedUndeleted;
  std::uint8_t SmsScanSlot = 0;       // next slot the sweep reads; 0: no sweep
  std::int32_t SmsScanIdleTicks = 0;  // Timer6 ticks with no job and no sweep
};

// A notice named this slot: it is queued unless it already is.
void QueueNotifiedSlot(SimJob& job, const std::string& slot);
// "Читать SMS" or "Удалить SMS" (ReadQueued or DeleteQueued): in place of a
// queued read; behind a job whose command is out or a queued delete.
void QueueMenuJob(SimJob& job, ModemJob kind, std::string slot);
// With no job, the operator's waiting job, else the oldest notified slot, becomes the job.
void TakeNextSimJob(SimJob& job);
// A job's command waits for Timer1.
bool SimJobQueued(const SimJob& job);

void EndSweep(SimJob& job);

// The answers to the job in hand, as the dialogue judged them. Each ends the
// command in hand; what follows is queued.
void ReadFoundEmpty(SimJob& job);
// The read ended without a judged answer; a notified slot is read again, up to
// kReadTries; the slot given up, when it is, is returned.
std::string ReadFailed(SimJob& job);
// The read found a message it cannot take as text (PDU mode): nothing is counted
// against the slot, which is read again once the modem reads as text.
void ReadAgain(SimJob& job);
// A message read whole. True when it is to be applied: false when it is one
// already applied whose delete went unconfirmed. It is deleted either way.
bool MessageReadWhole(SimJob& job, const ReadHeader& header, const std::string& text);
// The delete's answer; the slot, when the message is given up and left on the SIM.
std::string DeleteAnswered(SimJob& job, bool ok);
// The job's command will get no answer (given up, the modem restarted, the line
// opened anew): a read ends unjudged, a delete's slot is read again before
// anything is deleted from it, since a new message may have come into it.
std::string JobLostItsAnswer(SimJob& job);

// Timer6's sweep step. True when it queued a slot.
bool SweepStep(SimJob& job, bool sweep_held);

}  // namespace links
