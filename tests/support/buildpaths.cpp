#include "support/buildpaths.h"

namespace zebu {

std::string BinFolder() { return ZEBU_BIN_DIR; }
std::string ShareFolder() { return ZEBU_SHARE_DIR; }
std::string SourceFolder() { return ZEBU_SOURCE_DIR; }

}  // namespace zebu
