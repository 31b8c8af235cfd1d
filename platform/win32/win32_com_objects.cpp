// Late-bound automation objects on the calling thread, by handle.
#include <windows.h>
#include <oleauto.h>

#include "platform/win32/win32_com.h"
#include "platform/win32/win32_com_wrappers.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

namespace {

struct Arguments {
  std::vector<VARIANT> reversed;  // Invoke takes them last first
  explicit Arguments(const std::vector<plat::ComArg>& args) {
    for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(Make(*it));
  }
  ~Arguments() {
    for (auto& v : reversed) VariantClear(&v);
  }
  static VARIANT Make(const plat::ComArg& a) {
    VARIANT v;
    VariantInit(&v);
    switch (a.kind) {
      case plat::ComArg::Integer:
        v.vt = VT_I4;
        v.lVal = LONG(a.integer);
        break;
      case plat::ComArg::Boolean:
        v.vt = VT_BOOL;
        v.boolVal = a.boolean ? VARIANT_TRUE : VARIANT_FALSE;
        break;
      default: {
        std::wstring w = Wide(a.text);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocStringLen(w.data(), UINT(w.size()));
      }
    }
    return v;
  }
};

HRESULT Invoke(IDispatch* d, const std::string& name, WORD flags, const std::vector<plat::ComArg>& args,
               VARIANT* result) {
  Arguments a(args);
  return InvokeByName(d, Wide(name), flags, a.reversed, result);
}

// The object a variant holds, with a reference of the caller's own; null for any other value.
IDispatch* TakeDispatch(VARIANT& v) {
  IDispatch* d = nullptr;
  if (v.vt == VT_DISPATCH && v.pdispVal) {
    d = v.pdispVal;
    d->AddRef();
  } else if (v.vt == VT_UNKNOWN && v.punkVal) {
    v.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d));
  }
  return d;
}

}  // namespace

struct Com::Entry {
  IDispatch* object = nullptr;  // one reference
  ComEnumerator walk;
  VARIANT element;  // reused by every Next of walk
  Entry() { VariantInit(&element); }
  ~Entry() {
    VariantClear(&element);
    if (object) object->Release();
  }
};

Com::Com() = default;
Com::~Com() = default;

plat::ComObject Com::Add(std::unique_ptr<Entry> e) {
  plat::ComObject h = next_++;
  entries_[h] = std::move(e);
  return h;
}

plat::ComObject Com::AddObject(IDispatch* d) {
  if (!d) return 0;
  auto e = std::make_unique<Entry>();
  e->object = d;
  return Add(std::move(e));
}

IDispatch* Com::ObjectOf(plat::ComObject h) {
  auto it = entries_.find(h);
  return it == entries_.end() ? nullptr : it->second->object;
}

plat::ComObject Com::CreateObject(const std::string& progId) {
  OleOnGuiThread();
  return AddObject(CreateDispatch(Wide(progId)));
}

plat::ComObject Com::CallObject(plat::ComObject obj, const std::string& name, const std::vector<plat::ComArg>& args) {
  IDispatch* d = ObjectOf(obj);
  if (!d) return 0;
  VARIANT r;
  VariantInit(&r);
  IDispatch* out = nullptr;
  if (SUCCEEDED(Invoke(d, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, &r))) out = TakeDispatch(r);
  VariantClear(&r);
  return AddObject(out);
}

bool Com::GetText(plat::ComObject obj, const std::string& name, std::string& text) {
  text.clear();
  IDispatch* d = ObjectOf(obj);
  if (!d) return false;
  VARIANT r;
  VariantInit(&r);
  bool ok = SUCCEEDED(Invoke(d, name, DISPATCH_PROPERTYGET, {}, &r)) &&
            SUCCEEDED(VariantChangeType(&r, &r, 0, VT_BSTR)) && r.vt == VT_BSTR;
  if (ok) text = Gbk(std::wstring(r.bstrVal, SysStringLen(r.bstrVal)));
  VariantClear(&r);
  return ok;
}

bool Com::PutProperty(plat::ComObject obj, const std::string& name, const plat::ComArg& value) {
  IDispatch* d = ObjectOf(obj);
  return d && SUCCEEDED(Invoke(d, name, DISPATCH_PROPERTYPUT, {value}, nullptr));
}

bool Com::CallMethod(plat::ComObject obj, const std::string& name, const std::vector<plat::ComArg>& args) {
  IDispatch* d = ObjectOf(obj);
  if (!d) return false;
  VARIANT r;
  VariantInit(&r);
  bool ok = SUCCEEDED(Invoke(d, name, DISPATCH_METHOD, args, &r));
  VariantClear(&r);
  return ok;
}

plat::ComObject Com::Enumerate(plat::ComObject collection) {
  IDispatch* d = ObjectOf(collection);
  if (!d) return 0;
  auto e = std::make_unique<Entry>();
  if (!e->walk.Attach(d)) return 0;
  return Add(std::move(e));
}

bool Com::Next(plat::ComObject enumerator, plat::ComObject& element) {
  element = 0;
  auto it = entries_.find(enumerator);
  if (it == entries_.end() || !it->second->walk.Held()) return false;
  Entry& e = *it->second;
  if (!e.walk.Next(e.element)) return false;
  element = AddObject(TakeDispatch(e.element));
  return true;
}

void Com::Release(plat::ComObject obj) { entries_.erase(obj); }

}  // namespace win32
