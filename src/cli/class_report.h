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
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tasks/task_store_layout.h"

namespace epure::report {

constexpr int kSections = tasks::kSectionCount;

struct Attempt {
  int section = 0;
  int task = 0;
  bool right = false;
  std::string time;                  // "9:05:00", from the picture's name; empty when unknown
  std::filesystem::path picture;     // the picture found in the workstation's IMAGES; empty when none
  std::string pictureName;           // the file name the results file gives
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
  std::string date;  // the day most workstations had their session
  std::vector<Workstation> workstations;  // sorted by group, then surname
  std::vector<SkippedFolder> skipped;
};

// Reads every folder; a folder that is missing, damaged or from another
// session is listed in `skipped` with its reason.
ClassReport CollectClass(const std::vector<std::filesystem::path>& folders);

// Writes report.csv, index.html, a page per student and the copied pictures
// into `out`. Throws FileError when the folder or a file cannot be written.
void WriteClassReport(const ClassReport& report, const std::filesystem::path& out);

// Building blocks, kept apart for the tests.
std::string EscapeHtml(const std::string& text);
std::string CsvField(const std::string& text);
// The file name at the end of a path written on Windows or Linux, or
// std::nullopt when it is no plain file name ("", ".", "..", a drive).
std::optional<std::string> PictureFileName(const std::string& storedPath);

}  // namespace epure::report
