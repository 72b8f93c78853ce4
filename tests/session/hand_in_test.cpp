// A hand-in carries the session's records whole into a folder of its own with a safe name, writes only what
// changed, leaves the home alone, and a share that is missing is tried again later.
#include "session/records/hand_in.h"

#include <gtest/gtest.h>

#include <QDate>
#include <filesystem>
#include <map>
#include <string>

#include "model/drawing_record.h"
#include "model/file_error.h"
#include "session/records/archive.h"
#include "session/records/hand_in_worker.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

// The tests copy the records of a session home to a share and check the folder name, the choice of
// files, what a repeated run rewrites and how the background worker retries. HandInHome prepares a
// registered session, and HandIn::Run copies it under a date folder, into a folder named by
// workstation, surname and start time, with a manifest beside the files. Contents turns a folder
// tree into a map from path to bytes, so home and copy can be compared whole. The worker tests put
// the share's path into the settings and call WaitIdle after Request, because the copying is
// finished only then.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::TestHome;
using testing::WriteBytes;

// One row holds the three inputs and the folder name expected from them. The start time is padded
// and loses its colons: 9:05:00 becomes 09-05-00.
struct HandInNameCase {
  const char* name;
  std::string workstation;
  std::string surname;
  std::string begin;
  std::string folder;
};

class HandInNames : public ::testing::TestWithParam<HandInNameCase> {};

TEST_P(HandInNames, AreSafeOnEveryFileSystem) {
  const HandInNameCase& c = GetParam();
  EXPECT_EQ(HandInFolderName(c.workstation, c.surname, c.begin), c.folder);
}

const std::string kLongSurname(100, 'W');
// Each of these letters takes two bytes in UTF-8, so the text is 100 characters but 200 bytes long
// and shows whether a cut counts characters or bytes.
const std::string kLongCyrillic = [] {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "Ж";
  return text;
}();

// The surname limit counts characters: the Latin case keeps kHandInSurnameCharacters bytes and the
// Cyrillic one twice as many, with no letter split. Two dots may stay because the workstation and
// time around them make the whole an ordinary name, 3-..-10-00-00. An empty surname becomes one
// underscore, so the name keeps its three parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandInNames,
    ::testing::Values(HandInNameCase{"Plain", "7", "Petrov", "9:05:00", "7-Petrov-09-05-00"},
                      HandInNameCase{"CyrillicStays", "12", "Петров", "10:00:00", "12-Петров-10-00-00"},
                      HandInNameCase{"BlanksBecomeUnderscores", "3", "Ван дер Вальс", "10:00:00",
                                     "3-Ван_дер_Вальс-10-00-00"},
                      HandInNameCase{"SlashesAndWindowsMarks", "3", "a/b\\c:d*e?f\"g<h>i|j", "10:00:00",
                                     "3-a_b_c_d_e_f_g_h_i_j-10-00-00"},
                      HandInNameCase{"ControlCharacters", "3", "a\tb\nc", "10:00:00", "3-a_b_c-10-00-00"},
                      HandInNameCase{"DotsCannotClimb", "3", "..", "10:00:00", "3-..-10-00-00"},
                      HandInNameCase{"HundredLettersCut", "3", kLongSurname, "10:00:00",
                                     "3-" + std::string(kHandInSurnameCharacters, 'W') + "-10-00-00"},
                      HandInNameCase{
                          "HundredCyrillicCutBetweenCharacters", "3", kLongCyrillic, "10:00:00",
                          "3-" + kLongCyrillic.substr(0, 2 * kHandInSurnameCharacters) + "-10-00-00"},
                      HandInNameCase{"EmptySurname", "3", "", "10:00:00", "3-_-10-00-00"}),
    [](const auto& info) { return std::string(info.param.name); });

// A registered session with an attempt of each kind of file the report reads.
struct HandInHome : TestHome {
  HandInHome() {
    IniSettings settings(home.Settings());
    SaveWorkSettings(settings, 7, 45);
    // The blank and the slash both have to turn into underscores, which gives the Ван_дер_Вальс
    // that Folder expects.
    WriteStudent(settings, {"Ван дер/Вальс", "ИС-21"});
    settings.Write("Clock", "Begin", "10:00:00");
    RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
    CreateEmptyResults(home.Results());
    // This has to come before ArchiveSolution, since a later call would remove the drawing
    // archived there.
    ClearArchive(home);
    WriteBytes(home.ImagesDir() / "1_2_10_05_00.jpg", "JPEG one");
    AppendResult(home.Results(), {1, 2, false, "C:\\EPURE\\USER_RESULT\\IMAGES\\1_2_10_05_00.jpg"});
    ArchiveSolution(home, 1, 2, 0);
    WriteBytes(home.ArchiveDir() / "1_2.order", "order");
    WriteBytes(home.UserResult() / "answered.txt", "1 2 12,5");
    // The lock, the log, the order of the drawing in work and the undo snapshot below exist only
    // so that a test can show they are left out of the hand-in.
    WriteBytes(home.UserResult() / "session.lock", "lock");
    WriteBytes(home.UserResult() / "epure.log", "log");
    WriteBytes(home.UserResult() / "sesion.order", "order of the drawing in work");
    model.TakeUndoSnapshot();
  }
  fs::path Folder(const fs::path& share) const { return share / "2026-12-15" / "7-Ван_дер_Вальс-10-00-00"; }
};

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Only regular files are entered, so an empty folder makes no difference to a comparison. Keys
  // are relative, in UTF-8 and with forward slashes, the same form as the paths in the manifest.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder).generic_u8string()] = ReadBytes(entry.path());
  return files;
}

TEST(HandIn, CarriesWhatTheReportReadsAndNothingOfTheWorkInProgress) {
  HandInHome t;
  TempDir share;
  // Taken before the run, this copy serves twice: as the source of the expected files and, at the
  // end, as proof that the home was not touched.
  const std::map<std::string, std::string> homeBefore = Contents(t.home.Root());
  const std::optional<fs::path> folder = HandIn(t.home).Run(share.path(), "2026-12-15 10:05:01");
  ASSERT_EQ(folder, t.Folder(share.path()));

  const std::map<std::string, std::string> handed = Contents(*folder);
  std::map<std::string, std::string> expected;
  // The expected set is the whole home less five exclusions, so a new kind of file in the home
  // must be handed in or excluded here. A zero result of rfind with start 0 means that the path
  // begins with the undo folder's name.
  for (const auto& [path, bytes] : homeBefore)
    if (path.rfind("USER_RESULT/UNDO/", 0) != 0 && path != "USER_RESULT/sesion.vlk" &&
        path != "USER_RESULT/sesion.order" && path != "USER_RESULT/session.lock" && path != "USER_RESULT/epure.log")
      expected[path] = bytes;
  // These two checks guard the setup: without them the comparison would also pass if neither the
  // home nor the copy had the files.
  ASSERT_TRUE(expected.count("USER_RESULT/ARCHIVE/1_2.order"));
  ASSERT_TRUE(expected.count("USER_RESULT/answered.txt"));
  std::map<std::string, std::string> handedFiles = handed;
  const std::string manifest = handedFiles[kHandInManifest];
  // The manifest exists only on the share, so it is taken out before the copied files are compared
  // with those of the home.
  handedFiles.erase(kHandInManifest);
  EXPECT_EQ(handedFiles, expected);

  const HandInManifest parsed = ParseManifest(manifest, "HANDIN.txt");
  EXPECT_EQ(parsed.time, "2026-12-15 10:05:01");
  ASSERT_EQ(parsed.files.size(), expected.size());
  for (const HandInFile& file : parsed.files) {
    // A path that the manifest lists but the home lacks makes at() throw, which fails the test.
    const std::string& bytes = expected.at(file.path);
    EXPECT_EQ(file.size, bytes.size()) << file.path;
    EXPECT_EQ(file.checksum,
              HandInChecksum(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }
  // The results and the settings are written last, after the pictures they name.
  EXPECT_EQ(parsed.files[parsed.files.size() - 2].path, "USER_RESULT/result.dat");
  EXPECT_EQ(parsed.files.back().path, "USER_RESULT/velkar.ini");
  EXPECT_EQ(Contents(t.home.Root()), homeBefore);
}

TEST(HandIn, WritesOnlyWhatChangedAndRemovesWhatTheHomeNoLongerHas) {
  HandInHome t;
  TempDir share;
  // The same object makes all three runs, so the later ones start from what it has already handed
  // in.
  HandIn handIn(t.home);
  const fs::path folder = *handIn.Run(share.path(), "2026-12-15 10:05:01");
  const fs::path picture = folder / "USER_RESULT/IMAGES/1_2_10_05_00.jpg";
  const fs::path results = folder / "USER_RESULT/result.dat";
  // A file time one day back serves as a mark: rewriting a file would move its time to the
  // present, so an unchanged time proves it was skipped.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(picture, old);
  fs::last_write_time(results, old);

  handIn.Run(share.path(), "2026-12-15 10:06:00");
  EXPECT_EQ(fs::last_write_time(picture), old);
  EXPECT_EQ(fs::last_write_time(results), old);

  // The third run meets one new picture, one longer result file and one removed order file at
  // once.
  WriteBytes(t.home.ImagesDir() / "1_3_10_07_00.jpg", "JPEG two");
  AppendResult(t.home.Results(), {1, 3, true, "IMAGES/1_3_10_07_00.jpg"});
  fs::remove(t.home.ArchiveDir() / "1_2.order");
  handIn.Run(share.path(), "2026-12-15 10:07:01");
  // The first picture keeps its old time although the results beside it were rewritten, so the
  // choice is made file by file.
  EXPECT_EQ(fs::last_write_time(picture), old);
  EXPECT_EQ(ReadBytes(results), ReadBytes(t.home.Results()));
  EXPECT_EQ(ReadBytes(folder / "USER_RESULT/IMAGES/1_3_10_07_00.jpg"), "JPEG two");
  EXPECT_FALSE(fs::exists(folder / "USER_RESULT/ARCHIVE/1_2.order"));
  EXPECT_EQ(ParseManifest(ReadBytes(folder / kHandInManifest), "m").time, "2026-12-15 10:07:01");
}

TEST(HandIn, AResultRecordBeingAppendedWaitsForTheNextHandIn) {
  HandInHome t;
  TempDir share;
  const std::string whole = ReadBytes(t.home.Results());
  // The forty bytes stand for the start of a record whose end is not written yet. The copy must
  // stop at the last whole record.
  WriteBytes(t.home.Results(), whole + std::string(40, 'x'));
  const fs::path folder = *HandIn(t.home).Run(share.path(), "2026-12-15 10:05:01");
  EXPECT_EQ(ReadBytes(folder / "USER_RESULT/result.dat"), whole);
}

TEST(HandIn, NothingBeforeARegistrationAndNoShareMadeWhereNoneIsMounted) {
  TestHome t;
  TempDir share;
  // A home without a registration is no error and gives an empty result, while a missing share,
  // below, throws.
  EXPECT_EQ(HandIn(t.home).Run(share.path(), "now"), std::nullopt);
  HandInHome registered;
  EXPECT_THROW(HandIn(registered.home).Run(share.path() / "not-mounted", "now"), FileError);
  // Run creates the folders under the share but must not create the share itself, or the records
  // would land in a local folder where nothing is mounted.
  EXPECT_FALSE(fs::exists(share.path() / "not-mounted"));
}

TEST(HandInWorker, AMissingShareIsLoggedAndTriedAgainAtTheNextRequestAndAtTheEnd) {
  HandInHome t;
  TempDir root;
  const fs::path share = root.path() / "share";
  IniSettings(t.home.Settings()).Write("Work", "HandIn", share.u8string());
  {
    HandInWorker worker(t.home);
    worker.Request();
    // Failing is read only after the worker is idle; before that, the request might not have been
    // tried yet.
    worker.WaitIdle();
    EXPECT_TRUE(worker.Failing());
    EXPECT_NE(ReadBytes(t.home.UserResult() / "epure.log").find(share.u8string()), std::string::npos);
    fs::create_directories(share);
    worker.Request();
    worker.WaitIdle();
    EXPECT_FALSE(worker.Failing());
    EXPECT_TRUE(fs::exists(t.Folder(share) / kHandInManifest));
  }
  // Removing the share also removes the manifest from the first half, so the last check can be met
  // only by the second worker.
  fs::remove_all(share);
  {
    HandInWorker worker(t.home);
    worker.Request();
    worker.WaitIdle();
    ASSERT_TRUE(worker.Failing());
    // No request follows the creation of the share. The worker is destroyed at the closing brace,
    // and that last attempt has to deliver the files.
    fs::create_directories(share);
  }
  EXPECT_TRUE(fs::exists(t.Folder(share) / kHandInManifest));
}

TEST(HandInWorker, WithoutTheKeyNothingIsHandedInOrLogged) {
  HandInHome t;
  HandInWorker worker(t.home);
  worker.Request();
  worker.WaitIdle();
  EXPECT_FALSE(worker.Failing());
  // The log still holds just the word the HandInHome constructor wrote, so the worker added no
  // line.
  EXPECT_EQ(ReadBytes(t.home.UserResult() / "epure.log"), "log");
}

}  // namespace
}  // namespace epure
