#pragma once
// The form's colours by the class library's names, and the quiz's colour as a QColor.

#include <QColor>
#include <QRgb>

#include "Quiz.h"

namespace globina::colours {

inline constexpr QRgb clGreen = qRgb(0, 128, 0);
inline constexpr QRgb clRed = qRgb(255, 0, 0);
inline constexpr QRgb clYellow = qRgb(255, 255, 0);
inline constexpr QRgb clWhite = qRgb(255, 255, 255);
inline constexpr QRgb clBlack = qRgb(0, 0, 0);
inline constexpr QRgb clNavy = qRgb(0, 0, 128);
inline constexpr QRgb clTeal = qRgb(0, 128, 128);
inline constexpr QRgb clSilver = qRgb(192, 192, 192);
inline constexpr QRgb clMoneyGreen = qRgb(192, 220, 192);
inline constexpr QRgb clSkyBlue = qRgb(166, 202, 240);

}  // namespace globina::colours

namespace globina {

inline QColor ToQColor(Colour colour) { return {colour.Red, colour.Green, colour.Blue}; }

}  // namespace globina
