// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDecorationLabel: a label whose text only completes another label's, as the raised
// "2" completes "Rozloha v km" on screen; that other label carries the whole text for
// screen readers, so this one reports itself as not shown to them (ui/Accessibility.h).

#include <QLabel>
#include <QString>

class QWidget;

namespace globina {

class TDecorationLabel : public QLabel {
    Q_OBJECT

public:
    explicit TDecorationLabel(const QString& text, QWidget* parent = nullptr);
};

}  // namespace globina
