// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own bridge from Qt's accessibility to the page: Qt 6.4.2's WebAssembly
// platform, which the browser build uses, has none (Qt 6.5 brought one).
#include "ui/web/AccessibleMirror.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <string>
#include <unordered_map>

namespace globina {
namespace {

using emscripten::val;

// The page's side; undefined on a page without one (the checks' own page).
val PageMirror() { return val::global("globinaMirror"); }

// A mirrored control: its object, and for a part of it without one of its own (a tab
// of the tab bar) the part's index in the object's interface.
struct Mirrored {
    QPointer<QObject> object;
    int part = -1;
};

// What the page's element does after a focus moved: follow it (the keyboard moved
// it), follow only if the page's focus is in the mirror (the tab bar's current tab
// changed), or stay (a click or a tap moved it, or the page itself asked for it).
enum class FocusFollows { Always, InMirror, Never };

std::string Key(const QObject* object) {
    return std::to_string(reinterpret_cast<quintptr>(object));
}

QString GivenName(QAccessibleInterface* face) {
    // The name the window gives a control first: Qt names a combo box after its text,
    // and a tab bar after its current tab, which its tab says.
    auto* widget = qobject_cast<QWidget*>(face->object());
    if (widget && (!widget->accessibleName().isEmpty() || face->role() == QAccessible::PageTabList))
        return widget->accessibleName();
    return face->text(QAccessible::Name);
}

bool IsPage(const QObject* object) {
    const QObject* stack = object ? object->parent() : nullptr;
    return qobject_cast<const QStackedWidget*>(stack) &&
           qobject_cast<const QTabWidget*>(stack->parent());
}

// The ARIA role of an element for a control; empty for a plain container.
const char* AriaRole(QAccessibleInterface* face) {
    if (IsPage(face->object())) return "tabpanel";
    switch (face->role()) {
        case QAccessible::Window:
            return "region";
        case QAccessible::PageTabList:
            return "tablist";
        case QAccessible::PageTab:
            return "tab";
        case QAccessible::Button:
            return "button";
        case QAccessible::RadioButton:
            return "radio";
        case QAccessible::CheckBox:
            return "checkbox";
        case QAccessible::ComboBox:
            return "combobox";
        case QAccessible::ProgressBar:
            return "progressbar";
        case QAccessible::StaticText:
            return "text";
        case QAccessible::Grouping:
            return "radiogroup";
        default:
            return "";
    }
}

class Mirror : public QObject {
public:
    explicit Mirror(QWidget* window) : QObject(window), FWindow(window) {
        qApp->installEventFilter(this);
        Refresh();
    }

    QWidget* Window() const { return FWindow; }

    void Refresh() {
        if (FPending) return;
        FPending = true;
        QTimer::singleShot(0, this, [this] { Send(); });
    }

    void Act(const std::string& key) {
        QAccessibleInterface* face = Find(key);
        QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
        if (!actions) return;
        // A radio item's press selects it, as a click does; a button's and a tab's press is a
        // click.
        const QStringList names = actions->actionNames();
        if (names.contains(QAccessibleActionInterface::pressAction()) ||
            face->role() == QAccessible::RadioButton)
            actions->doAction(QAccessibleActionInterface::pressAction());
        else if (!names.isEmpty())
            actions->doAction(names.first());
    }

    void Focus(const std::string& key) {
        const auto found = FNodes.find(key);
        if (found == FNodes.end()) return;
        auto* widget = qobject_cast<QWidget*>(found->second.object.data());
        if (!widget || widget->hasFocus()) return;
        FFromPage = true;
        widget->setFocus(Qt::OtherFocusReason);
        FFromPage = false;
    }

    void Choose(const std::string& key, int index) {
        const auto found = FNodes.find(key);
        if (found == FNodes.end()) return;
        if (auto* list = qobject_cast<QComboBox*>(found->second.object.data());
            list && index >= 0 && index < list->count())
            list->setCurrentIndex(index);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A click's or a tap's focus stays off the page's, so that what it does is
            // heard first; the window's own focus coming back moves no page focus either.
            if (FFromPage || reason == Qt::MouseFocusReason)
                FFollows = FocusFollows::Never;
            else if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                FFollows = FocusFollows::InMirror;
            else
                FFollows = FocusFollows::Always;
            Refresh();
        }
        return false;
    }

private:
    QAccessibleInterface* Find(const std::string& key) const {
        const auto found = FNodes.find(key);
        if (found == FNodes.end() || !found->second.object) return nullptr;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(found->second.object);
        return face && found->second.part >= 0 ? face->child(found->second.part) : face;
    }

    val Describe(QAccessibleInterface* face, const std::string& key, QAccessibleInterface* parent,
                 int index) {
        val node = val::object();
        node.set("key", key);
        node.set("role", val(AriaRole(face)));
        node.set("name", GivenName(face).toStdString());
        if (face->object())
            FNodes.insert_or_assign(key, Mirrored{face->object(), -1});
        else if (parent)
            FNodes.insert_or_assign(key, Mirrored{parent->object(), index});
        const QAccessible::State state = face->state();
        if (state.invisible) {
            node.set("hidden", true);
            return node;
        }
        if (state.disabled) node.set("disabled", true);
        if (state.checkable) node.set("checked", static_cast<bool>(state.checked));
        if (auto* bar = parent ? qobject_cast<QTabBar*>(parent->object()) : nullptr;
            bar && !face->object())
            node.set("selected", bar->currentIndex() == index);
        if (QAccessibleValueInterface* value = face->valueInterface()) {
            node.set("value", value->currentValue().toDouble());
            node.set("minimum", value->minimumValue().toDouble());
            node.set("maximum", value->maximumValue().toDouble());
        }
        if (auto* list = qobject_cast<QComboBox*>(face->object())) {
            val options = val::array();
            for (int item = 0; item < list->count(); ++item)
                options.call<void>("push", list->itemText(item).toStdString());
            node.set("options", options);
            node.set("chosen", list->currentIndex());
            return node;
        }
        switch (face->role()) {
            case QAccessible::Button:
            case QAccessible::RadioButton:
            case QAccessible::CheckBox:
            case QAccessible::ProgressBar:
            case QAccessible::StaticText:
            case QAccessible::PageTab:
                return node;
            default:
                break;
        }
        QList<int> order;
        for (int at = 0; at < face->childCount(); ++at) order << at;
        // A tab widget's tabs come before its pages, as a screen reader meets them.
        if (auto* tabs = qobject_cast<QTabWidget*>(face->object())) {
            const int bar =
                face->indexOfChild(QAccessible::queryAccessibleInterface(tabs->tabBar()));
            if (bar > 0) order.move(bar, 0);
        }
        val children = val::array();
        for (const int at : order) {
            QAccessibleInterface* child = face->child(at);
            if (!child) continue;
            const std::string childKey =
                child->object() ? Key(child->object()) : key + "." + std::to_string(at);
            children.call<void>("push", Describe(child, childKey, face, at));
        }
        node.set("children", children);
        return node;
    }

    // The key of the element the focused control has, empty for none.
    std::string FocusedKey() const {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != FWindow || qobject_cast<QComboBox*>(focused))
            return {};
        if (auto* bar = qobject_cast<QTabBar*>(focused); bar && bar->currentIndex() >= 0)
            return Key(bar) + "." + std::to_string(bar->currentIndex());
        return FNodes.count(Key(focused)) > 0 ? Key(focused) : std::string();
    }

    void Send() {
        FPending = false;
        FNodes.clear();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(FWindow);
        if (!root) return;
        PageMirror().call<void>("update", Describe(root, Key(FWindow), nullptr, -1));
        if (const std::string focused = FocusedKey(); focused != FFocused) {
            FFocused = focused;
            if (!focused.empty() && FFollows != FocusFollows::Never)
                PageMirror().call<void>("focus", focused, FFollows == FocusFollows::Always);
        }
        FFollows = FocusFollows::InMirror;
    }

    QWidget* FWindow;
    std::unordered_map<std::string, Mirrored> FNodes;
    std::string FFocused;
    FocusFollows FFollows = FocusFollows::InMirror;
    bool FPending = false;
    bool FFromPage = false;  // the page's element took the focus, and the control follows
};

Mirror* TheMirror = nullptr;
void (*PreviousHandler)(QAccessibleEvent*) = nullptr;

void OnAccessibleEvent(QAccessibleEvent* event) {
    if (TheMirror) TheMirror->Refresh();
    if (PreviousHandler) PreviousHandler(event);
}

void Act(const std::string& key) {
    if (TheMirror) TheMirror->Act(key);
}
void Focus(const std::string& key) {
    if (TheMirror) TheMirror->Focus(key);
}
void Choose(const std::string& key, int index) {
    if (TheMirror) TheMirror->Choose(key, index);
}

}  // namespace

bool MirrorIntoPage(QWidget* window) {
    if (TheMirror) return true;
    if (PageMirror().isUndefined()) return false;
    // Qt sends its accessibility events only while its platform's accessibility is
    // active, which nothing on a page makes it.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform) return false;
    platform->setActive(true);
    TheMirror = new Mirror(window);
    QObject::connect(TheMirror, &QObject::destroyed, [] { TheMirror = nullptr; });
    PreviousHandler = QAccessible::installUpdateHandler(OnAccessibleEvent);
    return true;
}

bool MirrorCarriesFocus(const QWidget* control) {
    return TheMirror != nullptr && control != nullptr && control->window() == TheMirror->Window() &&
           !qobject_cast<const QComboBox*>(control);
}

}  // namespace globina

EMSCRIPTEN_BINDINGS(globina_mirror) {
    emscripten::function("globinaMirrorAct", &globina::Act);
    emscripten::function("globinaMirrorFocus", &globina::Focus);
    emscripten::function("globinaMirrorChoose", &globina::Choose);
}
