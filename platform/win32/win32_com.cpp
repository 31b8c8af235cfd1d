#include "platform/win32/win32_com.h"

#include <windows.h>
#include <oleauto.h>

#include "platform/win32/win32_com_wrappers.h"
#include "platform/win32/win32_handles.h"

#include <memory>
#include <thread>
#include <vector>

namespace win32 {

namespace {

std::wstring Wide(const std::string& s) {
  if (s.empty()) return L"";
  int n = MultiByteToWideChar(936, 0, s.data(), int(s.size()), nullptr, 0);
  std::wstring w(size_t(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(936, 0, s.data(), int(s.size()), w.data(), n);
  return w;
}

std::string Narrow(const wchar_t* w, int len) {
  if (!w || len <= 0) return "";
  int n = WideCharToMultiByte(936, 0, w, len, nullptr, 0, nullptr, nullptr);
  std::string s(size_t(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(936, 0, w, len, s.data(), n, nullptr, nullptr);
  return s;
}

// Arguments in their natural order; each is cleared after the call.
class Args {
 public:
  ~Args() {
    for (auto& v : v_) VariantClear(&v);
  }
  Args& Str(const std::string& s) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    std::wstring w = Wide(s);
    v.bstrVal = SysAllocStringLen(w.data(), UINT(w.size()));
    v_.push_back(v);
    return *this;
  }
  Args& Bool(bool b) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
    v_.push_back(v);
    return *this;
  }
  Args& Long(long n) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = n;
    v_.push_back(v);
    return *this;
  }
  Args& Bytes(const std::string& b) {
    VARIANT v;
    VariantInit(&v);
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, ULONG(b.size()));
    void* data = nullptr;
    if (sa && SUCCEEDED(SafeArrayAccessData(sa, &data))) {
      if (!b.empty()) memcpy(data, b.data(), b.size());
      SafeArrayUnaccessData(sa);
    }
    v.vt = VT_ARRAY | VT_UI1;
    v.parray = sa;
    v_.push_back(v);
    return *this;
  }
  std::vector<VARIANT> Reversed() const { return std::vector<VARIANT>(v_.rbegin(), v_.rend()); }

 private:
  std::vector<VARIANT> v_;
};

HRESULT Call(IDispatch* d, const wchar_t* name, WORD flags, const Args& args, VARIANT* result) {
  std::vector<VARIANT> rev = args.Reversed();
  return InvokeByName(d, name, flags, rev, result);
}

// One request on a thread of its own; a request that outlives its bound is left to end
// by itself, holding only its own state.
struct Job {
  Kernel done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  bool created = false, sent = false;
  std::string text;
};

bool Wait(const std::shared_ptr<Job>& job, int deadlineMs, const plat::NetIdle& idle) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    HANDLE done = job->done.get();
    DWORD r = MsgWaitForMultipleObjects(1, &done, FALSE, 50, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) return true;
    if (idle) idle();
    if (deadlineMs > 0 && GetTickCount64() - start > ULONGLONG(deadlineMs)) return false;
  }
}

template <typename Body>
std::shared_ptr<Job> Start(Body body) {
  auto job = std::make_shared<Job>();
  std::thread([job, body] {
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    body(*job);
    if (SUCCEEDED(init)) CoUninitialize();
    SetEvent(job->done.get());
  }).detach();
  return job;
}

}  // namespace

bool Com::XmlHttp(const plat::XmlHttpCall& call, std::string& responseBody, const plat::NetIdle& idle) {
  responseBody.clear();
  auto job = Start([call](Job& j) {
    IDispatch* x = CreateDispatch(L"Msxml2.XMLHTTP");
    if (!x) return;
    j.created = true;
    Args open;
    open.Str(call.method).Str(call.url).Bool(false);
    if (call.withUser) open.Str(call.user).Str(call.password);
    bool ok = SUCCEEDED(Call(x, L"open", DISPATCH_METHOD, open, nullptr));
    if (ok && call.withHeader) {
      Args h;
      h.Str(call.headerName).Str(call.headerValue);
      ok = SUCCEEDED(Call(x, L"setRequestHeader", DISPATCH_METHOD, h, nullptr));
    }
    if (ok) {
      Args body;
      if (call.withBody) body.Bytes(call.body);
      ok = SUCCEEDED(Call(x, L"send", DISPATCH_METHOD, body, nullptr));
    }
    if (ok) {
      VARIANT r;
      VariantInit(&r);
      if (SUCCEEDED(Call(x, L"responseBody", DISPATCH_PROPERTYGET, Args(), &r)) && r.vt == (VT_ARRAY | VT_UI1) &&
          r.parray) {
        void* data = nullptr;
        LONG lo = 0, hi = -1;
        SafeArrayGetLBound(r.parray, 1, &lo);
        SafeArrayGetUBound(r.parray, 1, &hi);
        if (hi >= lo && SUCCEEDED(SafeArrayAccessData(r.parray, &data))) {
          j.text.assign(static_cast<char*>(data), size_t(hi - lo + 1));
          SafeArrayUnaccessData(r.parray);
        }
      }
      VariantClear(&r);
    }
    x->Release();
  });
  if (!Wait(job, call.timeoutMs, idle)) return true;  // given up on: no body
  if (!job->created) return false;
  responseBody = job->text;
  return true;
}

bool Com::WinHttpHead(const plat::WinHttpHeadCall& call, bool& sent, std::string& value, const plat::NetIdle& idle) {
  sent = false;
  value.clear();
  auto job = Start([call](Job& j) {
    IDispatch* w = CreateDispatch(L"WinHttp.WinHttpRequest.5.1");
    if (!w) return;
    j.created = true;
    Args t;
    t.Long(call.resolveMs).Long(call.connectMs).Long(call.sendMs).Long(call.receiveMs);
    Call(w, L"SetTimeouts", DISPATCH_METHOD, t, nullptr);
    Args option;
    option.Long(6).Bool(false);
    Call(w, L"Option", DISPATCH_PROPERTYPUT, option, nullptr);
    Args open;
    open.Str("HEAD").Str(call.url).Bool(false);
    if (SUCCEEDED(Call(w, L"open", DISPATCH_METHOD, open, nullptr)) &&
        SUCCEEDED(Call(w, L"send", DISPATCH_METHOD, Args(), nullptr))) {
      j.sent = true;
      VARIANT r;
      VariantInit(&r);
      Args name;
      name.Str(call.header);
      if (SUCCEEDED(Call(w, L"GetResponseHeader", DISPATCH_METHOD, name, &r)) && r.vt == VT_BSTR)
        j.text = Narrow(r.bstrVal, int(wcsnlen(r.bstrVal, SysStringLen(r.bstrVal))));
      VariantClear(&r);
    }
    w->Release();
  });
  int bound = call.resolveMs + call.connectMs + call.sendMs + call.receiveMs + 2000;
  if (!Wait(job, bound, idle)) return true;
  if (!job->created) return false;
  sent = job->sent;
  value = job->text;
  return true;
}

}  // namespace win32
