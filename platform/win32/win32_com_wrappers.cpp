/*
 * Makes late-bound automation objects, calls their members by name, and keeps single COM
 * references in two move-only owners. A program id becomes an IDispatch in CreateDispatch,
 * InvokeByName calls its members, and ComEnumerator walks a collection that such a call returned.
 * Both owners keep the interface pointer beside its method table, and a null table means nothing
 * is held. Moving or attaching releases the old reference first, so an owner holds at most one.
 */
#include "platform/win32/win32_com_wrappers.h"

#include <ole2.h>

#include <utility>

namespace win32 {

void OleOnGuiThread() {
  static bool started = false;
  if (started) return;
  // Set before the call, so the start is tried once, whatever OleInitialize returns.
  started = true;
  OleInitialize(nullptr);
}

// Tries in-process and local servers; the caller receives the one reference and must release it.
IDispatch* CreateDispatch(const std::wstring& progId) {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(progId.c_str(), &clsid))) return nullptr;
  IDispatch* d = nullptr;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(&d))))
    return nullptr;
  return d;
}

HRESULT InvokeByName(IDispatch* d, const std::wstring& name, WORD flags, std::vector<VARIANT>& reversedArgs,
                     VARIANT* result) {
  DISPID id = 0;
  LPOLESTR n = const_cast<LPOLESTR>(name.c_str());
  HRESULT hr = d->GetIDsOfNames(IID_NULL, &n, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) return hr;
  // With reversed arguments, a call f(1, 2) arrives here as {2, 1}.
  DISPPARAMS dp{reversedArgs.data(), nullptr, UINT(reversedArgs.size()), 0};
  DISPID put = DISPID_PROPERTYPUT;
  // Automation requires the new value of a property put to be a named argument,
  // DISPID_PROPERTYPUT; it is the first entry of the array.
  if (flags & DISPATCH_PROPERTYPUT) {
    dp.rgdispidNamedArgs = &put;
    dp.cNamedArgs = 1;
  }
  EXCEPINFO ei{};
  UINT bad = 0;
  hr = d->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, result, &ei, &bad);
  // The callee may fill these strings when it reports an exception, and the caller then owns them.
  // They start null, which SysFreeString accepts, so the success path needs no test.
  SysFreeString(ei.bstrSource);
  SysFreeString(ei.bstrDescription);
  SysFreeString(ei.bstrHelpFile);
  return hr;
}

ComInterface::ComInterface(ComInterface&& o) noexcept
    : pointer_(std::exchange(o.pointer_, nullptr)), table_(std::exchange(o.table_, nullptr)) {}

ComInterface& ComInterface::operator=(ComInterface&& o) noexcept {
  if (this != &o) {
    Release();
    pointer_ = std::exchange(o.pointer_, nullptr);
    table_ = std::exchange(o.table_, nullptr);
  }
  return *this;
}

bool ComInterface::Attach(void* pointer) {
  Release();
  if (!pointer) return false;
  pointer_ = pointer;
  table_ = MethodTableOf(pointer);
  CallComMethod<ULONG>(table_, kComAddRef, pointer_);
  return true;
}

HRESULT ComInterface::QueryInterface(const IID& iid, void** out) {
  if (!table_) return E_POINTER;
  return CallComMethod<HRESULT>(table_, kComQueryInterface, pointer_, &iid, out);
}

void ComInterface::Release() {
  if (table_) CallComMethod<ULONG>(table_, kComRelease, pointer_);
  pointer_ = nullptr;
  table_ = nullptr;
}

ComEnumerator::ComEnumerator(ComEnumerator&& o) noexcept
    : enumerator_(std::exchange(o.enumerator_, nullptr)), table_(std::exchange(o.table_, nullptr)) {}

ComEnumerator& ComEnumerator::operator=(ComEnumerator&& o) noexcept {
  if (this != &o) {
    Release();
    enumerator_ = std::exchange(o.enumerator_, nullptr);
    table_ = std::exchange(o.table_, nullptr);
  }
  return *this;
}

// Asks the collection for its enumerator, then asks that object for IEnumVARIANT. On failure
// nothing is held, since the old enumerator was released at the start.
bool ComEnumerator::Attach(IDispatch* collection) {
  Release();
  if (!collection) return false;
  DISPID id = 0;
  LPOLESTR name = const_cast<LPOLESTR>(L"_NewEnum");
  if (FAILED(collection->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) return false;
  VARIANT object;
  VariantInit(&object);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  HRESULT hr = collection->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &none,
                                  &object, nullptr, nullptr);
  void* raw = nullptr;
  if (SUCCEEDED(hr) && (object.vt == VT_UNKNOWN || object.vt == VT_DISPATCH)) raw = object.punkVal;
  bool ok = false;
  {
    ComInterface source;
    // Attach adds its own reference, dropped at the end of this scope; VariantClear below drops
    // the one the variant holds. Only the enumerator's own reference outlives the method.
    if (source.Attach(raw)) {
      void* e = nullptr;
      if (source.QueryInterface(IID_IEnumVARIANT, &e) == S_OK && e) {
        // The reference QueryInterface added is the one this object keeps.
        enumerator_ = e;
        table_ = MethodTableOf(e);
        RawReset();
        ok = true;
      }
    }
  }
  VariantClear(&object);
  return ok;
}

// v must be an initialised VARIANT, as its old value is cleared first. The fetched count decides:
// at the end of the collection it is 0 and v stays empty.
bool ComEnumerator::Next(VARIANT& v) {
  if (!table_) return false;
  VariantClear(&v);
  ULONG fetched = 0;
  RawNext(1, &v, &fetched);
  return fetched == 1;
}

bool ComEnumerator::Reset() { return table_ && RawReset() == S_OK; }

bool ComEnumerator::Skip(ULONG count) { return table_ && RawSkip(count) == S_OK; }

ULONG ComEnumerator::Release() {
  if (!table_) return 0;
  ULONG r = CallComMethod<ULONG>(table_, kComRelease, enumerator_);
  enumerator_ = nullptr;
  table_ = nullptr;
  return r;
}

HRESULT ComEnumerator::RawNext(ULONG count, VARIANT* v, ULONG* fetched) {
  if (fetched) *fetched = 0;
  if (!table_) return E_POINTER;
  return CallComMethod<HRESULT>(table_, kEnumNext, enumerator_, count, v, fetched);
}

HRESULT ComEnumerator::RawSkip(ULONG count) {
  if (!table_) return E_POINTER;
  return CallComMethod<HRESULT>(table_, kEnumSkip, enumerator_, count);
}

HRESULT ComEnumerator::RawReset() {
  if (!table_) return E_POINTER;
  return CallComMethod<HRESULT>(table_, kEnumReset, enumerator_);
}

}  // namespace win32
