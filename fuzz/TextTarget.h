// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The libFuzzer entry points of a target that reads its input as a text: its own
// reference checked once on known examples before the first input, since a wrong
// reference would pass or fail everything, then each input checked.

#include <cstddef>
#include <cstdint>
#include <string_view>

#define GLOBINA_TEXT_FUZZ_TARGET(CheckReference, CheckText)                             \
    extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {              \
        CheckReference();                                                               \
        return 0;                                                                       \
    }                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        CheckText(std::string_view(reinterpret_cast<const char*>(data), size));         \
        return 0;                                                                       \
    }
