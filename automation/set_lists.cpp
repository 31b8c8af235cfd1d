#include "automation/set_lists.h"

#include "frame/program.h"
#include "ui/templates.h"

namespace {

// A list-view row is its cells joined by tabs.
std::vector<std::string> Split(const std::string& row) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = row.find('\t', start);
    cells.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

}  // namespace

std::vector<std::string> RowCells(Program& prog, const std::string& list, int row, int cells) {
  std::vector<std::string> out;
  if (row >= 0 && row < prog.gui.ListCount(kMainWindow, list)) out = Split(prog.gui.ListItem(kMainWindow, list, row));
  out.resize(size_t(cells));
  return out;
}

std::string RowCell(Program& prog, const std::string& list, int row, int cell) {
  if (row < 0 || row >= prog.gui.ListCount(kMainWindow, list)) return "";
  std::vector<std::string> cells = Split(prog.gui.ListItem(kMainWindow, list, row));
  return cell >= 0 && cell < int(cells.size()) ? cells[size_t(cell)] : "";
}

void AppendRow(Program& prog, const std::string& list, const std::vector<std::string>& cells) {
  std::string row;
  for (size_t i = 0; i < cells.size(); ++i) row += (i ? "\t" : "") + cells[i];
  prog.gui.ListAdd(kMainWindow, list, row);
}
