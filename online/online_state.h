#pragma once
// The online subsystem's record in the program: the web client and text codec, what the
// machine and the account are known as, and the hover tracker's table.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/text_codec.h"
#include "online/web_client.h"

// The guest value of the account name: nobody is logged in.
inline constexpr const char* kGuestAccount = "Zelqa";

struct OnlineContext;

// A hover tracker's callback, run on the GUI thread with the tracked control.
using HoverCallback = void (*)(OnlineContext& prog, const std::string& window, const std::string& control);

// One tracked control: inside is 1 while the mouse is in it.
struct HoverRecord {
  std::string window, control;
  int32_t inside = 0;
  HoverCallback enter = nullptr, leave = nullptr;
};

struct OnlineState {
  std::unique_ptr<WebClient> theWebClient;
  std::unique_ptr<TextCodec> theTextCodec;
  std::vector<std::unique_ptr<HoverRecord>> hoverTable;
  std::string macAddress, macAddressRaw;
  std::string accountName = kGuestAccount;
};
