#pragma once
// What the class report's tests share: a workstation's home as the program
// leaves it after a session, the report run on such homes, and the layout of
// a report page measured in headless Chromium.
#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/drawing_record.h"
#include "model/home.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure::testing {

// The lines of a CSV text, without their CR LF.
inline std::vector<std::string> CsvLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

inline std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// A text as a report page writes it: the five characters HTML gives a meaning escaped.
inline std::string HtmlText(const std::string& text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

inline const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A workstation's home as the program leaves it: registration, clock and report keys, results, pictures
// and the archive of wrong drawings.
class Station {
 public:
  Station(const std::filesystem::path& root, const std::string& computer, const std::string& group,
          const std::string& surname, const std::string& date = "2026-12-15")
      : home_(root), settings_(home_.Settings()) {
    home_.CreateFolders();
    CreateEmptyResults(home_.Results());
    ClearArchive(home_);
    settings_.Write("Work", "Computer", computer);
    settings_.Write("Clock", "Begin", "10:00:00");
    settings_.Write("Clock", "End", "10:45:00");
    settings_.Write("User", "Name", surname);
    settings_.Write("User", "Group", group);
    RecordSessionStart(settings_, QDate::fromString(QString::fromStdString(date), Qt::ISODate), false, {});
  }

  // An attempt at `time` ("10_05_00") recorded with the workstation's own picture path.
  void Attempt(int section, int task, bool right, const std::string& time, bool picture = true) {
    const std::string name = std::to_string(section) + "_" + std::to_string(task) + "_" + time + ".jpg";
    if (picture) std::ofstream(home_.ImagesDir() / name, std::ios::binary) << "JPEG " << name;
    AppendResult(home_.Results(), {static_cast<std::uint8_t>(section), static_cast<std::uint8_t>(task), right,
                                   "C:\\EPURE\\USER_RESULT\\IMAGES\\" + name});
  }
  // A wrong answer on `drawing`, archived as the solution test archives it.
  void WrongAttempt(int section, int task, const std::string& time, const DrawingRecord& drawing) {
    WriteDrawingFile(home_.SessionDrawing(), drawing);
    ArchiveSolution(home_, section, task, 0);
    Attempt(section, task, false, time);
  }
  void RawAttempt(const std::string& storedPath) { AppendResult(home_.Results(), {1, 1, true, storedPath}); }
  // What the task's confirmation records in automatic mode.
  void GiveUp(int section, int task, const std::string& time) {
    Attempt(section, task, false, time);
    RecordAbandonedAttempt(settings_, AttemptCount());
  }
  // A test on the archived drawing of the task, reopened for correction.
  void Correct(int section, int task, bool right, const std::string& time) {
    RecordArchivedDrawingReopened(settings_, section, task);
    Attempt(section, task, right, time);
    RecordTestedAttempt(settings_, AttemptCount(), section, task);
  }
  int AttemptCount() const { return static_cast<int>(ReadResults(home_.Results()).size()); }

  void Tasks(int count) { RecordRequiredTasks(settings_, count); }
  void End(int tasks, QTime at) { RecordSessionEnd(settings_, home_, tasks, at); }
  // The variant folder of the store the session used, as its start records it.
  void UseVariant(int variant) { RecordStoreVariant(settings_, variant); }

  const HomeFolder& Home() const { return home_; }
  IniSettings& Settings() { return settings_; }
  std::string Path() const { return home_.Root().u8string(); }

 private:
  HomeFolder home_;
  IniSettings settings_;
};

class ClassReportTest : public ::testing::Test {
 protected:
  CliRun Report(const std::vector<std::string>& homes, const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {"report", "--out", out().u8string()};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), homes.begin(), homes.end());
    return RunTasksTool(args, (dir.path() / "stderr.txt").string());
  }
  std::filesystem::path out() const { return dir.path() / "отчёт"; }
  // The table after its byte order mark.
  std::string Csv() const {
    const std::string csv = ReadBytes(out() / "report.csv");
    return csv.rfind(kByteOrderMark, 0) == 0 ? csv.substr(kByteOrderMark.size()) : csv;
  }
  std::string Index() const { return ReadBytes(out() / "index.html"); }
  std::string StudentPage(int row) const {
    return ReadBytes(out() / ("student-" + std::to_string(row) + ".html"));
  }

  TempDir dir;
};

// Whether headless Chromium is there to lay pages out.
inline bool HaveChromium() { return std::filesystem::exists("/usr/bin/chromium"); }

// The widths of `page` laid out by headless Chromium in a window `width` pixels wide: how wide the page is,
// and how wide the window shows it. std::nullopt when Chromium did not answer.
inline std::optional<std::pair<int, int>> ChromiumWidths(const std::filesystem::path& page, int width,
                                                         const std::filesystem::path& profile) {
  std::string html = ReadBytes(page);
  const std::size_t end = html.rfind("</body>");
  if (end == std::string::npos) return std::nullopt;
  html.insert(
      end,
      "<script>document.body.setAttribute('data-widths', document.documentElement.scrollWidth + ' ' + "
      "document.documentElement.clientWidth)</script>");
  const std::filesystem::path measured = page.parent_path() / "measured.html";
  std::ofstream(measured, std::ios::binary) << html;
  const std::string command =
      "timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run "
      "--disable-background-networking --user-data-dir=" +
      ShellQuoted(profile.string()) + " --window-size=" + std::to_string(width) + ",900 --dump-dom " +
      ShellQuoted("file://" + measured.string()) + " 2>/dev/null";
  std::string dom;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, got);
    pclose(pipe);
  }
  const std::size_t at = dom.find("data-widths=\"");
  int scroll = 0;
  int client = 0;
  if (at == std::string::npos ||
      std::sscanf(dom.c_str() + at, "data-widths=\"%d %d\"", &scroll, &client) != 2)
    return std::nullopt;
  return std::make_pair(scroll, client);
}

}  // namespace epure::testing
