#pragma once
// Key auto-fire: list mode repeats the listed keys the user holds, dedicated mode presses
// one or two fixed keys on their own timers. Both act only while the game is in front.
#include <cstdint>
#include <string>

class Program;

inline constexpr const char* kAutofireStartCaption = "开启按键功能";
inline constexpr const char* kAutofireStopCaption = "关闭按键功能";

// Click of 按钮_按键 and the auto-fire hotkey.
void OnAutofireButton(Program& prog);
void StartListAutofire(Program& prog);
void StartDedicatedAutofire(Program& prog);
void StopAutofire(Program& prog);

// Low-level keyboard hook shared by its subscribers: 1 when added, 0 when already listed.
int SubscribeKeyboardHook(Program& prog, int (*subscriber)(Program&, uint32_t vk, uint32_t message));
void ReleaseKeyboardHook(Program& prog);

// List mode: follows which listed keys the user holds; presses every held key once per tick.
int TrackAutofireKey(Program& prog, uint32_t vk, uint32_t message);
void AutofireTick(Program& prog);
// The chat-open test that a key event with Enter down asks for; runs on the GUI thread.
void ChatOpenTest(Program& prog);
// Whether the pixel at the game's chat point shows the chat input open.
bool IsChatOpenColour(uint32_t colour);
// Dedicated mode: one press of the key in the field (编辑框_连发按键2 or 编辑框_连发按键1).
void DedicatedKeyTick(Program& prog, const std::string& keyField);

// The key list editor.
void AddKeyRow(Program& prog);
void CheckAllKeyRows(Program& prog);
void InvertKeyRowChecks(Program& prog);
void DeleteKeyRow(Program& prog);
void ClearKeyRows(Program& prog);

void BindAutofire(Program& prog);
