// Feeds inputs to a fuzz target without the fuzzer, so that the kept findings and the seeds are run by every
// build:
//   <target>_replay [--seeds] [--write-seeds FOLDER] FILE-OR-FOLDER...
// --seeds runs the target's own seeds, --write-seeds stores them as files to start a fuzzer's corpus, and
// each file given, or each file in a folder given, is run as one input. A fault ends the program.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzzinput.h"

namespace {

namespace fs = std::filesystem;

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each file of the folder, in the order of their names.
int RunFolder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    std::cout << "  " << file.filename().string() << "\n";
    Run(ReadFile(file));
  }
  return static_cast<int>(files.size());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  for (int at = 1; at < argc; ++at) {
    const std::string argument = argv[at];
    if (argument == "--seeds") {
      for (const std::string& seed : zebu::fuzz::Seeds()) Run(seed), ++runs;
    } else if (argument == "--write-seeds" && at + 1 < argc) {
      const fs::path folder = argv[++at];
      fs::create_directories(folder);
      const std::vector<std::string> seeds = zebu::fuzz::Seeds();
      for (size_t n = 0; n < seeds.size(); ++n)
        std::ofstream(folder / ("seed-" + std::to_string(n + 1)), std::ios::binary) << seeds[n];
    } else if (argument == "--kept" && at + 1 < argc) {
      if (fs::is_directory(argv[++at])) runs += RunFolder(argv[at]);
    } else if (fs::is_directory(argument)) {
      runs += RunFolder(argument);
    } else if (fs::is_regular_file(argument)) {
      Run(ReadFile(argument)), ++runs;
    } else {
      std::cerr << argument << ": no such input\n";
      return 2;
    }
  }
  std::cout << runs << " inputs run without a fault\n";
  return 0;
}
