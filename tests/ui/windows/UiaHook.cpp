// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/windows/UiaHook.h"

#include <cstring>
#include <map>
#include <utility>

namespace uia {

namespace {

using GetProcAddressFunction = FARPROC(WINAPI*)(HMODULE, LPCSTR);
// Null until InstallHook fills it from the import slot. HookedGetProcAddress calls through it, so
// it has to be set before the slot is changed.
GetProcAddressFunction systemGetProcAddress = nullptr;

// The map owns one reference to each element in it, released when the window returns another
// element or null.
std::map<HWND, IRawElementProviderSimple*> returnedElements;
std::vector<RaisedEvent> raisedEvents;

// Empty when the call fails or the value is not a string. VariantClear frees the BSTR, so the text
// is copied out first.
QString StringProperty(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    QString text;
    if (SUCCEEDED(element->GetPropertyValue(property, &value)) && value.vt == VT_BSTR)
        text =
            QString::fromWCharArray(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

// 0 stands for a failed call as well as for a value of another type. VARIANT_TRUE is -1, and comes
// out as 1.
int IntProperty(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    int number = 0;
    if (SUCCEEDED(element->GetPropertyValue(property, &value))) {
        if (value.vt == VT_I4) number = value.lVal;
        if (value.vt == VT_BOOL) number = value.boolVal != VARIANT_FALSE ? 1 : 0;
    }
    VariantClear(&value);
    return number;
}

// The properties are read now, while the event is being raised, since the element may say
// something else by the time a test looks. Without an element the event is still written down,
// with the defaults of RaisedEvent.
void Record(IRawElementProviderSimple* element, RaisedEvent event) {
    if (element) {
        event.Name = StringProperty(element, UIA_NamePropertyId);
        event.ControlType = IntProperty(element, UIA_ControlTypePropertyId);
        event.HasKeyboardFocus = IntProperty(element, UIA_HasKeyboardFocusPropertyId) != 0;
        event.LiveSetting = IntProperty(element, UIA_LiveSettingPropertyId);
    }
    raisedEvents.push_back(std::move(event));
}

BOOL WINAPI ClientsAreListening() { return TRUE; }

LRESULT WINAPI ReturnRawElementProvider(HWND window, WPARAM /*wParam*/, LPARAM /*lParam*/,
                                        IRawElementProviderSimple* element) {
    // A null element is the window's farewell.
    if (auto found = returnedElements.find(window); found != returnedElements.end()) {
        // The old reference goes before the new one is taken, so when a window returns the same
        // element again, the caller's own reference has to keep it alive in between.
        found->second->Release();
        returnedElements.erase(found);
    }
    if (!element) return 0;
    element->AddRef();
    returnedElements[window] = element;
    return 1;
}

HRESULT WINAPI HostProviderFromHwnd(HWND /*window*/, IRawElementProviderSimple** host) {
    if (!host) return E_INVALIDARG;
    *host = nullptr;
    // Success with a null host tells the caller that the window has no host provider.
    return S_OK;
}

HRESULT WINAPI RaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id) {
    RaisedEvent event;
    event.Event = id;
    Record(element, std::move(event));
    return S_OK;
}

HRESULT WINAPI RaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element,
                                                   PROPERTYID id, VARIANT /*before*/,
                                                   VARIANT /*after*/) {
    RaisedEvent event;
    event.Property = id;
    Record(element, std::move(event));
    return S_OK;
}

// As Windows 10 from version 1709 offers it.
HRESULT WINAPI RaiseNotificationEvent(IRawElementProviderSimple* element, NotificationKind /*kind*/,
                                      NotificationProcessing /*processing*/, BSTR text,
                                      BSTR /*activity*/) {
    RaisedEvent event;
    // SysStringLen gives 0 for a null BSTR, so a notification without text leaves NotificationText
    // empty.
    event.NotificationText = QString::fromWCharArray(text, static_cast<int>(SysStringLen(text)));
    Record(element, std::move(event));
    return S_OK;
}

// A function of any type as GetProcAddress gives it, through the one function type
// that a cast may go through unwarned.
template <typename Function>
FARPROC AsFarProc(Function* function) {
    return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

// The casts hide the functions' types from the compiler, so each replacement must keep the
// signature and calling convention of the function it stands in for.
const std::pair<const char*, FARPROC> Replacements[] = {
    {"UiaClientsAreListening", AsFarProc(&ClientsAreListening)},
    {"UiaReturnRawElementProvider", AsFarProc(&ReturnRawElementProvider)},
    {"UiaHostProviderFromHwnd", AsFarProc(&HostProviderFromHwnd)},
    {"UiaRaiseAutomationEvent", AsFarProc(&RaiseAutomationEvent)},
    {"UiaRaiseAutomationPropertyChangedEvent", AsFarProc(&RaiseAutomationPropertyChangedEvent)},
    {"UiaRaiseNotificationEvent", AsFarProc(&RaiseNotificationEvent)},
};

// An ordinal comes as a small number in place of the pointer, so it is ruled out before strcmp
// could read from it. The library's handle is asked for at each call, as it may be loaded after
// the hook is installed. Whatever Replacements lacks goes on to the system's function.
FARPROC WINAPI HookedGetProcAddress(HMODULE module, LPCSTR name) {
    // A name, not an ordinal, of UIAutomationCore.dll.
    if (reinterpret_cast<ULONG_PTR>(name) > 0xFFFF &&
        module == GetModuleHandleW(L"UIAutomationCore.dll")) {
        for (const auto& [function, replacement] : Replacements)
            if (std::strcmp(name, function) == 0) return replacement;
    }
    return systemGetProcAddress(module, name);
}

// The slot of the program's import table through which it calls `function`.
FARPROC* ImportSlot(const char* function) {
    // The module handle is the address the program is loaded at, and the offsets in its headers
    // count from there.
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return nullptr;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + (library->OriginalFirstThunk
                                                                      ? library->OriginalFirstThunk
                                                                      : library->FirstThunk));
        auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        // The two arrays run in step: the third name belongs to the third entry, whose Function
        // holds the address the loader filled in.
        for (; names->u1.AddressOfData != 0; ++names, ++entries) {
            // An import by ordinal has no name to read.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<FARPROC*>(&entries->u1.Function);
        }
    }
    return nullptr;
}

}  // namespace

// Call it once: a second call would save HookedGetProcAddress as the system's function, and it
// would then call itself without end. Only the program's own import table changes; a DLL calls
// through its own.
bool InstallHook() {
    FARPROC* slot = ImportSlot("GetProcAddress");
    if (!slot) return false;
    DWORD protection = 0;
    // The loader may leave the import table read-only, and writing to it would then crash.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
    systemGetProcAddress =
        reinterpret_cast<GetProcAddressFunction>(reinterpret_cast<void (*)()>(*slot));
    *slot = AsFarProc(&HookedGetProcAddress);
    // Puts the former protection back. VirtualProtect fails without a place for the old value, so
    // the same variable serves.
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return true;
}

IRawElementProviderSimple* ElementOfWindow(HWND window) {
    // SendMessageW returns only once the window has handled the message, so
    // ReturnRawElementProvider has filled the map by the next line.
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId));
    const auto found = returnedElements.find(window);
    if (found == returnedElements.end()) return nullptr;
    found->second->AddRef();
    return found->second;
}

// Leaves the list empty, so calling it just before an action and dropping the result makes the
// next call give only what came after.
std::vector<RaisedEvent> TakeRaisedEvents() { return std::exchange(raisedEvents, {}); }

}  // namespace uia
