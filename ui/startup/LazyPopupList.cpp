// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/LazyPopupList.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QKeyEvent>

#include <utility>

namespace globina {

// FRows also serves as the state: it holds the delegate until the first opening, when showPopup
// hands it over and sets it to null. keyPressEvent reads it to learn whether asking for the view
// is free of cost.
LazyPopupList::LazyPopupList(QAbstractItemDelegate* rows, QWidget* parent)
    : QComboBox(parent), FRows(rows) {
    FRows->setParent(this);
}

void LazyPopupList::showPopup() {
    if (FRows != nullptr) setItemDelegate(std::exchange(FRows, nullptr));
    QComboBox::showPopup();
}

void LazyPopupList::keyPressEvent(QKeyEvent* event) {
    constexpr qint64 PrefixMilliseconds = 500;
    const QString typed = event->text();
    const bool letter = !typed.isEmpty() && typed.at(0).isLetterOrNumber() &&
                        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    // FRows is tested first, since view() would build the popup.
    const bool open = FRows == nullptr && view()->isVisible();
    if (!letter || open) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // "s" and then "l" 300 ms later search for "sl"; after 600 ms, for "l" alone.
    if (!FSinceLastLetter.isValid() || FSinceLastLetter.elapsed() >= PrefixMilliseconds)
        FPrefix.clear();
    FSinceLastLetter.start();
    FPrefix += typed;
    // Without a match the choice stays, and the prefix still keeps the letter.
    for (int row = 0; row < count(); ++row) {
        if (itemText(row).startsWith(FPrefix, Qt::CaseInsensitive)) {
            setCurrentIndex(row);
            break;
        }
    }
    event->accept();
}

}  // namespace globina
