// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGauge: a horizontal bar in a one-pixel black border, as the class library's
// sample gauge draws it with its percentage text switched off. Assistive
// technology sees it as a progress bar from 0 to 100 (ui/Accessibility.h).

#include <QColor>
#include <QWidget>

namespace globina {

class TGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Progress READ Progress WRITE SetProgress)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)

public:
    explicit TGauge(QWidget* parent = nullptr);

    int Progress() const noexcept { return FProgress; }
    // Values outside 0 to 100 are clamped.
    void SetProgress(int value);

    QColor ForeColor() const { return FForeColor; }
    void SetForeColor(const QColor& colour);
    QColor BackColor() const { return FBackColor; }
    void SetBackColor(const QColor& colour);

    // How many of the width - 2 inner columns are filled at this progress:
    // max(0, floor((width - 1) x progress / 100) - 1), so 100 fills them all.
    static int FilledColumns(int width, int progress) noexcept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FProgress = 0;
    QColor FForeColor{Qt::black};
    QColor FBackColor{Qt::white};
};

}  // namespace globina
