#pragma once
// The editor panels of the suit page and the fashion-set page: build rows, copy a row back
// into the editor, delete rows from the lists' pop-up menus.
#include <string>

class Program;

void ShowSuitEditor(Program& prog);
void AddSuitRow(Program& prog);
void CancelSuitEditor(Program& prog);
void CopySuitRowToEditor(Program& prog);
void ShowSuitListMenu(Program& prog);
void DeleteSuitRow(Program& prog);
void DeleteAllSuitRows(Program& prog);

void ShowFashionEditor(Program& prog);
void AddFashionSetRow(Program& prog);
void CancelFashionEditor(Program& prog);
void CopyFashionRowToEditor(Program& prog);
void ShowFashionListMenu(Program& prog);
void ClearFashionRows(Program& prog);

// The name with its trailing number advanced by one ("套装9" -> "套装10", "x19" -> "x20");
// a name that does not end in a digit stays as it is.
std::string NextSetName(const std::string& name);

// The page help texts as a click on no row writes them.
std::string SuitHelpText();
std::string FashionHelpText();

// Binds the editors' buttons, lists and menus.
void BindSuitEditors(Program& prog);
