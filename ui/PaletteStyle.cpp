// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaletteStyle.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace globina {

// The proxy owns the Fusion style handed to it here; with no base given it would follow the
// desktop's own style.
PaletteStyle::PaletteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void PaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Checkable groups stay with Fusion, as the painting below draws no check box.
    if (control != CC_GroupBox || box == nullptr || (box->subControls & SC_GroupBoxCheckBox) != 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The caption starts a little in from the frame's corner, as on the form.
    constexpr int CaptionIndent = 6;
    const QRect title =
        subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget).translated(CaptionIndent, 0);
    // The top line runs through the caption's middle: a caption 13 pixels high at 0 puts it at 6.
    const int frameTop = box->text.isEmpty() ? 0 : title.center().y();
    qDrawShadeRect(painter, box->rect.adjusted(0, frameTop, 0, 0), box->palette, true, 1, 0);
    if (!box->text.isEmpty()) {
        // Painted after the frame and before the text, to break the line behind the caption.
        painter->fillRect(title, box->palette.window());
        drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state.testFlag(State_Enabled), box->text, QPalette::WindowText);
    }
}

int PaletteStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    // Qt ignores a combo box's maxVisibleItems while this hint is nonzero.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QStyle* WindowStyle() {
    static QPointer<QStyle> style;
    // The pointer turns null when the application deletes the style, so a later call builds a new
    // one instead of returning a dangling pointer.
    if (style.isNull()) {
        style = new PaletteStyle;
        style->setParent(qApp);
    }
    return style.data();
}

}  // namespace globina
