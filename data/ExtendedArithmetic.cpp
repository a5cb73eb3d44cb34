#include "ExtendedArithmetic.h"

#include <cfenv>
#include <cmath>

namespace globina {

std::int64_t RoundHalfEven(Extended value) {
    // llrintl follows the current rounding mode, which the program never
    // changes from its default, round to nearest with halves to even.
    return std::llrint(value);
}

}  // namespace globina
