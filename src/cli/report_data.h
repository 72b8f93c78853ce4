#pragma once
// What `epure-tasks report` knows about a class: the workstations read from
// the collected folders, and the folders it had to skip. The readers fill
// it (report_read.h); the writers (report_csv.h, report_class_page.h,
// report_student_page.h) only show it.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tasks/task_store_layout.h"

namespace epure::report {

constexpr int kSections = tasks::kSectionCount;

struct Attempt {
  int section = 0;
  int task = 0;
  bool right = false;
  std::string time;               // "9:05:00", from the picture's name; empty when unknown
  std::filesystem::path picture;  // the picture found in the workstation's IMAGES; empty when none
  std::string pictureName;        // the file name the results file gives
};

struct Workstation {
  std::filesystem::path folder;  // as given on the command line
  std::string computer;
  std::string group;
  std::string surname;
  std::string date;
  std::string begin;
  std::string end;
  std::string mode;
  std::string programme;
  int tasks = 0;
  int right = 0;
  int grade = 0;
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
};

// "2/3": right and attempts of a section (0-based).
std::string SectionFigure(const Workstation& station, int section);

}  // namespace epure::report
