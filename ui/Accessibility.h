#pragma once
// What assistive technology learns of the program's own widget classes: the main
// window is a window, a gauge is a read-only progress bar with its value, and a
// label that only decorates the label under it keeps out of a screen reader's way.

#include <QLabel>

namespace globina {

// A label whose text only completes another label's, as the raised "2" completes
// "Rozloha v km" on screen; that other label carries the whole text for screen
// readers, so this one reports itself as not shown to them.
class TDecorationLabel : public QLabel {
    Q_OBJECT

public:
    explicit TDecorationLabel(const QString& text, QWidget* parent = nullptr);
};

// Makes Qt build the interfaces of Tf, TGauge and TDecorationLabel; the first
// call installs the factory, later calls do nothing. SetUpApplication calls it.
void InstallAccessibleInterfaces();

}  // namespace globina
