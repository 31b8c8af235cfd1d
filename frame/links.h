#pragma once
// Web links, the About box and the three web-page windows.
#include <string>

struct FrameContext;

// The pages opened in the system's browser.
enum class LinkedPage { FeedbackTray, FeedbackLabel, Registration, GameSection, Help };

// An address the browser may be handed: http:// or https:// in front, and no blank or
// control byte anywhere (nothing that could make it more than one address).
bool IsOpenableUrl(const std::string& url);
// Hands the address to its protocol's default handler with the shell's open verb;
// anything IsOpenableUrl refuses is not opened. True unless it was refused or the shell
// could not open it; the shell's failure is told with its reason.
bool OpenUrlWithExplorer(FrameContext& prog, const std::string& address);
// The same without a result.
void OpenUrlInBrowser(FrameContext& prog, const std::string& url);
inline constexpr const char* kCannotOpen = "无法打开：";
std::string LinkedPageUrl(FrameContext& prog, LinkedPage page);
void OpenLinkedPage(FrameContext& prog, LinkedPage page);
void ShowAbout(FrameContext& prog);
void ShellAboutBox(FrameContext& prog, const std::string& title, const std::string& author);
void OpenSkillBuildSim(FrameContext& prog);
void OpenMagicResistCalc(FrameContext& prog);
void OpenAffinityQuery(FrameContext& prog);
void BindLinks(FrameContext& prog);
