#include "support/buildpaths.h"

namespace zebu {

std::string BinFolder() { return ZEBU_BIN_DIR; }
std::string ShareFolder() { return ZEBU_SHARE_DIR; }
std::string SourceFolder() { return ZEBU_SOURCE_DIR; }
std::string CountryListFile() { return ZEBU_CTY_DAT; }
std::string CallListFile() { return ZEBU_MASTER_SCP; }

}  // namespace zebu
