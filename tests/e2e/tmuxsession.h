// The built logger in a terminal of its own: a tmux server on a private socket, driven by keys and clicks,
// with the screen read back as text.
#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace zebu {

// Whether tmux can be run here; the tests of this folder are skipped without it.
bool TmuxAvailable();

// A station folder made for one test, with a ZEBU.INI of the given lines, removed afterwards.
class StationFolder {
 public:
  explicit StationFolder(std::initializer_list<std::string> ini_lines);
  ~StationFolder();
  StationFolder(const StationFolder&) = delete;
  StationFolder& operator=(const StationFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

class TmuxSession {
 public:
  // Starts `zebu` with the arguments in the folder, in a terminal of that size.
  TmuxSession(const StationFolder& station, const std::string& arguments, int columns = 80, int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux's names ("Enter", "F3", "M-e", "C-j"); each goes on its own.
  void Keys(std::initializer_list<std::string> keys);
  // Text typed character by character.
  void Type(const std::string& text);
  // A press of the left (or right) button at a place of the screen, counted from 1.
  void Click(int row, int column, bool right = false);

  std::vector<std::string> Rows();
  std::string Screen();
  // Waits until the screen shows the text; false after the time-out.
  bool WaitFor(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(5));
  bool WaitGone(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Whether the program has ended.
  bool Ended();

 private:
  std::string Tmux(const std::string& command);

  std::string socket_;
};

}  // namespace zebu
