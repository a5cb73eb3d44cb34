// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenFocus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace globina {
namespace {

// The role words Orca's Slovak speaks for the roles the window's controls have.
QString RoleWord(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
            return QStringLiteral("tlačidlo");
        case QAccessible::RadioButton:
            return QStringLiteral("prepínač");
        case QAccessible::ComboBox:
            return QStringLiteral("zoznam");
        case QAccessible::PageTab:
            return QStringLiteral("záložka");
        case QAccessible::PageTabList:
            return QStringLiteral("zoznam záložiek");
        default:
            return {};
    }
}

// The tab bar itself takes the focus; what is heard is its current tab.
QAccessibleInterface* FocusedPart(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face) return nullptr;
    if (auto* bar = qobject_cast<QTabBar*>(control); bar && bar->currentIndex() >= 0) {
        if (QAccessibleInterface* tab = face->child(bar->currentIndex())) return tab;
    }
    return face;
}

}  // namespace

QString SpokenFocus(QWidget* control) {
    QAccessibleInterface* face = control ? FocusedPart(control) : nullptr;
    if (!face) return {};
    QStringList parts;
    // The name the window gives it first: Qt names a combo box after its current text.
    const QString given = face->object() == control ? control->accessibleName() : QString();
    if (const QString name = given.isEmpty() ? face->text(QAccessible::Name) : given;
        !name.isEmpty())
        parts << name;
    if (const QString role = RoleWord(face->role()); !role.isEmpty()) parts << role;
    if (face->state().checkable)
        parts << (face->state().checked ? QStringLiteral("vybraný") : QStringLiteral("nevybraný"));
    if (const QString value = face->text(QAccessible::Value);
        !value.isEmpty() && !parts.contains(value))
        parts << value;
    return parts.join(QStringLiteral(", "));
}

}  // namespace globina
