// Wrong solutions are archived once per task, reopen with the right Today, and every attempt leaves one
// picture and one record.
#include <gtest/gtest.h>

#include <fstream>

#include "fixtures/road/store_builder.h"
#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/projection.h"
#include "session/records/archive.h"
#include "session/records/jpeg.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/records/solution_test_record.h"
#include "session/store/answers.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/session_home.h"
#include "support/unwritable.h"

namespace epure {
namespace {

// Runs solution tests against a task store and a home folder in a temporary directory, and checks
// what each attempt leaves behind: a picture, a record in the results file and, for a wrong
// answer, a drawing in the archive. The usual path is StartChosenTask, then AddAnswerPoint, then
// RunSolutionTest; ReopenArchivedSolution brings an archived drawing back as the session drawing.
// The fixture resets the session files and the archive before each test, because appending a
// result needs an existing results file. Further tests damage the archive index, block writing, or
// check how picture names and paths are stored.
EPURE_PRINT_CASES_BY_NAME();

using testing::SessionHome;
using testing::StoreBuilder;

// Reads in binary, so zero bytes and line ends arrive unchanged; a file that cannot be opened
// gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts only the exact lower-case extension, and throws if the picture folder does not exist.
int JpegCount(const HomeFolder& home) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(home.ImagesDir()))
    count += entry.path().extension() == ".jpg";
  return count;
}

class RoadArchive : public ::testing::Test {
 protected:
  // store is built from t.dir, so t has to stay declared before it. DataPath is set first because
  // the reset and the task index both work from it. B7 is added ahead of B1 to B6, yet the tests
  // expect A1 at index 0 and B1 to B7 at 1 to 7, so the index must not depend on the order of
  // creation.
  RoadArchive() : store(t.dir.path() / "store") {
    t.state.DataPath = store.DataPath();
    t.state.StudentSurname = "Иванов";
    store.AddTask(1, "A1.vlk");
    store.AddTask(2, "B7.vlk");
    for (int n = 1; n <= 6; ++n) store.AddTask(2, "B" + std::to_string(n) + ".vlk");
    ResetSessionFiles(t.Services(), t.state.DataPath);
    ClearArchive(t.home);
    BuildTaskIndex(t.home, t.state);
  }

  // A point of base name `base` at model coordinates (x, y, z), both projections.
  void AddAnswerPoint(const std::string& base, int x, int y, int z) {
    // The double mark carries x and z, the single mark x and y; both share the same x. Each call
    // therefore adds two points to the drawing, which the point counts in the tests rely on.
    t.model.AddPoint(false, ElementName::FromText(base + "\""), ModelXToPixel(ToFixed(x)),
                     ModelZToPixel(ToFixed(z)), 0, 0);
    t.model.AddPoint(false, ElementName::FromText(base + "'"), ModelXToPixel(ToFixed(x)),
                     ModelYToPixel(ToFixed(y)), 0, 0);
  }

  SessionHome t;
  StoreBuilder store;
  QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};
  // Gives 9:05:00, an hour of one digit and minutes that need a leading zero, so the names and
  // stamps show both forms.
  const QTime nine{9, 5, 0};
};

TEST_F(RoadArchive, ArchivingTheSameTaskAgainRewritesItsRecordInPlace) {
  AddAnswerPoint("A", 10, 10, 10);
  ArchiveSolution(t.home, 2, 7, 0);
  ArchiveSolution(t.home, 1, 1, 0);
  // The drawing grows between the two archivings of 2.7, so the point counts below tell which
  // state each archived file holds.
  AddAnswerPoint("B", 20, 20, 20);
  ArchiveSolution(t.home, 2, 7, 0);
  const std::string index = FileBytes(t.home.ArchiveIndex());
  // Two records of 19 bytes; a third one would make 57.
  ASSERT_EQ(index.size(), 38u);
  // The explicit length is needed because the text contains a zero byte, which would otherwise end
  // it.
  EXPECT_EQ(index.substr(0, 3), std::string("\x02\x07\x00", 3));
  // A length byte of 8 stands before the eight characters of the file name with its leading
  // backslash.
  EXPECT_EQ(index.substr(3, 9), std::string("\x08\\2_7.vlk", 9));
  EXPECT_EQ(index.substr(19, 3), std::string("\x01\x01\x00", 3));
  // 2.7 was overwritten with both points, two projections each; 1.1 keeps the two from before B
  // was added.
  EXPECT_EQ(ReadDrawingFile(t.home.ArchiveDir() / "2_7.vlk").pointCount, 4);
  EXPECT_EQ(ReadDrawingFile(t.home.ArchiveDir() / "1_1.vlk").pointCount, 2);
  EXPECT_EQ(ArchiveListLines(t.home),
            (std::vector<std::string>{"1. Раздел: 2   Задача: 7", "2. Раздел: 1   Задача: 1"}));
}

TEST_F(RoadArchive, ClearArchiveKeepsOnlyAnEmptyIndex) {
  ArchiveSolution(t.home, 2, 7, 0);
  // A file that is not an archived drawing must survive the clearing.
  std::ofstream(t.home.ArchiveDir() / "note.txt") << "kept";
  ClearArchive(t.home);
  EXPECT_EQ(std::filesystem::file_size(t.home.ArchiveIndex()), 0u);
  EXPECT_FALSE(std::filesystem::exists(t.home.ArchiveDir() / "2_7.vlk"));
  EXPECT_TRUE(std::filesystem::exists(t.home.ArchiveDir() / "note.txt"));
}

// One way to spoil the index and the list expected after it. spoil is a plain function pointer, so
// the lambdas given to it cannot capture anything.
struct ArchiveDamage {
  const char* name;
  void (*spoil)(const HomeFolder& home);
  std::vector<std::string> lines;  // the correction list after the rebuild
};

// Runs each damage case on the fixture of the archive tests, whose constructor has already emptied
// the archive.
class DamagedArchiveIndex : public RoadArchive, public ::testing::WithParamInterface<ArchiveDamage> {
 protected:
  // Three wrong answers archived (2.7, 1.1, 2.3), and files in the archive folder that the program never
  // names so.
  void ArchiveThree() {
    AddAnswerPoint("A", 10, 10, 10);
    // The order 2.7, 1.1, 2.3 differs from the sorted one, so the expected lists show which
    // records were kept in place and which were found again from the files.
    ArchiveSolution(t.home, 2, 7, 0);
    ArchiveSolution(t.home, 1, 1, 0);
    ArchiveSolution(t.home, 2, 3, 0);
    // Each name misses the section_task.vlk form in one way: no numbers, section 0, a leading
    // zero, section 6, an extra extension, a task that does not fit in a byte. None may appear in
    // the rebuilt list.
    for (const char* stray : {"notes.vlk", "0_1.vlk", "2_07.vlk", "6_1.vlk", "2_7.vlk.tmp", "1_256.vlk"})
      std::ofstream(t.home.ArchiveDir() / stray) << "x";
  }
};

// A damaged or missing archive index is said to be so and rebuilt from the archived drawings that are there:
// no archived solution is lost, neither at the correction list nor at the next wrong answer.
TEST_P(DamagedArchiveIndex, IsRebuiltFromTheArchivedDrawings) {
  ArchiveThree();
  GetParam().spoil(t.home);
  // The plain reader refuses the file and repairs nothing; only the rebuilding reader below does.
  // The type of the exception is left open, as a missing and a damaged index share these checks.
  EXPECT_ANY_THROW(ReadArchiveIndex(t.home));
  const UsableArchiveIndex usable = ReadArchiveIndexRebuilding(t.home);
  EXPECT_NE(usable.damage.find("повреждён"), std::string::npos) << usable.damage;
  EXPECT_NE(usable.damage.find("index.dat"), std::string::npos) << usable.damage;
  EXPECT_EQ(ArchiveListLines(usable.records), GetParam().lines);
  EXPECT_EQ(ArchiveListLines(t.home), GetParam().lines) << "the rebuilt index was written back";
  // A second read finds nothing to report, because the first one has already replaced the damaged
  // file.
  EXPECT_TRUE(ReadArchiveIndexRebuilding(t.home).damage.empty());
  // Every case has a different first row or reason for it, but each archived drawing holds one
  // answer point, so two projections are expected whichever task is reopened.
  ReopenArchivedSolution(t.Services(), 0);
  EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).pointCount, 2);
}

// The next wrong answer after the damage keeps every earlier archived solution and says what happened.
TEST_P(DamagedArchiveIndex, NextWrongAnswerKeepsTheEarlierSolutions) {
  ArchiveThree();
  GetParam().spoil(t.home);
  // ArchiveSolution returns the message about the damage and still archives; the text is empty
  // when the index was sound.
  const std::string damage = ArchiveSolution(t.home, 2, 5, 0);
  EXPECT_NE(damage.find("повреждён"), std::string::npos) << damage;
  std::vector<std::string> lines = GetParam().lines;
  // The new task goes to the end with the next number, even after a rebuild that sorted the
  // others: with three lines before it, 2.5 becomes the fourth.
  lines.push_back(std::to_string(lines.size() + 1) + ". Раздел: 2   Задача: 5");
  EXPECT_EQ(ArchiveListLines(t.home), lines);
  // The same task again: the index is sound by now, so there is nothing to tell.
  EXPECT_TRUE(ArchiveSolution(t.home, 2, 5, 0).empty());
}

// The order when no whole record survives and the list comes from the file names alone.
const std::vector<std::string> kBySectionAndTask = {"1. Раздел: 1   Задача: 1", "2. Раздел: 2   Задача: 3",
                                                    "3. Раздел: 2   Задача: 7"};

// Both tests above run for each damage. A record has 19 bytes, so a cut to 10 leaves none whole,
// while a cut to 29 leaves the first one and ten bytes of the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchiveIndex,
    ::testing::Values(
        ArchiveDamage{"CutToTenBytes",
                      [](const HomeFolder& h) { std::filesystem::resize_file(h.ArchiveIndex(), 10); },
                      kBySectionAndTask},
        ArchiveDamage{"Missing", [](const HomeFolder& h) { std::filesystem::remove(h.ArchiveIndex()); },
                      kBySectionAndTask},
        // The whole first record is kept in its place; the others follow by section and task.
        ArchiveDamage{"CutInTheSecondRecord",
                      [](const HomeFolder& h) { std::filesystem::resize_file(h.ArchiveIndex(), 19 + 10); },
                      {"1. Раздел: 2   Задача: 7", "2. Раздел: 1   Задача: 1", "3. Раздел: 2   Задача: 3"}},
        ArchiveDamage{"RecordNoWriterMakes",
                      [](const HomeFolder& h) {
                        // Section 9 does not exist. The record goes behind three good ones, which
                        // must all be kept while this one is dropped.
                        const ArchiveBytes garbage = EncodeArchiveRecord({9, 9, 0, "\\9_9.vlk"});
                        std::ofstream(h.ArchiveIndex(), std::ios::binary | std::ios::app)
                            .write(reinterpret_cast<const char*>(garbage.data()), garbage.size());
                      },
                      {"1. Раздел: 2   Задача: 7", "2. Раздел: 1   Задача: 1", "3. Раздел: 2   Задача: 3"}},
        ArchiveDamage{"RecordNamingAnotherFile",
                      [](const HomeFolder& h) {
                        // Keeps only the record of 2.7, so 1.1 and 2.3 have to be found again from
                        // their drawings.
                        std::filesystem::resize_file(h.ArchiveIndex(), 19);
                        // Section and task are valid here, but the file name is not the one that
                        // belongs to 1.1. The record must be rejected for its name alone, and the
                        // 1.1 in the expected list comes from 1_1.vlk.
                        const ArchiveBytes forged = EncodeArchiveRecord({1, 1, 0, "\\..\\x.vlk"});
                        std::ofstream(h.ArchiveIndex(), std::ios::binary | std::ios::app)
                            .write(reinterpret_cast<const char*>(forged.data()), forged.size());
                      },
                      {"1. Раздел: 2   Задача: 7", "2. Раздел: 1   Задача: 1", "3. Раздел: 2   Задача: 3"}}),
    [](const ::testing::TestParamInfo<ArchiveDamage>& info) { return std::string(info.param.name); });

TEST_F(RoadArchive, ReopeningWritesTodayWithTheTaskIndex) {
  EXPECT_EQ(FindTaskIndex(t.home, 2, 7), 7);
  // A task that is not in the index gives 0, which is also the index of A1, so 0 alone does not
  // prove that a task was found.
  EXPECT_EQ(FindTaskIndex(t.home, 2, 9), 0);
  AddAnswerPoint("A", 10, 10, 10);
  ArchiveSolution(t.home, 2, 7, 0);
  // Empties the session drawing, so the two points found later can only have come from the
  // archive.
  EmptyDrawingFile(t.home.SessionDrawing());
  // A different value beforehand shows that reopening really writes the index.
  t.settings.values["Today/Num"] = "0";
  ReopenArchivedSolution(t.Services(), 0);
  EXPECT_EQ(t.settings.values["Today/Razdel"], "2");
  EXPECT_EQ(t.settings.values["Today/Task"], "7");
  EXPECT_EQ(t.settings.values["Today/Num"], "7");
  EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).pointCount, 2);
  // Rows count from zero and the archive holds one solution, so row 1 does not exist.
  EXPECT_THROW(ReopenArchivedSolution(t.Services(), 1), FileFormatError);
}

TEST_F(RoadArchive, ResetEmptiesTheSessionFilesAndReportsAMissingAnswerFile) {
  AddAnswerPoint("A", 10, 10, 10);
  // Gives the reset something to remove in each place: points, a result record and a picture.
  AppendResult(t.home.Results(), {1, 1, true, ""});
  std::ofstream(t.home.ImagesDir() / "1_1_9_05_00.jpg") << "x";
  std::ofstream(t.home.ImagesDir() / "keep.png") << "x";
  EXPECT_TRUE(ResetSessionFiles(t.Services(), t.state.DataPath));  // no answer file yet
  EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).pointCount, 0);
  // An empty drawing is a full-size file with no points counted, not a file of zero length as the
  // results are.
  EXPECT_EQ(std::filesystem::file_size(t.home.SessionDrawing()), 5800u);
  EXPECT_EQ(std::filesystem::file_size(t.home.Results()), 0u);
  EXPECT_EQ(JpegCount(t.home), 0);
  EXPECT_TRUE(std::filesystem::exists(t.home.ImagesDir() / "keep.png"));
  // An answer file without records still counts as present.
  store.SetAnswers({});
  EXPECT_FALSE(ResetSessionFiles(t.Services(), t.state.DataPath));
}

TEST(RoadImageNames, ColonsBecomeUnderscores) {
  // Windows does not allow a colon in a file name, so the time cannot be used as it is written on
  // the picture.
  EXPECT_EQ(ColonsToUnderscores("9:05:00"), "9_05_00");
  EXPECT_EQ(ColonsToUnderscores("no colon"), "no colon");
  EXPECT_EQ(SolutionImageName(2, 7, QTime(9, 5, 0)), "2_7_9_05_00.jpg");
  EXPECT_EQ(SolutionImageName(1, 12, QTime(23, 59, 59)), "1_12_23_59_59.jpg");
}

TEST_F(RoadArchive, PictureCarriesTimeAndSurnameAndIsAJpegOfTheDrawing) {
  t.settings.values["Color/Uslovie"] = "clMaroon";
  // Drops the calls recorded so far, so the comparison below sees only the stamping.
  t.canvas.Clear();
  const auto file = SaveSolutionImage(t.Services(), image, 2, 7, nine);
  EXPECT_EQ(file, t.home.ImagesDir() / "2_7_9_05_00.jpg");
  // The whole list is compared, so size and colour must be set before either text, and any further
  // drawing call would fail the test.
  EXPECT_EQ(t.canvas.calls, (std::vector<std::string>{"fontsize 10", "fontcolour 000080",
                                                      "text 10 450 9:05:00", "text 10 470 Иванов"}));
  EXPECT_EQ(DecodeJpeg(file).size(), QSize(545, 500));
}

TEST_F(RoadArchive, RightAnswerIsRecordedAndNotArchived) {
  store.SetAnswers({{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)}});
  // The argument is a place in the task index, not a task number; index 7 is section 2, task 7.
  StartChosenTask(t.Services(), 7);
  AddAnswerPoint("A", 20, 15, 30);
  // The checks below mean nothing after a wrong verdict, hence the assertion that ends the test.
  ASSERT_TRUE(RunSolutionTest(t.Services(), image, "A", nine).right);
  EXPECT_TRUE(t.state.LastAnswerRight);
  // The task is noted with two digits and a closing slash.
  EXPECT_EQ(t.state.SolvedTasks, "07/");
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].section, 2);
  EXPECT_EQ(results[0].task, 7);
  EXPECT_TRUE(results[0].right);
  EXPECT_EQ(results[0].imagePath, (t.home.ImagesDir() / "2_7_9_05_00.jpg").u8string());
  EXPECT_TRUE(ReadArchiveIndex(t.home).empty());
  EXPECT_EQ(JpegCount(t.home), 1);
}

// A task drawing may name its points in Cyrillic; the candidate's stored name still finds both projections.
TEST_F(RoadArchive, CyrillicCandidateIsReadOffBothProjections) {
  store.SetAnswers({{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 7);
  AddAnswerPoint("ГЁ", 20, 15, 30);
  const std::vector<std::string> candidates = ListCandidates(t.model.ReadSessionDrawing());
  // The candidate is in code page 1251, where each of these letters is one byte. In UTF-8 they
  // take two each, and with its mark the name would be too long to qualify.
  ASSERT_EQ(candidates, std::vector<std::string>{Utf8ToCp1251("ГЁ")});
  // The name goes back exactly as it was listed, without conversion.
  EXPECT_TRUE(RunSolutionTest(t.Services(), image, candidates[0], nine).right);
}

TEST_F(RoadArchive, WrongAnswerIsRecordedAndArchived) {
  store.SetAnswers({{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 7);
  // z is 32 where 30 is right: off by two units, beyond the tolerance of one and a half.
  AddAnswerPoint("A", 20, 15, 32);
  ASSERT_FALSE(RunSolutionTest(t.Services(), image, "A", nine).right);
  EXPECT_FALSE(t.state.LastAnswerRight);
  EXPECT_EQ(t.state.SolvedTasks, "");
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].right);
  ASSERT_EQ(ReadArchiveIndex(t.home).size(), 1u);
  // Two of the points are the projections of A; the third came with the task drawing, so the whole
  // session drawing is archived.
  EXPECT_EQ(ReadDrawingFile(t.home.ArchiveDir() / "2_7.vlk").pointCount, 3);
}

TEST_F(RoadArchive, FailedTestLeavesNeitherPictureNorRecord) {
  StartChosenTask(t.Services(), 7);
  AddAnswerPoint("A", 20, 15, 30);
  EXPECT_THROW(RunSolutionTest(t.Services(), image, "A", nine), FileError);  // no answer file
  // Without any record every point is right, so the second run gets past the answer check and
  // fails on the results file instead.
  store.SetAnswers({});
  // Five bytes cannot be a whole record. The temporary stream closes at the end of the statement,
  // so the text is on disk before the test runs.
  std::ofstream(t.home.Results(), std::ios::binary) << "short";
  EXPECT_THROW(RunSolutionTest(t.Services(), image, "A", nine), FileFormatError);
  EXPECT_EQ(JpegCount(t.home), 0);
  EXPECT_TRUE(ReadArchiveIndex(t.home).empty());
}

TEST_F(RoadArchive, AbandoningCountsOnlyInAutomaticMode) {
  // An abandoned task is taken from these settings, as no task has been started here.
  t.settings.values["Today/Razdel"] = "1";
  t.settings.values["Today/Task"] = "1";
  // Outside automatic mode the call returns quietly and leaves no trace.
  RecordAbandonedTask(t.Services(), image, nine);
  EXPECT_TRUE(ReadResults(t.home.Results()).empty());
  EXPECT_EQ(JpegCount(t.home), 0);
  t.state.AutomaticMode = true;
  RecordAbandonedTask(t.Services(), image, nine);
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].section, 1);
  EXPECT_FALSE(results[0].right);
  EXPECT_EQ(JpegCount(t.home), 1);
}

TEST_F(RoadArchive, WrongAnswerIsRecordedEvenWhenTheArchiveCannotTakeIt) {
  store.SetAnswers({{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 7);
  AddAnswerPoint("A", 20, 15, 32);
  // Blocked only now, after the fixture has cleared the archive and the task has been started.
  testing::Unwritable archive(t.home.ArchiveDir());
  if (!archive.Holds()) GTEST_SKIP() << "the archive folder stays writable here";
  // A failed copy must not throw: the verdict and the record stand, and the failure travels back
  // in archiveFailure for the caller to show.
  const SolutionTestOutcome outcome = RunSolutionTest(t.Services(), image, "A", nine);
  EXPECT_FALSE(outcome.right);
  EXPECT_NE(outcome.archiveFailure.find("Не удаётся скопировать чертёж"), std::string::npos)
      << outcome.archiveFailure;
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].right);
  EXPECT_EQ(JpegCount(t.home), 1);
  EXPECT_FALSE(t.state.LastAnswerRight);
}

TEST_F(RoadArchive, ResultsFileThatCannotBeWrittenStopsTheTestBeforeThePicture) {
  store.SetAnswers({{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 7);
  AddAnswerPoint("A", 20, 15, 32);
  // Starting the task may have drawn on the canvas; only calls made from here on count as
  // stamping.
  t.canvas.Clear();
  {
    // The inner block ends this guard before the results file is read again below.
    testing::Unwritable results(t.home.Results());
    if (!results.Holds()) GTEST_SKIP() << "the results file stays writable here";
    // The results file must be tried before the picture is stamped or saved, otherwise a failure
    // would leave a picture without a record.
    EXPECT_THROW(RunSolutionTest(t.Services(), image, "A", nine), FileError);
    // Without automatic mode the next call would return before it touched the results file, and
    // nothing would be thrown.
    t.state.AutomaticMode = true;
    t.settings.values["Today/Razdel"] = "2";
    EXPECT_THROW(RecordAbandonedTask(t.Services(), image, nine), FileError);
  }
  EXPECT_EQ(JpegCount(t.home), 0);
  EXPECT_TRUE(t.canvas.calls.empty()) << "the drawing was stamped";
  EXPECT_TRUE(ReadArchiveIndex(t.home).empty());
  EXPECT_TRUE(ReadResults(t.home.Results()).empty());
}

TEST_F(RoadArchive, CorrectedTaskAnsweredRightIsTheOneMarkedSolved) {
  store.SetAnswers({{2, 3, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 3);  // index 3: section 2, task 3 (A1 is index 0)
  AddAnswerPoint("A", 20, 15, 32);
  ASSERT_FALSE(RunSolutionTest(t.Services(), image, "A", nine).right);
  StartChosenTask(t.Services(), 5);  // another task started from the list meanwhile
  ReopenArchivedSolution(t.Services(), 0);
  // Reopening has to move the chosen index back from 5 to 3; otherwise the right answer below
  // would mark task 5 as solved.
  EXPECT_EQ(t.state.ChosenTaskIndex, 3);
  // The reopened drawing still contains the wrong A, so the right point needs another name.
  AddAnswerPoint("B", 20, 15, 30);
  ASSERT_TRUE(RunSolutionTest(t.Services(), image, "B", nine).right);
  EXPECT_EQ(t.state.SolvedTasks, "03/");
}

TEST_F(RoadArchive, GivingUpAndCorrectingAreNotedForTheClassReport) {
  store.SetAnswers({{2, 3, ToFixed(20), ToFixed(15), ToFixed(30)}});
  StartChosenTask(t.Services(), 3);
  AddAnswerPoint("A", 20, 15, 32);
  ASSERT_FALSE(RunSolutionTest(t.Services(), image, "A", nine).right);
  ReopenArchivedSolution(t.Services(), 0);
  AddAnswerPoint("B", 20, 15, 30);
  ASSERT_TRUE(RunSolutionTest(t.Services(), image, "B", nine).right);
  // The solution can still be reopened after it was answered right, so a right answer does not
  // take it out of the archive.
  ReopenArchivedSolution(t.Services(), 0);
  StartChosenTask(t.Services(), 4);  // the reopened drawing left for a task from the list
  AddAnswerPoint("C", 20, 15, 30);
  // Task 2.4 has no answer record, so this counts as right. It must not be noted as a correction,
  // because the reopened drawing was left when the new task started.
  RunSolutionTest(t.Services(), image, "C", nine);
  t.state.AutomaticMode = true;
  RecordAbandonedTask(t.Services(), image, nine);
  ASSERT_EQ(ReadResults(t.home.Results()).size(), 4u);
  const SessionReport report = ReadSessionReport(t.settings);
  // The numbers are places in the results file, counted from one: 1 is the wrong answer, 2 its
  // correction, 3 the task from the list, 4 the abandoned one.
  EXPECT_EQ(report.corrected, std::vector<int>{2});
  EXPECT_EQ(report.abandoned, std::vector<int>{4});
}

// A home folder so deep that a picture's full path does not fit in the record: the record keeps the path
// relative to the home folder, and it still leads to the picture.
TEST(RoadImagePaths, LongPicturePathStaysUsable) {
  testing::TempDir dir;
  // Ninety characters, a separator and the 34 of USER_RESULT/IMAGES/2_7_9_05_00.jpg already make
  // 125, more than the 100 a record can hold, whatever the temporary folder is called.
  const auto root = dir.path() / std::string(90, 'h');
  HomeFolder home(root);
  home.CreateFolders();
  const auto picture = home.ImagesDir() / "2_7_9_05_00.jpg";
  const std::string stored = StoredImagePath(root, picture);
  EXPECT_EQ(stored, (std::filesystem::path("USER_RESULT") / "IMAGES" / "2_7_9_05_00.jpg").u8string());
  CreateEmptyResults(home.Results());
  AppendResult(home.Results(), {2, 7, false, stored});
  // The stored text is relative, so it is resolved against the home folder it was made for; the
  // full path comes back.
  EXPECT_EQ(ImageFileOf(root, ReadResults(home.Results())[0].imagePath), picture);
  const auto shortPicture = dir.path() / "IMAGES" / "1_1_9_05_00.jpg";
  // A path that fits is stored in full, and the line below shows that a full path is not joined to
  // the home folder again.
  EXPECT_EQ(StoredImagePath(dir.path(), shortPicture), shortPicture.u8string());
  EXPECT_EQ(ImageFileOf(dir.path(), shortPicture.u8string()), shortPicture);
}

}  // namespace
}  // namespace epure
