// The call field as a command line: keywords typed there are carried out instead of being taken for a call.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/settingsfile.h"

namespace zebu {

// What the keywords do beyond the settings that they write. An action left empty does nothing: its keyword
// is still taken, so that it never becomes a call.
struct KeywordActions {
  std::function<void(std::string_view)> show;  // a message for the message line
  std::function<void()> auto_save_on, auto_save_off;
  std::function<void(int)> set_baud_rate, set_speed_wpm;
  std::function<void()> edit_received_qtc, edit_sent_qtc;
  std::function<void()> flush_log;
  std::function<void(int)> ping;  // station 1..9
  std::function<void()> auto_cq_stop, auto_cq_start;
  std::function<void(std::string_view)> auto_cq_configure;
  std::function<void(char)> save_log;  // the drive letter, or a blank
  std::function<void()> send_file;
  std::function<void()> send_time_sync;
  std::function<void()> write_reports;
  // Four digits or more: a frequency in kHz for the radio.
  std::function<void(std::string_view)> enter_frequency;
};

// Carries out the keyword in `text`. When one was recognised, `text` comes back empty and the result is
// true; any other text comes back trimmed and upper-cased, to be taken as a call. With [PROFILE] SpaceTab,
// "_" and "-" after the first character stand for blanks, and blanks come back as "_".
bool DoCallCommand(std::string& text, TSettingsFile& settings, const KeywordActions& actions);

}  // namespace zebu
