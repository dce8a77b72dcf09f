#include "platform/serial/QtCommPort.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>

#include <unistd.h>

namespace platform {

std::vector<std::string> SystemSerialPorts() {
  std::vector<std::string> out;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    out.push_back(info.systemLocation().toStdString());
  return out;
}

QtCommPort::QtCommPort(std::function<std::string(int)> resolveDevice)
    : resolve_(std::move(resolveDevice)), port_(std::make_unique<QSerialPort>()) {
  QObject::connect(port_.get(), &QSerialPort::readyRead, [this] { OnReadyRead(); });
  QObject::connect(port_.get(), &QSerialPort::errorOccurred,
                   [this](QSerialPort::SerialPortError e) { OnError(e); });
}

QtCommPort::~QtCommPort() { Close(); }

bool QtCommPort::SetCommPort(int portNo) {
  if (IsOpen()) return false;  // the port number cannot change while the port is open
  const std::string dev = resolve_ ? resolve_(portNo) : std::string();
  if (dev.empty()) return false;
  device_ = dev;
  return true;
}

bool QtCommPort::SetSettings(const std::string& settings) {
  CommSettings s;
  if (!ParseCommSettings(settings, s)) return false;
  settings_ = s;
  if (IsOpen()) Apply();
  return true;
}

void QtCommPort::SetHandshaking(int mode) {
  handshaking_ = mode;
  if (IsOpen()) Apply();
}

void QtCommPort::SetRThreshold(int bytes) {
  threshold_ = bytes < 0 ? 0 : bytes;
  // a lower threshold than the bytes already waiting raises the event at the next arrival, as the
  // control does; nothing is raised from inside this call
}

void QtCommPort::Apply() {
  // Pseudo-terminals and some adapters refuse parts of this (modem lines, unusual rates); the
  // link only needs the bytes to flow, so refusals are not treated as failures.
  port_->setBaudRate(settings_.baud);
  port_->setDataBits(static_cast<QSerialPort::DataBits>(settings_.dataBits));
  switch (settings_.parity) {
    case 'E': port_->setParity(QSerialPort::EvenParity); break;
    case 'O': port_->setParity(QSerialPort::OddParity); break;
    case 'M': port_->setParity(QSerialPort::MarkParity); break;
    case 'S': port_->setParity(QSerialPort::SpaceParity); break;
    default: port_->setParity(QSerialPort::NoParity); break;
  }
  port_->setStopBits(settings_.stopBits == 2    ? QSerialPort::TwoStop
                     : settings_.stopBits == 15 ? QSerialPort::OneAndHalfStop
                                                : QSerialPort::OneStop);
  port_->setFlowControl(handshaking_ == comXOnXoff ? QSerialPort::SoftwareControl
                        : handshaking_ == comRTS || handshaking_ == comRTSXOnXOff
                            ? QSerialPort::HardwareControl
                            : QSerialPort::NoFlowControl);
  // DTR and RTS are raised while the port is open: the cable may draw its power from them. Under
  // hardware handshaking the driver drives RTS itself. Pseudo-terminals have no modem lines.
  port_->setDataTerminalReady(true);
  if (port_->flowControl() != QSerialPort::HardwareControl) port_->setRequestToSend(true);
  port_->clearError();
}

bool QtCommPort::Open() {
  if (IsOpen()) return true;
  if (device_.empty()) return false;
  port_->setPortName(QString::fromStdString(device_));
  in_.clear();
  readErrors_ = 0;
  ++opened_;
  if (!port_->open(QIODevice::ReadWrite)) {
    port_->clearError();
    return false;
  }
  Apply();
  return true;
}

void QtCommPort::Close() {
  if (port_->isOpen()) port_->close();
  port_->clearError();
  in_.clear();
}

bool QtCommPort::IsOpen() const { return port_->isOpen(); }

void QtCommPort::ClearBuffers() {
  in_.clear();
  if (!port_->isOpen()) return;
  port_->readAll();  // bytes Qt already holds
  port_->clear(QSerialPort::AllDirections);
  port_->clearError();
}

bool QtCommPort::Output(const Bytes& bytes) {
  if (!port_->isOpen()) return false;
  const qint64 n =
      port_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return n == static_cast<qint64>(bytes.size());
}

Bytes QtCommPort::Input() {
  if (port_->isOpen() && port_->bytesAvailable() > 0) {
    const QByteArray a = port_->readAll();
    in_.insert(in_.end(), a.begin(), a.end());
  }
  Bytes out;
  out.swap(in_);
  return out;
}

// A device that went away (an adapter pulled out, the far end of a pseudo-terminal closed) keeps
// failing every read, and the port would retry at once for ever. Such a port is closed: sending
// then fails and opening it again reports the missing device. A single failed read or a busy
// device (the buffer was cleared between the notice and the read, the line is held) is not a lost
// device; a device node that has gone is.
void QtCommPort::OnError(int error) {
  constexpr int LostAfterFailures = 1000;
  if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
  const bool gone = error == QSerialPort::ResourceError && ::access(device_.c_str(), F_OK) != 0;
  if (!gone && ++readErrors_ != LostAfterFailures) return;
  const unsigned opening = opened_;
  // closed from the event loop, not from inside the port's own notice
  QTimer::singleShot(0, port_.get(), [this, opening] {
    if (opening == opened_ && port_->isOpen()) Close();
  });
}

void QtCommPort::OnReadyRead() {
  readErrors_ = 0;
  const QByteArray a = port_->readAll();
  in_.insert(in_.end(), a.begin(), a.end());
  if (threshold_ > 0 && static_cast<int>(in_.size()) >= threshold_ && OnComm) OnComm();
}

}  // namespace platform
