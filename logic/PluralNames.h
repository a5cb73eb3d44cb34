// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The states whose Slovak names are plural ("Filipíny", "Spojené štáty americké"): a
// sentence about one of them takes a plural verb, "Filipíny majú".

#include <string_view>

namespace globina {

// Whether the table's name of a state is plural, as the table writes it.
bool IsPluralName(std::string_view name);

}  // namespace globina
