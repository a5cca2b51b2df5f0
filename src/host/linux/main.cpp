// The main of every program: the real host, the command line in code page 437, and the program's own
// function, named by ZEBU_ENTRY when the program is built.
#include <cstdio>
#include <exception>

#include "host/cp437.h"
#include "host/linux/linuxhost.h"

namespace zebu {
int ZEBU_ENTRY(Host& host, const Arguments& arguments);
}  // namespace zebu

int main(int argc, char** argv) {
  zebu::Arguments arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zebu::Utf8ToCp437(argv[i]));
  try {
    zebu::LinuxHost host;
    return zebu::ZEBU_ENTRY(host.Get(), arguments);
  } catch (const std::exception& error) {
    // What the program left unhandled; the host is gone by now, and the terminal restored with it.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
