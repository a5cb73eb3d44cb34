// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/windows/UiaElement.h"

#include <utility>

#include "tests/ui/windows/UiaHook.h"

namespace uia {

namespace {

// Pairs a UI Automation id with the text shown for it. Both tables below are searched linearly.
struct Named {
    int Id;
    const char* Name;
};

// Patterns() probes these ids one by one, so the table fixes both which patterns can be reported
// and their order. A pattern left out of it stays out of the listing even when the provider
// implements it.
constexpr Named Patterns[] = {
    {UIA_InvokePatternId, "Invoke"},
    {UIA_SelectionPatternId, "Selection"},
    {UIA_ValuePatternId, "Value"},
    {UIA_RangeValuePatternId, "RangeValue"},
    {UIA_ExpandCollapsePatternId, "ExpandCollapse"},
    {UIA_GridPatternId, "Grid"},
    {UIA_GridItemPatternId, "GridItem"},
    {UIA_WindowPatternId, "Window"},
    {UIA_SelectionItemPatternId, "SelectionItem"},
    {UIA_TablePatternId, "Table"},
    {UIA_TableItemPatternId, "TableItem"},
    {UIA_TextPatternId, "Text"},
    {UIA_TogglePatternId, "Toggle"},
};

// A control type without a row here is still printed by ControlTypeName(), but as its bare number.
constexpr Named ControlTypes[] = {
    {UIA_ButtonControlTypeId, "Button"},
    {UIA_CheckBoxControlTypeId, "CheckBox"},
    {UIA_ComboBoxControlTypeId, "ComboBox"},
    {UIA_EditControlTypeId, "Edit"},
    {UIA_ListItemControlTypeId, "ListItem"},
    {UIA_ListControlTypeId, "List"},
    {UIA_ProgressBarControlTypeId, "ProgressBar"},
    {UIA_RadioButtonControlTypeId, "RadioButton"},
    {UIA_StatusBarControlTypeId, "StatusBar"},
    {UIA_TabControlTypeId, "Tab"},
    {UIA_TabItemControlTypeId, "TabItem"},
    {UIA_TextControlTypeId, "Text"},
    {UIA_GroupControlTypeId, "Group"},
    {UIA_CustomControlTypeId, "Custom"},
    {UIA_WindowControlTypeId, "Window"},
    {UIA_PaneControlTypeId, "Pane"},
    {UIA_DataItemControlTypeId, "DataItem"},
};

// Copies the payload into Qt types, so the result stays usable after the VARIANT is cleared. Any
// other type, VT_EMPTY included, gives an invalid QVariant, which the getters below take as "no
// such property".
QVariant FromVariant(const VARIANT& value) {
    switch (value.vt) {
        case VT_BSTR:
            // SysStringLen reads the stored length and returns 0 for a null BSTR, so embedded null
            // characters survive and a null string becomes an empty one.
            return QString::fromWCharArray(value.bstrVal,
                                           static_cast<int>(SysStringLen(value.bstrVal)));
        case VT_I4:
            return static_cast<int>(value.lVal);
        case VT_BOOL:
            return value.boolVal != VARIANT_FALSE;
        case VT_R8:
            return value.dblVal;
        default:
            return {};
    }
}

// Runs read on the pattern's provider and wraps its result, or gives nullopt when the element has
// no such pattern. The null pointer in the return type sits inside decltype, so it is never
// evaluated; it only lets the compiler derive the type from the callable.
template <typename Pattern, typename Read>
auto ReadPattern(const Element& element, PATTERNID pattern, Read read)
    -> std::optional<decltype(read(static_cast<Pattern*>(nullptr)))> {
    Pattern* provider = element.PatternOf<Pattern>(pattern);
    if (!provider) return std::nullopt;
    auto value = read(provider);
    // The reference obtained through PatternOf is given back here, so read must return a value
    // that doesn't depend on the provider.
    provider->Release();
    return value;
}

// Counterpart of ReadPattern for actions: false means either that the pattern is missing or that
// the call returned a failing HRESULT.
template <typename Pattern, typename Act>
bool Do(const Element& element, PATTERNID pattern, Act act) {
    Pattern* provider = element.PatternOf<Pattern>(pattern);
    if (!provider) return false;
    const bool done = SUCCEEDED(act(provider));
    provider->Release();
    return done;
}

}  // namespace

Element::Element(const Element& other) : FProvider(other.FProvider) {
    if (FProvider) FProvider->AddRef();
}

// AddRef comes before Release so that self-assignment works: a count of 1 goes to 2 and back to 1,
// whereas the reverse order could drop it to 0 and destroy the object.
Element& Element::operator=(const Element& other) {
    if (other.FProvider) other.FProvider->AddRef();
    if (FProvider) FProvider->Release();
    FProvider = other.FProvider;
    return *this;
}

Element::~Element() {
    if (FProvider) FProvider->Release();
}

Element Element::OfWindow(HWND window) { return Element(ElementOfWindow(window)); }

// An empty element, a failed call and an unsupported variant type all end as an invalid QVariant.
QVariant Element::Property(PROPERTYID property) const {
    if (!FProvider) return {};
    VARIANT value;
    // VariantClear below runs even when GetPropertyValue fails, so the variant must hold a valid
    // empty state from the start.
    VariantInit(&value);
    QVariant result;
    if (SUCCEEDED(FProvider->GetPropertyValue(property, &value))) result = FromVariant(value);
    VariantClear(&value);
    return result;
}

// These four turn an invalid QVariant into a default: an empty string, 0 or false. A caller can't
// tell a missing property from one that really has that value.
QString Element::Name() const { return Property(UIA_NamePropertyId).toString(); }
int Element::ControlType() const { return Property(UIA_ControlTypePropertyId).toInt(); }
bool Element::IsEnabled() const { return Property(UIA_IsEnabledPropertyId).toBool(); }
bool Element::HasKeyboardFocus() const { return Property(UIA_HasKeyboardFocusPropertyId).toBool(); }

// Asks for the property first and goes to the pattern provider only if that gives nothing;
// IsSelected, Value and RangeValue follow the same order. The result is 0 for off, 1 for on and 2
// for indeterminate.
std::optional<int> Element::ToggleState() const {
    if (const QVariant own = Property(UIA_ToggleToggleStatePropertyId); own.isValid())
        return own.toInt();
    // The enum needs the leading :: because inside this class the plain name means the method.
    return ReadPattern<IToggleProvider>(*this, UIA_TogglePatternId, [](IToggleProvider* toggle) {
        ::ToggleState state = ToggleState_Off;
        toggle->get_ToggleState(&state);
        return static_cast<int>(state);
    });
}

std::optional<bool> Element::IsSelected() const {
    if (const QVariant own = Property(UIA_SelectionItemIsSelectedPropertyId); own.isValid())
        return own.toBool();
    return ReadPattern<ISelectionItemProvider>(*this, UIA_SelectionItemPatternId,
                                               [](ISelectionItemProvider* item) {
                                                   BOOL selected = FALSE;
                                                   item->get_IsSelected(&selected);
                                                   return selected != FALSE;
                                               });
}

std::optional<QString> Element::Value() const {
    if (const QVariant own = Property(UIA_ValueValuePropertyId); own.isValid())
        return own.toString();
    return ReadPattern<IValueProvider>(*this, UIA_ValuePatternId, [](IValueProvider* value) {
        BSTR text = nullptr;
        value->get_Value(&text);
        QString result = QString::fromWCharArray(text, static_cast<int>(SysStringLen(text)));
        // The caller owns the BSTR returned by get_Value, so it is freed once its text has been
        // copied.
        SysFreeString(text);
        return result;
    });
}

std::optional<double> Element::RangeValue() const {
    if (const QVariant own = Property(UIA_RangeValueValuePropertyId); own.isValid())
        return own.toDouble();
    return ReadPattern<IRangeValueProvider>(*this, UIA_RangeValuePatternId,
                                            [](IRangeValueProvider* range) {
                                                // Remains the result if get_Value fails without
                                                // writing to it.
                                                double value = -1;
                                                range->get_Value(&value);
                                                return value;
                                            });
}

QStringList Element::Patterns() const {
    QStringList names;
    // Qualified because the plain name would find this method instead of the table.
    for (const Named& pattern : uia::Patterns) {
        IUnknown* provider = nullptr;
        if (FProvider && SUCCEEDED(FProvider->GetPatternProvider(pattern.Id, &provider)) &&
            provider) {
            names << QString::fromLatin1(pattern.Name);
            provider->Release();
        }
    }
    return names;
}

bool Element::Invoke() const {
    return Do<IInvokeProvider>(*this, UIA_InvokePatternId,
                               [](IInvokeProvider* invoke) { return invoke->Invoke(); });
}

bool Element::Select() const {
    return Do<ISelectionItemProvider>(*this, UIA_SelectionItemPatternId,
                                      [](ISelectionItemProvider* item) { return item->Select(); });
}

bool Element::Expand() const {
    return Do<IExpandCollapseProvider>(
        *this, UIA_ExpandCollapsePatternId,
        [](IExpandCollapseProvider* expandable) { return expandable->Expand(); });
}

bool Element::Collapse() const {
    return Do<IExpandCollapseProvider>(
        *this, UIA_ExpandCollapsePatternId,
        [](IExpandCollapseProvider* expandable) { return expandable->Collapse(); });
}

// Focus belongs to the fragment interface and not to a pattern, so this queries for it directly
// instead of using Do.
bool Element::SetFocus() const {
    IRawElementProviderFragment* fragment = nullptr;
    if (!FProvider || FAILED(FProvider->QueryInterface(__uuidof(IRawElementProviderFragment),
                                                       reinterpret_cast<void**>(&fragment))))
        return false;
    const bool done = SUCCEEDED(fragment->SetFocus());
    fragment->Release();
    return done;
}

// Steps to a neighbour in the fragment tree, then switches from the fragment interface to the
// simple one that Element holds. No neighbour gives an empty Element, which ends the loop in
// Children().
Element Element::Navigate(NavigateDirection direction) const {
    IRawElementProviderFragment* fragment = nullptr;
    if (!FProvider || FAILED(FProvider->QueryInterface(__uuidof(IRawElementProviderFragment),
                                                       reinterpret_cast<void**>(&fragment))))
        return {};
    IRawElementProviderFragment* target = nullptr;
    fragment->Navigate(direction, &target);
    // The target carries its own reference, so the starting fragment can go before the target is
    // used.
    fragment->Release();
    if (!target) return {};
    IRawElementProviderSimple* simple = nullptr;
    target->QueryInterface(__uuidof(IRawElementProviderSimple), reinterpret_cast<void**>(&simple));
    target->Release();
    // Not released here: the reference from QueryInterface passes to the returned Element, whose
    // destructor releases it.
    return Element(simple);
}

Element Element::Parent() const { return Navigate(NavigateDirection_Parent); }

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    // Each step starts from the current child, so siblings come out in the provider's order.
    for (Element child = Navigate(NavigateDirection_FirstChild); child;
         child = child.Navigate(NavigateDirection_NextSibling))
        children.push_back(child);
    return children;
}

// Searches depth first, placing a match before matches below it. The element itself isn't tested,
// and an empty name accepts every name.
std::vector<Element> Element::FindAll(int controlType, const QString& name) const {
    std::vector<Element> found;
    for (const Element& child : Children()) {
        if (child.ControlType() == controlType && (name.isEmpty() || child.Name() == name))
            found.push_back(child);
        for (Element& below : child.FindAll(controlType, name)) found.push_back(std::move(below));
    }
    return found;
}

// Returns the first match in FindAll order, or an empty Element. The whole subtree is walked even
// if the first child matches.
Element Element::Find(int controlType, const QString& name) const {
    std::vector<Element> found = FindAll(controlType, name);
    return found.empty() ? Element() : found.front();
}

QString Element::Line() const {
    // Passing both values to one arg() call substitutes them in a single pass, so a name
    // containing "%1" is kept literally. A button named OK that supports Invoke gives: Button "OK"
    // [Invoke].
    QString line = QStringLiteral("%1 \"%2\"").arg(ControlTypeName(ControlType()), Name());
    if (const QStringList patterns = Patterns(); !patterns.isEmpty())
        line += QStringLiteral(" [%1]").arg(patterns.join(QStringLiteral(", ")));
    return line;
}

// One line per element, parents before children, indented two spaces a level, so depth 2 starts
// with four spaces.
QStringList Element::Tree(int depth) const {
    QStringList lines{QString(depth * 2, u' ') + Line()};
    for (const Element& child : Children())
        if (child.ControlType() != UIA_ListControlTypeId ||
            ControlType() != UIA_ComboBoxControlTypeId)
            lines << child.Tree(depth + 1);
    return lines;
}

QString ControlTypeName(int controlType) {
    for (const Named& type : ControlTypes)
        if (type.Id == controlType) return QString::fromLatin1(type.Name);
    // Keeps unlisted types recognisable: a slider appears as "50015", and an element without a
    // control type as "0".
    return QString::number(controlType);
}

}  // namespace uia
