#pragma once
// Raw interface calls by their position in the method table, and two owners of one
// interface reference each: ComInterface (any interface) and ComEnumerator (the
// IEnumVARIANT of an automation collection). Both are moved, never copied.
#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

namespace win32 {

// OLE on the GUI thread, started at its first need (the browser, an automation object)
// rather than at the entry: its start-up and oleaut32's loading come after the first paint.
void OleOnGuiThread();
// A late-bound object by its programmatic id; null when it cannot be created.
IDispatch* CreateDispatch(const std::wstring& progId);
// Invokes a member by its name; the arguments are in Invoke's order, the last one first.
HRESULT InvokeByName(IDispatch* d, const std::wstring& name, WORD flags, std::vector<VARIANT>& reversedArgs,
                     VARIANT* result);

// Method numbers: IUnknown, then IEnumVARIANT's own.
enum : int { kComQueryInterface = 0, kComAddRef = 1, kComRelease = 2, kEnumNext = 3, kEnumSkip = 4, kEnumReset = 5 };

inline void** MethodTableOf(void* iface) { return iface ? *static_cast<void***>(iface) : nullptr; }

// Calls entry n of a method table with the interface pointer first, as COM calls its
// interface methods, and returns the method's result.
template <typename R, typename... A>
R CallComMethod(void** methodTable, int n, void* iface, A... args) {
  using Method = R(STDMETHODCALLTYPE*)(void*, A...);
  return reinterpret_cast<Method>(methodTable[n])(iface, args...);
}

class ComInterface {
 public:
  ComInterface() = default;
  ~ComInterface() { Release(); }
  ComInterface(ComInterface&& o) noexcept;
  ComInterface& operator=(ComInterface&& o) noexcept;
  ComInterface(const ComInterface&) = delete;
  ComInterface& operator=(const ComInterface&) = delete;

  // Holds a reference of its own to the pointer; false (and nothing held) for null.
  bool Attach(void* pointer);
  HRESULT QueryInterface(const IID& iid, void** out);
  void Release();
  void* Pointer() const { return pointer_; }

 private:
  void* pointer_ = nullptr;
  void** table_ = nullptr;
};

class ComEnumerator {
 public:
  ComEnumerator() = default;
  ~ComEnumerator() { Release(); }
  ComEnumerator(ComEnumerator&& o) noexcept;
  ComEnumerator& operator=(ComEnumerator&& o) noexcept;
  ComEnumerator(const ComEnumerator&) = delete;
  ComEnumerator& operator=(const ComEnumerator&) = delete;

  // Takes the enumerator of the collection's "_NewEnum", releasing any held before.
  bool Attach(IDispatch* collection);
  // Clears v, then fetches one element into it; true when one came.
  bool Next(VARIANT& v);
  bool Reset();
  bool Skip(ULONG count);
  // The Release result, or 0 when nothing was held.
  ULONG Release();
  bool Held() const { return table_ != nullptr; }

  HRESULT RawNext(ULONG count, VARIANT* v, ULONG* fetched);
  HRESULT RawSkip(ULONG count);
  HRESULT RawReset();

 private:
  void* enumerator_ = nullptr;
  void** table_ = nullptr;
};

}  // namespace win32
