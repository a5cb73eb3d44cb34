// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compiled-in table of the 198 states the program knows.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

// `Countries`: rows grouped by region, in the order of the regions and of the names within them.
#include "data/CountryTable.h"

namespace globina {

// The first row, from 0 to 197, whose Name equals the text exactly; none when no row does.
// Constant, so that figures taken from a named row are known when the program is built.
constexpr std::optional<std::size_t> FindCountry(std::string_view name) {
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
