// Where the build put what the tests need.
#pragma once

#include <string>

namespace zebu {

std::string BinFolder();        // the built programs
std::string ShareFolder();      // the files that come with them
std::string SourceFolder();     // the top of the source tree
std::string CountryListFile();  // the cty.dat that the country files were made from
std::string CallListFile();     // the MASTER.SCP that MASTER.CAL was made from

// The bytes of a file that comes with the programs. Throws when the build has not made it.
std::string ShippedFile(const std::string& name);

}  // namespace zebu
