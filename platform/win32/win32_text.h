#pragma once
// Code pages and the Chinese script mapping through the system's own tables.
#include "platform/text.h"

namespace win32 {

class Text : public plat::Text {
 public:
  std::u16string ToUtf16(uint32_t codePage, const std::string& bytes) override;
  std::string FromUtf16(uint32_t codePage, const std::u16string& units) override;
  std::string MapChineseScript(const std::string& gbk, bool toTraditional) override;
};

}  // namespace win32
