// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Legibility.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/Colours.h"

namespace globina {

namespace {

// WCAG 2's relative luminance of an sRGB colour; Qt has no such measure of its own.
double Luminance(QRgb colour) {
    // Undoes the sRGB curve: a channel of 0 gives 0 and 255 gives 1, with a straight segment near
    // black.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

// The casts match subclasses too; a null widget gives false.
bool DrawsWindowTextOnWindow(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QRadioButton*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr;
}

}  // namespace

// Argument order does not matter. The 0.05 keeps the divisor above zero: black with white gives
// 1.05 / 0.05 = 21, equal colours give 1.
double ContrastRatio(QRgb first, QRgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QRgb LegibleTextColour(QRgb preferred, QRgb background) {
    if (ContrastRatio(preferred, background) >= LeastTextContrast) return preferred;
    const QRgb black = ToQColor(colours::clBlack).rgb();
    const QRgb white = ToQColor(colours::clWhite).rgb();
    // A tie goes to black. On mid grey (128, 128, 128), luminance about 0.216, black reaches about
    // 5.3 and white 3.9, so black wins.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// Covers descendants at every depth but not root itself, which must not be null.
void KeepTextsLegible(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!DrawsWindowTextOnWindow(widget)) continue;
        const QPalette& palette = widget->palette();
        const QRgb text = palette.color(QPalette::WindowText).rgb();
        const QRgb legible = LegibleTextColour(text, palette.color(QPalette::Window).rgb());
        // An unchanged colour leaves the widget without a palette of its own making.
        if (legible == text) continue;
        QPalette changed = palette;
        // Without a group argument this sets the active, inactive and disabled colours alike.
        changed.setColor(QPalette::WindowText, QColor(legible));
        widget->setPalette(changed);
    }
}

}  // namespace globina
