// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Countries.h"

#include <algorithm>
#include <iterator>

namespace globina {

std::optional<std::size_t> FindCountry(std::string_view name) {
    // The scan stops at the table's end, so a text that names no row
    // (the empty one from an unselected list among them) yields nothing.
    const auto row = std::find_if(Countries.begin(), Countries.end(),
                                  [name](const CountryRow& r) { return r.Name == name; });
    if (row == Countries.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::distance(Countries.begin(), row));
}

}  // namespace globina
