// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TNotice: what a screen reader is told at start, at a page turn, after an answer or a
// choice. A notification with no size, nothing on screen, in a status bar of its own,
// whose text stands in a TNoticeLine inside it, new each time. Qt 6.4 has no
// announcement of its own.

#include <QList>
#include <QString>
#include <QWidget>

namespace globina {

// The bar a notice stands in: a status bar to assistive technology, nothing on screen.
// Orca says no role word of its own before a notification in a status bar, nor after
// a label in one.
class TNoticeBar : public QWidget {
    Q_OBJECT

public:
    explicit TNoticeBar(QWidget* parent);
};

// A line of a notice: a label whose text is the notice, to assistive technology, and
// nothing on screen; named after its text too when `named`.
class TNoticeLine : public QWidget {
    Q_OBJECT

public:
    TNoticeLine(QString text, bool named, QWidget* parent);

    [[nodiscard]] QString Text() const;

private:
    QString FText;
};

class TNotice : public QWidget {
    Q_OBJECT

public:
    // In a TNoticeBar of its own.
    explicit TNotice(QWidget* parent = nullptr);

    // Tells assistive technology that the notification has appeared, which Orca speaks
    // at once, after what it says of a focus that has just moved, and shows as a
    // braille message from its first word. At start and at a page turn, when the focus
    // has just moved: a focus of the notice's own would replace that focus in Orca's
    // queue, unspoken.
    void Announce(const QString& text);

    // The line takes the reader's focus, the keyboard's staying where it is: Orca
    // speaks the text with no word of its own around it, shows it on the braille
    // display from its first word until the focus moves, and builds its review of the
    // window anew. After an answer, after a choice.
    void Present(const QString& text);

    // What the last announcement said; empty before the first.
    [[nodiscard]] QString Text() const;

signals:
    // Each text it is given, announced or presented: what a page in the browser, where
    // Qt gives assistive technology nothing, hands on to the screen reader.
    void Spoken(const QString& text);

private:
    void NewLine(const QString& text, bool named);

    TNoticeLine* FLine = nullptr;
    // The lines before it, hidden in the bar, oldest first: kept a while for a reader
    // that has yet to read what it was told of them.
    QList<TNoticeLine*> FRetired;
};

}  // namespace globina
