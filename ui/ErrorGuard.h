// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a handler's work so that no exception crosses Qt's event loop (a slot
// that throws through a connection is undefined behaviour there). A failure is
// shown as the class library's message loop shows it, and the program goes on.

#include <exception>
#include <utility>

#include <QString>

class QWidget;

namespace globina {

// The message as the box shows it: a full stop appended when the text is not
// empty and its last character's code is greater than that of ".".
QString ErrorBoxText(const QString& message);

// A critical message box with an OK button, captioned with the application title.
void ShowErrorBox(QWidget* owner, const QString& message);

// Runs the action; the conversion error of ParseNumber (or any other standard
// exception) ends it where it stands and is reported in the error box.
template <typename Action>
void RunGuarded(QWidget* owner, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        ShowErrorBox(owner, QString::fromUtf8(error.what()));
    }
}

}  // namespace globina
