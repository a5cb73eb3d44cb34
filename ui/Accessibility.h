// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology learns of the program's own widget classes: the main
// window is a window, a gauge is a read-only progress bar with its value, and a
// label that only decorates the label under it keeps out of a screen reader's way.

#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

class QTabWidget;

namespace globina {

// A label whose text only completes another label's, as the raised "2" completes
// "Rozloha v km" on screen; that other label carries the whole text for screen
// readers, so this one reports itself as not shown to them.
class TDecorationLabel : public QLabel {
    Q_OBJECT

public:
    explicit TDecorationLabel(const QString& text, QWidget* parent = nullptr);
};

// The settings page's radio group, as the form designer's TRadioGroup: a group box
// that screen readers name by its title without the design's surrounding spaces, and
// whose title Orca's review of the window reaches.
class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(const QString& title, QWidget* parent = nullptr);
};

// A line of a notice: a label to assistive technology, nothing on screen.
class TNoticeLine : public QWidget {
    Q_OBJECT

public:
    TNoticeLine(const QString& text, QWidget* parent);
};

// A notice for screen readers: a notification with no size, nothing on screen, whose
// text stands in a line inside it, new each time. Qt 6.4 has no announcement of its own.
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

// The page control as a screen reader should meet it: the stack that holds the pages
// is a plain container, which Orca passes over, not a nameless "layered pane" it
// announces with every page. Call it before anything asks Qt about the stack.
void PresentPages(QTabWidget* pageControl);

// Qt's bridge reports a page coming into view only as "showing"; a screen reader that
// first met the page hidden keeps it "not visible" and skips it in its review of the
// window. A selection notice for the page makes Orca read it and its controls anew.
void ReadAfresh(QWidget* page);

// Orca keeps the texts and states of the controls it has read until told they changed.
// Qt 6.4's bridge tells it of a new name in a form Orca cannot read, and of a control
// that appears only as "showing", never "visible", which Orca's review of the window
// then passes over. Here the controls that have just appeared become new objects to
// assistive technology, whose references to them lapse, and the page is read afresh
// (ReadAfresh). Call it before TNotice::Present, which makes Orca build its review anew.
void ReviewAfresh(QWidget* page, const QList<QWidget*>& appeared);

// Makes Qt build the interfaces of Tf, TGauge, TDecorationLabel, TRadioGroup, TNotice
// and TNoticeLine; the first call installs the factory, later calls do nothing.
// SetUpApplication calls it.
void InstallAccessibleInterfaces();

}  // namespace globina
