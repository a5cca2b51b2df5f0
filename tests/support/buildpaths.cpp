/*
 * Gives the tests the folders and data files that the build names in macros, and reads shipped
 * files out of the share folder.
 */
#include "support/buildpaths.h"

#include <filesystem>
#include <stdexcept>

#include "support/stationfolder.h"

namespace zebu {

std::string BinFolder() { return ZEBU_BIN_DIR; }
std::string ShareFolder() { return ZEBU_SHARE_DIR; }
std::string SourceFolder() { return ZEBU_SOURCE_DIR; }
std::string CountryListFile() { return ZEBU_CTY_DAT; }
std::string CallListFile() { return ZEBU_MASTER_SCP; }

std::string ShippedFile(const std::string& name) {
  const std::string path = ShareFolder() + "/" + name;
  // Tested first, so that the error names the file that was not built.
  if (!std::filesystem::exists(path)) throw std::runtime_error("the build has not made " + name);
  return ReadFile(path);
}

}  // namespace zebu
