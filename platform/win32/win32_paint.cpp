// Pictures from the program's resources, fonts, and how our own windows paint: backgrounds
// shared with their children, transparent labels, picture buttons, window shapes and icons.
#include "platform/win32/win32_api.h"
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/win32/win32_browser.h"
#include "platform/win32/win32_dib.h"
#include "platform/win32/win32_gui.h"
#include "platform/win32/win32_internal.h"
#include "platform/win32/win32_gbk.h"

namespace win32 {

using plat::Kind;

namespace {

// A memory canvas of a given size, for painting without flicker.
struct Canvas {
  MemoryDc mem;
  Bitmap bmp;
  Selected selected;
  HDC dc;
  Canvas(HDC like, int w, int h)
      : mem(CreateCompatibleDC(like)),
        bmp(CreateCompatibleBitmap(like, w > 0 ? w : 1, h > 0 ? h : 1)),
        selected(mem.get(), bmp.get()),
        dc(mem.get()) {}
};

// Copies a whole picture to a device context at its origin.
void DrawPicture(HDC dc, int x, int y, const Picture& pic) {
  MemoryDc mem(CreateCompatibleDC(dc));
  Selected sel(mem.get(), pic.bmp.get());
  BitBlt(dc, x, y, pic.w, pic.h, mem.get(), 0, 0, SRCCOPY);
}

int CALLBACK FontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontExists(const wchar_t* face) {
  WindowDc dc(nullptr);
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  EnumFontFamiliesExW(dc.get(), &lf, FontFound, LPARAM(&found), 0);
  return found;
}

int Extent(HDC dc, const std::wstring& s) {
  SIZE ext{0, 0};
  GetTextExtentPoint32W(dc, s.c_str(), int(s.size()), &ext);
  return int(ext.cx);
}

bool IsWide(wchar_t ch) { return ch >= 0x2E80; }

// Closing punctuation stays at the end of the line before it.
bool StartsNoLine(wchar_t ch) { return std::wstring_view(L"，。、：；！？）》」』”’,.:;!?)").find(ch) != std::wstring_view::npos; }

uint32_t KeyPixel(plat::Colour key) {
  // 0x00BBGGRR to the DIB's 0x00RRGGBB.
  return ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
}

}  // namespace

std::vector<std::wstring> LabelLines(HDC dc, const std::wstring& text, int width, bool wrap) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find(L'\n', start);
    std::wstring part = text.substr(start, nl == std::wstring::npos ? std::wstring::npos : nl - start);
    if (!part.empty() && part.back() == L'\r') part.pop_back();
    while (wrap && Extent(dc, part) > width) {
      // The longest head that fits and ends where a line may break.
      size_t cut = 0;
      for (size_t i = 1; i < part.size(); ++i) {
        const bool breakable = part[i] == L' ' || (part[i - 1] != L' ' && (IsWide(part[i]) || IsWide(part[i - 1])) &&
                                                   !StartsNoLine(part[i]));
        if (!breakable) continue;
        if (Extent(dc, part.substr(0, i)) > width) break;
        cut = i;
      }
      if (cut == 0) break;  // one word wider than the label: it is cut at the edge
      std::wstring head = part.substr(0, cut);
      while (!head.empty() && head.back() == L' ') head.pop_back();
      lines.push_back(head);
      size_t next = part.find_first_not_of(L' ', cut);
      part = next == std::wstring::npos ? std::wstring() : part.substr(next);
    }
    lines.push_back(part);
    if (nl == std::wstring::npos) break;
    start = nl + 1;
  }
  return lines;
}

int LinePitch(HFONT font) {
  LOGFONTW lf{};
  GetObjectW(font, sizeof lf, &lf);
  return (lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight) + 1;
}

namespace {

// The longest head of a line that fits the width with "…" after it.
std::wstring WithEllipsis(HDC dc, const std::wstring& line, int width) {
  std::wstring head = line;
  while (!head.empty() && Extent(dc, head + L"\u2026") > width) head.pop_back();
  while (!head.empty() && head.back() == L' ') head.pop_back();
  return head + L"\u2026";
}

}  // namespace

LabelLook LayoutLabel(HDC dc, const std::wstring& text, int width, int height, bool wrap, HFONT font) {
  LabelLook look;
  look.lines = LabelLines(dc, text, width, wrap);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  look.lineHeight = int(tm.tmHeight);
  const int closest = LinePitch(font);
  if (look.lines.size() == 1 && !wrap) {
    // One line sits in the middle of its label.
    look.top = (height - look.lineHeight) / 2;
  } else {
    const int rows = std::max(1, height / closest);
    if (int(look.lines.size()) > rows) {
      look.lines.resize(size_t(rows));
      look.lines.back() += L"\u2026";  // cut to the width below
      look.cut = true;
    }
    const int n = int(look.lines.size());
    look.pitch = std::max(closest, std::min(look.lineHeight, height / n));
    look.top = -(look.lineHeight - look.pitch) / 2;  // each line's glyphs centred on its pitch
  }
  for (std::wstring& line : look.lines) {
    if (Extent(dc, line) <= width) continue;
    if (!line.empty() && line.back() == L'\u2026') line.pop_back();
    line = WithEllipsis(dc, line, width);
    look.cut = true;
  }
  return look;
}

const Picture* Gui::FindPicture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = pictures_.find(name);
  if (it != pictures_.end()) return it->second.bmp ? &it->second : nullptr;
  Picture& pic = pictures_[name];
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(module, Wide(name).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (!res) return nullptr;
  HGLOBAL data = LoadResource(module, res);
  DWORD size = SizeofResource(module, res);
  const auto* bytes = static_cast<const unsigned char*>(data ? LockResource(data) : nullptr);
  if (!bytes || size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' || bytes[1] != 'M')
    return nullptr;
  BITMAPFILEHEADER fh;
  std::memcpy(&fh, bytes, sizeof fh);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes + sizeof fh);
  LONG w = info->bmiHeader.biWidth, h = info->bmiHeader.biHeight;
  if (h < 0) h = -h;
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192 || fh.bfOffBits >= size) return nullptr;
  // Every picture becomes a 32-bit top-down DIB, whatever the file's depth.
  uint32_t* bits = nullptr;
  WindowDc screen(nullptr);
  Bitmap bmp = TopDownDib(int(w), int(h), &bits);
  if (!bmp || SetDIBits(screen.get(), bmp.get(), 0, UINT(h), bytes + fh.bfOffBits, info, DIB_RGB_COLORS) <= 0)
    return nullptr;
  GdiFlush();
  pic.bmp = std::move(bmp);
  pic.w = int(w);
  pic.h = int(h);
  pic.px = bits;
  return &pic;
}

HFONT Gui::FontFor(const plat::ControlDef& def) {
  int points = def.fontSize > 0 ? def.fontSize : 9;
  bool bold = (def.flags & plat::kBold) != 0;
  auto key = std::make_pair(points, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  if (fontFace_.empty()) {
    // The Windows UI font for Chinese (9 points), or the one before it on older systems, or a
    // CJK face of the same widths that is really there.
    for (const wchar_t* face : {L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimSun", L"WenQuanYi Micro Hei"})
      if (FontExists(face)) {
        fontFace_ = face;
        break;
      }
    if (fontFace_.empty()) {
      NONCLIENTMETRICSW ncm{};
      ncm.cbSize = sizeof ncm;
      SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
      fontFace_ = ncm.lfMessageFont.lfFaceName;
    }
  }
  // The layout is in pixels, so is the font: 9 points at 96 dots per inch.
  Font& f = fonts_[key];
  f.reset(CreateFontW(-MulDiv(points, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, fontFace_.c_str()));
  return f.get();
}

void Gui::PaintParentBackground(HWND h, HDC dc) {
  HWND parent = (GetWindowLongW(h, GWL_STYLE) & WS_CHILD) ? GetParent(h) : nullptr;
  if (!parent || !NodeOf(parent)) {
    RECT rc;
    GetClientRect(h, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  POINT at{0, 0};
  MapWindowPoints(h, parent, &at, 1);
  POINT old;
  OffsetViewportOrgEx(dc, -at.x, -at.y, &old);
  PaintBackground(parent, dc);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void Gui::PaintBackground(HWND h, HDC dc) {
  const Node* node = NodeOf(h);
  RECT rc;
  GetClientRect(h, &rc);
  if (!node) {
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  if (node->page >= 0) {
    // A page shows its tab control's body, themed or not: the control paints it for us.
    HWND tab = GetParent(h);
    POINT at{0, 0};
    MapWindowPoints(h, tab, &at, 1);
    POINT old;
    OffsetViewportOrgEx(dc, -at.x, -at.y, &old);
    SendMessageW(tab, WM_PRINTCLIENT, WPARAM(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
    return;
  }
  PaintOwnBackground(*node->win, node->ctl, dc, rc, [&] { PaintParentBackground(h, dc); });
}

void Gui::PaintOwnBackground(const Window& w, int ctl, HDC dc, const RECT& rc, const std::function<void()>& parentBack) {
  std::string picture;
  plat::Colour back = plat::kNoColour;
  bool seeThrough = false;  // shows its parent where it paints nothing itself
  if (ctl < 0) {
    picture = w.picture;
    back = w.def.background;
    if (back == plat::kNoColour) back = GetSysColor(COLOR_BTNFACE);
  } else {
    const Control& c = w.controls[size_t(ctl)];
    back = c.def.background;
    if (c.def.kind == Kind::PictureBox) picture = c.picture;
    if (c.def.kind == Kind::Browser) back = GetSysColor(COLOR_WINDOW);
    seeThrough = back == plat::kNoColour;
  }
  const Picture* pic = FindPicture(picture);
  bool covered = pic && pic->w >= rc.right && pic->h >= rc.bottom;
  if (!covered) {
    if (seeThrough) {
      parentBack();
    } else {
      Brush b(CreateSolidBrush(back));
      FillRect(dc, &rc, b.get());
    }
  }
  if (pic) DrawPicture(dc, 0, 0, *pic);
}

void Gui::DrawLabelText(HDC dc, const RECT& rc, const Control& c) {
  HFONT face = FontFor(c.def);
  Selected font(dc, face);
  SetBkMode(dc, TRANSPARENT);
  plat::Colour colour = c.colour == plat::kNoColour ? 0 : c.colour;
  SetTextColor(dc, c.enabled ? colour : GetSysColor(COLOR_GRAYTEXT));
  UINT flags = DT_NOPREFIX | DT_SINGLELINE | DT_TOP;
  if (c.def.flags & plat::kCentre) flags |= DT_CENTER;
  const LabelLook look = LayoutLabel(dc, Wide(c.text), rc.right - rc.left, rc.bottom - rc.top,
                                     (c.def.flags & plat::kMultiline) != 0, face);
  RECT line = rc;
  line.top = rc.top + look.top;
  for (const std::wstring& part : look.lines) {
    line.bottom = line.top + look.lineHeight;
    DrawTextW(dc, part.c_str(), int(part.size()), &line, flags);
    line.top += look.pitch;
  }
}

void Gui::PaintLabel(HWND h, HDC dc, const Control& c) {
  RECT rc;
  GetClientRect(h, &rc);
  Canvas cv(dc, rc.right, rc.bottom);
  PaintParentBackground(h, cv.dc);
  DrawLabelText(cv.dc, rc, c);
  BitBlt(dc, 0, 0, rc.right, rc.bottom, cv.dc, 0, 0, SRCCOPY);
}

void Gui::ShowStatusText(Control& c) {
  RECT part{};
  SendMessageW(c.hwnd, SB_GETRECT, 0, LPARAM(&part));
  std::wstring shown = Wide(c.text);
  {
    WindowDc screen(nullptr);
    HFONT face = FontFor(c.def);
    Selected font(screen.get(), face);
    // The bar draws its text a few pixels inside the part's edges.
    const LabelLook look = LayoutLabel(screen.get(), shown, part.right - part.left - 6, part.bottom - part.top, false, face);
    if (look.cut) shown = look.lines.front();
  }
  SendMessageW(c.hwnd, SB_SETTEXTW, 0, LPARAM(shown.c_str()));
}

void Gui::UpdateLabelTip(Window& w, Control& c) {
  if (!c.hwnd || c.def.kind != Kind::Label) return;
  RECT rc;
  GetClientRect(c.hwnd, &rc);
  const std::wstring text = Wide(c.text);
  bool cut = false;
  {
    WindowDc screen(nullptr);
    HFONT face = FontFor(c.def);
    Selected font(screen.get(), face);
    cut = LayoutLabel(screen.get(), text, rc.right, rc.bottom, (c.def.flags & plat::kMultiline) != 0, face).cut;
  }
  if (!cut && !c.hasTip) return;
  if (!w.labelTips) {
    w.labelTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w.hwnd, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!w.labelTips) return;
    SendMessageW(w.labelTips, TTM_SETMAXTIPWIDTH, 0, 420);  // a long text wraps
  }
  std::wstring tip = text;
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = GetParent(c.hwnd);
  ti.uId = reinterpret_cast<UINT_PTR>(c.hwnd);
  ti.lpszText = tip.data();
  if (!cut) {
    SendMessageW(w.labelTips, TTM_DELTOOLW, 0, LPARAM(&ti));
    c.hasTip = false;
  } else if (c.hasTip) {
    SendMessageW(w.labelTips, TTM_UPDATETIPTEXTW, 0, LPARAM(&ti));
  } else {
    c.hasTip = SendMessageW(w.labelTips, TTM_ADDTOOLW, 0, LPARAM(&ti)) != 0;
  }
}

void Gui::PaintPanel(HWND h, HDC dc, const Node& node) {
  if (node.ctl < 0 || node.page >= 0) return;
  const Control& c = node.win->controls[size_t(node.ctl)];
  RECT rc;
  GetClientRect(h, &rc);
  if (c.def.kind == Kind::Group) {
    std::wstring text = Wide(c.text);
    Selected font(dc, FontFor(c.def));
    SIZE ext{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &ext);
    int top = ext.cy > 0 ? ext.cy / 2 : 7;
    RECT frame{0, top, rc.right, rc.bottom};
    int saved = SaveDC(dc);
    if (!text.empty()) ExcludeClipRect(dc, 6, 0, 10 + ext.cx, ext.cy);
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RestoreDC(dc, saved);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, c.colour == plat::kNoColour ? GetSysColor(COLOR_WINDOWTEXT) : c.colour);
    TextOutW(dc, 8, 0, text.c_str(), int(text.size()));
  } else if (c.def.kind == Kind::Browser && !(c.browser && c.browser->Live())) {
    // No browser engine: the place shows the address it would show.
    FrameRect(dc, &rc, GetSysColorBrush(COLOR_BTNSHADOW));
    std::wstring text = Wide(c.text.empty() ? std::string("about:blank") : c.text);
    Selected font(dc, FontFor(c.def));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), int(text.size()), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
}

void Gui::DrawPictureButton(const DRAWITEMSTRUCT& dis, const Control& c) {
  RECT rc = dis.rcItem;
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  Canvas cv(dis.hDC, w, h);
  PaintParentBackground(dis.hwndItem, cv.dc);
  DrawButtonFace(cv.dc, c, dis.itemState);
  BitBlt(dis.hDC, rc.left, rc.top, w, h, cv.dc, 0, 0, SRCCOPY);
}

void Gui::DrawButtonFace(HDC dc, const Control& c, UINT itemState) {
  const Picture* pic = nullptr;
  if (itemState & ODS_SELECTED) pic = FindPicture(c.def.downPicture);
  if (!pic && c.hover && !(itemState & ODS_DISABLED)) pic = FindPicture(c.def.hoverPicture);
  if (!pic) pic = FindPicture(c.picture);
  if (pic) DrawPicture(dc, 0, 0, *pic);
}

HBRUSH Gui::BackBrushFor(Control& c, HDC dc) {
  // The control's share of what its parent paints, as a brush aligned with the control.
  RECT rc;
  GetClientRect(c.hwnd, &rc);
  {
    Canvas cv(dc, rc.right, rc.bottom);
    PaintParentBackground(c.hwnd, cv.dc);
    c.backBrush.reset(CreatePatternBrush(cv.bmp.get()));  // the brush keeps its own copy
  }
  SetBrushOrgEx(dc, 0, 0, nullptr);
  return c.backBrush.get();
}

HICON Gui::AppIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"APPICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

HICON Gui::IconFromPicture(const std::string& name, int /*size*/) {
  const Picture* pic = FindPicture(name);
  if (!pic) return nullptr;
  // Magenta is the see-through colour of icon pictures.
  const uint32_t key = KeyPixel(0xFF00FF);
  uint32_t* out = nullptr;
  Bitmap colour = TopDownDib(pic->w, pic->h, &out);
  if (!colour) return nullptr;
  int stride = ((pic->w + 15) / 16) * 2;  // bytes per row of a monochrome bitmap
  std::vector<unsigned char> mask(size_t(stride) * size_t(pic->h), 0);
  for (int y = 0; y < pic->h; ++y)
    for (int x = 0; x < pic->w; ++x) {
      uint32_t p = pic->px[size_t(y) * size_t(pic->w) + size_t(x)] & 0xFFFFFF;
      if (p == key) {
        out[size_t(y) * size_t(pic->w) + size_t(x)] = 0;
        mask[size_t(y) * size_t(stride) + size_t(x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
      } else {
        out[size_t(y) * size_t(pic->w) + size_t(x)] = 0xFF000000u | p;
      }
    }
  Bitmap maskBmp(CreateBitmap(pic->w, pic->h, 1, 1, mask.data()));
  ICONINFO ii{};
  ii.fIcon = TRUE;
  ii.hbmColor = colour.get();
  ii.hbmMask = maskBmp.get();
  return CreateIconIndirect(&ii);  // copies both bitmaps
}

bool Gui::SetWindowShape(const std::string& win, const std::string& picture, plat::Colour key) {
  Window& w = W(win);
  const Picture* pic = FindPicture(picture);
  if (!pic) return false;
  const uint32_t k = KeyPixel(key);
  // The region is in window coordinates; the picture starts at the client area.
  RECT wr;
  GetWindowRect(w.hwnd, &wr);
  POINT origin{0, 0};
  ClientToScreen(w.hwnd, &origin);
  const LONG dx = origin.x - wr.left, dy = origin.y - wr.top;
  // Runs of kept pixels, row by row; a row like the one above only makes those rectangles taller.
  std::vector<RECT> rects;
  std::vector<std::pair<LONG, LONG>> prev, runs;
  size_t prevStart = 0;
  for (int y = 0; y < pic->h; ++y) {
    runs.clear();
    const uint32_t* row = pic->px + size_t(y) * size_t(pic->w);
    for (int x = 0; x < pic->w;) {
      while (x < pic->w && (row[x] & 0xFFFFFF) == k) ++x;
      int start = x;
      while (x < pic->w && (row[x] & 0xFFFFFF) != k) ++x;
      if (x > start) runs.emplace_back(start, x);
    }
    if (y > 0 && runs == prev) {
      for (size_t i = prevStart; i < rects.size(); ++i) rects[i].bottom = y + 1 + dy;
      continue;
    }
    prevStart = rects.size();
    for (auto [a, b] : runs) rects.push_back(RECT{a + dx, y + dy, b + dx, y + 1 + dy});
    prev = runs;
  }
  std::vector<unsigned char> buf(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buf.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = DWORD(rects.size());
  data->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
  data->rdh.rcBound = RECT{dx, dy, pic->w + dx, pic->h + dy};
  if (!rects.empty()) std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
  Region rgn(ExtCreateRegion(nullptr, DWORD(buf.size()), data));
  if (!rgn || !SetWindowRgn(w.hwnd, rgn.get(), TRUE)) return false;
  rgn.release();  // the system owns the region now
  return true;
}

bool Gui::SetWindowIconBytes(const std::string& win, const std::string& ico) {
  Window& w = W(win);
  // An .ico file: reserved 0, type 1, a count, then 16-byte entries with size and offset.
  auto u16 = [&](size_t at) { return unsigned(static_cast<unsigned char>(ico[at])) | unsigned(static_cast<unsigned char>(ico[at + 1])) << 8; };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  if (ico.size() < 6 || u16(0) != 0 || u16(2) != 1) return false;
  unsigned count = u16(4);
  if (count == 0 || ico.size() < 6 + size_t(count) * 16) return false;
  auto pick = [&](int want) -> HICON {
    size_t best = 0;
    int bestDiff = 1 << 30;
    for (unsigned i = 0; i < count; ++i) {
      size_t e = 6 + size_t(i) * 16;
      int side = static_cast<unsigned char>(ico[e]) == 0 ? 256 : static_cast<unsigned char>(ico[e]);
      int diff = side >= want ? side - want : (want - side) * 4;  // prefer scaling down
      if (diff < bestDiff) {
        bestDiff = diff;
        best = e;
      }
    }
    size_t size = u32(best + 8), offset = u32(best + 12);
    if (offset >= ico.size() || size > ico.size() - offset || size < 40) return nullptr;
    auto* bytes = reinterpret_cast<PBYTE>(const_cast<char*>(ico.data() + offset));
    return CreateIconFromResourceEx(bytes, DWORD(size), TRUE, 0x00030000, want, want, LR_DEFAULTCOLOR);
  };
  Icon big(pick(GetSystemMetrics(SM_CXICON)));
  Icon small(pick(GetSystemMetrics(SM_CXSMICON)));
  if (!big && !small) return false;
  if (!big) big.reset(CopyIcon(small.get()));
  if (!small) small.reset(CopyIcon(big.get()));
  SendMessageW(w.hwnd, WM_SETICON, ICON_BIG, LPARAM(big.get()));
  SendMessageW(w.hwnd, WM_SETICON, ICON_SMALL, LPARAM(small.get()));
  // The window no longer shows the old ones: they can go.
  w.bigIcon = std::move(big);
  w.smallIcon = std::move(small);
  return true;
}

namespace {

// Where a check box without text puts its box: at the left, in the middle of its height, one
// pixel higher where the difference is odd, as the system's button control does.
RECT CheckBoxRect(const RECT& content, SIZE box) {
  RECT r = content;
  r.right = r.left + box.cx;
  const int delta = int(r.bottom - r.top) - int(box.cy);
  if (delta > 0) {
    r.bottom -= delta / 2 + 1;
    r.top = r.bottom - box.cy;
  } else if (delta < 0) {
    r.top -= -delta / 2 + 1;
    r.bottom = r.top + box.cy;
  }
  return r;
}

// The system's controls of this process draw themselves with the theme: they come from the
// common controls of version 6 (the program's manifest asks for them), not the classic ones.
bool ThemedControls() {
  static const bool themed = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    HMODULE from = nullptr;
    if (!GetClassInfoExW(nullptr, L"Button", &wc) ||
        !GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(wc.lpfnWndProc), &from))
      return false;
    return from != GetModuleHandleW(L"user32.dll");
  }();
  return themed && IsAppThemed();
}

HTHEME ThemeOf(HWND owner, const wchar_t* cls) { return ThemedControls() ? OpenThemeData(owner, cls) : nullptr; }

// A check box's mark as the system's (themed or classic) button control draws it.
void DrawCheckLook(HWND themeOwner, HDC dc, const RECT& rc, bool checked, bool enabled) {
  if (HTHEME theme = ThemeOf(themeOwner, L"Button")) {
    const int state = checked ? (enabled ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED)
                              : (enabled ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED);
    RECT content = rc;
    GetThemeBackgroundContentRect(theme, dc, BP_CHECKBOX, state, &rc, &content);
    SIZE box{13, 13};
    if (FAILED(GetThemePartSize(theme, dc, BP_CHECKBOX, state, &content, TS_DRAW, &box))) box = SIZE{13, 13};
    RECT r = CheckBoxRect(content, box);
    DrawThemeBackground(theme, dc, BP_CHECKBOX, state, &r, nullptr);
    CloseThemeData(theme);
    return;
  }
  RECT r = CheckBoxRect(rc, SIZE{13, 13});
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | (enabled ? 0 : DFCS_INACTIVE));
}

// An empty list box with a sunken edge: its frame and its blank inside.
void DrawListLook(HWND themeOwner, HDC dc, const RECT& rc) {
  if (HTHEME theme = ThemeOf(themeOwner, L"ListBox")) {
    DrawThemeBackground(theme, dc, 0, 0, &rc, nullptr);
    CloseThemeData(theme);
  } else {
    RECT edge = rc;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  }
  RECT inside = rc;
  InflateRect(&inside, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
  FillRect(dc, &inside, GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace

void Gui::MarkFirstLook(Window& w) {
  auto drawn = [](const Control& c) {
    switch (c.def.kind) {
      case Kind::Label:
      case Kind::PictureBox:
      case Kind::PictureButton:
        return true;
      case Kind::CheckBox:
        return c.text.empty();
      case Kind::ListBox:
        return c.items.empty() && c.enabled;
      default:
        return false;
    }
  };
  // Only in a window that shows when it is loaded: a hidden one has its controls at once.
  for (Control& c : w.controls) {
    const Control* p = w.Find(c.def.parent);
    c.firstLook = w.def.visible && c.tab < 0 && c.visible && drawn(c) && (c.def.parent.empty() || (p && p->firstLook));
  }
  // A container with a child that needs its own window at once is made at once, with its
  // children.
  for (bool changed = true; changed;) {
    changed = false;
    for (Control& c : w.controls) {
      Control* p = w.Find(c.def.parent);
      if (!p) continue;
      if (p->firstLook && !c.firstLook && c.visible) p->firstLook = false, changed = true;
      if (!p->firstLook && c.firstLook) c.firstLook = false, changed = true;
    }
  }
}

void Gui::PaintRecordBackground(Window& w, int ctl, HDC dc) {
  RECT rc{0, 0, 0, 0};
  if (ctl < 0) {
    GetClientRect(w.hwnd, &rc);
  } else {
    rc.right = w.controls[size_t(ctl)].def.w;
    rc.bottom = w.controls[size_t(ctl)].def.h;
  }
  PaintOwnBackground(w, ctl, dc, rc, [&] {
    const Control& c = w.controls[size_t(ctl)];
    POINT old;
    OffsetViewportOrgEx(dc, -c.def.x, -c.def.y, &old);
    const Control* p = w.Find(c.def.parent);
    PaintRecordBackground(w, p ? w.IndexOf(*p) : -1, dc);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  });
}

void Gui::PaintFirstLook(Window& w, HDC dc) {
  // Controls of the system ask for their share of the window's look too: only what the DC shows.
  RECT shown;
  if (GetClipBox(dc, &shown) == NULLREGION) return;
  for (Control& c : w.controls) {
    if (!c.firstLook || c.made) continue;
    // The control's place in the window, and what its parents leave of it.
    RECT place{0, 0, c.def.w, c.def.h};
    RECT clip = place;
    for (const Control* p = &c; p; p = w.Find(p->def.parent)) {
      OffsetRect(&place, p->def.x, p->def.y);
      OffsetRect(&clip, p->def.x, p->def.y);
      if (p != &c) {
        RECT outer{0, 0, p->def.w, p->def.h};
        for (const Control* q = p; q; q = w.Find(q->def.parent)) OffsetRect(&outer, q->def.x, q->def.y);
        IntersectRect(&clip, &clip, &outer);
      }
    }
    RECT both;
    if (!IntersectRect(&both, &clip, &shown)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    OffsetViewportOrgEx(dc, place.left, place.top, nullptr);
    const RECT rc{0, 0, c.def.w, c.def.h};
    const Control* parent = w.Find(c.def.parent);
    const int parentIndex = parent ? w.IndexOf(*parent) : -1;
    if (c.def.kind == Kind::PictureBox) {
      PaintRecordBackground(w, c.index, dc);
    } else {
      OffsetViewportOrgEx(dc, -c.def.x, -c.def.y, nullptr);
      PaintRecordBackground(w, parentIndex, dc);
      OffsetViewportOrgEx(dc, c.def.x, c.def.y, nullptr);
      switch (c.def.kind) {
        case Kind::Label:
          DrawLabelText(dc, rc, c);
          break;
        case Kind::PictureButton:
          DrawButtonFace(dc, c, c.enabled ? 0 : ODS_DISABLED);
          break;
        case Kind::CheckBox:
          DrawCheckLook(w.hwnd, dc, rc, c.checked, c.enabled);
          break;
        case Kind::ListBox:
          DrawListLook(w.hwnd, dc, rc);
          break;
        default:
          break;
      }
    }
    RestoreDC(dc, saved);
  }
}

}  // namespace win32
