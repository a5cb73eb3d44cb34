// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of every program that shows the window without a display: the tests,
// the soak and the screenshots. Each then makes its QApplication and sets it up with
// globina::SetUpApplication(), as the program's own start does.

#include <QtGlobal>

namespace support {

// The offscreen platform unless the environment names another, so that no display and
// no desktop theme takes part. Before the application is made, which reads the name.
inline void ChooseOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace support
