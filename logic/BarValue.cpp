#include "BarValue.h"

#include "ExtendedArithmetic.h"

namespace globina {

int PercentBar(std::int64_t part, std::int64_t whole) {
    // Divide first, then scale: both steps with a 64-bit significand.
    const Extended quotient = static_cast<Extended>(part) / static_cast<Extended>(whole);
    return static_cast<int>(RoundHalfEven(quotient * 100));
}

int QuotientBar(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<int>(
        RoundHalfEven(static_cast<Extended>(numerator) / static_cast<Extended>(denominator)));
}

}  // namespace globina
