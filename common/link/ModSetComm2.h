#pragma once
// The program's serial-port list. Port numbers are positions in the list (1, 2, ...): first the
// ports the system lists, in natural order of their device paths, then the device paths the user
// typed (pseudo-terminals, /dev/serial/by-id links), kept in the settings file
// (LinkConstants::SetupFilePath, "mysetup.ini"). The device path of the chosen port is remembered
// beside its number, so the choice survives re-plugging.
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace ModSetComm2 {

struct PortEntry {
  int No = 0;
  std::string Device;
};

// The source of the system's ports (the serial-port component by default; tests replace it).
using SystemPortSource = std::function<std::vector<std::string>()>;
SystemPortSource SetSystemPortSource(SystemPortSource source);

// While one exists, the system's ports are listed once and that list is used by every call: the
// start-up asks for the list several times in a row, and each listing walks the device tree.
// A listing of the system's ports running on a worker thread.
using PendingPortList = std::shared_future<std::vector<std::string>>;
PendingPortList ListSystemPortsInBackground();

class PortListSnapshot {
 public:
  PortListSnapshot();
  // The snapshot is the given listing (waited for here).
  explicit PortListSnapshot(const PendingPortList& listing);
  ~PortListSnapshot();
  PortListSnapshot(const PortListSnapshot&) = delete;
  PortListSnapshot& operator=(const PortListSnapshot&) = delete;
};

std::vector<PortEntry> ComPortList();
// Text of a list item: "COM3  /dev/ttyUSB0".
std::string PortItemText(const PortEntry& e);
bool ComPortExists(int portNo);
int FirstComPort();                    // 0 when the list is empty
std::string PortDevice(int portNo);    // "" when there is no such port
int PortNumberOf(const std::string& device);  // 0 when the device is not listed

// A typed device path is accepted when it is an absolute path under /dev made of plain
// characters; AddTypedPort keeps it for later runs and returns its number (0 when refused).
bool IsAcceptableDevicePath(const std::string& device);
int AddTypedPort(const std::string& device);

// Settings of the settings file, section "language": "comPort" and the remembered "comPortPath".
std::string SavedPortPath();
// Writes the port number and its device path; false when the file cannot be written. The port
// becomes the port in force for the run even when the file cannot be written.
bool StorePort(int portNo);
// The port in force is held by its device: while other adapters come or go its number in the list
// may change. DeviceOfPort gives the device to open for the port number in force (its stored
// device wherever it now stands, "" when that device is gone), and the listed device for any other
// number; ListedNumberOfPort gives the number the device in force now has in the list (0 when it
// is gone), and any other number unchanged.
std::string DeviceOfPort(int portNo);
int ListedNumberOfPort(int portNo);
// The port number to use at start-up for the saved number and path: the number of the saved
// device when it is still listed, else the saved number when that port exists, else the first
// listed port (0 when there is none).
int CheckSavedPort(int savedNo, const std::string& savedPath);

}  // namespace ModSetComm2
