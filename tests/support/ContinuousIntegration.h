// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the tests run in CI (CI=true), where a case that lacks what the machine
// should have fails instead of skipping, as tests/support/environment.sh makes a
// shell check fail.

#include <cstdlib>
#include <string_view>

namespace support {

inline bool InContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace support
