#pragma once
// `epure-tasks report`: one view of a class from the home folders (or their
// USER_RESULT folders) collected from the workstations after a lesson. A
// CSV table with one row per workstation, and HTML pages that open from the
// folder in any browser: the class sorted by group and surname, and a page
// per student with every attempt and its picture.
//
// Everything read from the collected folders is outside input: texts are
// escaped wherever they are written, and of a picture path only the file
// name is taken and looked up in that workstation's USER_RESULT/IMAGES.
//
// The pieces: report_read.h reads one workstation, report_store.h the
// attempted tasks from the teacher's store (in each workstation's variant),
// report_diagnosis.h sets wrong attempts beside the teacher's solutions,
// report_csv.h writes the table, report_class_page.h and
// report_student_page.h the pages (the attempts through report_attempt.h,
// their drawings under the solution through report_overlay.h),
// report_html.h holds what the pages share.
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/report/report_data.h"

namespace epure::report {

// Reads every folder; a folder that is missing, damaged or from another
// session is listed in `skipped` with its reason. With `store` (a task
// store's data path) the attempted tasks' conditions, answers and solutions
// are read, and the wrong attempts compared with the solutions.
ClassReport CollectClass(const std::vector<std::filesystem::path>& folders,
                         const std::optional<std::filesystem::path>& store = std::nullopt);

// Writes report.csv, index.html, a page per student, the copied pictures
// and the drawings under the solutions into `out`. Throws FileError when
// the folder or a file cannot be written.
void WriteClassReport(const ClassReport& report, const std::filesystem::path& out);

}  // namespace epure::report
