#pragma once
// The design's colours (DesignColours.h) as Qt's colours.

#include <QColor>

#include "DesignColours.h"

namespace globina {

inline QColor ToQColor(Colour colour) { return {colour.Red, colour.Green, colour.Blue}; }

}  // namespace globina
