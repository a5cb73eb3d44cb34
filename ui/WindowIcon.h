// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's icon: the installed SVG icon, rendered at fixed sizes when the
// program is built and compiled in as pixels.

#include <QIcon>
#include <QList>
#include <QSize>

namespace globina {

// The sizes the icon holds, smallest first.
QList<QSize> WindowIconSizes();

QIcon WindowIcon();

}  // namespace globina
