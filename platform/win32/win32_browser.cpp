// The system's web-browser control hosted in place: the few OLE container interfaces it
// asks its site for, nothing more.
#include "platform/win32/win32_browser.h"

#include <exdisp.h>
#include <ole2.h>

#include "platform/win32/win32_com_wrappers.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

namespace {
// The HTML document class of the browser engine: without it the control would show nothing.
const CLSID kHtmlDocument = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};
}  // namespace

struct Browser::Site final : IOleClientSite, IOleInPlaceSite, IOleInPlaceFrame {
  explicit Site(HWND h) : host(h) {}

  LONG refs = 1;
  HWND host;
  IOleObject* ole = nullptr;
  IWebBrowser2* web = nullptr;

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
      *out = static_cast<IOleClientSite*>(this);
    else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite))
      *out = static_cast<IOleInPlaceSite*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame))
      *out = static_cast<IOleInPlaceFrame*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ULONG(InterlockedIncrement(&refs)); }
  STDMETHODIMP_(ULONG) Release() override {
    LONG n = InterlockedDecrement(&refs);
    if (n == 0) delete this;
    return ULONG(n);
  }

  // IOleClientSite
  STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** m) override {
    if (m) *m = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetContainer(IOleContainer** c) override {
    if (c) *c = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP ShowObject() override { return S_OK; }
  STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
  STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow
  STDMETHODIMP GetWindow(HWND* h) override {
    if (!h) return E_POINTER;
    *h = host;
    return S_OK;
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
  STDMETHODIMP OnUIActivate() override { return S_OK; }
  STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos, LPRECT clip,
                                LPOLEINPLACEFRAMEINFO info) override {
    if (frame) {
      *frame = this;
      AddRef();
    }
    if (doc) *doc = nullptr;
    if (pos) GetClientRect(host, pos);
    if (clip) GetClientRect(host, clip);
    if (info) {
      info->fMDIApp = FALSE;
      info->hwndFrame = GetAncestor(host, GA_ROOT);
      info->haccel = nullptr;
      info->cAccelEntries = 0;
    }
    return S_OK;
  }
  STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
  STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
  STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
  STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
  STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
  STDMETHODIMP OnPosRectChange(LPCRECT rc) override {
    IOleInPlaceObject* inplace = nullptr;
    if (ole && rc && SUCCEEDED(ole->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inplace)))) {
      inplace->SetObjectRects(rc, rc);
      inplace->Release();
    }
    return S_OK;
  }

  // IOleInPlaceUIWindow
  STDMETHODIMP GetBorder(LPRECT) override { return E_NOTIMPL; }
  STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

  // IOleInPlaceFrame
  STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
  STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
  STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
};

std::unique_ptr<Browser> Browser::Create(HWND host, const std::string& url) {
  std::unique_ptr<Browser> b(new Browser(host));
  OleOnGuiThread();
  IUnknown* engine = nullptr;
  if (FAILED(CoCreateInstance(kHtmlDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                              reinterpret_cast<void**>(&engine))))
    return b;  // no engine (or no COM on this thread): the placeholder
  engine->Release();
  auto* site = new Site(host);
  if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                              reinterpret_cast<void**>(&site->ole)))) {
    site->Release();
    return b;
  }
  site->ole->SetClientSite(site);
  OleSetContainedObject(site->ole, TRUE);
  RECT rc;
  GetClientRect(host, &rc);
  if (FAILED(site->ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site, 0, host, &rc)) ||
      FAILED(site->ole->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&site->web)))) {
    site->ole->Close(OLECLOSE_NOSAVE);
    site->ole->SetClientSite(nullptr);
    site->ole->Release();
    site->ole = nullptr;
    site->Release();
    return b;
  }
  site->web->put_Silent(VARIANT_TRUE);  // no script-error boxes over the program
  b->site_ = site;
  b->Navigate(url);
  return b;
}

Browser::~Browser() {
  if (!site_) return;
  if (site_->web) site_->web->Release();
  if (site_->ole) {
    site_->ole->Close(OLECLOSE_NOSAVE);
    site_->ole->SetClientSite(nullptr);
    site_->ole->Release();
  }
  site_->web = nullptr;
  site_->ole = nullptr;
  site_->Release();
}

void Browser::Navigate(const std::string& url) {
  if (!site_ || !site_->web) {
    InvalidateRect(host_, nullptr, TRUE);  // the placeholder shows the new address
    return;
  }
  std::wstring wide = Wide(url.empty() ? std::string("about:blank") : url);
  BSTR address = SysAllocString(wide.c_str());
  VARIANT empty;
  VariantInit(&empty);
  site_->web->Navigate(address, &empty, &empty, &empty, &empty);
  SysFreeString(address);
}

void Browser::Resize(int w, int h) {
  if (!site_ || !site_->ole) return;
  RECT rc{0, 0, w, h};
  site_->OnPosRectChange(&rc);
}

}  // namespace win32
