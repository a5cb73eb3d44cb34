#pragma once
// Arithmetic with a 64-bit significand (x87 extended precision, round to nearest).
// Bars and the tenth rounding are defined on it: double arithmetic gives other
// results for some exact halves (5 900 000 against 20 000 000 gives 29 here, 30 in double).

#include <cstdint>
#include <limits>

namespace globina {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Globina's figures are defined with a 64-bit significand; "
              "this compiler's long double has another width");

using Extended = long double;

// Nearest integer, an exact half going to the even neighbour.
std::int64_t RoundHalfEven(Extended value);

}  // namespace globina
