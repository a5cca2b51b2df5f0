/*
 * Turns text from the call field into settings or actions. DoCallCommand tidies the text, hands
 * anything that opens with four digits to the frequency action, and passes the rest to Recognise,
 * which tries its words from top to bottom until one fits. A word either writes a setting from the
 * table or calls a KeywordActions member. Text that nothing claimed goes back to the caller in its
 * tidied form.
 */
#include "console/keywords.h"

#include <algorithm>
#include <array>
#include <span>

#include "host/text.h"

namespace zebu {
namespace {

// Calling an empty std::function throws std::bad_function_call; the test here is what lets a
// caller leave actions unset.
template <class Function, class... Args>
void Call(const Function& function, Args&&... args) {
  if (function) function(std::forward<Args>(args)...);
}

// Recognise picks rows by position: 0 to 1, 2 to 9 and 10 to 11. A row added or moved needs those
// spans adjusted. The message is shown for the middle group alone.
struct SettingKeyword {
  std::string_view word, key, section, value, message;
};

// In the order in which they are tried.
constexpr std::array<SettingKeyword, 12> kSettingKeywords = {{
    {"BEEP ON", "OK", "BEEP", "True", ""},
    {"BEEP OFF", "OK", "BEEP", "False", ""},
    {"DETECTOR1", "Detector", "PROFILE", "1", "Detector now 1"},
    {"DETECTOR 1", "Detector", "PROFILE", "1", "Detector now 1"},
    {"DETECTOR2", "Detector", "PROFILE", "2", "Detector now 2"},
    {"DETECTOR 2", "Detector", "PROFILE", "2", "Detector now 2"},
    {"DETECTOR3", "Detector", "PROFILE", "3", "Detector now 3"},
    {"DETECTOR 3", "Detector", "PROFILE", "3", "Detector now 3"},
    {"ECHO OFF", "LocalEcho", "PROFILE", "False", ""},
    {"ECHO ON", "LocalEcho", "PROFILE", "True", ""},
    {"PRINT OFF", "PrintEachContact", "PROFILE", "No", ""},
    {"PRINT ON", "PrintEachContact", "PROFILE", "Yes", ""},
}};

// Starts at index 1, so a leading mark survives: "_A_B" with "_-" and a blank gives "_A B".
void ReplaceAfterFirst(std::string& text, std::string_view from, char to) {
  for (size_t i = 1; i < text.size(); ++i) {
    if (from.find(text[i]) != std::string_view::npos) text[i] = to;
  }
}

// The 16-bit number after a prefix, when there is one.
std::optional<int> NumberAfter(std::string_view text, size_t prefix) {
  // substr throws when the prefix is longer than the text, so callers check the length first.
  const std::optional<int64_t> number = ParseDecimal(text.substr(prefix));
  if (!number || *number < 0 || *number > 65535) return std::nullopt;
  return static_cast<int>(*number);
}

bool Recognise(const std::string& text, TSettingsFile& settings, const KeywordActions& actions) {
  if (text == "AUTOSAVE ON") return Call(actions.auto_save_on), true;
  if (text == "AUTOSAVE OFF") return Call(actions.auto_save_off), true;
  for (const SettingKeyword& keyword : std::span(kSettingKeywords).first(2)) {
    if (text == keyword.word) return settings.SetString(keyword.key, keyword.section, keyword.value), true;
  }
  // At least two characters must follow the blank: "CBAUD 45" is taken, while "CBAUD 9" falls
  // through as ordinary text. An argument that is no number in range is still consumed, but sets
  // nothing.
  if (text.starts_with("CBAUD ") && text.size() > 7) {
    if (const std::optional<int> baud = NumberAfter(text, 6)) Call(actions.set_baud_rate, *baud & 0xFF);
    return true;
  }
  if (text.starts_with("CWPM ") && text.size() > 6) {
    if (const std::optional<int> wpm = NumberAfter(text, 5)) Call(actions.set_speed_wpm, *wpm & 0xFF);
    return true;
  }
  for (const SettingKeyword& keyword : std::span(kSettingKeywords).subspan(2, 8)) {
    if (text != keyword.word) continue;
    settings.SetString(keyword.key, keyword.section, keyword.value);
    if (!keyword.message.empty()) Call(actions.show, keyword.message);
    return true;
  }
  if (text == "EDIT RQTC") return Call(actions.edit_received_qtc), true;
  if (text == "EDIT SQTC") return Call(actions.edit_sent_qtc), true;
  if (text == "FLUSH") return Call(actions.flush_log), true;
  if (text.starts_with("PING ")) {
    // One digit counts: "PING 12" passes 1, and "PING X" is consumed without a ping.
    if (text.size() >= 6 && IsDigit(text[5])) Call(actions.ping, text[5] - '0');
    return true;
  }
  for (const SettingKeyword& keyword : std::span(kSettingKeywords).subspan(10, 2)) {
    if (text == keyword.word) return settings.SetString(keyword.key, keyword.section, keyword.value), true;
  }
  // Must stand before the "RPT " prefix test, which would otherwise take OFF for a repeat request.
  if (text == "RPT OFF") return Call(actions.auto_cq_stop), true;
  if (text == "RPT") return Call(actions.auto_cq_start), true;
  // "RPT 5", a buffer alone, repeats it at the last interval; the text is trimmed, so a buffer follows.
  if (text.starts_with("RPT ")) return Call(actions.auto_cq_configure, text), true;
  if (text.starts_with("SAVELOG")) {
    const char drive = text.size() >= 9 ? text[8] : ' ';
    Call(actions.save_log, drive);
    return true;
  }
  if (text == "SENDFILE") return Call(actions.send_file), true;
  if (text == "SETTIME") return Call(actions.send_time_sync), true;
  if (text == "WRITELOG") {
    Call(actions.write_reports);
    Call(actions.show, "Report Preparation Complete");
    return true;
  }
  return false;
}

}  // namespace

bool DoCallCommand(std::string& text, TSettingsFile& settings, const KeywordActions& actions) {
  // Read once, before a keyword can write settings, so both replacements follow the same mode.
  const bool space_tab = settings.GetBool("SpaceTab", "PROFILE", false);
  if (space_tab) ReplaceAfterFirst(text, "_-", ' ');
  text = Upper(Trim(text));
  if (text.empty()) return false;

  bool recognised = false;
  // The length test comes first because begin() + 4 is valid only with four characters. "14025" is
  // a frequency; "3A2B" goes on to Recognise.
  if (text.size() >= 4 && std::all_of(text.begin(), text.begin() + 4, IsDigit)) {
    Call(actions.enter_frequency, text);
    recognised = true;
  } else {
    recognised = Recognise(text, settings, actions);
  }
  if (recognised) text.clear();
  // With SpaceTab, "dl-1abc" was looked up as "DL 1ABC" and returns as "DL_1ABC".
  if (space_tab) ReplaceAfterFirst(text, " ", '_');
  return recognised;
}

}  // namespace zebu
