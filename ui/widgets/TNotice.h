// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNotice: what a screen reader is told after an answer or a choice. A notification
// with no size, nothing on screen, whose text stands in a TNoticeLine inside it, new
// each time. Qt 6.4 has no announcement of its own.

#include <QString>
#include <QWidget>

namespace globina {

// A line of a notice: a label to assistive technology, nothing on screen.
class TNoticeLine : public QWidget {
    Q_OBJECT

public:
    TNoticeLine(const QString& text, QWidget* parent);
};

class TNotice : public QWidget {
    Q_OBJECT

public:
    explicit TNotice(QWidget* parent = nullptr);

    // Tells assistive technology that the notification has appeared, which Orca speaks
    // at once, its role word first, and shows as a braille message until the focus
    // next moves. Orca 43 speaks and shows a notification's labels; the notification
    // stays nameless, since Orca leaves out of braille a label that repeats its name.
    void Announce(const QString& text);

    // The line takes the reader's focus, the keyboard's staying where it is: Orca
    // speaks the text with no word of its own before it, keeps it on the braille
    // display until the focus moves, and builds its review of the window anew. For
    // what a key has just changed under the focus: after an answer, after a choice.
    void Present(const QString& text);

    // What the last announcement said; empty before the first.
    [[nodiscard]] QString Text() const;

private:
    void NewLine(const QString& text);

    TNoticeLine* FLine = nullptr;
};

}  // namespace globina
