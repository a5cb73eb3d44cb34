// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QList>
#include <QPair>
#include <QRadioButton>
#include <QRect>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>

#include "logic/SpokenText.h"
#include "ui/startup/LazyPopupList.h"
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

// A widget whose text is one line over it (WholeControlText), in its whole box unless
// it says otherwise.
class TextWidgetAccessible : public QAccessibleWidget, public WholeControlText {
public:
    TextWidgetAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    using QAccessibleWidget::text;
    using WholeControlText::text;

protected:
    QRect Box() const override { return rect(); }
};

// A bar is read with the figure it belongs to. Orca's review of a window reads a
// progress bar's value alone unless the bar has a text, so the bar offers one: its
// name and its value in words, "Rozloha Slovenska, 16 percent".
class GaugeAccessible : public TextWidgetAccessible, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(TGauge* gauge)
        : TextWidgetAccessible(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return TextWidgetAccessible::interface_cast(type);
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
    using TextWidgetAccessible::text;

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

private:
    TGauge* Gauge() const { return static_cast<TGauge*>(widget()); }
};

// The radio group by its title without the design's surrounding spaces; its text is
// the title, at the top of the group, for Orca's review. It labels none of its items
// (RadioItemAccessible).
class RadioGroupAccessible : public TextWidgetAccessible {
public:
    explicit RadioGroupAccessible(TRadioGroup* group)
        : TextWidgetAccessible(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) text = Group()->title().trimmed();
        return text;
    }
    using TextWidgetAccessible::text;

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

// A radio item of the group as Qt gives a radio button, but named by its own text
// alone: Qt labels a group box's items by the group, and Orca says a labelling
// group's name again with the item after the group it enters, "Typy otázok panel.
// Typy otázok. Náhodný výber.". Orca finds the group as the item's parent all the same.
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QRadioButton* item)
        : QAccessibleWidget(item, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text kind) const override {
        // Not Qt's name for a nameless widget in a group box, which is the group's title.
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString name = Item()->accessibleName();
        return name.isEmpty() ? QString(Item()->text()).remove(u'&') : name;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Item()->isChecked();
        state.pressed = Item()->isDown();
        return state;
    }

    QRect rect() const override {
        // Where a click selects the item, as Qt reports a radio button.
        if (!Item()->isVisible()) return {};
        QStyleOptionButton option;
        option.initFrom(Item());
        option.text = Item()->text();
        option.icon = Item()->icon();
        option.iconSize = Item()->iconSize();
        return Item()
            ->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &option, Item())
            .translated(Item()->mapToGlobal(QPoint(0, 0)));
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related =
            QAccessibleWidget::relations(match);
        related.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& pair) {
            return pair.second == QAccessible::Label && pair.first != nullptr &&
                   pair.first->object() == Item()->parent();
        });
        return related;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (Item()->isEnabled()) names << toggleAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!Item()->isEnabled()) return;
        if (action == toggleAction())
            Item()->toggle();
        else if (action == pressAction())
            Item()->click();  // UI Automation's Select presses a radio button, as a click does
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    QRadioButton* Item() const { return static_cast<QRadioButton*>(widget()); }
};

// The state list as Qt gives a read-only drop-down list on Linux, named after the
// chosen state (its caption names it by the label relation), with the chosen state as
// its text: Orca takes a list's value from the selection Qt 6.4 does not offer, or
// else from its text, and without either speaks "None". No value interface: with one,
// Qt's bridge would tell of a new choice as a new number, which Orca has no use for.
class StateListAccessible : public TextWidgetAccessible {
public:
    explicit StateListAccessible(QComboBox* list)
        : TextWidgetAccessible(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            if (QString chosen = List()->currentText(); !chosen.isEmpty()) return chosen;
        return QAccessibleWidget::text(kind);
    }
    using TextWidgetAccessible::text;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    // The open list's view, as Qt's own.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == List()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return {};
    }
    void doAction(const QString& action) override {
        // The focus too, which UI Automation's SetFocus asks for.
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

protected:
    QString Line() const override { return List()->currentText(); }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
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
class NoticeLineAccessible : public TextWidgetAccessible {
public:
    explicit NoticeLineAccessible(TNoticeLine* line)
        : TextWidgetAccessible(line, QAccessible::StaticText) {}

protected:
    QString Line() const override { return static_cast<TNoticeLine*>(widget())->Text(); }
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
    // Asked before Qt's own factory, which knows every radio button.
    if (className == QLatin1String(QRadioButton::staticMetaObject.className()) &&
        qobject_cast<TRadioGroup*>(object->parent()))
        return new RadioItemAccessible(static_cast<QRadioButton*>(object));
    if (className == QLatin1String(LazyPopupList::staticMetaObject.className()))
        return new StateListAccessible(static_cast<LazyPopupList*>(object));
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
