// The QTC files, a fileblock of three files, as a crash or a full disk may have left them: a journal is
// played back, an index rebuilt, and the records are walked, added to and rewritten, or the program stops
// with its message. A record added is found again, also once the file is opened anew.
#include "contest/qtc/isamfile.h"
#include "core/log/logstation.h"
#include "fuzzinput.h"

namespace zebu::fuzz {
namespace {

// The base name the three files share: data in DAT, index in IX, journal in DIA.
constexpr const char* kName = "QTCFUZZ";

// One class stands for both QTC files. The flag given at construction picks the record layout, and
// with it the length, the keys and the sample records.
class QtcFile : public TIsamFile {
 public:
  QtcFile(LogStation& station, bool received)
      : TIsamFile(station.files, station.trace, station.notices, "QTC: "), received_(received) {}

  int RecordLength() const { return received_ ? kRecvRecLength : kSendRecLength; }

  // As the two QTC files key their records.
  std::string BuildKey(const std::string& record, int key) const override {
    // Key 1 is the number of the group as text, any other key the call. Group() fills both fields,
    // so a record it makes can be looked up either way.
    if (received_) {
      const TQtcRecvRec rec = DecodeRecvRec(record);
      return key == 1 ? ThreeDigits(rec.Sequence) : rec.Call;
    }
    const TQtcSendRec rec = DecodeSendRec(record);
    return key == 1 ? rec.Group : rec.Call;
  }

  // Makes an encoded record with a single line filled in. The number ends up in key 1 for both
  // layouts, as Sequence when received and as Group when sent.
  std::string Group(int number, const std::string& call) const {
    if (received_) {
      TQtcRecvRec rec{.Sequence = static_cast<uint16_t>(number), .Group = "12/10", .Call = call};
      rec.Lines[0] = {.Time = 600, .Call = "DL1ABC", .Serial = 12};
      return EncodeRecvRec(rec);
    }
    TQtcSendRec rec{.Group = ThreeDigits(number), .Count = "01", .Call = call};
    rec.Lines[0] = {.Time = 600, .Call = "DL1ABC", .Serial = 12, .LogRef = 3};
    return EncodeSendRec(rec);
  }

 private:
  bool received_;
};

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (const bool received : {false, true}) {
    LogStation station;
    {
      // The file lives in its own block, so it is closed before its bytes are taken below.
      QtcFile file(station, received);
      file.OpenOrMake(kName, file.RecordLength());
      // Odd numbers get W1AW and even ones K1ZZ: twelve different numbers, but six records under
      // each call, so the index holds duplicate call keys.
      for (int n = 1; n <= 12; ++n) file.AddRecord(file.Group(n, n % 2 ? "W1AW" : "K1ZZ"));
    }
    const std::string base = std::string(kName) + ".";
    // The order of these parts must match the reading of parts[0] to parts[3] in the fuzz target.
    seeds.push_back(JoinParts({received ? "R" : "S", station.Bytes(base + "DAT"), station.Bytes(base + "IX"),
                               station.Bytes(base + "DIA")}));
  }
  return seeds;
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 4);
  LogStation station;
  const std::string base = std::string(fuzz::kName) + ".";
  // An empty part leaves its file absent instead of empty, so an input can also stand for a
  // fileblock with files missing.
  if (!parts[1].empty()) station.disk.SetFile(base + "DAT", parts[1]);
  if (!parts[2].empty()) station.disk.SetFile(base + "IX", parts[2]);
  if (!parts[3].empty()) station.disk.SetFile(base + "DIA", parts[3]);
  const bool received = parts[0].starts_with('R');
  // Held in an optional so that it can be closed by reset() before a second object opens the same
  // files.
  std::optional<fuzz::QtcFile> file(std::in_place, station, received);
  try {
    if (file->OpenOrMake(fuzz::kName, file->RecordLength()) == TIsamFile::Opened::No) return 0;
    int records = 0;
    file->ForEachInOrder([&](int32_t, const std::string& record) {
      fuzz::Require(record.size() == static_cast<size_t>(file->RecordLength()), "a record has its length");
      ++records;
    });
    file->ForEachOfCall("W1AW", [](int32_t, const std::string&) {});
    file->PrevDiffKey(1, "999");

    // One more than the records walked: 13 after a seed's twelve, a number not used there.
    const std::string group = file->Group(records + 1, "ZZ9ZZ");
    const std::optional<int32_t> added = file->AddRecord(group);
    if (!added) return 0;
    fuzz::Require(file->ReadRecord(*added) == group, "a record added reads back");
    const std::string changed = file->Group(records + 1, "YY9YY");
    // Only the call changes, from ZZ9ZZ to YY9YY, while the number stays, so the record has to
    // move in the index by call.
    fuzz::Require(file->UpdateRecord(*added, group, changed), "a record just added can be rewritten");
    // Looks for the reference of the added record, not just for the call, since the input may
    // already hold records of YY9YY. It takes the file as an argument to serve both before and
    // after the reopening.
    const auto found_in = [&](fuzz::QtcFile& opened) {
      bool found = false;
      opened.ForEachOfCall("YY9YY", [&](int32_t ref, const std::string&) { found = found || ref == *added; });
      return found;
    };
    fuzz::Require(found_in(*file), "a rewritten record is found by its new call");
    file.reset();
    fuzz::QtcFile again(station, received);
    fuzz::Require(
        again.OpenOrMake(fuzz::kName, again.RecordLength()) != TIsamFile::Opened::No && found_in(again),
        "a rewritten record is there when the file is opened again");
  } catch (const IsamFatal&) {
  } catch (const IoError&) {
  }
  return 0;
}
