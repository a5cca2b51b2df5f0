// Serial ports. Nothing here blocks: bytes move in and out while the program waits (see Timer).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zebu {

enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, XonXoff, RtsCts, DtrDsr };

struct LineSettings {
  int baud = 9600;  // any rate, not only the standard ones
  int data_bits = 8;
  Parity parity = Parity::None;
  int stop_bits = 1;  // 2 means one and a half with 5 data bits
  FlowControl flow = FlowControl::None;
  bool operator==(const LineSettings&) const = default;
};

class SerialPort {
 public:
  // Drops DTR and RTS.
  virtual ~SerialPort() = default;

  virtual void SetLine(const LineSettings& line) = 0;

  // Queues the bytes, however many, and starts sending at once.
  virtual void Write(std::string_view bytes) = 0;
  // How many bytes have not yet left the port, the one being shifted out included. A queue that shrinks
  // inside the host's driver is no news to Timer, so wait for it in short steps.
  virtual size_t Unsent() const = 0;
  virtual void DiscardOutput() = 0;

  // What has arrived and not been taken. The view holds until the next wait or call on the port.
  virtual std::string_view Waiting() const = 0;
  // At most `count` of the waiting bytes.
  virtual std::string Take(size_t count) = 0;
  virtual void DiscardInput() = 0;

  virtual void SetDtr(bool on) = 0;
  virtual void SetRts(bool on) = 0;
  // A port without modem lines counts as ready. A change is no news to Timer.
  virtual bool Dsr() const = 0;
  virtual bool Cts() const = 0;

  // The device has vanished: output is dropped until it comes back and is opened again.
  virtual bool Gone() const = 0;

  // What to send if the program crashes, so that the unit at the other end unkeys.
  virtual void SetCrashBytes(std::string_view bytes) = 0;
};

// Where DTR and RTS key a transmitter, a port is opened with both Low.
enum class ModemLines { High, Low };

class SerialPorts {
 public:
  virtual ~SerialPorts() = default;

  // The device of port 1..8 when the settings name none.
  virtual std::string DefaultDevice(int number) const = 0;
  // Throws IoError with the device and the reason.
  virtual std::unique_ptr<SerialPort> Open(const std::string& device, const LineSettings& line,
                                           ModemLines lines) = 0;
};

}  // namespace zebu
