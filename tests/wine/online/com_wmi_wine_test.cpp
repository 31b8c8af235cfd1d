// The automation wrappers against a collection of our own that counts its references, and
// the WMI query against Wine's own WMI, compared with what its native interface gives.
#include <windows.h>
#include <oleauto.h>
#include <wbemcli.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "online/mac_address.h"
#include "online/wmi.h"
#include "platform/win32/win32_com.h"
#include "platform/win32/win32_com_wrappers.h"
#include "tests/online/online_env.h"

namespace {

using win32::ComEnumerator;
using win32::ComInterface;

struct Counted : IUnknown {
  LONG refs = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++refs); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--refs); }  // kept alive by the test
};

struct Walk : IEnumVARIANT {
  LONG refs = 1;
  std::vector<Counted*> items;
  size_t at = 0;
  int resets = 0;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IEnumVARIANT) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++refs); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--refs); }
  HRESULT STDMETHODCALLTYPE Next(ULONG n, VARIANT* v, ULONG* fetched) override {
    ULONG got = 0;
    for (; got < n && at < items.size(); ++got, ++at) {
      v[got].vt = VT_UNKNOWN;
      v[got].punkVal = items[at];
      items[at]->AddRef();
    }
    if (fetched) *fetched = got;
    return got == n ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG n) override {
    at += n;
    return at <= items.size() ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    at = 0;
    ++resets;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
    *out = nullptr;
    return E_NOTIMPL;
  }
};

// A collection whose "_NewEnum" hands out the next of its prepared walks.
struct Collection : IDispatch {
  LONG refs = 1;
  bool hasEnum = true;
  std::vector<Walk*> walks;
  size_t given = 0;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++refs); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--refs); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    if (hasEnum && _wcsicmp(names[0], L"_NewEnum") == 0) {
      ids[0] = DISPID_NEWENUM;
      return S_OK;
    }
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                   UINT*) override {
    if (id != DISPID_NEWENUM || given >= walks.size()) return DISP_E_MEMBERNOTFOUND;
    Walk* w = walks[given++];
    w->AddRef();
    result->vt = VT_UNKNOWN;
    result->punkVal = w;
    return S_OK;
  }
};

TEST(ComWrappers, WalkReleasesEveryElementAndEndsEmpty) {
  Counted a, b;
  Walk w;
  w.items = {&a, &b};
  Collection c;
  c.walks = {&w};
  {
    ComEnumerator e;
    ASSERT_TRUE(e.Attach(&c));
    EXPECT_EQ(w.refs, 2);  // ours, beside the test's own
    EXPECT_EQ(c.refs, 1);  // the collection itself is not kept
    EXPECT_EQ(w.resets, 1);
    VARIANT v;
    VariantInit(&v);
    int n = 0;
    while (e.Next(v)) {
      ++n;
      // Only the element in hand is held: the one before it was cleared.
      EXPECT_EQ(a.refs + b.refs, 3);
    }
    EXPECT_EQ(n, 2);
    // At the end the reused variant is empty again.
    EXPECT_EQ(v.vt, VT_EMPTY);
    EXPECT_EQ(a.refs, 1);
    EXPECT_EQ(b.refs, 1);
    EXPECT_FALSE(e.Next(v));
  }
  EXPECT_EQ(w.refs, 1);
}

TEST(ComWrappers, AttachFailuresAndReattach) {
  Collection none;
  none.hasEnum = false;
  {
    ComEnumerator e;
    EXPECT_FALSE(e.Attach(&none));
    EXPECT_FALSE(e.Held());
    VARIANT v;
    VariantInit(&v);
    EXPECT_FALSE(e.Next(v));
    EXPECT_FALSE(e.Reset());
    EXPECT_EQ(e.Release(), 0u);
  }
  EXPECT_EQ(none.refs, 1);

  Walk first, second;
  Collection c;
  c.walks = {&first, &second};
  ComEnumerator e;
  ASSERT_TRUE(e.Attach(&c));
  ASSERT_TRUE(e.Attach(&c));
  EXPECT_EQ(first.refs, 1);  // released before the second was taken
  EXPECT_EQ(second.refs, 2);

  // A move hands the one reference over; nothing is released twice.
  ComEnumerator moved = std::move(e);
  EXPECT_FALSE(e.Held());
  EXPECT_TRUE(moved.Held());
  EXPECT_EQ(moved.Release(), 1u);
  EXPECT_EQ(second.refs, 1);
  EXPECT_EQ(moved.Release(), 0u);
}

TEST(ComWrappers, InterfaceHoldsItsOwnReference) {
  Counted x;
  {
    ComInterface i;
    EXPECT_FALSE(i.Attach(nullptr));
    ASSERT_TRUE(i.Attach(&x));
    EXPECT_EQ(x.refs, 2);
    void* out = nullptr;
    EXPECT_EQ(i.QueryInterface(IID_IUnknown, &out), S_OK);
    EXPECT_EQ(out, static_cast<void*>(&x));
    EXPECT_EQ(x.refs, 3);
    x.Release();
    EXPECT_EQ(i.QueryInterface(IID_IDispatch, &out), E_NOINTERFACE);
    ComInterface j = std::move(i);
    EXPECT_EQ(x.refs, 2);
  }
  EXPECT_EQ(x.refs, 1);
  // A typed call through the table returns the method's own result.
  EXPECT_EQ(win32::CallComMethod<ULONG>(win32::MethodTableOf(&x), win32::kComAddRef, &x), 2u);
  EXPECT_EQ(win32::CallComMethod<ULONG>(win32::MethodTableOf(&x), win32::kComRelease, &x), 1u);
}

// What Wine's WMI gives through its native interface: the value of `property` of the last
// item with a non-empty one, and how many items the query gave.
std::string NativeWmi(const wchar_t* query, const wchar_t* property, int& items) {
  items = 0;
  std::string result;
  IWbemLocator* locator = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                              reinterpret_cast<void**>(&locator))))
    return "";
  IWbemServices* services = nullptr;
  BSTR ns = SysAllocString(L"root\\CIMV2");
  if (SUCCEEDED(locator->ConnectServer(ns, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services))) {
    IEnumWbemClassObject* set = nullptr;
    BSTR lang = SysAllocString(L"WQL"), q = SysAllocString(query);
    if (SUCCEEDED(services->ExecQuery(lang, q, WBEM_FLAG_FORWARD_ONLY, nullptr, &set))) {
      IWbemClassObject* item = nullptr;
      ULONG got = 0;
      while (set->Next(WBEM_INFINITE, 1, &item, &got) == S_OK && got == 1) {
        ++items;
        VARIANT v;
        VariantInit(&v);
        if (SUCCEEDED(item->Get(property, 0, &v, nullptr, nullptr)) && v.vt == VT_BSTR && SysStringLen(v.bstrVal)) {
          char buf[512] = {};
          WideCharToMultiByte(936, 0, v.bstrVal, -1, buf, sizeof buf - 1, nullptr, nullptr);
          result = buf;
        }
        VariantClear(&v);
        item->Release();
      }
      set->Release();
    }
    SysFreeString(lang);
    SysFreeString(q);
    services->Release();
  }
  SysFreeString(ns);
  locator->Release();
  return result;
}

class WineWmi : public OnlineTest {
 protected:
  static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  win32::Com& Com() { return static_cast<win32::Com&>(*prog().platform.com); }

  // Walks the query's items through the scripting objects; tells whether the first
  // item's "Properties_" can be walked, and what the collection's Count reads as text.
  int ScriptedItems(const std::string& query, bool& propertiesWalkable, std::string& count) {
    plat::Com& com = Com();
    propertiesWalkable = false;
    plat::ComRef locator(com, com.CreateObject("WbemScripting.SWbemLocator"));
    plat::ComRef services(com, com.CallObject(locator.Get(), "ConnectServer", {".", "root\\CIMV2"}));
    plat::ComRef items(com, com.CallObject(services.Get(), "ExecQuery", {query}));
    com.GetText(items.Get(), "Count", count);
    plat::ComRef walk(com, com.Enumerate(items.Get()));
    int n = 0;
    plat::ComObject e = 0;
    while (walk && com.Next(walk.Get(), e)) {
      plat::ComRef item(com, e);
      if (n++ == 0) {
        plat::ComRef set(com, com.CallObject(item.Get(), "Properties_"));
        propertiesWalkable = plat::ComRef(com, com.Enumerate(set.Get())).Get() != 0;
      }
    }
    return n;
  }
};

TEST_F(WineWmi, TheMacAddressIsTheOneWmiGives) {
  const char* query = "Select * From Win32_NetworkAdapter";
  int nativeItems = 0;
  std::string native = NativeWmi(L"Select * From Win32_NetworkAdapter", L"MACAddress", nativeItems);
  bool walkable = false;
  std::string count;
  // The item collection itself is walked element by element as the native interface lists it.
  EXPECT_EQ(ScriptedItems(query, walkable, count), nativeItems);
  EXPECT_EQ(count, std::to_string(nativeItems));
  int before = Com().LiveHandles();
  ReadMacAddress(prog());
  EXPECT_EQ(Com().LiveHandles(), before);
  // Without a walkable property set no name can be compared: the Part's empty text.
  std::string expected = walkable ? native : "";
  EXPECT_EQ(prog().online.macAddressRaw, expected);
  std::string digits;
  for (char c : expected)
    if (c != ':') digits += c;
  EXPECT_EQ(prog().online.macAddress, digits);
  if (!walkable)
    std::printf("[ note ] Wine's WMI lists %d adapters (last address \"%s\") but cannot walk an object's "
                "Properties_: the MAC address is empty\n",
                nativeItems, native.c_str());
  else
    std::printf("[ note ] Wine's WMI gives the MAC address \"%s\"\n", expected.c_str());
}

TEST_F(WineWmi, PropertyNamesMatchExactly) {
  const char* query = "Select * From Win32_OperatingSystem";
  int nativeItems = 0;
  std::string native = NativeWmi(L"Select * From Win32_OperatingSystem", L"OSArchitecture", nativeItems);
  bool walkable = false;
  std::string count;
  EXPECT_EQ(ScriptedItems(query, walkable, count), nativeItems);
  EXPECT_EQ(QueryWmiProperty(prog(), "OSArchitecture", "root\\CIMV2", query), walkable ? native : "");
  EXPECT_EQ(QueryWmiProperty(prog(), "osarchitecture", "root\\CIMV2", query), "");
  EXPECT_EQ(QueryWmiProperty(prog(), "NoSuchProperty", "root\\CIMV2", query), "");
  EXPECT_EQ(QueryWmiProperty(prog(), "Name", "root\\NoSuchNamespace", query), "");
  EXPECT_EQ(QueryWmiProperty(prog(), "Name", "root\\CIMV2", "Select * From NoSuchClass"), "");
  std::printf("[ note ] OSArchitecture natively \"%s\"; %s\n", native.c_str(),
              walkable ? "the property set is walked" : "the property set cannot be walked: the empty text");
}

}  // namespace
