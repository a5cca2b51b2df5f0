/*
 * Packs sent and received groups into fixed-size records, unpacks them, and makes the short texts
 * that name and number them. Each decoder must read the fields in the order and widths its encoder
 * wrote, since the bytes carry no field marks. The two layouts differ in order as well as in
 * fields, so a record must go to the decoder of its own kind.
 */
#include "contest/qtc/qtcrecords.h"

#include "host/bytes.h"
#include "host/files.h"
#include "host/text.h"

namespace zebu {

// The head takes 4+4+3+4+2+13+1 = 31 bytes, counting a length byte for each text, and ten lines of
// 4+13+2+4 = 23 make 230: together 261 without filling.
std::string EncodeSendRec(const TQtcSendRec& rec) {
  ByteWriter out;
  out.Put(rec.Live);
  out.PutString(rec.Group, 3);
  out.PutString(rec.Count, 2);
  out.Put(rec.Time);
  out.Put(rec.Date);
  out.PutString(rec.Call, 12);
  out.Put(rec.Band);
  for (const TQtcLine& line : rec.Lines) {
    out.Put(line.Time);
    out.PutString(line.Call, 12);
    out.Put(line.Serial);
    out.Put(line.LogRef);
  }
  return out.Bytes();
}

TQtcSendRec DecodeSendRec(std::string_view bytes) {
  ByteReader in(bytes);
  TQtcSendRec rec;
  rec.Live = in.Get<int32_t>();
  rec.Group = in.GetString(3);
  rec.Count = in.GetString(2);
  rec.Time = in.Get<int32_t>();
  rec.Date = in.Get<uint16_t>();
  rec.Call = in.GetString(12);
  rec.Band = in.Get<uint8_t>();
  for (TQtcLine& line : rec.Lines) {
    line.Time = in.Get<int32_t>();
    line.Call = in.GetString(12);
    line.Serial = in.Get<uint16_t>();
    line.LogRef = in.Get<int32_t>();
  }
  return rec;
}

std::string EncodeRecvRec(const TQtcRecvRec& rec) {
  ByteWriter out;
  out.Put(rec.Live);
  out.Put(rec.Sequence);
  out.PutString(rec.Group, 3);
  out.PutString(rec.Count, 2);
  out.Put(rec.Time);
  out.Put(rec.Date);
  out.Put(rec.Band);
  out.PutString(rec.Call, 12);
  for (const TQtcLine& line : rec.Lines) {
    out.Put(line.Time);
    out.PutString(line.Call, 12);
    out.Put(line.Serial);
  }
  // The fields end at 33 + 10 * 19 = 223 bytes; the other 35 are filler that DecodeRecvRec leaves
  // unread.
  out.FillTo(kRecvRecLength);
  return out.Bytes();
}

TQtcRecvRec DecodeRecvRec(std::string_view bytes) {
  ByteReader in(bytes);
  TQtcRecvRec rec;
  rec.Live = in.Get<int32_t>();
  rec.Sequence = in.Get<uint16_t>();
  rec.Group = in.GetString(3);
  rec.Count = in.GetString(2);
  rec.Time = in.Get<int32_t>();
  rec.Date = in.Get<uint16_t>();
  rec.Band = in.Get<uint8_t>();
  rec.Call = in.GetString(12);
  for (TQtcLine& line : rec.Lines) {
    line.Time = in.Get<int32_t>();
    line.Call = in.GetString(12);
    line.Serial = in.Get<uint16_t>();
  }
  return rec;
}

std::string QtcStem(std::string_view log_base_name) {
  std::string name = NamePart(log_base_name);
  const size_t dot = name.rfind('.');
  // A dot ends the name either way, so only the last extension goes: A.B.LOG becomes "A.B." and
  // then "A.B____".
  name = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
  name = name.substr(0, 8);
  if (!name.empty() && name.back() == '.') name.pop_back();
  return (name + "________").substr(0, 7);
}

// Leading zeros make text order agree with number order: "010" comes after "007", but "10" before
// "7".
std::string ThreeDigits(int number) { return PadLeft(std::to_string(number), 3, '0'); }

int TextNumber(std::string_view text) {
  const std::optional<int64_t> number = ParseDecimal(Trim(text));
  return number ? static_cast<int>(*number) : 0;
}

}  // namespace zebu
