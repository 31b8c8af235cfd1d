#pragma once
// Rows of a list view as the GUI layer keeps them: the cells of a row joined by tabs.
#include <string>
#include <vector>

std::vector<std::string> SplitRowCells(const std::string& row);
std::string JoinRowCells(const std::vector<std::string>& cells);
// Cell k of a row; "" when the row has fewer cells.
std::string RowCell(const std::string& row, size_t k);
