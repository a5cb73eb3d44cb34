// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/PluralNames.h"

#include <algorithm>
#include <array>

namespace globina {

namespace {

// Names joined by "a" ("Trinidad a Tobago") name one state and stay singular.
constexpr std::array<std::string_view, 12> PluralNames{
    "Bahamy",
    "Filipíny",
    "Kapverdy",
    "Komory",
    "Maledivy",
    "Marshallove ostrovy",
    "Mikronézske fed. štáty",
    "Seychely",
    "Severné Mariány",
    "Spojené arab. emiráty",
    "Spojené štáty americké",
    "Šalamúnove ostrovy",
};

}  // namespace

bool IsPluralName(std::string_view name) {
    return std::find(PluralNames.begin(), PluralNames.end(), name) != PluralNames.end();
}

}  // namespace globina
