// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design's colours (DesignColours.h) as Qt's colours.

#include <QColor>

#include "logic/DesignColours.h"

namespace globina {

inline QColor ToQColor(Colour colour) { return {colour.Red, colour.Green, colour.Blue}; }

}  // namespace globina
