#pragma once
// The simulated code-page conversions (iconv) and a small table of the simplified and
// traditional forms of common characters.
#include "platform/text.h"

namespace sim {

class Text : public plat::Text {
 public:
  std::u16string ToUtf16(uint32_t codePage, const std::string& bytes) override;
  std::string FromUtf16(uint32_t codePage, const std::u16string& units) override;
  std::string MapChineseScript(const std::string& gbk, bool toTraditional) override;
};

}  // namespace sim
