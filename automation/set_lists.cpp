/*
 * Reads and appends list view rows, treating a row number outside the list as an empty row.
 */
#include "automation/set_lists.h"

#include "automation/list_view_rows.h"
#include "automation/automation_context.h"
#include "ui/templates.h"

std::vector<std::string> RowCells(AutomationContext& prog, const std::string& list, int row, int cells) {
  std::vector<std::string> out;
  if (row >= 0 && row < prog.gui.ListCount(kMainWindow, list)) out = SplitRowCells(prog.gui.ListItem(kMainWindow, list, row));
  // Cuts as well as pads: a row of 5 cells asked for 3 gives the first 3.
  out.resize(size_t(cells));
  return out;
}

std::string RowCell(AutomationContext& prog, const std::string& list, int row, int cell) {
  // A negative cell must stop here, as the cast below would turn it into a huge index.
  if (row < 0 || row >= prog.gui.ListCount(kMainWindow, list) || cell < 0) return "";
  return RowCell(prog.gui.ListItem(kMainWindow, list, row), size_t(cell));
}

void AppendRow(AutomationContext& prog, const std::string& list, const std::vector<std::string>& cells) {
  prog.gui.ListAdd(kMainWindow, list, JoinRowCells(cells));
}
