// The country multiplier sheet <log>.MUL and the intercontinental sheet <log>.ICD.
#pragma once

#include <string>
#include <string_view>

#include "contest/mults/country.h"
#include "core/notices.h"
#include "host/files.h"

namespace zebu {

struct CountrySheetTitle {
  std::string OwnCall;  // [Profile] Call
  // The VOLTA contest counts W, VE, JA, VK and ZL for intercontinental credit only, and says so on each page.
  bool IntercontinentalNote = false;
};

// Every country by main prefix with its band marks, 250 to a page in five columns of 50.
std::string CountrySheetText(const CCountry& countries, const CountrySheetTitle& title);
// The main prefix of every intercontinental country, one to a line.
std::string IntercontinentalSheetText(const CCountry& countries, std::string_view own_call);

// Each writes its file beside the log, whose name without extension is `log_base`, after "Preparing: " and
// the file's name on the message line. A file that cannot be written goes to the notices.
void WriteCountrySheet(Files& files, Notices& notices, const CCountry& countries, std::string_view log_base,
                       const CountrySheetTitle& title);
void WriteIntercontinentalSheet(Files& files, Notices& notices, const CCountry& countries,
                                std::string_view log_base, std::string_view own_call);

}  // namespace zebu
