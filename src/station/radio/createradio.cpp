/*
 * Turns the RADIO settings into a working driver: the type picks the class, the constructor tries
 * to open the port, and the radio is handed out once its Check has succeeded.
 */
#include <memory>

#include "host/text.h"
#include "station/radio/icom.h"
#include "station/radio/kenwood.h"
#include "station/radio/radio.h"
#include "station/radio/yaesu.h"

namespace zebu {

std::unique_ptr<Radio> CreateRadio(const StationEnvironment& env) {
  const int port = env.settings.GetByte("ComPort", "RADIO", 0);
  const std::string type = Cut(Upper(Trim(env.settings.GetString("Type", "RADIO", "NONE"))), 10);
  // No radio configured is a normal case and prints nothing; callers must expect the null pointer.
  if (type == "NONE" || port == 0 || port > ComPorts::kCount) return nullptr;
  const std::string opening = "Radio \"" + type + "\" is on " + ComPorts::Name(port);
  env.notices.PutString("\r" + opening);
  env.trace.TraceLine(opening);
  std::unique_ptr<Radio> radio;
  if (type == "KENWOOD") {
    radio = std::make_unique<TKenwoodRadio>(env, port);
  } else if (const YaesuModel* model = TYaesuRadio::Find(type)) {
    radio = std::make_unique<TYaesuRadio>(env, port, *model);
  } else if (type.starts_with("IC-")) {
    // Any name with this prefix is accepted; one that the address table lacks gets address 04
    // unless the Address setting gives another.
    radio = std::make_unique<TIcomRadio>(env, port, type);
  } else {
    env.notices.PutString("\rRadio: [Radio] section of ZEBU.INI is incorrect!");
    env.trace.TraceLine("Radio: [Radio] section of ZEBU.INI is incorrect!");
    return nullptr;
  }
  if (!radio->Check()) {
    env.notices.PutString("\rRadio: Unable to initialize, will not be used.");
    env.trace.TraceLine("Radio: Unable to initialize, will not be used.");
    return nullptr;
  }
  return radio;
}

}  // namespace zebu
