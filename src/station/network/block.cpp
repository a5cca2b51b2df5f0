/*
 * Turns a NetBlock into wire bytes and wire bytes back into a NetBlock. EncodeBlock writes the
 * header, lets PutBody add the payload, and fills in length and check digit last, as both depend
 * on the finished bytes. DecodeBlock goes the other way: header, length, terminator and digit
 * first, then GetBody, which reads the fields in the order PutBody wrote them and refuses values
 * out of range. The two must change together, and FixedLength with them, or stations stop
 * understanding each other.
 */
#include "station/network/block.h"

#include <algorithm>
#include <chrono>

#include "host/bytes.h"
#include "host/text.h"

namespace zebu {
namespace {

constexpr size_t kKeyCapacity = 8;
constexpr size_t kKeyLength = 6;
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2099;

// Depends on Body, so that the static_assert in PutBody fires only when a body type reaches the
// last branch: a new kind without an encoding does not compile.
template <class>
constexpr bool kAlwaysFalse = false;

bool PlausibleDate(DayNumber date) {
  if (date == kNoDate) return false;
  const std::chrono::year_month_day ymd = DateOf(date);
  return ymd.ok() && static_cast<int>(ymd.year()) >= kFirstYear && static_cast<int>(ymd.year()) <= kLastYear;
}

// A contact's time may run into the next day (see TQsoRecord::When), never further.
bool PlausibleTime(TimeOfDay time) { return time.count() >= 0 && time.count() < 2 * 86400; }

// Gives the reason for refusal, or an empty text when the record passes. The null test comes first
// because the others read through qso.
std::string CheckedQso(const std::optional<TQsoRecord>& qso) {
  if (!qso) return "damaged contact record";
  // The enumerator named here is the upper bound: one placed after it is refused until the bound
  // moves.
  if (qso->Contest > Contest::BartgSprint) return "contest out of range";
  if (!PlausibleDate(qso->Date)) return "date out of range";
  if (!PlausibleTime(qso->Time) || !PlausibleTime(qso->SentTime)) return "time out of range";
  return {};
}

// A modem would take a control character in a call, sent from a message buffer, as a command.
void DropControlCharacters(std::string& call) {
  std::erase_if(call, [](char ch) { return IsControl(ch); });
}

void PutBody(ByteWriter& out, const BlockBody& body) {
  std::visit(
      [&](const auto& b) {
        using Body = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<Body, PingBody>) {
          out.PutString("Ping", 4);
        } else if constexpr (std::is_same_v<Body, PongBody>) {
          out.PutString("Pong", 4);
        } else if constexpr (std::is_same_v<Body, TextBody>) {
          out.PutString(Fit(b.text, kTextLength), kTextLength);
        } else if constexpr (std::is_same_v<Body, TimeBody>) {
          // Seven 16-bit numbers. A negative offset keeps its bits, -5 going out as 65531, and
          // GetBody reads the last one back as signed.
          for (int value : {b.year, b.month, b.day, b.hour, b.minute, b.second, b.hours_from_utc}) {
            out.Put(static_cast<uint16_t>(value));
          }
        } else if constexpr (std::is_same_v<Body, ContactBody>) {
          out.Put(static_cast<uint8_t>(b.is_new ? 1 : 0));
          out.PutBytes(EncodeQso(b.qso));
          out.PutString(b.key, kKeyCapacity);
        } else if constexpr (std::is_same_v<Body, FrequencyBody>) {
          out.Put(b.hz);
        } else if constexpr (std::is_same_v<Body, DeletionBody>) {
          out.PutBytes(EncodeQso(b.qso));
        } else if constexpr (std::is_same_v<Body, SerialsBody>) {
          out.Put(static_cast<uint8_t>(b.band));
          out.Put(b.band_count);
          out.Put(b.total);
        } else if constexpr (std::is_same_v<Body, ClusterCommandBody> ||
                             std::is_same_v<Body, ClusterLineBody>) {
          // The length byte counts the text before padding, so the receiver gets it back without
          // the blanks; a TextBody is padded first and so arrives with them.
          const std::string text = Cut(b.text, kClusterTextLength);
          out.Put(static_cast<uint8_t>(text.size()));
          out.PutBytes(Fit(text, kClusterTextLength));
        } else if constexpr (std::is_same_v<Body, UnusedBody>) {
          out.PutBytes(b.payload);
        } else if constexpr (std::is_same_v<Body, TestMessageBody>) {
          const std::string text = Cut(b.text, kMostBlockLength - kLeastBlockLength - 1);
          out.PutString(text, text.size());
        } else if constexpr (std::is_same_v<Body, FrequencyRequestBody> ||
                             std::is_same_v<Body, SerialRequestBody>) {
        } else {
          static_assert(kAlwaysFalse<Body>);
        }
      },
      body);
}

// The payload of a kind, or why it is refused.
std::variant<BlockBody, std::string> GetBody(DataId kind, std::string_view payload) {
  ByteReader in(payload);
  // The argument is built, and its texts read, before this looks at in.Ok(), so a bad length byte
  // in one of them refuses the body.
  const auto checked = [&](BlockBody body) -> std::variant<BlockBody, std::string> {
    if (!in.Ok()) return std::string("string length out of range");
    return body;
  };
  switch (kind) {
    case DataId::Ping:
    case DataId::Pong: {
      in.GetString(4);
      return checked(kind == DataId::Ping ? BlockBody(PingBody{}) : BlockBody(PongBody{}));
    }
    case DataId::Text: return checked(TextBody{in.GetString(kTextLength)});
    case DataId::Time: {
      TimeBody time;
      for (int* value : {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second}) {
        *value = in.Get<uint16_t>();
      }
      time.hours_from_utc = in.Get<int16_t>();
      const std::chrono::year_month_day ymd{std::chrono::year{time.year},
                                            std::chrono::month{static_cast<unsigned>(time.month)},
                                            std::chrono::day{static_cast<unsigned>(time.day)}};
      if (!ymd.ok() || time.year < kFirstYear || time.year > kLastYear)
        return std::string("date out of range");
      if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::string("time out of range");
      if (std::abs(time.hours_from_utc) > 23) return std::string("offset from UTC out of range");
      return time;
    }
    case DataId::Contact: {
      ContactBody contact;
      const uint8_t flag = in.Get<uint8_t>();
      // The fields are read in wire order before they are judged; the first failing test names the
      // fault.
      const std::optional<TQsoRecord> qso = DecodeQso(in.GetBytes(kQsoRecordSize));
      contact.key = in.GetString(kKeyCapacity);
      if (flag > 1) return std::string("contact flag out of range");
      if (std::string fault = CheckedQso(qso); !fault.empty()) return fault;
      if (contact.key.size() != kKeyLength) return std::string("key length out of range");
      contact.is_new = flag == 1;
      contact.qso = *qso;
      DropControlCharacters(contact.qso.Call);
      return checked(std::move(contact));
    }
    case DataId::Frequency: return checked(FrequencyBody{in.Get<uint32_t>()});
    case DataId::FrequencyRequest: return FrequencyRequestBody{};
    case DataId::Deletion: {
      const std::optional<TQsoRecord> qso = DecodeQso(in.GetBytes(kQsoRecordSize));
      if (std::string fault = CheckedQso(qso); !fault.empty()) return fault;
      DeletionBody deletion{*qso};
      DropControlCharacters(deletion.qso.Call);
      return checked(std::move(deletion));
    }
    case DataId::SerialRequest: return SerialRequestBody{};
    case DataId::Serials: {
      const std::optional<Band> band = BandOfIndex(in.Get<uint8_t>());
      if (!band) return std::string("band out of range");
      SerialsBody serials{.band = *band};
      serials.band_count = in.Get<uint16_t>();
      serials.total = in.Get<uint16_t>();
      return checked(serials);
    }
    case DataId::ClusterCommand: return checked(ClusterCommandBody{in.GetString(kClusterTextLength)});
    case DataId::ClusterLine: return checked(ClusterLineBody{in.GetString(kClusterTextLength)});
    case DataId::Unused: return UnusedBody{std::string(payload)};
    case DataId::TestMessage:
      // What follows the length byte is the most the text can hold. An empty payload is set apart
      // because 0 - 1 would wrap round to a huge size.
      return checked(TestMessageBody{in.GetString(payload.empty() ? 0 : payload.size() - 1)});
  }
  return std::string("unknown kind");
}

}  // namespace

// Rests on BlockBody listing its types in the order of DataId: ContactBody is at index 4 and
// Contact is 5. A type put in the middle of only one of them shifts the kinds after it.
DataId KindOf(const BlockBody& body) { return static_cast<DataId>(body.index() + 1); }

// The cast to uint8_t keeps the sum independent of char's sign. A sum above 32767 turns negative
// as a signed number: 40000 becomes -25536, its remainder by 255 is -36, and the low byte of that
// is 220.
uint8_t BlockCheckDigit(std::string_view block) {
  uint16_t sum = 0;
  for (size_t i = 0; i < block.size(); ++i) {
    if (i != 4) sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(block[i]));
  }
  return static_cast<uint8_t>(static_cast<int16_t>(sum) % 255);
}

// Lengths count header, payload and terminator: Time is 5 + 7 * 2 + 1 = 20. A change to the fields
// of such a body in PutBody needs a new length here.
std::optional<size_t> FixedLength(DataId kind) {
  switch (kind) {
    case DataId::Ping:
    case DataId::Pong: return 11;
    case DataId::Text: return 66;
    case DataId::Time: return 20;
    case DataId::Contact: return 103;
    case DataId::Frequency: return 10;
    case DataId::FrequencyRequest: return 6;
    case DataId::Deletion: return 93;
    case DataId::Serials: return 11;
    case DataId::ClusterCommand:
    case DataId::ClusterLine: return 163;
    case DataId::SerialRequest:
    case DataId::Unused:
    case DataId::TestMessage: return std::nullopt;
  }
  return std::nullopt;
}

// Reads only the first four bytes and may be given a longer text, as ReceiveBlock does with all
// that waits. The sender must be 1 to 8, while the addressee may also be 0, for all stations. The
// check digit is not looked at.
bool PlausibleHeader(std::string_view header) {
  if (header.size() < kBlockHeaderLength) return false;
  const size_t length = static_cast<uint8_t>(header[0]);
  const int kind = static_cast<uint8_t>(header[1]);
  const int from = static_cast<uint8_t>(header[2]);
  const int to = static_cast<uint8_t>(header[3]);
  if (length < kLeastBlockLength || length > kMostBlockLength) return false;
  if (kind < 1 || kind > static_cast<int>(DataId::TestMessage)) return false;
  if (from < 1 || from > kMostStations || to > kMostStations) return false;
  const std::optional<size_t> fixed = FixedLength(static_cast<DataId>(kind));
  return !fixed || *fixed == length;
}

std::string EncodeBlock(const NetBlock& block) {
  ByteWriter out;
  out.Put(uint8_t{0});
  out.Put(static_cast<uint8_t>(KindOf(block.body)));
  out.Put(block.from);
  out.Put(block.to);
  out.Put(uint8_t{0});
  PutBody(out, block.body);
  std::string bytes = out.Bytes();
  if (const std::optional<size_t> fixed = FixedLength(KindOf(block.body))) bytes.resize(*fixed - 1, '\0');
  bytes += kBlockTerminator;
  // The length goes in before the digit is worked out, since it is part of the sum. A frequency
  // request from 1 to 2 is 6, 7, 1, 2, digit, 255: the sum 271 leaves 16.
  bytes[0] = static_cast<char>(bytes.size());
  bytes[4] = static_cast<char>(BlockCheckDigit(bytes));
  return bytes;
}

DecodedBlock DecodeBlock(std::string_view bytes) {
  // The header test comes first, as the lines below index into bytes that a shorter text would not
  // have.
  if (!PlausibleHeader(bytes)) return {.fault = "bad header"};
  if (static_cast<uint8_t>(bytes[0]) != bytes.size()) return {.fault = "length differs from the block's"};
  if (bytes.back() != kBlockTerminator) return {.fault = "no terminator"};
  if (BlockCheckDigit(bytes) != static_cast<uint8_t>(bytes[4])) return {.fault = "check digit is invalid"};
  const auto kind = static_cast<DataId>(bytes[1]);
  auto body = GetBody(kind, bytes.substr(kBlockHeaderLength, bytes.size() - kBlockHeaderLength - 1));
  if (auto* fault = std::get_if<std::string>(&body)) return {.fault = *fault};
  return {.block = NetBlock{.from = static_cast<uint8_t>(bytes[2]),
                            .to = static_cast<uint8_t>(bytes[3]),
                            .body = std::get<BlockBody>(std::move(body))}};
}

}  // namespace zebu
