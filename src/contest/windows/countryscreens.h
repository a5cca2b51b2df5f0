// The country object's screens: the multiplier check sheet by continent, every country code, the countries
// worked so far, and the country check of the call being entered.
#pragma once

#include "contest/mults/country.h"
#include "core/log/qsorecord.h"
#include "core/notices.h"
#include "tui/ui.h"

namespace zebu {

// One continent at a time, North America first, with each country's band marks. Space or M shows the next
// continent, after Antarctica North America again; any other key closes the sheet.
void ShowCheckSheet(Ui& ui, const CCountry& countries);
// The main prefix of every country, in table order.
void ShowAllCodes(Ui& ui, const CCountry& countries);
// The main prefix of every country worked on any band, and how many they are.
void ShowDxccStatus(Ui& ui, const CCountry& countries);
// The country of the contact's call with its note and band marks, until a key. Nothing for an empty call;
// a call of no known country is said so on the message line.
void CountryCheck(Ui& ui, Notices& notices, CCountry& countries, const TQsoRecord& qso);

}  // namespace zebu
