// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1Controls.h"

#include <QLabel>
#include <QWidget>

#include "ui/Colours.h"
#include "ui/widgets/TGauge.h"

namespace globina {

// Decodes as UTF-8, so the Slovak letters don't depend on the system's own 8-bit encoding.
QString Text(std::string_view text) { return QString::fromUtf8(text); }

// Edits a copy of the widget's palette and sets it whole: the other roles keep their colours, and
// this one changes for the active, inactive and disabled states alike.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* SetUpLabel(QLabel* label, const char* name, int left, int top, Sizing sizing, int width,
                   int height) {
    label->setTextFormat(Qt::PlainText);
    // Without this the label would not paint its Window colour, and the verdict's green or red set
    // through SetColour would not show.
    label->setAutoFillBackground(true);
    if (sizing == Sizing::ToText) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Width and height are ignored here; SetSizedText gives the size later and leaves this
        // corner in place.
        label->move(left, top);
    } else {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(left, top, width, height);
    }
    return Named(label, name);
}

QLabel* NewLabel(QWidget* parent, const char* name, int left, int top, const char* text,
                 Sizing sizing, int width, int height) {
    return SetUpLabel(new QLabel(QString::fromUtf8(text), parent), name, left, top, sizing, width,
                      height);
}

void SetSizedText(QLabel* label, const QString& text) {
    label->setText(text);
    // Must follow setText, since it measures the text the label holds now.
    label->adjustSize();
}

TGauge* NewGauge(QWidget* parent, const char* name, int left, int top, int width, int height,
                 Colour fore, Colour back, int progress) {
    auto* gauge = Named(new TGauge(parent), name);
    gauge->setGeometry(left, top, width, height);
    gauge->SetForeColor(ToQColor(fore));
    gauge->SetBackColor(ToQColor(back));
    gauge->SetProgress(progress);
    return gauge;
}

}  // namespace globina
