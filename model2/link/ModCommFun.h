#pragma once
// The second model's programming session: its link profile for the session engine
// (::ModCommFun), which runs it like the first model's with these differences: the 16 KB image;
// ranges 0010h (read and information read) and 0100h (write); "9600,N,8,1" without handshaking
// whatever the settings file holds; the wake-up word "PROGRAM"; the password block at 0040h,
// whose empty password matches only an empty entered one; the radio's band normalised and
// checked on write with codes 3 and 7 taken as one band; the blocks chosen by the multi-pass
// block plan (Mod_CommSpeed), the write packing the data at the change to its write pass; and
// every reply counting only as the answer to the frame just sent.
#include "common/link/LinkProfile.h"
#include "platform/SerialPort.h"

#include <string>

namespace Model2::ModCommFun {

// The only model and version this program programs.
inline constexpr char ProgramModel[] = "VQMB72";
inline constexpr char ProgramVersion[] = "V100";
inline constexpr char PortSettings[] = "9600,N,8,1";

// The profile to attach to the session engine.
::ModCommFun::LinkProfile& LinkProfile();

// The band code a band byte of the identify reply stands for: a byte whose low four bits exceed
// 7 is 48, and so is a value above 55.
int NormaliseBand(int bandByte);
// What the identify reply leaves behind: model, band (normalised) and its text, version, the
// feature flags (a flag once set stays set for the run; the window then shows its items), and
// the killed and stunned state.
void StoreIdentity(const ::ModCommFun::RadioIdentity& identity);
// Model "VQMB72" and version "V100" exactly, else the model or version message; in a write also
// the band (codes 3 and 7 count as one) and then, when all that passed, killed or stunned. Each
// refusal shows its message; false when the session may not go on.
bool CheckRadioModel();
// The radio's password in the password block (buffer with its echo) equals the entered one
// exactly; an empty radio password matches only an empty entry.
bool CheckPassWord(const platform::Bytes& buffer);

// The next block of the current pass, or the change to the next pass (a write packs the data
// there and goes on to its write blocks, or ends with END after a packing error), or END when no
// pass is left.
void ReadNextBlock();
void WriteNextBlock();

}  // namespace Model2::ModCommFun
