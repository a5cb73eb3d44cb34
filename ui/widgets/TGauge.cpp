// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TGauge.h"

#include <algorithm>

#include <QPainter>

namespace globina {

// Draws a bar from a stored progress and two colours: the setters store a value and request a
// repaint, and paintEvent turns progress into filled columns.
TGauge::TGauge(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted below, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::SetProgress(int value) {
    value = std::clamp(value, 0, 100);
    // Compared after clamping, so 150 given to a full bar repaints nothing.
    if (value == FProgress) return;
    FProgress = value;
    update();
}

void TGauge::SetForeColor(const QColor& colour) {
    FForeColor = colour;
    update();
}

void TGauge::SetBackColor(const QColor& colour) {
    FBackColor = colour;
    update();
}

int TGauge::FilledColumns(int width, int progress) noexcept {
    if (width < 2) return 0;
    progress = std::clamp(progress, 0, 100);
    // Width 102 has 100 inner columns: progress 50 fills 50 - 1 = 49; at 0 the max stops a -1.
    return std::max(0, (width - 1) * progress / 100 - 1);
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, Qt::black);
    const QRect inside = box.adjusted(1, 1, -1, -1);
    // A box at most two pixels wide or high stays all black.
    if (inside.isEmpty()) return;
    painter.fillRect(inside, FBackColor);
    const int filled = FilledColumns(box.width(), FProgress);
    painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()), FForeColor);
}

}  // namespace globina
