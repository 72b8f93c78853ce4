#pragma once
// The teacher's solution of each task of the class page in space: beside the
// solution's epure, the picture the program's "Пространственная модель"
// window shows of it, both as PNG files in the report folder. Only for
// tasks whose solution the store keeps (SOLUTION_files).
#include <filesystem>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// Whether any task of the report has a solution to draw.
bool NeedsSpacePictures(const ClassReport& report);

// Draws each solution's two pictures under `out`; one pair for the variants
// whose solutions are the same drawing. Needs a QGuiApplication. Throws
// FileError when a picture cannot be written.
void WriteSpacePictures(const ClassReport& report, const std::filesystem::path& out);

// The class page's section of those pictures; empty when there are none.
std::string SpaceSolutionsHtml(const ClassReport& report);

}  // namespace epure::report
