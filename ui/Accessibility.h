// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology learns of the program's own widget classes: the main
// window is a window, a gauge is a read-only progress bar with its value, and a
// label that only decorates the label under it keeps out of a screen reader's way.

#include <QList>

class QAccessibleEvent;
class QMetaObject;
class QTabWidget;
class QWidget;

namespace globina {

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

// While it lives, nothing that happens to the controls reaches assistive technology.
// For controls about to become new objects to it (ReviewAfresh): their own notices of
// new texts and of being shown would reach Orca once the objects are gone, and Orca
// logs each as an error.
class ReadersLookAway {
public:
    ReadersLookAway();
    ~ReadersLookAway();
    ReadersLookAway(const ReadersLookAway&) = delete;
    ReadersLookAway& operator=(const ReadersLookAway&) = delete;

private:
    void (*FPrevious)(QAccessibleEvent*);
};

// Makes Qt build the interfaces of the main window (of the class mainWindow describes),
// TGauge, TDecorationLabel, TRadioGroup and its radio items, LazyPopupList, TNoticeBar,
// TNotice and TNoticeLine; the first call installs the factory, later calls do nothing.
// SetUpApplication calls it.
void InstallAccessibleInterfaces(const QMetaObject& mainWindow);

}  // namespace globina
