#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include "Gauge.h"
#include "Unit1.h"

namespace globina {

namespace {

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // The value as text, for bridges that read a progress bar's value that way.
        if (kind == QAccessible::Value) return QStringLiteral("%1 %").arg(Gauge()->Progress());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Gauge()->Progress(); }
    void setCurrentValue(const QVariant&) override {}  // the program alone sets a bar
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(TDecorationLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Qt asks with the most derived class's name first, so these classes get their
// interfaces before Qt's own for QWidget or QLabel is considered.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(TGauge::staticMetaObject.className()))
        return new GaugeAccessible(static_cast<TGauge*>(object));
    if (className == QLatin1String(TDecorationLabel::staticMetaObject.className()))
        return new DecorationAccessible(static_cast<TDecorationLabel*>(object));
    // Qt takes a plain top-level widget for a filler; the main window is a frame.
    if (className == QLatin1String(Tf::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Tf*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

TDecorationLabel::TDecorationLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void InstallAccessibleInterfaces() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
}

}  // namespace globina
