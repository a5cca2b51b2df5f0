/*
 * Brings cluster lines in from a serial port, the network or a file, and sends commands back the
 * same way. Each incoming line takes two paths: into monitor_, which looks for spots and messages,
 * and through ScrollUp into the rows on the screen. Text must be fed to the monitor before
 * ProcessLine is called, since that call works on what was fed and then clears it. Lines from the
 * port and the file are processed with forwarding on, those from the network with it off.
 * CreateCluster picks the kind of terminal from the settings.
 */
#include "station/cluster/clusterterminal.h"

#include <algorithm>

#include "host/text.h"
#include "station/network/network.h"

namespace zebu {
namespace {

constexpr std::string_view kSection = "CLUSTER";
constexpr size_t kInputLine = 79;

char Printable(char ch) { return ch == '\a' || ch == '\t' ? ' ' : ch; }

}  // namespace

TClusterTerminal::TClusterTerminal(const StationEnvironment& environment, ClusterEvents& events)
    : env_(environment), monitor_(environment, events) {
  env_.trace.TraceLine("Cluster Monitor created");
}

void TClusterTerminal::ScrollUp(std::string_view line) {
  // Moves each row up one place, which drops the oldest; the last row is then free to be
  // overwritten.
  std::shift_left(lines_.begin(), lines_.end(), 1);
  lines_.back() = Cut(line, kLineWidth);
  redraw_ = true;
}

ComCluster::ComCluster(const StationEnvironment& environment, ClusterEvents& events, int port_number)
    : TClusterTerminal(environment, events) {
  const LineSettings defaults{.baud = 9600, .data_bits = 8, .parity = Parity::None, .stop_bits = 1};
  // The defaults are handed to Line along with the port number. An IoError from Open leaves the
  // constructor and is caught in CreateCluster.
  port_ = env_.com_ports.Open(port_number, env_.com_ports.Line(port_number, defaults));
  // Old bytes are discarded before the carriage return is sent, so that the answer to it is not
  // thrown away.
  port_->DiscardInput();
  port_->DiscardOutput();
  if (env_.settings.GetBool("SendEnter", kSection, true)) port_->Write("\r");
}

void ComCluster::Idle() {
  // A cable pulled out is said once in the trace, not on every poll.
  if (port_->Gone() != gone_traced_) {
    gone_traced_ = port_->Gone();
    if (gone_traced_) env_.trace.TraceLine("ComCluster.Idle.GetChar:the device is gone");
  }
  // All that has come: the port's buffer is no place to let a spot grow old.
  while (!port_->Waiting().empty()) {
    const char ch = Printable(port_->Take(1).front());
    monitor_.FeedChar(ch);
    // Called after each character, but it does nothing until FeedChar has seen a carriage return.
    // Waiting longer would let the next line run into the finished one.
    monitor_.ProcessLine(true);
    if (ch != '\r' && ch != '\n') input_line_ += ch;
    // A row ends at a carriage return or when 78 characters are full: a line of 100 gives rows of
    // 78 and 22. This affects the screen only; the monitor still gets the line in one piece.
    if (ch == '\r' || input_line_.size() >= kLineWidth) ScrollUp(std::exchange(input_line_, {}));
  }
}

void ComCluster::SendLine(std::string_view text) { port_->Write(std::string(text) + "\r"); }

void TNetClusterTerminal::SendLine(std::string_view text) {
  // Without a network the command is dropped silently.
  if (network_) network_->SendClusterCommand(text);
}

void TNetClusterTerminal::LineFromNetwork(std::string_view text) {
  monitor_.FeedText(text);
  monitor_.ProcessLine(false);  // a line from the network is never sent on again
  std::string rest = Cut(text, kInputLine);
  std::erase_if(rest, [](char ch) { return ch == '\r' || ch == '\n'; });
  // A remainder of one character ends the loop, so a line of 79 fills one row of 78, and an empty
  // or one-character line adds no row.
  while (rest.size() > 1) {
    ScrollUp(rest.substr(0, kLineWidth));
    rest.erase(0, std::min(rest.size(), kLineWidth));
  }
}

TFileClusterTerminal::TFileClusterTerminal(const StationEnvironment& environment, ClusterEvents& events)
    : TClusterTerminal(environment, events),
      input_file_(Cut(env_.settings.GetString("InputFile", kSection, "SPOTS.TXT"), 39)),
      command_file_(Cut(env_.settings.GetString("CommandFile", kSection, "COMMANDS.TXT"), 39)),
      period_(std::chrono::seconds(env_.settings.GetWord("FileSeconds", kSection, 30))),
      next_read_(env_.timer.Now() + 1s) {}

void TFileClusterTerminal::Idle() {
  if (env_.timer.Now() < next_read_) return;
  // Sleeps until the next period whatever is found, so an empty or missing file costs one look.
  next_read_ = env_.timer.Now() + period_;
  // The file is taken away before it is read: what the other program writes meanwhile goes to a new one.
  const std::string taken = WithExtension(input_file_, "$$$");
  std::vector<std::string> lines;
  const bool read = env_.notices.Attempt([&] {
    // A taken file that is still there comes from a look that did not finish. It is read first,
    // and no rename is done over it; the new input waits for a later look.
    if (!env_.files.Exists(taken)) {
      if (env_.files.FileSizeOf(input_file_).value_or(0) == 0) return;
      env_.files.Rename(input_file_, taken);
    }
    lines = env_.files.ReadLines(taken);
    env_.files.DeleteFileIfPresent(taken);
  });
  // Lines already read are dropped here too, if Attempt reports failure after reading. A taken
  // file that was not deleted is read again next time.
  if (!read) return;
  for (const std::string& raw : lines) {
    std::string line = Cut(raw, kInputLine);
    std::ranges::transform(line, line.begin(), Printable);
    monitor_.FeedText(line);
    monitor_.ProcessLine(true);
    ScrollUp(line);
  }
}

void TFileClusterTerminal::SendLine(std::string_view text) {
  env_.notices.Attempt([&] { env_.files.Append(command_file_, std::string(text) + "\r\n"); });
}

std::unique_ptr<TClusterTerminal> CreateCluster(const StationEnvironment& env, ClusterEvents& events) {
  const std::string port = Cut(Upper(Trim(env.settings.GetString("ComPort", kSection))), 8);
  // Only the first character counts, so "2" and "2400" both mean port 2.
  if (!port.empty() && port[0] >= '1' && port[0] <= '8') {
    const int number = port[0] - '0';
    try {
      auto terminal = std::make_unique<ComCluster>(env, events, number);
      env.trace.TraceLine("Cluster Terminal created for COM" + std::to_string(number));
      env.notices.PutString("\rPacket: Port is COM" + std::to_string(number));
      return terminal;
    } catch (const IoError& error) {
      env.trace.TraceLine("Error! Cluster Terminal not created for COM" + std::to_string(number) + ": " +
                          error.what());
      // Without this line an operator who wired a cluster sees nothing, and no spot ever comes.
      env.notices.PutString("\rPacket: COM" + std::to_string(number) + " cannot be opened, " + error.what());
      // Callers must be ready for a null pointer, here and when the setting matches no kind of
      // terminal.
      return nullptr;
    }
  }
  if (port.starts_with("NET")) {
    env.trace.TraceLine("NetCluster Terminal created");
    env.notices.PutString("\rPacket: Port is NET");
    return std::make_unique<TNetClusterTerminal>(env, events);
  }
  if (port.starts_with("FIL")) {
    auto terminal = std::make_unique<TFileClusterTerminal>(env, events);
    env.trace.TraceLine("File Cluster Terminal created");
    env.notices.PutString("\rPacket: Port is File - " + terminal->InputFile());
    return terminal;
  }
  return nullptr;
}

}  // namespace zebu
