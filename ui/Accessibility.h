// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology learns of the program's own widget classes: the main
// window is a window, a gauge is a read-only progress bar with its value, and a
// label that only decorates the label under it keeps out of a screen reader's way.

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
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

// A notice for screen readers: a notification with no size, nothing on screen.
// Announce makes the text its name and tells assistive technology that it has
// appeared, which Orca speaks at once wherever the focus is. Qt 6.4 has no
// announcement of its own.
class TNotice : public QWidget {
    Q_OBJECT

public:
    explicit TNotice(QWidget* parent = nullptr);

    void Announce(const QString& text);
};

// The texts as one notice, each ended as a sentence so that a screen reader pauses
// after it: a full stop is added where the text does not end in one of its own.
QString Sentences(const QStringList& texts);

// The page control as a screen reader should meet it: the stack that holds the pages
// is a plain container, which Orca passes over, not a nameless "layered pane" it
// announces with every page. Call it before anything asks Qt about the stack.
void PresentPages(QTabWidget* pageControl);

// Qt's bridge reports a page coming into view only as "showing"; a screen reader that
// first met the page hidden keeps it "not visible" and skips it in its review of the
// window. A selection notice for the page makes Orca read it and its controls anew.
void ReadAfresh(QWidget* page);

// Makes Qt build the interfaces of Tf, TGauge, TDecorationLabel, TRadioGroup and
// TNotice; the first call installs the factory, later calls do nothing.
// SetUpApplication calls it.
void InstallAccessibleInterfaces();

}  // namespace globina
