// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>

#include "logic/SpokenText.h"
#include "ui/widgets/TDecorationLabel.h"
#include "ui/widgets/TGauge.h"
#include "ui/widgets/TNotice.h"
#include "ui/widgets/TRadioGroup.h"

namespace globina {

namespace {

// One line of text over the whole control, never selected: what Orca's review of a
// window reads of a control, which Qt gives no text of its own.
class WholeControlText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        return Line().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Line().size()); }
    QRect characterRect(int /*offset*/) const override { return Box(); }
    int offsetAtPoint(const QPoint& point) const override { return Box().contains(point) ? 0 : -1; }
    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    [[nodiscard]] virtual QString Line() const = 0;
    [[nodiscard]] virtual QRect Box() const = 0;
};

// A bar is read with the figure it belongs to. Orca's review of a window reads a
// progress bar's value alone unless the bar has a text, so the bar offers one: its
// name and its value in words, "Rozloha Slovenska, 16 percent".
class GaugeAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public WholeControlText {
public:
    explicit GaugeAccessible(TGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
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
    using WholeControlText::text;

    QVariant currentValue() const override { return Gauge()->Progress(); }
    void setCurrentValue(const QVariant&) override {}  // the program alone sets a bar
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

protected:
    QString Line() const override {
        return QStringLiteral("%1, %2").arg(
            text(QAccessible::Name), QString::fromStdString(SpokenPercent(Gauge()->Progress())));
    }
    QRect Box() const override { return rect(); }

private:
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

// The radio group by its title without the design's surrounding spaces, the label of
// its items; its text is the title, at the top of the group, for Orca's review.
class RadioGroupAccessible : public QAccessibleWidget, public WholeControlText {
public:
    explicit RadioGroupAccessible(TRadioGroup* group)
        : QAccessibleWidget(group, QAccessible::Grouping) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) text = Group()->title().trimmed();
        return text;
    }
    using WholeControlText::text;

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        if (match.testFlag(QAccessible::Labelled))
            for (QAbstractButton* item : Group()->findChildren<QAbstractButton*>())
                related.append(
                    {QAccessible::queryAccessibleInterface(item), QAccessible::Labelled});
        return related;
    }

protected:
    QString Line() const override { return text(QAccessible::Name); }
    QRect Box() const override {
        // The title's line: the group's top edge down to where its frame's inside begins.
        const QRect box = rect();
        return {box.topLeft(), QSize(box.width(), Group()->contentsRect().top())};
    }

private:
    TRadioGroup* Group() const { return static_cast<TRadioGroup*>(widget()); }
};

// A control that reports itself as not shown: a label that only completes another's
// (TDecorationLabel), and a notice (TNotice), which Orca's review of the window then
// passes over with its line, where it would say the role of a notification that has
// no name. Orca speaks a notice all the same when it is shown, with its line, which
// stays visible.
class UnshownAccessible : public QAccessibleWidget {
public:
    UnshownAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A notice's line as a text with its caret at the start: Orca puts the braille
// display's window where a text's caret is, so the line is shown from its first word.
class NoticeLineAccessible : public QAccessibleWidget, public WholeControlText {
public:
    explicit NoticeLineAccessible(TNoticeLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
    using WholeControlText::text;

protected:
    QString Line() const override { return static_cast<TNoticeLine*>(widget())->Text(); }
    QRect Box() const override { return rect(); }
};

// The page control's stack as a plain container of its pages, in the pages' order.
class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget* stack)
        : QAccessibleWidget(stack, QAccessible::Client) {}

    int childCount() const override { return Stack()->count(); }
    QAccessibleInterface* child(int index) const override {
        QWidget* page = Stack()->widget(index);
        return page ? QAccessible::queryAccessibleInterface(page) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? Stack()->indexOf(qobject_cast<QWidget*>(child->object())) : -1;
    }

private:
    QStackedWidget* Stack() const { return static_cast<QStackedWidget*>(widget()); }
};

// The main window's class, as InstallAccessibleInterfaces was given it.
const QMetaObject* MainWindowClass = nullptr;

// Qt asks with the most derived class's name first, so these classes get their
// interfaces before Qt's own for QWidget or QLabel is considered.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String(TGauge::staticMetaObject.className()))
        return new GaugeAccessible(static_cast<TGauge*>(object));
    if (className == QLatin1String(TDecorationLabel::staticMetaObject.className()))
        return new UnshownAccessible(static_cast<TDecorationLabel*>(object),
                                     QAccessible::StaticText);
    // Qt takes a plain top-level widget for a filler; the main window is a frame.
    if (MainWindowClass && className == QLatin1String(MainWindowClass->className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(TRadioGroup::staticMetaObject.className()))
        return new RadioGroupAccessible(static_cast<TRadioGroup*>(object));
    if (className == QLatin1String(TNotice::staticMetaObject.className()))
        return new UnshownAccessible(static_cast<TNotice*>(object), QAccessible::Notification);
    if (className == QLatin1String(TNoticeBar::staticMetaObject.className()))
        return new UnshownAccessible(static_cast<TNoticeBar*>(object), QAccessible::StatusBar);
    if (className == QLatin1String(TNoticeLine::staticMetaObject.className()))
        return new NoticeLineAccessible(static_cast<TNoticeLine*>(object));
    return nullptr;
}

}  // namespace

// Qt's accessibility cache takes the interface registered here and deletes it with
// the stack, which the analyzer cannot see.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void PresentPages(QTabWidget* pageControl) {
    // Qt's own interface for a stack comes first for Qt's own classes; one registered
    // before anyone asks takes its place.
    auto* stack = pageControl->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (stack) QAccessible::registerAccessibleInterface(new PageStackAccessible(stack));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void ReadAfresh(QWidget* page) {
    if (!page || !QAccessible::isActive()) return;
    QAccessibleEvent selected(page, QAccessible::Selection);
    QAccessible::updateAccessibility(&selected);
}

void ReviewAfresh(QWidget* page, const QList<QWidget*>& appeared) {
    if (!page || !QAccessible::isActive()) return;
    // A new interface is a new object to a reader, which asks for its texts and states
    // anew once the page has been read afresh, and hears of the new one's coming. Not
    // of the old one's going: Orca reads that notice once the object is gone, and logs
    // it as an error; it asks a Qt program for a control's children each time.
    const auto renew = [](QWidget* control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (!iface) return;
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        QAccessibleEvent created(control, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    };
    for (QWidget* control : appeared) renew(control);
    ReadAfresh(page);
}

ReadersLookAway::ReadersLookAway()
    : FPrevious(QAccessible::installUpdateHandler([](QAccessibleEvent* /*event*/) {})) {}

ReadersLookAway::~ReadersLookAway() { QAccessible::installUpdateHandler(FPrevious); }

void InstallAccessibleInterfaces(const QMetaObject& mainWindow) {
    [[maybe_unused]] static const bool installed = [&mainWindow] {
        MainWindowClass = &mainWindow;
        QAccessible::installFactory(Factory);
        return true;
    }();
}

}  // namespace globina
