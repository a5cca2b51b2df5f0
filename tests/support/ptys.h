// Pseudo-terminals that stand in for the serial cables of built programs: a ring of stations, each sending
// to the next, and a radio that answers the Kenwood commands. The test holds the master sides and works them
// in a thread of its own; a program opens the slave side by the name given.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zebu {

class Pty {
 public:
  Pty();
  ~Pty();
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
  int Master() const { return master_; }
  const std::string& Device() const { return device_; }

 private:
  int master_ = -1;
  int slave_ = -1;  // held open, in raw mode, so that nothing is echoed before the program opens it
  std::string device_;
};

// What station i sends arrives at station i + 1, and the last one's at the first.
class PtyRing {
 public:
  explicit PtyRing(int stations);
  ~PtyRing();
  PtyRing(const PtyRing&) = delete;
  PtyRing& operator=(const PtyRing&) = delete;
  // Stations are numbered from 1.
  const std::string& Device(int station) const { return ptys_[static_cast<size_t>(station - 1)]->Device(); }
  // Bytes put on the line into a station, as if its neighbour had sent them.
  void InjectInto(int station, const std::string& bytes);

 private:
  std::vector<std::unique_ptr<Pty>> ptys_;
  std::atomic<bool> stop_ = false;
  std::thread relay_;
};

// A Kenwood transceiver: "ID;", "IF;" and "FA...;".
class PtyKenwood {
 public:
  explicit PtyKenwood(long hz);
  ~PtyKenwood();
  PtyKenwood(const PtyKenwood&) = delete;
  PtyKenwood& operator=(const PtyKenwood&) = delete;
  const std::string& Device() const { return pty_.Device(); }
  // The operator turns the dial.
  void Tune(long hz) { hz_ = hz; }
  long Hz() const { return hz_; }

 private:
  void Answer(const std::string& command);

  Pty pty_;
  std::atomic<long> hz_;
  std::atomic<bool> stop_ = false;
  std::thread worker_;
};

}  // namespace zebu
