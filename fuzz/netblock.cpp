// Blocks from the station network: the decoder takes any bytes, and a block that it takes encodes to a block
// that decodes and encodes to the very same bytes again.
#include "fuzzinput.h"
#include "station/network/block.h"

namespace zebu::fuzz {

// Each seed is the encoding of one block, and the nine blocks differ in body kind, so a run starts
// with input the decoder takes for each of these kinds.
std::vector<std::string> Seeds() {
  TQsoRecord qso;
  qso.Call = "DL1ABC";
  qso.Date = DayNumber(46088);
  qso.Time = TimeOfDay(12 * 3600);
  qso.Contest = Contest::Cqww;
  const NetBlock blocks[] = {
      {.from = 1, .to = 0, .body = PingBody{}},
      {.from = 2, .to = 1, .body = TextBody{"CQ TEST"}},
      {.from = 3, .to = 0, .body = TimeBody{2026, 3, 7, 14, 5, 0, 1}},
      {.from = 1, .to = 0, .body = ContactBody{.is_new = true, .qso = qso, .key = KeyOf(qso)}},
      {.from = 4, .to = 0, .body = FrequencyBody{14'085'000}},
      {.from = 1, .to = 2, .body = DeletionBody{qso}},
      {.from = 5, .to = 0, .body = SerialsBody{Band::M40, 12, 40}},
      {.from = 1, .to = 0, .body = ClusterLineBody{"DX de K1TTT: 14080.0 W1AW"}},
      {.from = 1, .to = 0, .body = UnusedBody{"xyz"}},
  };
  std::vector<std::string> seeds;
  for (const NetBlock& block : blocks) seeds.push_back(EncodeBlock(block));
  return seeds;
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  const std::string_view bytes = fuzz::AsText(data, size);
  // The answer is dropped, as the header check only has to cope with whatever bytes come. The size
  // test ensures that it gets a whole header.
  if (bytes.size() >= kBlockHeaderLength) PlausibleHeader(bytes.substr(0, kBlockHeaderLength));
  const DecodedBlock decoded = DecodeBlock(bytes);
  // Exactly one of the two must be set: a block with an empty fault, or no block with a fault
  // text.
  fuzz::Require(decoded.block.has_value() != !decoded.fault.empty(), "a block or a fault, never both");
  if (!decoded.block) return 0;
  // This first encoding is the yardstick for the second. The input is not compared with it, so a
  // block may arrive in other bytes than EncodeBlock would write.
  const std::string encoded = EncodeBlock(*decoded.block);
  fuzz::Require(encoded.size() >= kLeastBlockLength && encoded.size() <= kMostBlockLength,
                "an encoded block has a block's length");
  const DecodedBlock again = DecodeBlock(encoded);
  fuzz::Require(again.block.has_value(), "a decoded block encodes to one that decodes");
  fuzz::Require(EncodeBlock(*again.block) == encoded, "a block survives its encoding");
  return 0;
}
