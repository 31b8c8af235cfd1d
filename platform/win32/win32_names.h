// No include guard: it is meant to be included again after every <windows.h>.
// Include after <windows.h>: the platform interfaces have methods named like Win32's A/W
// macros; undefining the macros keeps those names as they are.
#undef FindWindow
#undef FindWindowEx
#undef PostMessage
#undef SendMessage
#undef SendMessageTimeout
#undef MapVirtualKey
#undef CallWindowProc
