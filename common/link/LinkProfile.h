#pragma once
// What a radio model's programming session differs in. The session engine (ModCommFun) is one
// for every model; the model's link profile gives it the memory image, the address ranges of the
// session modes, the port settings, the wake-up word, the password block, what the identify reply
// sets, how the blocks of a read or a write are chosen, and how strictly replies are judged. The
// first model's profile is in force unless a program attaches another one.
#include "platform/SerialPort.h"

#include <cstdint>
#include <span>
#include <string>

namespace ModCommFun {

// The identify reply's fields as the radio sent them.
struct RadioIdentity {
  std::string model;          // bytes 1-7, ended by the first FFh or 00h
  std::uint8_t band = 0;      // byte 8
  std::string version;        // bytes 9-12 with every FFh and 00h left out
  std::uint8_t features = 0;  // byte 13: bit 7 five-tone, 6 two-tone, 5 DTMF, 4 the fourth option
  std::uint8_t state = 0;     // byte 14: bit 0 killed, bit 1 stunned
};

// The addresses a session mode moves.
struct ModeRange {
  std::int32_t start = 0;  // the first block; the base of the per-block attempt index
  std::int32_t end = 0;    // the last address of the range
  int blockSlots = 0;      // per-block attempt budgets (index 0 stands for `start`)
};

class LinkProfile {
 public:
  virtual ~LinkProfile() = default;

  // The memory image blocks are read into and written from.
  virtual std::span<std::uint8_t> Image() = 0;
  // The range of a session mode; false for a mode the model has no session for.
  virtual bool Range(int mode, ModeRange& out) const = 0;
  // The port's settings text and handshaking for a session.
  virtual std::string PortSettings() const = 0;
  virtual int Handshaking() const = 0;
  // The wake-up word that opens an ordinary session.
  virtual std::string WakeUpWord() const = 0;
  // Image address of the password block read right after the identification.
  virtual std::int32_t PassWordBlockAddr() const = 0;

  // Every reply counts only when it follows the exact echo of the frame just sent and is the
  // answer that frame asks for; anything else runs into the time-out.
  virtual bool StrictReplies() const { return false; }
  // A write first walks the read passes of the block plan (which pack the data into the image)
  // and then sends its blocks in state 5; a failed packing ends through state 68.
  virtual bool WriteAfterPlannedPasses() const { return false; }
  // The port is closed while the Retry/Cancel question of an exhausted step of this state is
  // open (the calibration steps close it in every model).
  virtual bool ClosePortForQuestion(int /*state*/) const { return false; }
  // A frame the port refuses to send shows text 2002 and ends the session as failed (else the
  // frame counts as sent and unanswered).
  virtual bool PortFailureEndsSession() const { return false; }
  // A pause before every frame is sent (milliseconds), so that the radio has turned its line
  // round after its reply.
  virtual int FramePauseMs() const { return 0; }

  // Stores what the identify reply says into the model's globals.
  virtual void StoreIdentity(const RadioIdentity& identity) = 0;
  // Picks the next block after CommAddr and sends its frame, or moves the session on (the next
  // pass, or END when nothing is left). Counts the progress as the model does.
  virtual void ReadNextBlock() = 0;
  virtual void WriteNextBlock() = 0;
  // A restart is about to send its END.
  virtual void OnRestart() {}
  // A read has ended successfully: the data read have no file yet ("new.dat", untitled).
  virtual void NameNewData() = 0;
};

// The first model's profile: the 32 KB image, ranges 0020h / 0100h / 0020h, the settings file's
// stop bits and handshaking, the password block at 0060h, the list of unused ranges.
LinkProfile& FirstModelProfile();

}  // namespace ModCommFun
