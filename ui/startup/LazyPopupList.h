// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up speed: a drop-down list whose open list is built when it first opens.
// Giving a list its rows' delegate builds the popup and its view, about half a MiB
// and more than a per cent of the first paint's work, which the first paint has no
// use for.

#include <QComboBox>

class QAbstractItemDelegate;

namespace globina {

class LazyPopupList : public QComboBox {
public:
    // The list owns the delegate and gives it to the open list when that first opens.
    LazyPopupList(QAbstractItemDelegate* rows, QWidget* parent);

    void showPopup() override;

private:
    QAbstractItemDelegate* FRows;
};

}  // namespace globina
