// A contact: the line being typed, a record of the log, and the payload of the network's contact blocks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/band.h"
#include "tui/dates.h"

namespace zebu {

// The numbers are stored in every contact.
enum class Contest : uint8_t {
  ArrlRoundup,
  Cqww,
  Bartg,
  DxPedition,
  Sartg,
  Jarts,
  Wpx,
  Volta,
  Wae,
  Naqp,
  Anarts,
  EaWw,
  SpDx,
  Ari,
  RussianWw,
  TaraSprint,
  InternetSprint,
  FieldDay,
  HighSpeedSprint,
  Scc,
  BartgSprint,
};

enum class Mode : uint8_t { Rtty, Ascii, Amtor, Packet, Ssb, Cw, Other };
constexpr std::array<std::string_view, 7> kModeNames = {"RTTY", "ASCII", "AMTOR", "PACKET",
                                                        "SSB",  "CW",    "OTHER"};

constexpr size_t kCallLength = 12;
constexpr size_t kPrefixLength = 5;
constexpr size_t kQthLength = 3;
constexpr size_t kCommentsLength = 25;

struct TQsoRecord {
  uint8_t Spare = 1;  // carried unchanged
  zebu::Contest Contest{};
  DayNumber Date{};
  TimeOfDay Time{};  // 86400 s or more is the next day's: see When
  zebu::Band Band = Band::M20;
  zebu::Mode Mode = Mode::Rtty;
  std::string Call;
  std::string Country;  // the main prefix; empty when unknown

  uint8_t RecdRs = 59;
  std::string RecdQth;  // state, province, section, oblast or age
  uint8_t RecdZone = 0;
  uint16_t RecdSerial = 0;  // or the year licensed
  int32_t RecdExtra = 0;    // a received time in seconds, or the number of a multi-operator station

  uint8_t SentRs = 0;
  std::string SentQth;
  uint8_t SentZone = 0;
  uint16_t SentSerial = 0;
  TimeOfDay SentTime{};

  uint8_t Points = 0;
  bool ZoneMult = false;
  bool CountryMult = false;
  bool QthMult = false;
  bool OtherMult = false;
  bool Dupe = false;
  std::string Comments;  // or the received name or class

  // The moment of the contact, to show, list, export or compare: a stored time of 86400 s or more is on the
  // next day.
  DateTime When() const { return Normalised({Date, Time}); }
  // Puts the contact at a time of day on the day that When gives, so that a corrected time keeps its day.
  void SetTimeOfDay(TimeOfDay time) {
    Date = When().date;
    Time = time;
  }

  bool operator==(const TQsoRecord&) const = default;
};

constexpr size_t kQsoRecordSize = 87;

// The 87 bytes of a live record. Texts are cut to their fields.
std::string EncodeQso(const TQsoRecord& qso);
// Nothing for a freed record, and for a damaged one: a length beyond its field, a band or mode out of range.
std::optional<TQsoRecord> DecodeQso(std::string_view bytes);

// The six bytes under which a contact is indexed. Their order is the order of time.
using QsoKey = std::string;
QsoKey KeyOf(DayNumber date, TimeOfDay time);
inline QsoKey KeyOf(const TQsoRecord& qso) { return KeyOf(qso.Date, qso.Time); }

}  // namespace zebu
