#pragma once
// The one style of the main window: Fusion, which paints with the palette on
// every platform, so that the design's colours hold under any desktop style or
// platform theme. Two changes bring it nearer the form's own controls; two more,
// with Fusion's pixels unchanged, make its first paint quicker.

#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <vector>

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
    // A push button's bevel: Fusion's own, drawn once for each size, state and palette
    // and kept. Fusion keeps the bevels it draws too, but for each widget's palette
    // apart, so the two answer buttons, alike in all, would each be drawn anew.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // A drop-down list opens as a list of rows below its box, so that it shows
    // as many rows as the list asks for.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    // Each false where it cannot paint Fusion's pixels, which Fusion then paints.
    bool DrawGrownFrame(const QStyleOptionTabWidgetFrame& option, QPainter* painter,
                        const QWidget* widget) const;
    bool DrawKeptBevel(const QStyleOptionButton& option, QPainter* painter,
                       const QWidget* widget) const;

    struct KeptBevel {
        QSize Size;
        QStyle::State Flags;
        QStyleOptionButton::ButtonFeatures Features;
        Qt::LayoutDirection Direction;
        QPalette Palette;
        QImage Image;
    };
    mutable std::vector<KeptBevel> FKeptBevels;
};

// The instance every main window uses; the application owns it.
QStyle* WindowStyle();

}  // namespace globina
