#pragma once
// The account's scheme file: every scheme of one account in one INI file beside the
// program, "<account name>.ini", a scheme N as the section [N] of the fields the pages
// declare and the three list sections [N-hzset], [N-lfset] and [N-szset].
#include <string>
#include <vector>

struct OnlineContext;

inline constexpr const char* kAccountNotFileName = "账号名含有不能用作文件名的字符，方案无法保存在本机。";
inline constexpr const char* kSchemeNameEmpty = "你未输入方案名字，是要放弃保存方案么？";
inline constexpr const char* kSchemeNameInvalid =
    "方案名字不能含有“=”、“[”、“]”或控制字符，也不能以“-hzset”、“-lfset”或“-szset”结尾。";

// Whether an account name can name a file in the program folder: nothing that leaves the
// folder or names a device, not the name of one of the program's own INI files beside it
// (settings, implementation settings, version), no blank or dot at either end.
bool AccountNameIsFileName(const std::string& account);
// The files beside the scheme file are named by its path and a suffix of at most this many
// characters: the unsent mark, a download's temporary file, a save's copy.
inline constexpr size_t kSchemeSiblingSuffixMax = 24;
// "<program folder>\<account>.ini"; "" when the name cannot be a file name, or when that
// path with the longest sibling suffix would not fit the system's path limit.
std::string SchemeFilePathOf(OnlineContext& prog, const std::string& account);
// The file of the current account name; when the name cannot be a file name the user is
// told so and the result is "".
std::string SchemeFileForUse(OnlineContext& prog);

struct SectionKeys {
  int count = -1;  // -1: no such section
  std::vector<std::string> keys;
};
// The keys of one section in file order: one for each line that holds "=" (the text before
// it, trimmed, possibly empty), as often as it stands. A header counts only at a line start
// and compares without regard to ASCII case; lines may end in CR LF, LF or CR.
SectionKeys SectionKeysOfText(const std::string& text, const std::string& section);
SectionKeys ListSectionKeys(OnlineContext& prog, const std::string& path, const std::string& section);

// A list row's cells: split at "|" (never at the second byte of a GBK character); an
// empty text after the last separator is no piece.
std::vector<std::string> SplitSchemeRow(const std::string& value);

// The section names of a file that name schemes, in file order; list sections (names
// ending in "-hzset", "-lfset" or "-szset", letter case exact) are left out.
std::vector<std::string> SchemeNamesOfFile(OnlineContext& prog, const std::string& path);
// A name a scheme must not take: it ends in "-hzset", "-lfset" or "-szset", in any case.
bool IsSchemeListSection(const std::string& section);
// Why a scheme name cannot be used ("" when it can); the name is taken trimmed.
std::string SchemeNameProblem(const std::string& name);

// Fills the pages' scheme fields and lists from scheme `name` of the current account's
// file; a missing file, scheme or key loads the fields' fallbacks and empty lists.
void LoadScheme(OnlineContext& prog, const std::string& name);
// Fills at once the lists of a load that is still filling them, if one is.
void FinishSchemeLoad(OnlineContext& prog);
// Writes the pages into scheme `name` of the current account's file, in one step: true
// only when the file holds every scheme it held and the one saved; false when the file
// could not be read, written whole or put in place, and then it is as it was.
bool WriteScheme(OnlineContext& prog, const std::string& name);
