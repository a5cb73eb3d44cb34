// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The compiled-in table of the 198 states the program knows.

#include <cstddef>
#include <optional>
#include <string_view>

// `Countries`: rows grouped by region, in the order of the regions and of the names within them.
#include "data/CountryTable.h"

namespace globina {

// The first row, from 0 to 197, whose Name equals the text exactly; none when no row does.
std::optional<std::size_t> FindCountry(std::string_view name);

}  // namespace globina
