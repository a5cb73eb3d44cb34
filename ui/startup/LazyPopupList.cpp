// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/LazyPopupList.h"

#include <QAbstractItemDelegate>

#include <utility>

namespace globina {

LazyPopupList::LazyPopupList(QAbstractItemDelegate* rows, QWidget* parent)
    : QComboBox(parent), FRows(rows) {
    FRows->setParent(this);
}

void LazyPopupList::showPopup() {
    if (FRows != nullptr) setItemDelegate(std::exchange(FRows, nullptr));
    QComboBox::showPopup();
}

}  // namespace globina
