// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An element of the UI Automation tree as a provider gives it, read as a client reads
// it: its properties, its patterns, and the elements around it by Navigate, which
// passes over what is not shown.

#include <QtCore/qt_windows.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include <QtGui/private/qwindowsuiawrapper_p.h>

namespace uia {

class Element {
public:
    Element() = default;
    // Takes over the reference the caller holds.
    explicit Element(IRawElementProviderSimple* provider) : FProvider(provider) {}
    Element(const Element& other);
    Element& operator=(const Element& other);
    ~Element();

    // The element that the window gives UI Automation, through the hook (UiaHook.h).
    static Element OfWindow(HWND window);

    explicit operator bool() const { return FProvider != nullptr; }
    bool operator==(const Element& other) const { return FProvider == other.FProvider; }
    IRawElementProviderSimple* Provider() const { return FProvider; }

    // A property as GetPropertyValue gives it: a string, an int, a bool or a double;
    // none when the provider leaves it empty.
    QVariant Property(PROPERTYID property) const;
    QString Name() const;
    int ControlType() const;
    bool IsEnabled() const;
    bool HasKeyboardFocus() const;
    // The patterns' own properties, which UI Automation's core asks the pattern for
    // when the element leaves them empty, as Qt's do.
    std::optional<int> ToggleState() const;
    std::optional<bool> IsSelected() const;
    std::optional<QString> Value() const;
    std::optional<double> RangeValue() const;

    // The names of the patterns it offers, in the order of their ids.
    QStringList Patterns() const;
    // The pattern's provider, null when the element has none.
    template <typename Pattern>
    Pattern* PatternOf(PATTERNID pattern) const;

    // A pattern's action; false where the element has no such pattern or it fails.
    bool Invoke() const;
    bool Select() const;
    bool Expand() const;
    bool Collapse() const;
    bool SetFocus() const;

    Element Parent() const;
    std::vector<Element> Children() const;
    // Depth first, in Navigate's order: every element under this one of the control
    // type, named so when a name is given.
    std::vector<Element> FindAll(int controlType, const QString& name = {}) const;
    Element Find(int controlType, const QString& name = {}) const;

    // Its line of the tree: name, control type and patterns.
    QString Line() const;
    // The lines of it and all under it, indented by depth; a combo box's list left out
    // unless open.
    QStringList Tree(int depth = 0) const;

private:
    Element Navigate(NavigateDirection direction) const;

    IRawElementProviderSimple* FProvider = nullptr;
};

// The name UI Automation gives a control type, "Button" for 50000.
QString ControlTypeName(int controlType);

template <typename Pattern>
Pattern* Element::PatternOf(PATTERNID pattern) const {
    IUnknown* provider = nullptr;
    if (!FProvider || FAILED(FProvider->GetPatternProvider(pattern, &provider)) || !provider)
        return nullptr;
    Pattern* typed = nullptr;
    provider->QueryInterface(__uuidof(Pattern), reinterpret_cast<void**>(&typed));
    provider->Release();
    return typed;
}

}  // namespace uia
