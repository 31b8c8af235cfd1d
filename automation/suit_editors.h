#pragma once
// The editor panels of the suit page and the fashion-set page: build rows, copy a row back
// into the editor, delete rows from the lists' pop-up menus.
#include <string>

struct AutomationContext;

void ShowSuitEditor(AutomationContext& prog);
void AddSuitRow(AutomationContext& prog);
void CancelSuitEditor(AutomationContext& prog);
void CopySuitRowToEditor(AutomationContext& prog);
void ShowSuitListMenu(AutomationContext& prog);
void DeleteSuitRow(AutomationContext& prog);
void DeleteAllSuitRows(AutomationContext& prog);

void ShowFashionEditor(AutomationContext& prog);
void AddFashionSetRow(AutomationContext& prog);
void CancelFashionEditor(AutomationContext& prog);
void CopyFashionRowToEditor(AutomationContext& prog);
void ShowFashionListMenu(AutomationContext& prog);
void ClearFashionRows(AutomationContext& prog);

// The name with its trailing number advanced by one ("套装9" -> "套装10", "x19" -> "x20");
// a name that does not end in a digit stays as it is.
std::string NextSetName(const std::string& name);

// The page help texts as a click on no row writes them.
std::string SuitHelpText();
std::string FashionHelpText();

// Binds the editors' buttons, lists and menus.
void BindSuitEditors(AutomationContext& prog);
