#include "PaletteStyle.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace globina {

namespace {

// Fusion's tab-widget frame is a fill and lines within this many pixels of its sides.
constexpr int FrameEdge = 4;
// Its smallest size here: the sides' pixels and three middle ones each way.
constexpr int SmallFrame = 2 * FrameEdge + 3;
// Rows of a side piece: fewer than the raster engine would share out to threads.
constexpr int SidePieceRows = 64;

// Whether the small frame is the same along each middle row and column, so that
// repeating the middle pixel grows it to any size; and its inside opaque, so that
// painting it over the window gives what Fusion's lines would there.
bool Growable(const QImage& small) {
    constexpr int mid = SmallFrame / 2;
    const auto at = [&](int x, int y) {
        return reinterpret_cast<const QRgb*>(small.constScanLine(y))[x];
    };
    for (int i = 0; i < SmallFrame; ++i)
        for (const int d : {-1, 1})
            if (at(mid + d, i) != at(mid, i) || at(i, mid + d) != at(i, mid)) return false;
    return qAlpha(at(mid, mid)) == 255;
}

// The part (in the frame's own coordinates) of a frame of the given size, grown
// from the small one.
QImage GrownPart(const QImage& small, const QSize& size, const QRect& part) {
    constexpr int mid = SmallFrame / 2;
    const auto source = [](int at, int length) {
        if (at < FrameEdge) return at;
        if (at >= length - FrameEdge) return at - (length - SmallFrame);
        return mid;
    };
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < part.height(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(small.constScanLine(source(part.y() + y, size.height())));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x) to[x] = from[source(part.x() + x, size.width())];
    }
    return image;
}

}  // namespace

PaletteStyle::PaletteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void PaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr || (box->subControls & SC_GroupBoxCheckBox) != 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The caption starts a little in from the frame's corner, as on the form.
    constexpr int CaptionIndent = 6;
    const QRect title =
        subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget).translated(CaptionIndent, 0);
    const int frameTop = box->text.isEmpty() ? 0 : title.center().y();
    qDrawShadeRect(painter, box->rect.adjusted(0, frameTop, 0, 0), box->palette, true, 1, 0);
    if (!box->text.isEmpty()) {
        painter->fillRect(title, box->palette.window());
        drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state.testFlag(State_Enabled), box->text, QPalette::WindowText);
    }
}

void PaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const QTransform device = painter->deviceTransform();
    // Pixels drawn apart are put in place unchanged only where a logical pixel is a
    // device pixel and they are painted plainly over what is there.
    const bool plain = device.type() <= QTransform::TxTranslate &&
                       device.dx() == qRound(device.dx()) && device.dy() == qRound(device.dy()) &&
                       painter->opacity() == 1.0 &&
                       painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (plain && element == PE_FrameTabWidget) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
            frame != nullptr && DrawGrownFrame(*frame, painter, widget))
            return;
    }
    if (plain && element == PE_PanelButtonCommand) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && DrawKeptBevel(*button, painter, widget))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool PaletteStyle::DrawGrownFrame(const QStyleOptionTabWidgetFrame& option, QPainter* painter,
                                  const QWidget* widget) const {
    if (option.rect.width() < SmallFrame || option.rect.height() < SmallFrame) return false;
    QStyleOptionTabWidgetFrame smallOption(option);
    smallOption.rect = QRect(0, 0, SmallFrame, SmallFrame);
    QImage small(SmallFrame, SmallFrame, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter smallPainter(&small);
        QProxyStyle::drawPrimitive(PE_FrameTabWidget, &smallOption, &smallPainter, widget);
    }
    if (!Growable(small)) return false;

    const QRect& frame = option.rect;
    const QSize size = frame.size();
    const auto paint = [&](const QRect& part) {
        painter->drawImage(frame.topLeft() + part.topLeft(), GrownPart(small, size, part));
    };
    paint(QRect(0, 0, size.width(), FrameEdge));
    paint(QRect(0, size.height() - FrameEdge, size.width(), FrameEdge));
    for (int y = FrameEdge; y < size.height() - FrameEdge; y += SidePieceRows) {
        const int rows = std::min(SidePieceRows, size.height() - FrameEdge - y);
        paint(QRect(0, y, FrameEdge, rows));
        paint(QRect(size.width() - FrameEdge, y, FrameEdge, rows));
    }
    // The inside is one opaque colour, which the raster engine fills on this thread.
    constexpr int mid = SmallFrame / 2;
    painter->fillRect(
        frame.adjusted(FrameEdge, FrameEdge, -FrameEdge, -FrameEdge),
        QColor::fromRgba(reinterpret_cast<const QRgb*>(small.constScanLine(mid))[mid]));
    return true;
}

bool PaletteStyle::DrawKeptBevel(const QStyleOptionButton& option, QPainter* painter,
                                 const QWidget* widget) const {
    if (option.rect.isEmpty()) return false;
    const auto alike = [&](const KeptBevel& kept) {
        return kept.Size == option.rect.size() && kept.Flags == option.state &&
               kept.Features == option.features && kept.Direction == option.direction &&
               kept.Palette == option.palette;
    };
    auto kept = std::find_if(FKeptBevels.begin(), FKeptBevels.end(), alike);
    if (kept == FKeptBevels.end()) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QStyleOptionButton atOrigin(option);
            atOrigin.rect.moveTo(0, 0);
            QPainter imagePainter(&image);
            QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &atOrigin, &imagePainter, widget);
        }
        constexpr std::size_t KeptBevels = 8;  // a few sizes and states of the buttons
        if (FKeptBevels.size() == KeptBevels) FKeptBevels.erase(FKeptBevels.begin());
        FKeptBevels.push_back(KeptBevel{option.rect.size(), option.state, option.features,
                                        option.direction, option.palette, std::move(image)});
        kept = std::prev(FKeptBevels.end());
    }
    painter->drawImage(option.rect.topLeft(), kept->Image);
    return true;
}

int PaletteStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QStyle* WindowStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new PaletteStyle;
        style->setParent(qApp);
    }
    return style.data();
}

}  // namespace globina
