/*
 * Keeps copies of drawings in an archive folder, lists them in an index of fixed-size records, and
 * makes one the session drawing again on request. Index bytes are scanned record by record up to
 * the first fault: plain reading throws there, while archiving a drawing rebuilds the index from
 * the files in the folder and goes on. A change rewrites the whole index. A drawing is copied
 * before its record is written, and clearing empties the index before it deletes, so an
 * interruption does not leave a record without its drawing.
 */
#include "session/records/archive.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_check.h"
#include "session/record_text.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/session_drawing.h"
#include "session/run/settings.h"
#include "session/store/answers.h"
#include "session/store/task_store.h"

namespace epure {

using namespace archive_layout;

namespace {

// Deletes the files of `folder` whose extension is `extension`, ignoring case.
void DeleteFilesWithExtension(const std::filesystem::path& folder, const char* extension) {
  // A folder that cannot be opened gives the end iterator and an error, so the loop does not run
  // and nothing is reported.
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) continue;
    if (QString::fromStdString(it->path().extension().u8string()).compare(extension, Qt::CaseInsensitive) ==
        0) {
      // A file that cannot be removed stays, and the loop goes on to the next one.
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

// Copies with the one copy helper (through a temporary beside the target); a
// failure names both drawings.
void CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  try {
    CopyFileOver(from, to);
  } catch (const FileError&) {
    throw FileError("Не удаётся скопировать чертёж «" + ShownName(from) + "» в «" + ShownName(to) + "».");
  }
}

// The index has no header: records simply follow one another, so 3 records make 57 bytes and no
// records make an empty file.
std::vector<std::uint8_t> EncodeAll(const std::vector<ArchiveRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : records) {
    const ArchiveBytes one = EncodeArchiveRecord(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

// The task is stored in one byte, so no larger number fits a record.
constexpr int kLastTask = 255;

// Builds the one form ArchiveRecordFault accepts: 2 and 7 give "\2_7.vlk" with state 0. Both
// numbers must fit a byte, because the casts would wrap a larger one while the name kept it whole.
ArchiveRecord RecordOf(int section, int task) {
  ArchiveRecord record;
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  record.fileName = "\\" + ArchivedFileName(section, task);
  return record;
}

// The section and task of an archived drawing named as the program names them ("2_7.vlk").
std::optional<std::pair<int, int>> SectionAndTaskOf(const std::filesystem::path& file) {
  const std::string name = file.filename().u8string();
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos) return std::nullopt;
  bool ok = false;
  const int section = QString::fromStdString(name.substr(0, underscore)).toInt(&ok);
  if (!ok) return std::nullopt;
  const std::size_t dot = name.find('.', underscore);
  if (dot == std::string::npos) return std::nullopt;
  const int task = QString::fromStdString(name.substr(underscore + 1, dot - underscore - 1)).toInt(&ok);
  // Comparing with the rebuilt name drops files that merely parse alike: "02_7.vlk" and
  // "2_7.bak.vlk" both yield 2 and 7, but neither equals "2_7.vlk". A pair therefore comes from
  // one file name only.
  if (!ok || section < 1 || section > kSectionCount || task < 1 || task > kLastTask ||
      name != ArchivedFileName(section, task))
    return std::nullopt;
  return std::make_pair(section, task);
}

// The records of `bytes` before the first faulty one, and its fault.
using ScannedArchive = ScannedRecords<ArchiveRecord>;

ScannedArchive ScanArchiveIndex(const std::vector<std::uint8_t>& bytes) {
  return ScanRecords<ArchiveRecord>(bytes, kRecordSize, ArchiveRecordFault, DecodeArchiveRecord);
}

bool Archived(const std::vector<ArchiveRecord>& records, int section, int task) {
  return std::any_of(records.begin(), records.end(),
                     [&](const ArchiveRecord& r) { return r.section == section && r.task == task; });
}

// The whole records kept from a damaged index whose drawings are there, then
// every other archived drawing, by section and task.
std::vector<ArchiveRecord> RebuiltArchiveIndex(const HomeFolder& home,
                                               const std::vector<ArchiveRecord>& kept) {
  std::vector<ArchiveRecord> records;
  std::error_code error;
  // For a task recorded twice the first record whose drawing exists wins; a record whose drawing
  // is gone is dropped.
  for (const ArchiveRecord& record : kept) {
    if (!Archived(records, record.section, record.task) &&
        std::filesystem::is_regular_file(ArchivedDrawing(home, record), error))
      records.push_back(record);
  }
  std::vector<std::pair<int, int>> found;
  for (std::filesystem::directory_iterator it(home.ArchiveDir(), error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    if (const auto sectionAndTask = SectionAndTaskOf(it->path())) found.push_back(*sectionAndTask);
  }
  // Directory order is unspecified, so the pairs are sorted, as numbers: task 7 comes before task
  // 10, which names sorted as text would reverse.
  std::sort(found.begin(), found.end());
  // Only tasks without a kept record are added. Kept 3_1 and 2_7 with files 1_4, 2_7, 2_10 and 3_1
  // give 3_1, 2_7, 1_4, 2_10.
  for (const auto& [section, task] : found) {
    if (!Archived(records, section, task)) records.push_back(RecordOf(section, task));
  }
  return records;
}

}  // namespace

// Index checks and the rebuild both compare against this exact form, without padding. Changing it
// would make existing records count as faulty and existing drawings go unrecognised.
std::string ArchivedFileName(int section, int task) {
  return std::to_string(section) + "_" + std::to_string(task) + ".vlk";
}

// Section, task and state take bytes 0 to 2, and the name field takes the 16 bytes from 3, one
// more than its capacity of 15. The array starts zeroed.
ArchiveBytes EncodeArchiveRecord(const ArchiveRecord& record) {
  ArchiveBytes bytes{};
  bytes[kSectionOffset] = record.section;
  bytes[kTaskOffset] = record.task;
  bytes[kStateOffset] = record.state;
  PackRecordText(&bytes[kFileNameOffset], kFileNameCapacity, record.fileName);
  return bytes;
}

// Checks nothing: `bytes` must point at kRecordSize readable bytes, and whether the values make
// sense is for ArchiveRecordFault to say.
ArchiveRecord DecodeArchiveRecord(const std::uint8_t* bytes) {
  ArchiveRecord record;
  record.section = bytes[kSectionOffset];
  record.task = bytes[kTaskOffset];
  record.state = bytes[kStateOffset];
  record.fileName = UnpackRecordText(bytes + kFileNameOffset, kFileNameCapacity);
  return record;
}

std::string ArchiveRecordFault(const std::uint8_t* bytes) {
  const int section = bytes[kSectionOffset];
  const int task = bytes[kTaskOffset];
  if (section < 1 || section > kSectionCount) return "раздел " + std::to_string(section);
  if (task < 1 || task > kLastTask) return "задача " + std::to_string(task);
  if (bytes[kStateOffset] != 0) return "состояние " + std::to_string(bytes[kStateOffset]);
  // The name must follow from the record's own section and task, so a record for 2 and 7 that
  // names "\2_8.vlk" is faulty although both parts look valid.
  if (DecodeArchiveRecord(bytes).fileName != RecordOf(section, task).fileName) return "имя файла";
  return {};
}

// Repairs nothing, unlike ReadArchiveIndexRebuilding: one faulty record makes the whole read fail.
std::vector<ArchiveRecord> ReadArchiveIndex(const HomeFolder& home) {
  ScannedArchive scanned = ScanArchiveIndex(ReadRecordFile(home.ArchiveIndex(), kRecordSize));
  if (!scanned.fault.empty()) {
    // The scan stops at the first fault, so the faulty record's number is the count of sound ones
    // plus one: 4 sound records make it № 5.
    throw FileFormatError("Указатель архива «" + ShownName(home.ArchiveIndex()) + "» повреждён: запись № " +
                          std::to_string(scanned.records.size() + 1) + " не могла быть сделана программой (" +
                          scanned.fault + ").");
  }
  // A member of a local is not moved implicitly on return; without the move the vector would be
  // copied.
  return std::move(scanned.records);
}

UsableArchiveIndex ReadArchiveIndexRebuilding(const HomeFolder& home) {
  std::vector<std::uint8_t> bytes;
  std::string damage;
  try {
    // Read as plain bytes, so that an index with an incomplete last record still yields its whole
    // ones. If reading throws, `bytes` stays empty and the rebuild relies on the folder alone.
    bytes = ReadFileBytes(home.ArchiveIndex());
  } catch (const FileError&) {
    damage = "его нет";
  }
  ScannedArchive scanned = ScanArchiveIndex(bytes);
  // A faulty record is reported ahead of an incomplete tail. With 40 bytes and two sound records,
  // 40 % 19 leaves 2, so the tail is the damage. An empty index is sound and is not rebuilt, even
  // when drawings lie in the folder.
  if (damage.empty() && !scanned.fault.empty())
    damage = "запись № " + std::to_string(scanned.records.size() + 1) + " испорчена (" + scanned.fault + ")";
  else if (damage.empty() && bytes.size() % kRecordSize != 0)
    damage = "его последняя запись неполная";
  UsableArchiveIndex usable;
  if (damage.empty()) {
    usable.records = std::move(scanned.records);
    return usable;
  }
  // A failure here is not examined; it shows when the index is written into that folder below.
  std::error_code error;
  std::filesystem::create_directories(home.ArchiveDir(), error);
  usable.records = RebuiltArchiveIndex(home, scanned.records);
  ReplaceRecordFile(home.ArchiveIndex(), EncodeAll(usable.records));
  usable.damage = "Указатель архива решений «" + ShownName(home.ArchiveIndex()) +
                  "» был повреждён: " + damage +
                  ". Он построен заново по сохранённым чертежам; решений для исправления: " +
                  std::to_string(usable.records.size()) + ".";
  return usable;
}

std::filesystem::path ArchivedDrawing(const HomeFolder& home, const ArchiveRecord& record) {
  std::string name = record.fileName;
  // Where the backslash is not a path separator it would stay part of the file name, so it is
  // taken off by hand.
  if (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
  // Only the last path component is kept, so the result lies directly in the archive folder.
  const std::filesystem::path file = std::filesystem::u8path(name).filename();
  if (!HasNoNul(name) || file.empty() || file == "." || file == "..") {
    // The NULs become "?" so that the message can show the name in full.
    std::replace(name.begin(), name.end(), '\0', '?');
    throw FileFormatError("Указатель архива «" + home.ArchiveIndex().u8string() + "» повреждён: имя файла «" +
                          name + "» не называет файл в папке архива.");
  }
  return home.ArchiveDir() / file;
}

// The index is emptied first, so a crash in between never leaves it naming
// deleted drawings.
void ClearArchive(const HomeFolder& home) {
  std::error_code error;
  std::filesystem::create_directories(home.ArchiveDir(), error);
  // An empty index counts as sound, so drawings left by an interrupted clearing are not brought
  // back by a later rebuild.
  ReplaceRecordFile(home.ArchiveIndex(), {});
  DeleteFilesWithExtension(home.ArchiveDir(), ".vlk");
}

std::string ArchiveSolution(const HomeFolder& home, int section, int task, int state) {
  // Repairing comes first, since the index is rewritten from these records at the end and anything
  // absent from them would be lost.
  UsableArchiveIndex index = ReadArchiveIndexRebuilding(home);
  std::vector<ArchiveRecord>& records = index.records;
  ArchiveRecord record = RecordOf(section, task);
  record.state = static_cast<std::uint8_t>(state);
  // Must precede the index write: if the copy throws, no record of this drawing has been added.
  CopyReplacing(home.SessionDrawing(), ArchivedDrawing(home, record));
  int position = -1;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (records[i].section == record.section && records[i].task == record.task) position = i;
  }
  if (position < 0) {
    records.push_back(record);
  } else {
    // Rewriting in place keeps the positions, and so the list numbers, of the other records.
    records[position] = record;
  }
  ReplaceRecordFile(home.ArchiveIndex(), EncodeAll(records));
  return index.damage;
}

// The loop runs to the end, so the last match wins. A result of 0 can mean the first record or no
// match.
int FindTaskIndex(const HomeFolder& home, int section, int task) {
  const std::vector<TaskIndexRecord> records = ReadTaskIndex(home.TaskIndex());
  int found = 0;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (records[i].section == section && records[i].task == task) found = i;
  }
  return found;
}

// `recordNumber` counts from 0 while the list counts from 1, so the line "3." is record 2. The
// index, the number and the drawing's existence are checked before the current task and the
// session drawing change; the undo store has been reset by then.
void ReopenArchivedSolution(const SessionServices& services, int recordNumber) {
  const HomeFolder& home = services.home;
  services.model.ResetUndoStore();
  const std::vector<ArchiveRecord> records = ReadArchiveIndex(home);
  if (recordNumber < 0 || recordNumber >= static_cast<int>(records.size())) {
    throw FileFormatError("В указателе архива «" + ShownName(home.ArchiveIndex()) + "» нет записи " +
                          std::to_string(recordNumber + 1) + ".");
  }
  const ArchiveRecord& record = records[recordNumber];
  const std::filesystem::path archived = ArchivedDrawing(home, record);
  std::error_code error;
  if (!std::filesystem::exists(archived, error)) {
    throw FileError("Не найден сохранённый чертёж решения «" + ShownName(archived) + "».");
  }
  const int index = FindTaskIndex(home, record.section, record.task);
  WriteCurrentTask(services.settings, record.section, record.task, index);
  // A corrected task counts as the one started: a right answer now marks it solved.
  services.state.ChosenTaskIndex = index;
  // The copy has to be in place before the session drawing is rebuilt from it.
  CopyReplacing(archived, home.SessionDrawing());
  RebuildSessionDrawing(services);
  RecordArchivedDrawingReopened(services.settings, record.section, record.task);
}

std::vector<std::string> ArchiveListLines(const HomeFolder& home) {
  return ArchiveListLines(ReadArchiveIndex(home));
}

// Takes records already read, so a caller holding a rebuilt index need not read it again.
std::vector<std::string> ArchiveListLines(const std::vector<ArchiveRecord>& records) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < records.size(); ++k) {
    lines.push_back(std::to_string(k + 1) + ". Раздел: " + std::to_string(records[k].section) +
                    "   Задача: " + std::to_string(records[k].task));
  }
  return lines;
}

void ClearSolutionImages(const HomeFolder& home) { DeleteFilesWithExtension(home.ImagesDir(), ".jpg"); }

// The archive is left alone, so its solutions can still be reopened. The folders come first
// because the files below are written into them.
bool ResetSessionFiles(const SessionServices& services, const std::string& storeFolder) {
  const HomeFolder& home = services.home;
  home.CreateFolders();
  WriteDrawingFile(home.SessionDrawing(), EmptyDrawing());
  CreateEmptyResults(home.Results());
  ClearSolutionImages(home);
  std::error_code error;
  // `exists` returns false on an error too, so an answer file that cannot be checked counts as
  // missing.
  return !std::filesystem::exists(AnswerFilePath(storeFolder), error);
}

}  // namespace epure
