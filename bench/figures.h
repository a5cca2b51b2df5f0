// The figures that the bench programs measure, each against the limit that it must stay within.
#pragma once

#include <string_view>

namespace zebu::bench {

// Notes a figure that must be at most `limit`, and tells whether it is. Each program prints its own report
// besides; where ZEBU_BENCH_FIGURES names a file, the figure is also added to it as one line of four fields
// split by tabs (figure, limit, measured, unit), so that scripts/bench can put every program's figures in
// one table.
bool NoteFigure(std::string_view figure, double limit, double measured, std::string_view unit);

}  // namespace zebu::bench
