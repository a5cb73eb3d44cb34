// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that behave as on the desktop the form was designed for: Return and Enter
// on an answer button, Left and Right in the radio column, Ctrl+Tab (or Ctrl+Shift+Right,
// which a browser leaves alone) from any control.
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace globina {

namespace {

// What a key filter does with a key press: true when it has taken the key.
using KeyPressHandler = bool (*)(QObject* watched, const QKeyEvent& key);

// Hands the key presses of the control it watches to a handler; other events pass.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QObject* watched, KeyPressHandler handler)
        : QObject(watched), FHandler(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        return FHandler(watched, *static_cast<QKeyEvent*>(event));
    }

private:
    KeyPressHandler FHandler;
};

// Return and Enter answer with a focused answer button, as Space does. Qt's push
// buttons take them only as "auto default" buttons, and those are drawn tinted while
// they have the focus. A held key answers once: the question under it changes.
bool ClickOnEnter(QObject* watched, const QKeyEvent& key) {
    if ((key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) ||
        (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!key.isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
    return true;
}

// In the one column of radio items Left and Right go up and down, as every arrow
// does in a radio group on the desktop the form was designed for; Qt moves only
// towards an item that lies in the arrow's direction, and none lies beside.
bool ArrowsAlongColumn(QObject* watched, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right) return false;
    QKeyEvent vertical(QEvent::KeyPress, key.key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down,
                       key.modifiers(), key.text(), key.isAutoRepeat());
    QApplication::sendEvent(watched, &vertical);
    return true;
}

}  // namespace

void Tf::SetUpKeys() {
    for (QAbstractButton* item : RadioGroup1Items->buttons())
        item->installEventFilter(new KeyPressFilter(item, ArrowsAlongColumn));

    for (QPushButton* button : {Button1, Button2})
        button->installEventFilter(new KeyPressFilter(button, ClickOnEnter));

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any control. The page control
    // does it only for keys that reach it, and the state list takes Ctrl+Tab for a
    // typed letter. A browser keeps Ctrl+Tab for its own tabs: there
    // Ctrl+Shift+Right and Ctrl+Shift+Left turn them, here too.
    const auto turnPage = [this](int step) {
        const int count = PageControl1->count();
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + step + count) % count);
    };
    const auto turnOn = [this, turnPage](const QKeySequence& keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [turnPage, step] { turnPage(step); });
    };
    turnOn(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    turnOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    turnOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), 1);
    turnOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), -1);
}

}  // namespace globina
