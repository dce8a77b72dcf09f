/*
 * Keeps the numbered port list and the port chosen from it. ComPortList merges the system's ports,
 * in natural order, with the typed paths read from the settings file. It drops empty and repeated
 * devices and numbers the rest by position. Every lookup (PortDevice, PortNumberOf, ComPortExists,
 * FirstComPort) builds that list again, so a PortListSnapshot alive around a series of lookups
 * keeps them from listing the system each time. StorePort records the chosen number with its
 * device in gInForce, and DeviceOfPort and ListedNumberOfPort follow that device when its number
 * shifts.
 */
#include "common/link/ModSetComm2.h"

#include "common/link/LinkConstants.h"
#include "platform/Profile.h"
#include "platform/serial/QtCommPort.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace ModSetComm2 {

namespace {
SystemPortSource gSource;
PortEntry gInForce;  // the port last stored, with the device it had then
int gSnapshots = 0;  // PortListSnapshot objects alive
bool gHaveSnapshot = false;
std::vector<std::string> gSnapshot;

std::vector<std::string> SystemPorts() {
  // Inside a snapshot only the first call reaches the system. Later calls get its copy until the
  // last snapshot ends.
  if (gSnapshots > 0 && gHaveSnapshot) return gSnapshot;
  std::vector<std::string> sys = gSource ? gSource() : platform::SystemSerialPorts();
  if (gSnapshots > 0) {
    gSnapshot = sys;
    gHaveSnapshot = true;
  }
  return sys;
}

std::string SetupPath() { return LinkConstants::SetupFilePath(); }

// "ttyUSB2" before "ttyUSB10"
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      // Digit runs compare by value. Leading zeros are stripped, then the shorter run is smaller,
      // so "2" < "10". "01" and "1" count as equal, and the comparison goes on after them.
      std::string x = a.substr(i, i2 - i), y = b.substr(j, j2 - j);
      x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
      y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      i = i2;
      j = j2;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // Once one name is used up, the one with fewer characters left is less. When both end together
  // the result is false, as a strict ordering needs.
  return a.size() - i < b.size() - j;
}

std::vector<std::string> TypedPorts() {
  std::vector<std::string> out;
  std::stringstream ss(platform::GetPrivateProfileString("language", "PortPaths", "", SetupPath(),
                                                         4096));
  // Entries are split at ';'. Any entry that fails IsAcceptableDevicePath, an empty one included,
  // is dropped.
  for (std::string p; std::getline(ss, p, ';');)
    if (IsAcceptableDevicePath(p)) out.push_back(p);
  return out;
}
}  // namespace

SystemPortSource SetSystemPortSource(SystemPortSource source) {
  std::swap(gSource, source);
  return source;
}

PendingPortList ListSystemPortsInBackground() {
  SystemPortSource source = gSource;
  // The source is captured by value at the call, so a later SetSystemPortSource leaves a running
  // listing unchanged.
  return std::async(std::launch::async, [source] {
           return source ? source() : platform::SystemSerialPorts();
         }).share();
}

PortListSnapshot::PortListSnapshot() { ++gSnapshots; }

PortListSnapshot::PortListSnapshot(const PendingPortList& listing) {
  // Only the snapshot that brings the count to 1 takes the given listing, and get() waits for the
  // worker. A nested snapshot leaves the current list as it is.
  if (++gSnapshots == 1 && listing.valid()) {
    gSnapshot = listing.get();
    gHaveSnapshot = true;
  }
}

PortListSnapshot::~PortListSnapshot() {
  if (--gSnapshots == 0) {
    gHaveSnapshot = false;
    gSnapshot.clear();
  }
}

std::vector<PortEntry> ComPortList() {
  std::vector<std::string> sys = SystemPorts();
  std::stable_sort(sys.begin(), sys.end(), NaturalLess);
  std::vector<PortEntry> out;
  auto add = [&out](const std::string& d) {
    if (d.empty()) return;
    for (const auto& e : out)
      if (e.Device == d) return;
    // Numbers follow position after repeats are dropped. A typed path the system already lists
    // adds no entry and keeps the system's number.
    out.push_back({static_cast<int>(out.size()) + 1, d});
  };
  for (const auto& d : sys) add(d);
  for (const auto& d : TypedPorts()) add(d);
  return out;
}

std::string PortItemText(const PortEntry& e) { return "COM" + std::to_string(e.No) + "  " + e.Device; }

bool ComPortExists(int portNo) {
  for (const auto& e : ComPortList())
    if (e.No == portNo) return true;
  return false;
}

int FirstComPort() {
  const auto list = ComPortList();
  return list.empty() ? 0 : list.front().No;
}

std::string PortDevice(int portNo) {
  for (const auto& e : ComPortList())
    if (e.No == portNo) return e.Device;
  return {};
}

int PortNumberOf(const std::string& device) {
  if (device.empty()) return 0;
  for (const auto& e : ComPortList())
    if (e.Device == device) return e.No;
  return 0;
}

bool IsAcceptableDevicePath(const std::string& d) {
  // At least six characters means something must follow "/dev/". Paths containing ".." or "//", or
  // any character outside letters, digits and / _ - . : +, are refused.
  if (d.size() < 6 || d.size() > 200 || d.compare(0, 5, "/dev/") != 0) return false;
  if (d.find("..") != std::string::npos || d.find("//") != std::string::npos) return false;
  for (unsigned char c : d)
    if (!(std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '.' || c == ':' || c == '+'))
      return false;
  return true;
}

int AddTypedPort(const std::string& device) {
  if (!IsAcceptableDevicePath(device)) return 0;
  // A device already in the list keeps its number, and nothing is written.
  if (const int no = PortNumberOf(device)) return no;
  std::vector<std::string> typed = TypedPorts();
  typed.push_back(device);
  std::string joined;
  for (const auto& p : typed) joined += (joined.empty() ? "" : ";") + p;
  platform::WritePrivateProfileString("language", "PortPaths", joined, SetupPath());
  // The number comes from a fresh list, which reads the typed paths back from the file, so it
  // reflects what the file holds after the write.
  return PortNumberOf(device);
}

std::string SavedPortPath() {
  const std::string p =
      platform::GetPrivateProfileString("language", "comPortPath", "", SetupPath(), 256);
  return IsAcceptableDevicePath(p) ? p : std::string();
}

bool StorePort(int portNo) {
  const std::string dev = PortDevice(portNo);
  gInForce = {portNo, dev};
  bool ok = platform::WritePrivateProfileString("language", "comPort", std::to_string(portNo),
                                                SetupPath());
  // The path is written even when the number was not, and ok stays false if either write failed.
  ok = platform::WritePrivateProfileString("language", "comPortPath", dev, SetupPath()) && ok;
  return ok;
}

std::string DeviceOfPort(int portNo) {
  // Example: COM2 was stored for /dev/ttyUSB1. Once another adapter sorts ahead, /dev/ttyUSB1 is
  // COM3. DeviceOfPort(2) still gives /dev/ttyUSB1, and ListedNumberOfPort(2) gives 3.
  if (portNo > 0 && portNo == gInForce.No && !gInForce.Device.empty())
    return PortNumberOf(gInForce.Device) ? gInForce.Device : std::string();
  return PortDevice(portNo);
}

int ListedNumberOfPort(int portNo) {
  if (portNo > 0 && portNo == gInForce.No && !gInForce.Device.empty())
    return PortNumberOf(gInForce.Device);
  return portNo;
}

int CheckSavedPort(int savedNo, const std::string& savedPath) {
  // An empty saved path matches nothing (PortNumberOf gives 0), so the saved number is tried next.
  if (const int no = PortNumberOf(savedPath)) return no;
  if (ComPortExists(savedNo)) return savedNo;
  return FirstComPort();
}

}  // namespace ModSetComm2
