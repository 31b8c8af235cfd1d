/*
 * Splits and joins tab-separated row text; the two undo each other for a non-empty list of cells
 * without tabs.
 */
#include "automation/list_view_rows.h"

std::vector<std::string> SplitRowCells(const std::string& row) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = row.find('\t', start);
    // Empty cells are kept: "a\t\tb" gives three cells, and "" gives one.
    cells.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

std::string JoinRowCells(const std::vector<std::string>& cells) {
  std::string row;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) row += '\t';
    row += cells[i];
  }
  return row;
}

std::string RowCell(const std::string& row, size_t k) {
  auto cells = SplitRowCells(row);
  return k < cells.size() ? cells[k] : std::string();
}
