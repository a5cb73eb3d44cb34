// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one style of the main window: Fusion, which paints with the palette on
// every platform, so that the design's colours hold under any desktop style or
// platform theme, with two changes that bring it nearer the form's own controls.

#include <QProxyStyle>

namespace globina {

class PaletteStyle : public QProxyStyle {
    Q_OBJECT

public:
    PaletteStyle();

    // A radio group is an etched frame with its caption on the top line, painted
    // on the group's own background rather than on Fusion's tinted panel.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // A drop-down list opens as a list of rows below its box, so that it shows
    // as many rows as the list asks for.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The instance every main window uses; the application owns it.
QStyle* WindowStyle();

}  // namespace globina
