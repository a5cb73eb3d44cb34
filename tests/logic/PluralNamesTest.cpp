// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/PluralNames.h"

#include <gtest/gtest.h>

#include <string_view>

namespace globina {
namespace {

// A name of one state joined by "a", and names not of the table, are singular.
TEST(PluralNames, SingularOtherwise) {
    for (const std::string_view name :
         {"Trinidad a Tobago", "Sv. Vincent a Grenadíny", "Slovensko", "Fidži", "Filipiny", ""})
        EXPECT_FALSE(IsPluralName(name)) << name;
}

}  // namespace
}  // namespace globina
