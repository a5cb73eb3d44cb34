// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up speed: work that a page needs only to be seen, put off until it is first
// shown. Sizing a label to its text shapes the text and can load a face of its own;
// for a page behind the first, none of it is needed for the window's first paint.

#include <QObject>

#include <functional>

class QWidget;

namespace globina {

class WhenFirstShown : public QObject {
public:
    // Runs the work once: when the page is first shown, or at Run if that comes first.
    WhenFirstShown(QWidget* page, std::function<void()> work);

    void Run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> FWork;
};

}  // namespace globina
