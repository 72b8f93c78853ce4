#pragma once
// What the report's pages share: escaping, the page frame and its style,
// table cells, and where the pages and copied pictures lie in the report
// folder.
#include <cstddef>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

std::string EscapeHtml(const std::string& text);

// The page up to its heading `title`, and its end.
std::string PageStart(const std::string& title);
std::string PageEnd();

// A table cell of escaped text; `number` aligns it right, `cssClass` is
// one more class of the style.
std::string Cell(const std::string& text, bool number = false, const std::string& cssClass = "");

// The mean of `count` values of sum `sum` to one decimal, halves away from
// zero, with a decimal comma and without ",0": "2,5", "3", "-0,5". Empty
// when `count` is 0.
std::string AverageText(long long sum, long long count);

// The names inside the report folder, by the workstation's row in the class
// table (from 0) and the attempt's number on its page (from 0).
std::string StudentPageName(std::size_t row);
std::string PictureFolder(std::size_t row);
std::string CopiedPictureName(const Attempt& attempt, std::size_t number);
// The attempt's archived drawing with the teacher's solution over it; apart
// from the copied pictures, whose names come from the collected folders.
std::string OverlayPictureName(std::size_t row, std::size_t number);

}  // namespace epure::report
