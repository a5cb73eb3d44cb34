#pragma once
// The one style of the main window: Fusion, which paints with the palette on
// every platform, so that the design's colours hold under any desktop style or
// platform theme. Two changes bring it nearer the form's own controls,
// and one keeps its first paint on the program's own thread.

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

    // The page control's frame: Fusion's own, painted at its smallest and grown to
    // its size by repeating its middle row and column. Fusion strokes it with
    // translucent lines, and the raster engine hands a translucent line of a hundred
    // rows or pixels or more to helper threads, which the first paint would start for
    // this alone. Grown, the frame reaches the window in pieces too small for that,
    // with the same pixels.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // A drop-down list opens as a list of rows below its box, so that it shows
    // as many rows as the list asks for.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// The instance every main window uses; the application owns it.
QStyle* WindowStyle();

// Makes the window's style the application's, so that the window's controls are made
// with it, and so are the popups they open later. Given to each control afterwards,
// it would make every control restyle itself, and the state list build its popup
// before anyone opens it.
void UseWindowStyle();

}  // namespace globina
