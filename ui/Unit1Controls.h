// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the window's files make and set the design's controls: named, placed, coloured,
// and hidden in a group until it has something to show. For the Unit1 files alone.

#include <string_view>

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include "logic/DesignColours.h"

class QLabel;
class QWidget;

namespace globina {

class TGauge;

QString Text(std::string_view text);

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// A control under its designer's name, for finding it by name (tests, accessibility tools).
template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// A label that paints its whole box, as the class library's labels do. Sized
// to its text it keeps its left and top edge; fixed it keeps its box and
// centres the text at the box's top.
enum class Sizing { ToText, FixedCentred };

// No label sized to its text is on screen at start: each is sized when it gets its
// text or its page is first shown (SetSizedText). Measuring it here would shape a
// text that no one sees before it changes.
QLabel* SetUpLabel(QLabel* label, const char* name, int left, int top, Sizing sizing, int width = 0,
                   int height = 0);

QLabel* NewLabel(QWidget* parent, const char* name, int left, int top, const char* text,
                 Sizing sizing, int width = 0, int height = 0);

// A new text for a label sized to its text, and its box to fit.
void SetSizedText(QLabel* label, const QString& text);

// A control that stays hidden until its group first has something to show.
template <typename Control>
Control* InGroup(QList<QWidget*>& group, Control* control) {
    control->hide();
    group << control;
    return control;
}

TGauge* NewGauge(QWidget* parent, const char* name, int left, int top, int width, int height,
                 Colour fore, Colour back, int progress);

}  // namespace globina
