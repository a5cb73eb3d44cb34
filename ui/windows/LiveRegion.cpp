// SPDX-FileCopyrightText: 2026 The Globina developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/LiveRegion.h"

#include <QtCore/qt_windows.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QWidget>
// Qt's own declarations of UI Automation and its wrapper of UIAutomationCore.dll, which
// the windows platform raises its events through: the live region's are raised the same
// way, only while a client listens.
#include <QtGui/private/qwindowsuiawrapper_p.h>

#include "ui/widgets/TNotice.h"

namespace globina {

namespace {

constexpr int LiveSettingPolite = 1;  // UI Automation's LiveSetting enumeration
constexpr const wchar_t* WindowClassName = L"GlobinaLiveRegion";

// The live region's element: a text named after the last notice, its host the child
// window, which places it in the window's tree.
class LiveRegionProvider final : public IRawElementProviderSimple {
public:
    explicit LiveRegionProvider(HWND window) : FWindow(window) {}

    void SetText(const QString& text) { FText = text; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_INVALIDARG;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IRawElementProviderSimple)) {
            *object = static_cast<IRawElementProviderSimple*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --FReferences;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        if (!options) return E_INVALIDARG;
        // Called on the GUI thread, as Qt's own elements are.
        *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider |
                                                ProviderOptions_UseComThreading);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID /*pattern*/,
                                                 IUnknown** provider) override {
        if (!provider) return E_INVALIDARG;
        *provider = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
        if (!value) return E_INVALIDARG;
        VariantInit(value);
        switch (property) {
            case UIA_NamePropertyId:
                value->vt = VT_BSTR;
                value->bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(FText.utf16()),
                                                   static_cast<UINT>(FText.size()));
                break;
            case UIA_ControlTypePropertyId:
                value->vt = VT_I4;
                value->lVal = UIA_TextControlTypeId;
                break;
            case UIA_LiveSettingPropertyId:
                value->vt = VT_I4;
                value->lVal = LiveSettingPolite;
                break;
            case UIA_IsKeyboardFocusablePropertyId:
                value->vt = VT_BOOL;
                value->boolVal = VARIANT_FALSE;
                break;
            default:
                break;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        if (!host) return E_INVALIDARG;
        return QWindowsUiaWrapper::instance()->hostProviderFromHwnd(FWindow, host);
    }

private:
    ~LiveRegionProvider() = default;

    ULONG FReferences = 1;
    HWND FWindow;
    QString FText;
};

// The child window answers UI Automation's question for its element; the window holds
// a reference to the element until it is destroyed.
LRESULT CALLBACK LiveRegionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* provider =
        reinterpret_cast<LiveRegionProvider*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_GETOBJECT:
            if (provider && static_cast<long>(lParam) == static_cast<long>(UiaRootObjectId))
                return QWindowsUiaWrapper::instance()->returnRawElementProvider(window, wParam,
                                                                                lParam, provider);
            break;
        case WM_NCDESTROY:
            if (provider) {
                // Tells UI Automation that the element is gone.
                QWindowsUiaWrapper::instance()->returnRawElementProvider(window, 0, 0, nullptr);
                SetWindowLongPtrW(window, GWLP_USERDATA, 0);
                provider->Release();
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class LiveRegion : public QObject {
public:
    explicit LiveRegion(TNotice* notice) : QObject(notice), FNotice(notice) {
        connect(notice, &TNotice::Spoken, this, &LiveRegion::Say);
    }
    ~LiveRegion() override {
        if (FWindow && IsWindow(FWindow)) DestroyWindow(FWindow);
        if (FProvider) FProvider->Release();
    }
    LiveRegion(const LiveRegion&) = delete;
    LiveRegion& operator=(const LiveRegion&) = delete;

private:
    void Say(const QString& text) {
        // The main window's native window is made anew when its flags change, and ours
        // goes with it.
        if (FWindow && !IsWindow(FWindow)) {
            FWindow = nullptr;
            FProvider->Release();
            FProvider = nullptr;
        }
        if (!FProvider && !Create()) return;
        FProvider->SetText(text);
        QWindowsUiaWrapper* uia = QWindowsUiaWrapper::instance();
        if (uia->ready() && uia->clientsAreListening())
            uia->raiseAutomationEvent(FProvider, UIA_LiveRegionChangedEventId);
    }

    bool Create() {
        // Not before the main window has its own: a notice given earlier has no listener.
        const auto parent = reinterpret_cast<HWND>(FNotice->window()->internalWinId());
        if (!parent) return false;
        static const bool registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = LiveRegionWindowProc;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = WindowClassName;
            return RegisterClassW(&windowClass) != 0;
        }();
        if (!registered) return false;
        // Shown, as a reader passes over an element of a hidden window, but of no size:
        // nothing on screen, nothing under the mouse.
        FWindow = CreateWindowExW(0, WindowClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                  parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!FWindow) return false;
        FProvider = new LiveRegionProvider(FWindow);
        FProvider->AddRef();  // the window's
        SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(FProvider));
        return true;
    }

    TNotice* FNotice;
    HWND FWindow = nullptr;
    LiveRegionProvider* FProvider = nullptr;
};

QAccessible::UpdateHandler passedOverHandler = nullptr;

// What Qt would raise besides for a notice, kept from UI Automation: the line's focus,
// of a nameless text without the keyboard's, which NVDA drops and Narrator may follow;
// and the state list's new value, a notification of the state's name that supersedes
// what is being said and would cut the notice short.
void KeepQtsNoticesBack(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && qobject_cast<TNoticeLine*>(event->object())) return;
    if (event->type() == QAccessible::ValueChanged && qobject_cast<QComboBox*>(event->object()))
        return;
    if (passedOverHandler) {
        passedOverHandler(event);
    } else if (QPlatformAccessibility* platform =
                   QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->notifyAccessibilityUpdate(event);
    }
}

}  // namespace

void SpeakThroughLiveRegion(TNotice* notice) {
    // The offscreen platform's windows are no native windows.
    if (!notice || QGuiApplication::platformName() != QLatin1String("windows")) return;
    new LiveRegion(notice);
    [[maybe_unused]] static const bool keptBack = [] {
        passedOverHandler = QAccessible::installUpdateHandler(KeepQtsNoticesBack);
        return true;
    }();
}

}  // namespace globina
