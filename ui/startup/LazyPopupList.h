// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up speed: a drop-down list whose open list is built when it first opens.
// Giving a list its rows' delegate builds the popup and its view, about half a MiB
// and more than a per cent of the first paint's work, which the first paint has no
// use for.

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

class QAbstractItemDelegate;
class QKeyEvent;

namespace globina {

class LazyPopupList : public QComboBox {
    Q_OBJECT

public:
    // The list owns the delegate and gives it to the open list when that first opens.
    LazyPopupList(QAbstractItemDelegate* rows, QWidget* parent);

    void showPopup() override;

protected:
    // Letters typed into the closed list choose the first state whose name begins with
    // them, regardless of case, those less than half a second apart as one prefix. Qt's
    // own search goes through the open list's view, which it builds for that, and tells
    // a screen reader of a list of 198 items and of the item before the list's choice.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractItemDelegate* FRows;
    QString FPrefix;
    QElapsedTimer FSinceLastLetter;
};

}  // namespace globina
