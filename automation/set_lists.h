#pragma once
// Rows of the suit and fashion-set list views: cells by number.
#include <string>
#include <vector>

#include "ui/list_rows.h"
#include "ui/outfit_pages.h"

struct AutomationContext;

// The cells of a row, padded with empty cells to `cells`; all empty for a row that is not there.
std::vector<std::string> RowCells(AutomationContext& prog, const std::string& list, int row, int cells);
// One cell; "" past the row's end or for a row that is not there.
std::string RowCell(AutomationContext& prog, const std::string& list, int row, int cell);
void AppendRow(AutomationContext& prog, const std::string& list, const std::vector<std::string>& cells);
