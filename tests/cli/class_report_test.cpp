// epure-tasks report shows every workstation of a class with the grade its results window showed (and no
// grade before the session ended), each attempt as what it was, the store's condition and answer beside it,
// names each folder it skips and why, and treats the collected files as outside input.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cli/class_report_fixture.h"
#include "fixtures/road/store_builder.h"
#include "model/home.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Runs the report command on collected workstation folders and checks its exit status, its
// messages, the CSV table and the HTML pages for the class and for each student. Tests build the
// folders with Station objects, whose Attempt, Tasks and End calls leave the records of a session,
// and then spoil some of those files or settings by hand. Report must come after such edits, since
// it reads the folders as they stand and writes into out(), where Csv, Index and StudentPage pick
// up the result. The statuses differ in meaning: 0 for a full report, even with warnings, 1 for a
// report written without something it was given, and 2 for a wrong call with nothing written.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::ChromiumWidths;
using testing::ClassReportTest;
using testing::CsvLines;
using testing::kByteOrderMark;
using testing::Occurrences;
using testing::ReadBytes;
using testing::Station;
using testing::TempDir;

// Sixteen columns. The rows expected below leave the last one empty, so they end in a comma, and a
// section cell holds right answers over attempts, such as 1/2.
const std::string kHeader =
    "Номер ЭВМ,Группа,Фамилия,Дата,Начало,Конец,Задание,Попыток,Правильно,Оценка,Раздел 1,Раздел 2,Раздел 3,"
    "Раздел 4,Раздел 5,Вариант";

// The homes are passed in the order 3, 1, 2 and must come out as 2, 1, 3: the group decides first,
// then the surname. The surname in small letters matters, because in plain byte order a small
// Cyrillic letter sorts after every capital one and борисова would land behind Яковлев.
TEST_F(ClassReportTest, OneRowPerWorkstationSortedByGroupAndSurname) {
  Station andreev(dir.path() / "ws3", "3", "ИС-22", "Андреев");
  Station yakovlev(dir.path() / "ws1", "1", "ИС-21", "Яковлев");
  Station borisova(dir.path() / "ws2", "2", "ИС-21", "борисова");
  borisova.Tasks(6);
  borisova.Attempt(1, 2, true, "10_05_00");
  borisova.Attempt(1, 3, false, "10_10_00");
  borisova.Attempt(2, 1, true, "10_20_00");
  // Ending the session is what gives the row its end time and grade. The other two stations have
  // neither, so their end cell is empty and the grade cell says the session is unfinished.
  borisova.End(6, QTime(10, 30, 0));
  // Killed before its end was recorded: no results window showed a grade.
  yakovlev.Tasks(4);
  yakovlev.Attempt(1, 1, true, "10_05_00");
  yakovlev.Attempt(1, 2, false, "10_07_00");

  const auto run = Report({andreev.Path(), yakovlev.Path(), borisova.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  // Sessions that were not ended are ordinary content and must not produce a warning, so stderr
  // has to be empty here, not merely free of errors.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(CsvLines(Csv()),
            (std::vector<std::string>{
                kHeader,
                "2,ИС-21,борисова,2026-12-15,10:00:00,10:30:00,6,3,2,3,1/2,1/1,0/0,0/0,0/0,",
                "1,ИС-21,Яковлев,2026-12-15,10:00:00,,4,2,1,не завершён,1/2,0/0,0/0,0/0,0/0,",
                "3,ИС-22,Андреев,2026-12-15,10:00:00,,0,0,0,не завершён,0/0,0/0,0/0,0/0,0/0,",
            }));

  const std::string index = Index();
  const auto at = [&](const std::string& text) { return index.find(text); };
  ASSERT_NE(at(">борисова</a>"), std::string::npos);
  EXPECT_LT(at(">борисова</a>"), at(">Яковлев</a>"));
  EXPECT_LT(at(">Яковлев</a>"), at(">Андреев</a>"));
  EXPECT_EQ(at("Пропущенные"), std::string::npos);

  // Pages are numbered by row of the sorted table, not by workstation number or argument order:
  // student-1 is борисова from workstation 2.
  const std::string page = ReadBytes(out() / "student-1.html");
  EXPECT_NE(page.find("Раздел 1, задача 3: <span class=\"wrong\">неправильно</span> (10:10:00)"),
            std::string::npos);
  // The picture name carries section, task and time, so task 2 of section 1 at 10:05:00 is
  // 1_2_10_05_00.jpg. The copy keeps that name inside a folder numbered like the page, which keeps
  // equal names from different students apart.
  EXPECT_NE(page.find("<img src=\"images/1/1_2_10_05_00.jpg\""), std::string::npos);
  EXPECT_EQ(ReadBytes(out() / "images/1/1_3_10_10_00.jpg"), "JPEG 1_3_10_10_00.jpg");
}

// The argument may be the result folder itself instead of the home around it. Number, group and
// surname must still be found from there, and the pictures copied.
TEST_F(ClassReportTest, AUserResultFolderCollectedAloneIsEnough) {
  Station station(dir.path() / "ws7", "7", "ИС-21", "Петров");
  station.Attempt(1, 1, true, "10_05_00");
  const auto run = Report({station.Home().UserResult().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(CsvLines(Csv()).size(), 2u);
  EXPECT_EQ(CsvLines(Csv())[1].rfind("7,ИС-21,Петров,", 0), 0u) << CsvLines(Csv())[1];
  EXPECT_TRUE(fs::exists(out() / "images/1/1_1_10_05_00.jpg"));
}

// One way to make a workstation unusable. The spoil functions are plain pointers, so the lambdas
// in the table can't capture anything and get the station and its folder as arguments.
struct SkipCase {
  const char* name;
  const char* reason;  // a part of the reason the report gives
  void (*spoil)(Station& station, const fs::path& folder);
};

class SkippedWorkstation : public ClassReportTest, public ::testing::WithParamInterface<SkipCase> {};

// The bad folder is given between two good ones, so a report that stopped at the first failure
// would lose workstation 2. The witness also makes the day 2026-12-15 hold two to one against the
// bad station, which the case with another date relies on.
TEST_P(SkippedWorkstation, IsNamedWithItsReasonWhileTheOthersStillAppear) {
  Station good(dir.path() / "good", "1", "ИС-21", "Иванов");
  good.Attempt(1, 1, true, "10_05_00");
  Station witness(dir.path() / "witness", "2", "ИС-21", "Кузнецов");
  // The path has a space and Cyrillic letters, so the checks for it in stderr and on the class
  // page also show that such a path comes through unchanged.
  const fs::path folder = dir.path() / "плохое место";
  Station bad(folder, "3", "ИС-21", "Сидоров");
  bad.Attempt(1, 1, true, "10_06_00");
  GetParam().spoil(bad, folder);

  const auto run = Report({good.Path(), folder.u8string(), witness.Path()});
  // A skipped folder turns the status to 1 although the table and pages are written, so a caller
  // can't take status 1 to mean that there is no report.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(folder.u8string()), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
  const std::vector<std::string> csv = CsvLines(Csv());
  ASSERT_EQ(csv.size(), 3u);
  EXPECT_EQ(csv[1].substr(0, 2), "1,");
  EXPECT_EQ(csv[2].substr(0, 2), "2,");
  const std::string index = Index();
  EXPECT_NE(index.find("Пропущенные рабочие места"), std::string::npos);
  EXPECT_NE(index.find(folder.u8string()), std::string::npos);
  EXPECT_NE(index.find(GetParam().reason), std::string::npos);
  // A skipped student must not appear even by surname, although in most of the cases the settings
  // that hold it are still readable.
  EXPECT_EQ(index.find("Сидоров"), std::string::npos);
}

// Each case breaks one thing and leaves the rest valid, so the reason can come from one check
// only. For example, raising the recorded attempt count to 5 while the results file holds 1 makes
// the two files disagree, and an attempt at 8:00:00 lies before the session's start at 10:00:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkippedWorkstation,
    ::testing::Values(
        SkipCase{"MissingFolder", "папка не найдена", [](Station&, const fs::path& f) { fs::remove_all(f); }},
        SkipCase{"NoSettings", "нет файла настроек",
                 [](Station& s, const fs::path&) { fs::remove(s.Home().Settings()); }},
        SkipCase{"NoResults", "нет файла результатов",
                 [](Station& s, const fs::path&) { fs::remove(s.Home().Results()); }},
        SkipCase{"NeverRegistered", "регистрация не проходила",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Date", ""); }},
        SkipCase{"ResultsOfAnotherSession", "записано попыток 5, в файле результатов 1",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Attempts", "5"); }},
        SkipCase{"AttemptBeforeTheSession", "попытка в 8:00:00 вне времени сеанса",
                 [](Station& s, const fs::path&) { s.Attempt(2, 1, false, "8_00_00"); }},
        SkipCase{"AnotherDay", "сеанс другого дня (2026-12-08), у класса 2026-12-15",
                 [](Station& s, const fs::path&) { s.Settings().Write("Report", "Date", "2026-12-08"); }}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

// One kind of damage to the results file. Unlike the skip cases it must leave the workstation in
// the report, so the text looked for is a warning rather than a reason for skipping.
struct DamageCase {
  const char* name;
  const char* said;  // a part of the warning the report gives
  void (*spoil)(Station& station);
};

class DamagedResultsWorkstation : public ClassReportTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged results file keeps the workstation in the report with the attempts before the damage, and the
// damage is named.
TEST_P(DamagedResultsWorkstation, KeepsItsWholeAttemptsAndNamesTheDamage) {
  // Two whole attempts are written before the damage, which is why the appended bytes are reported
  // as record 3 and the row must still show 2 attempts with 1 right.
  Station station(dir.path() / "ws4", "4", "ИС-21", "Сидоров");
  station.Attempt(1, 1, true, "10_06_00");
  station.Attempt(1, 2, false, "10_07_00");
  GetParam().spoil(station);

  const auto run = Report({station.Path()});
  // Damage is a warning and leaves the status at 0, in contrast to a skipped folder, which gives
  // 1.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(GetParam().said), std::string::npos) << run.err;
  const std::vector<std::string> csv = CsvLines(Csv());
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_EQ(csv[1].rfind("4,ИС-21,Сидоров,2026-12-15,10:00:00,,0,2,1,", 0), 0u) << csv[1];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedResultsWorkstation,
    ::testing::Values(DamageCase{"CutRecord", "файл результатов повреждён с записи № 3",
                                 [](Station& s) {
                                   // Two stray bytes are too few for a record, so the file ends in
                                   // the middle of the third one.
                                   std::ofstream(s.Home().Results(), std::ios::app) << "xx";
                                 }},
                      DamageCase{"RecordNoWriterMakes", "файл результатов повреждён с записи № 3",
                                 [](Station& s) {
                                   // This record has the full encoded length, so the file size
                                   // alone gives no sign of damage and the contents have to be
                                   // checked. Binary mode keeps the encoded bytes as they are on
                                   // platforms that translate line ends.
                                   const ResultBytes garbage = EncodeResult({165, 77, false, ""});
                                   std::ofstream(s.Home().Results(), std::ios::binary | std::ios::app)
                                       .write(reinterpret_cast<const char*>(garbage.data()), garbage.size());
                                 }},
                      DamageCase{"SetAsideInTheSession", "result.dat.damaged-20261215-100800",
                                 [](Station& s) {
                                   std::ofstream(s.Home().Results(), std::ios::app) << "xx";
                                   // The damaged file must exist before it is set aside. The time
                                   // passed in becomes the suffix of the copy, 2026-12-15 10:08:00
                                   // giving 20261215-100800, and it falls within this session, so
                                   // the report has to name the copy.
                                   SetDamagedResultsAside(s.Home().Results(),
                                                          QDateTime(QDate(2026, 12, 15), QTime(10, 8, 0)));
                                 }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A damaged copy an earlier session set aside is no news for this one.
TEST_F(ClassReportTest, ADamagedCopyOfAnEarlierSessionIsNotNamed) {
  Station station(dir.path() / "ws5", "5", "ИС-21", "Орлов");
  station.Attempt(1, 1, true, "10_06_00");
  // The date in the name is a week before the session's 2026-12-15. The report must judge by that
  // stamp, since the mere presence of such a file proves nothing about this session.
  testing::WriteBytes(station.Home().UserResult() / "result.dat.damaged-20261208-100800", "xx");
  const auto run = Report({station.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
}

// The session begins at 23:50 and the attempt is made at 0:10, a smaller clock time than the
// start. A plain comparison of times would reject it like the 8:00:00 attempt among the skip
// cases, so the check has to let the session run over into the next day, here until 0:35.
TEST_F(ClassReportTest, ASessionRunningPastMidnightKeepsItsAttempts) {
  Station late(dir.path() / "late", "4", "ИС-21", "Ночной");
  late.Settings().Write("Report", "Begin", "23:50:00");
  late.Settings().Write("Clock", "End", "0:35:00");
  late.Attempt(1, 1, true, "0_10_00");
  const auto run = Report({late.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CsvLines(Csv()).size(), 2u);
}

TEST_F(ClassReportTest, CollectedTextsAndPicturePathsAreOutsideInput) {
  // The group looks like a spreadsheet formula, and the surname holds markup, an apostrophe, a
  // comma and quotes, so a single station exercises the escaping of both the CSV and the HTML.
  Station station(dir.path() / "ws", "5", "=1+1", "<b>О'Нил</b>, \"мл.\"");
  std::ofstream(station.Home().UserResult() / "secret.jpg") << "not a picture of this session";
  // Attempts 1 to 4 are recorded with picture paths of different shapes. The first has the file
  // name secret.jpg, which exists beside IMAGES but not in it, and the second ends in two dots and
  // names no file at all.
  station.RawAttempt("..\\..\\USER_RESULT\\..\\secret.jpg");
  station.RawAttempt("/etc/..");
  // The name has the usual form and lies inside IMAGES, but it is a link to a file outside.
  // Attempt 3 must therefore be reported as having no picture, which a check of the name alone
  // would not achieve.
  fs::create_symlink(station.Home().UserResult() / "secret.jpg",
                     station.Home().ImagesDir() / "1_1_10_05_00.jpg");
  station.RawAttempt("C:\\W\\USER_RESULT\\IMAGES\\1_1_10_05_00.jpg");
  std::ofstream(station.Home().ImagesDir() / "a b&c.jpg") << "picture";
  // Attempt 4 points to a real picture in IMAGES. The folder part of the path belongs to another
  // machine, so the file can be found only by its last component.
  station.RawAttempt("/home/s/USER_RESULT/IMAGES/a b&c.jpg");

  const auto run = Report({station.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("нет рисунка попытки 1 (secret.jpg)"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("нет рисунка попытки 3 (1_1_10_05_00.jpg)"), std::string::npos) << run.err;

  // The leading apostrophe makes a spreadsheet show =1+1 as text, and the field with a comma is
  // quoted with its inner quotes doubled. All four attempts still count as 4/4: a missing picture
  // costs the student nothing.
  EXPECT_EQ(CsvLines(Csv())[1],
            "5,'=1+1,\"<b>О'Нил</b>, \"\"мл.\"\"\",2026-12-15,10:00:00,,0,4,4,не завершён,4/4,0/0,"
            "0/0,0/0,0/0,");
  const std::vector<fs::path> pages = {out() / "index.html", out() / "student-1.html"};
  for (const fs::path& page : pages) {
    const std::string html = ReadBytes(page);
    // This works because no store is given. With one, the pages use this very tag for their own
    // labels, and the check would no longer point to the surname alone.
    EXPECT_EQ(html.find("<b>"), std::string::npos) << page;
    EXPECT_NE(html.find("&lt;b&gt;О&#39;Нил&lt;/b&gt;, &quot;мл.&quot;"), std::string::npos) << page;
    EXPECT_EQ(html.find("<script"), std::string::npos) << page;
    EXPECT_EQ(html.find("http"), std::string::npos) << page;
  }
  // Only the one real picture inside IMAGES is copied, under a name of the report's own.
  std::vector<std::string> copied;
  for (const auto& entry : fs::recursive_directory_iterator(out() / "images"))
    if (entry.is_regular_file()) copied.push_back(fs::relative(entry.path(), out()).generic_u8string());
  // The space and the ampersand in a b&c.jpg are the reason for the new name attempt-4.jpg. Names
  // of the usual section, task and time form are kept, as the first test shows.
  EXPECT_EQ(copied, std::vector<std::string>{"images/1/attempt-4.jpg"});
  EXPECT_EQ(ReadBytes(out() / "images/1/attempt-4.jpg"), "picture");
}

TEST_F(ClassReportTest, TheTableOpensWithAUtf8ByteOrderMarkForSpreadsheets) {
  Station station(dir.path() / "ws", "1", "ИС-21", "Жуков");
  ASSERT_EQ(Report({station.Path()}).status, 0);
  // The other tests compare lines without the mark, so this one reads the raw bytes. It also pins
  // the line end: the two characters after the header must be CR and LF.
  const std::string csv = ReadBytes(out() / "report.csv");
  EXPECT_EQ(csv.substr(0, kByteOrderMark.size()), kByteOrderMark);
  EXPECT_EQ(csv.substr(kByteOrderMark.size(), kHeader.size() + 2), kHeader + "\r\n");
}

// Three stations differ only in how the session stopped: one was killed, one was ended and then
// reopened, and one ended properly. The first two must look alike.
TEST_F(ClassReportTest, ASessionThatNeverEndedShowsNoEndAndNoGrade) {
  Station killed(dir.path() / "killed", "1", "ИС-21", "Жуков");
  killed.Tasks(2);
  killed.Attempt(1, 1, true, "10_05_00");
  Station extended(dir.path() / "extended", "2", "ИС-21", "Зуев");
  extended.Tasks(2);
  extended.Attempt(1, 1, true, "10_05_00");
  extended.End(2, QTime(10, 45, 1));
  // This has to follow End, because it takes back an end that was already recorded. Without that
  // effect the row would show 10:45:01 and a grade for a session still running.
  ReopenSessionReport(extended.Settings());  // the one-minute extension, and then the program was killed
  Station ended(dir.path() / "ended", "3", "ИС-21", "Ильин");
  ended.Tasks(2);
  ended.Attempt(1, 1, true, "10_05_00");
  ended.End(2, QTime(10, 40, 0));

  const auto run = Report({killed.Path(), extended.Path(), ended.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CsvLines(Csv()), (std::vector<std::string>{
                                 kHeader,
                                 "1,ИС-21,Жуков,2026-12-15,10:00:00,,2,1,1,не завершён,1/1,0/0,0/0,0/0,0/0,",
                                 "2,ИС-21,Зуев,2026-12-15,10:00:00,,2,1,1,не завершён,1/1,0/0,0/0,0/0,0/0,",
                                 "3,ИС-21,Ильин,2026-12-15,10:00:00,10:40:00,2,1,1,5,1/1,0/0,0/0,0/0,0/0,",
                             }));
  const std::string index = Index();
  EXPECT_EQ(index.find("10:45:00"), std::string::npos) << "the planned end shown as the end";
  // The empty cell is the end time and the 2 after it is the number of tasks, so the pair is found
  // once for each unfinished row and not for the third, where 10:40:00 stands before the 2.
  EXPECT_EQ(Occurrences(index, "<td></td><td class=\"n\">2</td>"), 2u) << "an end shown";
  EXPECT_EQ(Occurrences(index, "<td class=\"unfinished\">не завершён</td>"), 2u);
  EXPECT_NE(index.find("<td>10:40:00</td><td class=\"n\">2</td><td class=\"n\">1</td><td class=\"n\">1</td>"
                       "<td class=\"n\">5</td>"),
            std::string::npos);
  for (const int row : {1, 2}) {
    const std::string page = StudentPage(row);
    EXPECT_NE(page.find("<th>Сеанс</th><td>10:00:00 – не завершён</td>"), std::string::npos) << row;
    EXPECT_NE(page.find("<th>Оценка</th><td>не завершён</td>"), std::string::npos) << row;
    EXPECT_EQ(page.find("10:45"), std::string::npos) << row;
  }
  EXPECT_NE(StudentPage(3).find("<th>Оценка</th><td>5</td>"), std::string::npos);
}

// The four attempts are a wrong answer to 1.3, a given-up 2.1, the correction of 1.3 and a wrong
// answer to 2.2. The table counts each of them: section 1 gets 1/2 and section 2 gets 0/2, so
// giving up weighs as an attempt without a right answer.
TEST_F(ClassReportTest, AGivenUpTaskAndACorrectionShowAsWhatTheyWere) {
  Station station(dir.path() / "ws", "4", "ИС-21", "Лебедев");
  station.Attempt(1, 3, false, "10_05_00");
  station.GiveUp(2, 1, "10_10_00");
  station.Correct(1, 3, true, "10_15_00");
  station.Attempt(2, 2, false, "10_20_00");
  const auto run = Report({station.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CsvLines(Csv())[1],
            "4,ИС-21,Лебедев,2026-12-15,10:00:00,,0,4,1,не завершён,1/2,0/2,0/0,0/0,0/0,");

  const std::string page = StudentPage(1);
  EXPECT_NE(page.find("2. Раздел 2, задача 1: <span class=\"abandoned\""), std::string::npos);
  EXPECT_EQ(Occurrences(page, "<span class=\"wrong\">неправильно</span>"), 2u);  // attempts 1 and 4
  EXPECT_NE(
      page.find("1. Раздел 1, задача 3: <span class=\"wrong\">неправильно</span> (10:05:00) — исправлена в "
                "попытке 3</h3>"),
      std::string::npos);
  EXPECT_NE(page.find("<div class=\"correction\">\n<h3 id=\"attempt-3\">3. Раздел 1, задача 3: <span "
                      "class=\"right\">правильно</span> (10:15:00) — исправление попытки 1</h3>"),
            std::string::npos);
  const auto at = [&](int number) { return page.find("<h3 id=\"attempt-" + std::to_string(number) + "\">"); };
  // Checking the last heading is enough. A missing heading gives npos, the largest value, and
  // would fail as the left side of one of the comparisons below. The order 1, 3, 2, 4 places the
  // correction right after the attempt it corrects instead of by its time.
  ASSERT_NE(at(4), std::string::npos);
  EXPECT_LT(at(1), at(3));
  EXPECT_LT(at(3), at(2));
  EXPECT_LT(at(2), at(4));
}

TEST_F(ClassReportTest, NotesNamingNoFailedAttemptAreLeftOut) {
  Station station(dir.path() / "ws", "4", "ИС-21", "Лебедев");
  station.Attempt(1, 3, true, "10_05_00");
  station.Attempt(1, 4, false, "10_10_00");
  // None of the three entries may have an effect: attempt 1 was right, attempt 7 does not exist
  // and x is no number. The status stays 0 and attempt 1 keeps its plain heading.
  station.Settings().Write("Report", "Abandoned", "1,7,x");
  // Attempt 2 exists, so its note is kept, but with nothing in this session to refer back to it is
  // worded as a correction of a solution from the archive. Entry 9 matches no attempt and is
  // dropped.
  station.Settings().Write("Report", "Corrected", "2,9");  // no earlier wrong attempt of task 1.4
  const auto run = Report({station.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string page = StudentPage(1);
  EXPECT_EQ(page.find("class=\"abandoned\""), std::string::npos);
  EXPECT_NE(page.find("1. Раздел 1, задача 3: <span class=\"right\">правильно</span> (10:05:00)</h3>"),
            std::string::npos);
  EXPECT_NE(
      page.find("<span class=\"wrong\">неправильно</span> (10:10:00) — исправление решения из архива</h3>"),
      std::string::npos);
}

TEST_F(ClassReportTest, WithTheStoreEachAttemptShowsItsConditionAndAnswer) {
  testing::StoreBuilder store(dir.path() / "задачи");
  store.AddTask(1, "A3.vlk", "Найти точку пересечения прямой <AB> с плоскостью");
  store.AddTask(2, "B1.vlk", "Построить проекции точки");
  // The first record of a task decides, as in the solution test.
  store.SetAnswers({{1, 3, ToFixed(20), 155000, ToFixed(-30)}, {1, 3, ToFixed(99), 0, 0}});
  Station station(dir.path() / "ws", "4", "ИС-21", "Лебедев");
  station.Attempt(1, 3, false, "10_05_00");
  station.Attempt(2, 1, true, "10_10_00");
  station.Attempt(1, 3, true, "10_15_00");

  const auto run = Report({station.Path()}, {"--store", store.DataPath()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string page = StudentPage(1);
  const std::string answer = "X\u00A0=\u00A020; Y\u00A0=\u00A015,5; Z\u00A0=\u00A0-30";
  const std::string condition =
      "<p class=\"task\"><b>Условие:</b> Найти точку пересечения прямой &lt;AB&gt; с плоскостью</p>\n"
      "<p class=\"task\"><b>Ответ:</b> " +
      answer + "</p>\n";
  // Attempts 1 and 3 are both of task 1.3, so the condition and answer are repeated for each. Task
  // 2.1 has no answer record and gets its own wording, without turning the status to 1.
  EXPECT_EQ(Occurrences(page, condition), 2u) << page;
  EXPECT_NE(
      page.find("<b>Условие:</b> Построить проекции точки</p>\n<p class=\"task\"><b>Ответ:</b> нет в файле "
                "ответов: любой ответ засчитывается правильным</p>"),
      std::string::npos);
  const std::string index = Index();
  EXPECT_NE(index.find("<h2>Задачи занятия</h2>"), std::string::npos);
  // The row gathers the attempts by task: section 1, task 3, 2 attempts of which 1 is right. The
  // angle brackets in the condition must be escaped here as well as on the student page.
  EXPECT_NE(index.find("<tr><td class=\"n\">1</td><td class=\"n\">3</td><td class=\"condition\">Найти точку "
                       "пересечения прямой &lt;AB&gt; с плоскостью</td><td>точка</td><td class=\"text\">" +
                       answer + "</td><td class=\"n\">2</td><td class=\"n\">1</td><td></td></tr>"),
            std::string::npos);

  // Without the store the pages show no task texts.
  ASSERT_EQ(Report({station.Path()}).status, 0);
  EXPECT_EQ(StudentPage(1).find("Условие:"), std::string::npos);
  EXPECT_EQ(Index().find("Задачи занятия"), std::string::npos);
}

TEST_F(ClassReportTest, WhatTheStoreLacksIsNamedAndTheReportIsStillWritten) {
  testing::StoreBuilder store(dir.path() / "задачи");
  store.AddTask(2, "B1.vlk", "Построить проекции точки");
  // Five bytes replace the answer file, so it exists but can't be read as records. This must be
  // told apart from a readable file that merely lacks a task, since there any answer counts as
  // right.
  std::ofstream(store.Root() / "ANSWER_files" / "answer.dat", std::ios::binary) << "short";
  Station station(dir.path() / "ws", "4", "ИС-21", "Лебедев");
  station.Attempt(1, 3, false, "10_05_00");
  station.Attempt(2, 1, true, "10_10_00");

  auto run = Report({station.Path()}, {"--store", store.DataPath()});
  // Two things are lacking at once, the answers and the text of task A3, and both must be named in
  // the same run. The texts that are there, like that of B1, are still shown.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("хранилище задач: ответы не прочитаны"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("хранилище задач: раздел 1, задача 3: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("A3.txt"), std::string::npos) << run.err;
  EXPECT_EQ(CsvLines(Csv()).size(), 2u);
  const std::string page = StudentPage(1);
  EXPECT_NE(
      page.find("<b>Условие:</b> не найдено в хранилище</p>\n<p class=\"task\"><b>Ответ:</b> файл ответов "
                "не прочитан</p>"),
      std::string::npos);
  EXPECT_NE(page.find("<b>Условие:</b> Построить проекции точки</p>"), std::string::npos);
  EXPECT_NE(Index().find("ответы не прочитаны"), std::string::npos);

  // The option is also accepted with an equals sign. A store folder that does not exist gives
  // status 1, yet the table still has its header and one row.
  run = Report({station.Path()}, {"--store=" + (dir.path() / "нет").u8string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("хранилище задач не найдено"), std::string::npos) << run.err;
  EXPECT_EQ(CsvLines(Csv()).size(), 2u);
}

// A shared number is a warning and not a reason to skip, so all three rows stay and the status is
// 0. Both stations of the pair are marked on the pages, though stderr names the pair once.
TEST_F(ClassReportTest, TwoWorkstationsWithOneNumberAreFlagged) {
  Station orlov(dir.path() / "a", "3", "ИС-21", "Орлов");
  Station pavlov(dir.path() / "b", "3", "ИС-21", "Павлов");
  Station rybin(dir.path() / "c", "4", "ИС-21", "Рыбин");
  const auto run = Report({orlov.Path(), pavlov.Path(), rybin.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  // One warning for the pair, not one from each side.
  EXPECT_NE(
      run.err.find("«" + orlov.Path() + "»: номер ЭВМ 3 есть и у рабочего места «" + pavlov.Path() + "»"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(Occurrences(run.err, "номер ЭВМ 3 есть и у"), 1u) << run.err;
  const std::string index = Index();
  EXPECT_EQ(Occurrences(index, "<td class=\"n shared\""), 2u);
  EXPECT_NE(index.find("Номер ЭВМ 3 у нескольких рабочих мест: Орлов, Павлов."), std::string::npos);
  const std::string shared = "<th>Номер ЭВМ</th><td>3 — этот номер есть и у другого рабочего места</td>";
  EXPECT_NE(StudentPage(1).find(shared), std::string::npos);
  EXPECT_EQ(StudentPage(3).find(shared), std::string::npos);
  EXPECT_EQ(CsvLines(Csv()).size(), 4u);
}

TEST_F(ClassReportTest, AHomeNamedSeveralWaysIsOneWorkstation) {
  Station orlov(dir.path() / "a", "3", "ИС-21", "Орлов");
  orlov.Attempt(1, 1, true, "10_05_00");
  Station pavlov(dir.path() / "b", "4", "ИС-21", "Павлов");
  const fs::path link = dir.path() / "link-to-a";
  fs::create_directory_symlink(orlov.Path(), link);
  // Six arguments lead to two homes: Орлов comes by his path twice, through a link, through a path
  // with two dots and by his result folder. Comparing the strings would leave several rows for him
  // and a false warning about number 3.
  const auto run = Report({orlov.Path(), pavlov.Path(), orlov.Path(), link.u8string(),
                           (dir.path() / "b" / ".." / "a").u8string(), orlov.Home().UserResult().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("номер ЭВМ"), std::string::npos) << run.err;
  const std::vector<std::string> lines = CsvLines(Csv());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].rfind("3,ИС-21,Орлов,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("4,ИС-21,Павлов,", 0), 0u) << lines[2];
  // Repeated arguments are folded together and not counted as skipped, so the summary says 2 and
  // 0.
  EXPECT_NE(run.out.find("Рабочих мест в отчёте: 2, пропущено: 0."), std::string::npos) << run.out;
}

// For ИС-21 the attempts are 3, 2 and 1, average 2, and the right answers 2, 2 and 0, average 4 /
// 3, shown as 1,3. The grades 3 and 10 average to 6,5 over two sessions, because Гусев has no
// grade yet still counts in the other two columns.
TEST_F(ClassReportTest, EachGroupEndsWithALineOfAverages) {
  Station belov(dir.path() / "1", "1", "ИС-21", "Белов");
  belov.Tasks(6);
  belov.Attempt(1, 1, true, "10_05_00");
  belov.Attempt(1, 2, true, "10_06_00");
  belov.Attempt(1, 3, false, "10_07_00");
  belov.End(6, QTime(10, 40, 0));  // grade round(20 / 6.5) = 3
  Station volkov(dir.path() / "2", "2", "ИС-21", "Волков");
  volkov.Tasks(2);
  volkov.Attempt(1, 1, true, "10_05_00");
  volkov.Attempt(1, 2, true, "10_06_00");
  volkov.End(2, QTime(10, 40, 0));                         // grade 10
  Station gusev(dir.path() / "3", "3", "ИС-21", "Гусев");  // not finished: no grade to average
  gusev.Attempt(1, 1, false, "10_05_00");
  Station dyakov(dir.path() / "4", "4", "ИС-22", "Дьяков");
  dyakov.End(0, QTime(10, 40, 0));
  // Grades forged in the settings file are averaged as they stand.
  Station egorov(dir.path() / "5", "5", "ИС-23", "Егоров");
  egorov.End(0, QTime(10, 40, 0));
  // Written after End, which would otherwise replace it with the computed grade. The average of -3
  // and -4 must read -3,5, so the sign and the half have to survive the rounding to one decimal.
  egorov.Settings().Write("Report", "Grade", "-3");
  Station zaitsev(dir.path() / "6", "6", "ИС-23", "Зайцев");
  zaitsev.End(0, QTime(10, 40, 0));
  zaitsev.Settings().Write("Report", "Grade", "-4");

  const auto run =
      Report({belov.Path(), volkov.Path(), gusev.Path(), dyakov.Path(), egorov.Path(), zaitsev.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string index = Index();
  const std::string first =
      "<tr class=\"average\"><td colspan=\"6\" class=\"label\">Среднее по группе ИС-21</td>"
      "<td class=\"n\">2</td><td class=\"n\">1,3</td><td class=\"n\" title=\"По завершённым "
      "сеансам: 2 из 3\">6,5</td>";
  const std::string second =
      "<tr class=\"average\"><td colspan=\"6\" class=\"label\">Среднее по группе ИС-22</td>"
      "<td class=\"n\">0</td><td class=\"n\">0</td><td class=\"n\" title=\"По завершённым "
      "сеансам: 1 из 1\">0</td>";
  ASSERT_NE(index.find(first), std::string::npos) << index;
  ASSERT_NE(index.find(second), std::string::npos) << index;
  EXPECT_NE(
      index.find("Среднее по группе ИС-23</td><td class=\"n\">0</td><td class=\"n\">0</td><td class=\"n\" "
                 "title=\"По завершённым сеансам: 2 из 2\">-3,5</td>"),
      std::string::npos)
      << index;
  // The averages must stand after the last student of their group and before the first of the
  // next.
  EXPECT_LT(index.find(">Гусев</a>"), index.find(first));
  EXPECT_LT(index.find(first), index.find(">Дьяков</a>"));
  EXPECT_LT(index.find(">Дьяков</a>"), index.find(second));
  EXPECT_EQ(CsvLines(Csv()).size(), 7u) << "the averages are for the pages only";
}

// The data is chosen to make the page wide: long groups, surnames and conditions, ten tasks and
// one unfinished session. The numbers run 10, 11, 12, 10, so the mark for a shared number is laid
// out too.
TEST_F(ClassReportTest, TheClassPageFitsAWindow1200PixelsWide) {
  if (!testing::HaveChromium()) GTEST_SKIP() << "no Chromium to lay the page out";
  testing::StoreBuilder store(dir.path() / "задачи");
  const std::string condition =
      "Отрезок AB параллелен горизонтальной плоскости проекций и имеет длину 50 мм. Точка B удалена от "
      "фронтальной плоскости проекций больше, чем точка A. Постройте горизонтальную проекцию B'.";
  for (int section = 1; section <= 5; ++section) {
    store.AddTask(section, std::string(1, "ABCDE"[section - 1]) + "1.vlk", condition);
    store.AddTask(section, std::string(1, "ABCDE"[section - 1]) + "2.vlk", condition);
  }
  // Only task 1.1 gets coordinates. The other nine have no record in the answer file, so both
  // kinds of answer cell take part in the layout.
  store.SetAnswers({{1, 1, ToFixed(150), ToFixed(-35), ToFixed(60)}});
  std::vector<std::unique_ptr<Station>> stations;
  const std::vector<std::pair<std::string, std::string>> students = {
      {"ИС-21 вечернее отделение", "Александров-Константинопольский"},
      {"ИС-21 вечернее отделение", "Константинопольская"},
      {"ИС-22", "Борисова"},
      {"ИС-22", "Васильев"}};
  for (std::size_t n = 0; n < students.size(); ++n) {
    stations.push_back(std::make_unique<Station>(dir.path() / ("ws" + std::to_string(n)),
                                                 std::to_string(n % 3 + 10), students[n].first,
                                                 students[n].second));
    Station& station = *stations.back();
    station.Tasks(12);
    for (int section = 1; section <= 5; ++section) {
      station.Attempt(section, 1, false, "10_" + std::to_string(10 + section) + "_00");
      station.Attempt(section, 2, true, "10_" + std::to_string(20 + section) + "_00");
    }
    if (n != 1) station.End(12, QTime(10, 44, 59));
  }
  std::vector<std::string> homes;
  for (const auto& station : stations) homes.push_back(station->Path());
  ASSERT_EQ(Report(homes, {"--store", store.DataPath()}).status, 0);

  const auto wide = ChromiumWidths(out() / "index.html", 1200, dir.path() / "chromium");
  ASSERT_TRUE(wide) << "Chromium did not lay the page out";
  EXPECT_LE(wide->first, wide->second) << "the page needs sideways scrolling at 1200 pixels";
  // The same page at half the width has to overflow. Without this control a measurement that
  // always reported a fit would let the check at 1200 pass.
  const auto narrow = ChromiumWidths(out() / "index.html", 600, dir.path() / "chromium");
  ASSERT_TRUE(narrow);
  EXPECT_GT(narrow->first, narrow->second) << "the measure never finds a page too wide";
}

TEST_F(ClassReportTest, WithoutFoldersItIsAUsageError) {
  // Calls the tool directly with an output folder but no homes. The arguments must be refused
  // before anything is created, hence the check that out() does not exist.
  const auto run = testing::RunTasksTool({"report", "--out", out().u8string()}, (dir.path() / "e").string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("нужна хотя бы одна папка"), std::string::npos);
  EXPECT_FALSE(fs::exists(out()));
}

}  // namespace
}  // namespace epure
