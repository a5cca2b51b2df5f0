// A settings file as an operator may have edited it: every key in it is read as each kind of value, one is
// changed, and the file written then gives that value back and keeps every other key as it was.
#include "core/settingsfile.h"
#include "fuzzinput.h"
#include "host/text.h"
#include "support/fakefilesystem.h"

namespace zebu::fuzz {

std::vector<std::string> Seeds() {
  return {"[CURRENT]\r\nBand=20\r\nMode=RTTY\r\n; a comment\r\n\r\n[RADIO]\r\nType=KENWOOD\r\nComPort=1\r\n",
          "[TNC1]\nType=PK-232\nBaud=1200\n[TNC1]\nType=KAM\n",
          "Loose=1\r\n[A]\r\n=empty key\r\nkey=\r\n[B\r\nX = -32768 \r\nY=0x10\r\n"};
}

}  // namespace zebu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zebu;
  FakeFileSystem disk;
  disk.SetFile("ZEBU.INI", std::string(fuzz::AsText(data, size)));
  Files files(disk);

  struct Key {
    std::string section, key, value;
  };
  std::vector<Key> keys;
  {
    TSettingsFile settings(files, "ZEBU.INI");
    std::string section;
    for (const std::string& line : Lines(disk.Bytes("ZEBU.INI"))) {
      const std::string trimmed = Trim(line);
      if (trimmed.starts_with('[')) section = trimmed;
      const size_t equals = trimmed.find('=');
      if (section.empty() || equals == std::string::npos) continue;
      const std::string key = Trim(trimmed.substr(0, equals));
      settings.GetBool(key, section, false);
      settings.GetByte(key, section, 0);
      settings.GetWord(key, section, 0);
      settings.GetInt(key, section, 0);
      settings.GetLong(key, section, 0);
      keys.push_back({section, key, settings.GetRaw(key, section)});
    }
    settings.SetString("FuzzValue", "FUZZ", "42");
  }

  const TSettingsFile reread(files, "ZEBU.INI");
  fuzz::Require(reread.GetString("FuzzValue", "FUZZ") == "42", "a value written is read back");
  for (const Key& key : keys)
    if (Upper(key.section) != "[FUZZ]")
      fuzz::Require(reread.GetRaw(key.key, key.section) == key.value, "a rewrite keeps the other keys");
  TSettingsFile compact(files, "ZEBU.INI", TSettingsFile::Access::Compact);
  fuzz::Require(compact.GetString("FuzzValue", "FUZZ") == "42", "a compact read finds the same value");
  return 0;
}
