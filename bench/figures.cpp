/*
 * Appends a figure to the optional shared file and judges it: a value equal to the limit passes, a
 * NaN fails.
 */
#include "figures.h"

#include <cstdlib>
#include <fstream>

namespace zebu::bench {

bool NoteFigure(std::string_view figure, double limit, double measured, std::string_view unit) {
  if (const char* name = std::getenv("ZEBU_BENCH_FIGURES"); name != nullptr && *name != '\0') {
    std::ofstream(name, std::ios::app) << figure << '\t' << limit << '\t' << measured << '\t' << unit << '\n';
  }
  return measured <= limit;
}

}  // namespace zebu::bench
