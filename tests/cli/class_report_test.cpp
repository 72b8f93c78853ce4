// epure-tasks report shows every workstation of a class with the grade its results window showed, names
// each folder it skips and why, and treats the collected files as outside input.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/home.h"
#include "session/results.h"
#include "session/session_report.h"
#include "session/settings.h"
#include "support/run_cli.h"
#include "support/test_home.h"
#include "support/case_names.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::TempDir;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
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

const std::string kHeader =
    "Номер ЭВМ,Группа,Фамилия,Дата,Начало,Конец,Задание,Попыток,Правильно,Оценка,Раздел 1,Раздел 2,Раздел 3,"
    "Раздел 4,Раздел 5";

// A workstation's home as the program leaves it: registration, clock and report keys, results and pictures.
class Station {
 public:
  Station(const fs::path& root, const std::string& computer, const std::string& group, const std::string& surname,
          const std::string& date = "2026-12-15")
      : home_(root), settings_(home_.Settings()) {
    home_.CreateFolders();
    CreateEmptyResults(home_.Results());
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
  void RawAttempt(const std::string& storedPath) { AppendResult(home_.Results(), {1, 1, true, storedPath}); }

  void Tasks(int count) { RecordRequiredTasks(settings_, count); }
  void End(int tasks, QTime at) { RecordSessionEnd(settings_, home_, tasks, at); }

  const HomeFolder& Home() const { return home_; }
  IniSettings& Settings() { return settings_; }
  std::string Path() const { return home_.Root().u8string(); }

 private:
  HomeFolder home_;
  IniSettings settings_;
};

class ClassReportTest : public ::testing::Test {
 protected:
  testing::CliRun Report(const std::vector<std::string>& homes) {
    std::vector<std::string> args = {"report", "--out", out().u8string()};
    args.insert(args.end(), homes.begin(), homes.end());
    return testing::RunTasksTool(args, (dir.path() / "stderr.txt").string());
  }
  fs::path out() const { return dir.path() / "отчёт"; }
  std::string Csv() const { return ReadText(out() / "report.csv"); }
  std::string Index() const { return ReadText(out() / "index.html"); }

  TempDir dir;
};

TEST_F(ClassReportTest, OneRowPerWorkstationSortedByGroupAndSurname) {
  Station andreev(dir.path() / "ws3", "3", "ИС-22", "Андреев");
  Station yakovlev(dir.path() / "ws1", "1", "ИС-21", "Яковлев");
  Station borisova(dir.path() / "ws2", "2", "ИС-21", "борисова");
  borisova.Tasks(6);
  borisova.Attempt(1, 2, true, "10_05_00");
  borisova.Attempt(1, 3, false, "10_10_00");
  borisova.Attempt(2, 1, true, "10_20_00");
  borisova.End(6, QTime(10, 30, 0));
  // Killed before its end was recorded: the grade is computed as the results window computes it.
  yakovlev.Tasks(4);
  yakovlev.Attempt(1, 1, true, "10_05_00");
  yakovlev.Attempt(1, 2, false, "10_07_00");

  const auto run = Report({andreev.Path(), yakovlev.Path(), borisova.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Lines(Csv()), (std::vector<std::string>{
                              kHeader,
                              "2,ИС-21,борисова,2026-12-15,10:00:00,10:30:00,6,3,2,3,1/2,1/1,0/0,0/0,0/0",
                              "1,ИС-21,Яковлев,2026-12-15,10:00:00,10:45:00,4,2,1,2,1/2,0/0,0/0,0/0,0/0",
                              "3,ИС-22,Андреев,2026-12-15,10:00:00,10:45:00,0,0,0,0,0/0,0/0,0/0,0/0,0/0",
                          }));

  const std::string index = Index();
  const auto at = [&](const std::string& text) { return index.find(text); };
  ASSERT_NE(at(">борисова</a>"), std::string::npos);
  EXPECT_LT(at(">борисова</a>"), at(">Яковлев</a>"));
  EXPECT_LT(at(">Яковлев</a>"), at(">Андреев</a>"));
  EXPECT_EQ(at("Пропущенные"), std::string::npos);

  const std::string page = ReadText(out() / "student-1.html");
  EXPECT_NE(page.find("Раздел 1, задача 3: <span class=\"wrong\">неправильно</span> (10:10:00)"), std::string::npos);
  EXPECT_NE(page.find("<img src=\"images/1/1_2_10_05_00.jpg\""), std::string::npos);
  EXPECT_EQ(ReadText(out() / "images/1/1_3_10_10_00.jpg"), "JPEG 1_3_10_10_00.jpg");
}

TEST_F(ClassReportTest, AUserResultFolderCollectedAloneIsEnough) {
  Station station(dir.path() / "ws7", "7", "ИС-21", "Петров");
  station.Attempt(1, 1, true, "10_05_00");
  const auto run = Report({station.Home().UserResult().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(Lines(Csv()).size(), 2u);
  EXPECT_EQ(Lines(Csv())[1].rfind("7,ИС-21,Петров,", 0), 0u) << Lines(Csv())[1];
  EXPECT_TRUE(fs::exists(out() / "images/1/1_1_10_05_00.jpg"));
}

struct SkipCase {
  const char* name;
  const char* reason;  // a part of the reason the report gives
  void (*spoil)(Station& station, const fs::path& folder);
};

class SkippedWorkstation : public ClassReportTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkippedWorkstation, IsNamedWithItsReasonWhileTheOthersStillAppear) {
  Station good(dir.path() / "good", "1", "ИС-21", "Иванов");
  good.Attempt(1, 1, true, "10_05_00");
  Station witness(dir.path() / "witness", "2", "ИС-21", "Кузнецов");
  const fs::path folder = dir.path() / "плохое место";
  Station bad(folder, "3", "ИС-21", "Сидоров");
  bad.Attempt(1, 1, true, "10_06_00");
  GetParam().spoil(bad, folder);

  const auto run = Report({good.Path(), folder.u8string(), witness.Path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(folder.u8string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
  const std::vector<std::string> csv = Lines(Csv());
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_EQ(csv[1].substr(0, 2), "1,");
  EXPECT_EQ(csv[2].substr(0, 2), "2,");
  const std::string index = Index();
  EXPECT_NE(index.find("Пропущенные рабочие места"), std::string::npos);
  EXPECT_NE(index.find(folder.u8string()), std::string::npos);
  EXPECT_NE(index.find(GetParam().reason), std::string::npos);
  EXPECT_EQ(index.find("Сидоров"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkippedWorkstation,
    ::testing::Values(
        SkipCase{"MissingFolder", "папка не найдена", [](Station&, const fs::path& f) { fs::remove_all(f); }},
        SkipCase{"NoSettings", "нет файла настроек",
                 [](Station& s, const fs::path&) { fs::remove(s.Home().Settings()); }},
        SkipCase{"NoResults", "нет файла результатов",
                 [](Station& s, const fs::path&) { fs::remove(s.Home().Results()); }},
        SkipCase{"DamagedResults", "файл результатов повреждён",
                 [](Station& s, const fs::path&) { std::ofstream(s.Home().Results(), std::ios::app) << "xx"; }},
        SkipCase{"ResultRecordNoWriterMakes", "файл результатов повреждён",
                 [](Station& s, const fs::path&) {
                   const ResultBytes garbage = EncodeResult({165, 77, false, ""});
                   std::ofstream(s.Home().Results(), std::ios::binary | std::ios::app)
                       .write(reinterpret_cast<const char*>(garbage.data()), garbage.size());
                 }},
        SkipCase{"NeverRegistered", "регистрация не проходила",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Date", ""); }},
        SkipCase{"ResultsOfAnotherSession", "записано попыток 5, в файле результатов 1",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Attempts", "5"); }},
        SkipCase{"AttemptBeforeTheSession", "попытка в 8:00:00 вне времени сеанса",
                 [](Station& s, const fs::path&) { s.Attempt(2, 1, false, "8_00_00"); }},
        SkipCase{"AnotherDay", "сеанс другого дня (2026-12-08), у класса 2026-12-15",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Date", "2026-12-08"); }}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(ClassReportTest, ASessionRunningPastMidnightKeepsItsAttempts) {
  Station late(dir.path() / "late", "4", "ИС-21", "Ночной");
  late.Settings().Write("Report", "Begin", "23:50:00");
  late.Settings().Write("Clock", "End", "0:35:00");
  late.Attempt(1, 1, true, "0_10_00");
  const auto run = Report({late.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(Csv()).size(), 2u);
}

TEST_F(ClassReportTest, CollectedTextsAndPicturePathsAreOutsideInput) {
  Station station(dir.path() / "ws", "5", "=1+1", "<b>О'Нил</b>, \"мл.\"");
  std::ofstream(station.Home().UserResult() / "secret.jpg") << "not a picture of this session";
  station.RawAttempt("..\\..\\USER_RESULT\\..\\secret.jpg");
  station.RawAttempt("/etc/..");
  fs::create_symlink(station.Home().UserResult() / "secret.jpg", station.Home().ImagesDir() / "1_1_10_05_00.jpg");
  station.RawAttempt("C:\\W\\USER_RESULT\\IMAGES\\1_1_10_05_00.jpg");
  std::ofstream(station.Home().ImagesDir() / "a b&c.jpg") << "picture";
  station.RawAttempt("/home/s/USER_RESULT/IMAGES/a b&c.jpg");

  const auto run = Report({station.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("нет рисунка попытки 1 (secret.jpg)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("нет рисунка попытки 3 (1_1_10_05_00.jpg)"), std::string::npos) << run.err;

  EXPECT_EQ(Lines(Csv())[1], "5,'=1+1,\"<b>О'Нил</b>, \"\"мл.\"\"\",2026-12-15,10:00:00,10:45:00,0,4,4,0,4/4,0/0,0/0,"
                             "0/0,0/0");
  const std::vector<fs::path> pages = {out() / "index.html", out() / "student-1.html"};
  for (const fs::path& page : pages) {
    const std::string html = ReadText(page);
    EXPECT_EQ(html.find("<b>"), std::string::npos) << page;
    EXPECT_NE(html.find("&lt;b&gt;О&#39;Нил&lt;/b&gt;, &quot;мл.&quot;"), std::string::npos) << page;
    EXPECT_EQ(html.find("<script"), std::string::npos) << page;
    EXPECT_EQ(html.find("http"), std::string::npos) << page;
  }
  // Only the one real picture inside IMAGES is copied, under a name of the report's own.
  std::vector<std::string> copied;
  for (const auto& entry : fs::recursive_directory_iterator(out() / "images"))
    if (entry.is_regular_file()) copied.push_back(fs::relative(entry.path(), out()).generic_u8string());
  EXPECT_EQ(copied, std::vector<std::string>{"images/1/attempt-4.jpg"});
  EXPECT_EQ(ReadText(out() / "images/1/attempt-4.jpg"), "picture");
}

TEST_F(ClassReportTest, WithoutFoldersItIsAUsageError) {
  const auto run = testing::RunTasksTool({"report", "--out", out().u8string()}, (dir.path() / "e").string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("нужна хотя бы одна папка"), std::string::npos);
  EXPECT_FALSE(fs::exists(out()));
}

}  // namespace
}  // namespace epure
