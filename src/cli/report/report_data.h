#pragma once
// What `epure-tasks report` knows about a class: the workstations read from
// the collected folders, and the folders it had to skip. The readers fill
// it (report_read.h, and report_store.h for the tasks); the writers
// (report_csv.h, report_class_page.h, report_student_page.h) only show it.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/report/report_store.h"
#include "model/drawing_record.h"
#include "model/solution_diagnosis.h"
#include "tasks/task_store_layout.h"

namespace epure::report {

constexpr int kSections = tasks::kSectionCount;

// A wrong answer beside the teacher's solution of its task: the drawing the
// workstation archived for it and what of the solution it built, or why
// they cannot be shown. Never a diagnosis from a drawing that is not this
// attempt's own.
struct SolutionComparison {
  std::optional<DrawingRecord> drawing;       // from the workstation's USER_RESULT/ARCHIVE
  std::optional<AttemptDiagnosis> diagnosis;  // set together with `drawing`
  std::string note;                           // why there is none; empty when there is
};

struct Attempt {
  int section = 0;
  int task = 0;
  bool right = false;
  bool abandoned = false;    // the task was given up: recorded as failed, never answered
  bool fromArchive = false;  // tested on a drawing reopened from the archive
  // Numbers of attempts, from 0: the wrong answer whose archived drawing
  // this attempt corrected, and the attempts that corrected this one.
  std::optional<std::size_t> corrects;
  std::vector<std::size_t> correctedBy;
  std::string time;               // "9:05:00", from the picture's name; empty when unknown
  std::filesystem::path picture;  // the picture found in the workstation's IMAGES; empty when none
  std::string pictureName;        // the file name the results file gives
  // With the store: a wrong answer to a task the store keeps a solution of.
  std::optional<SolutionComparison> comparison;
};

struct Workstation {
  std::filesystem::path folder;      // as given on the command line
  std::filesystem::path userResult;  // the folder that holds its files
  std::string computer;
  std::string group;
  std::string surname;
  std::string date;
  std::string begin;
  std::string end;  // empty while the session is not finished
  std::string mode;
  std::string programme;
  std::optional<int> variant;  // the variant of the store its session used; none without variants
  // With the store: the folder its tasks are read from (0 for the data path
  // itself, k for variant-k); none when the store has no folder of its variant.
  std::optional<int> storeVariant;
  std::string storeNote;      // why its tasks are not read from the store; empty when they are
  bool finished = false;      // its end was recorded: the results window showed the grade
  bool numberShared = false;  // another workstation of the report has the same number
  int tasks = 0;
  int right = 0;
  std::optional<int> grade;  // the grade the results window showed; none before the session ended
  std::array<int, kSections> sectionRight{};
  std::array<int, kSections> sectionAttempts{};
  std::vector<Attempt> attempts;
  std::vector<std::string> warnings;  // missing pictures: the row still counts
};

struct SkippedFolder {
  std::filesystem::path folder;
  std::string reason;
};

struct ClassReport {
  std::string date;                       // the day most workstations had their session
  std::vector<Workstation> workstations;  // sorted by group, then surname
  std::vector<SkippedFolder> skipped;
  std::optional<StoreTasks> store;  // the attempted tasks, when the report was given the store
};

// The text of an unfinished session where its end and grade would stand.
inline constexpr const char* kNotFinished = "не завершён";

// "2/3": right and attempts of a section (0-based).
std::string SectionFigure(const Workstation& station, int section);
// The grade, or kNotFinished.
std::string GradeText(const Workstation& station);
// The variant as a table shows it: "3", or "" without one.
std::string VariantText(const Workstation& station);
// Whether any workstation of the report used a variant: the pages show the column then.
bool AnyVariant(const ClassReport& report);
// What the store says of the attempt's task in the workstation's variant;
// nullptr without the store or without a folder of that variant.
const TaskInfo* TaskOf(const ClassReport& report, const Workstation& station, const Attempt& attempt);

}  // namespace epure::report
