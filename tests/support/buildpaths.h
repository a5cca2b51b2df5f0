// Where the build put what the tests need.
#pragma once

#include <string>

namespace zebu {

std::string BinFolder();        // the built programs
std::string ShareFolder();      // the files that come with them
std::string SourceFolder();     // the top of the source tree
std::string CountryListFile();  // the cty.dat that the country files were made from
std::string CallListFile();     // the MASTER.SCP that MASTER.CAL was made from

}  // namespace zebu
