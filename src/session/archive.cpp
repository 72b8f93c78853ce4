/*
 * Stores copies of the session drawing in the archive folder, described by an index of fixed-size
 * records with one record per section and task pair. Archiving copies the session drawing out and
 * then rewrites the whole index; reopening goes the other way, from record to file name to session
 * drawing, and also makes the record's task the current one. Drawings are copied before the index
 * names them and are deleted only after it is emptied, so an interrupted call does not leave a
 * record without its drawing. The clearing and reset calls at the session's start share the same
 * delete helper.
 */
#include "session/archive.h"

#include <QString>
#include <algorithm>
#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/answers.h"
#include "session/path_check.h"
#include "session/record_text.h"
#include "session/results.h"
#include "session/session_drawing.h"
#include "session/session_report.h"
#include "session/settings.h"
#include "session/task_store.h"

namespace epure {

using namespace archive_layout;

namespace {

// Deletes the files of `folder` whose extension is `extension`, ignoring case.
void DeleteFilesWithExtension(const std::filesystem::path& folder, const char* extension) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) continue;
    // The extension is compared with its dot, so ".VLK" matches ".vlk".
    if (QString::fromStdString(it->path().extension().u8string()).compare(extension, Qt::CaseInsensitive) ==
        0) {
      // The separate error code keeps the loop going when one file cannot be deleted; a failure
      // stored in `error` could end it.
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

// Records are joined without separators, so readers depend on each one being exactly the encoded
// size. An empty list gives an empty file, which reads back as no records.
std::vector<std::uint8_t> EncodeAll(const std::vector<ArchiveRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : records) {
    const ArchiveBytes one = EncodeArchiveRecord(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

}  // namespace

ArchiveBytes EncodeArchiveRecord(const ArchiveRecord& record) {
  ArchiveBytes bytes{};
  bytes[kSectionOffset] = record.section;
  bytes[kTaskOffset] = record.task;
  bytes[kStateOffset] = record.state;
  // The name field takes one byte more than its capacity, because the length byte comes first.
  PackRecordText(&bytes[kFileNameOffset], kFileNameCapacity, record.fileName);
  return bytes;
}

ArchiveRecord DecodeArchiveRecord(const std::uint8_t* bytes) {
  ArchiveRecord record;
  record.section = bytes[kSectionOffset];
  record.task = bytes[kTaskOffset];
  record.state = bytes[kStateOffset];
  record.fileName = UnpackRecordText(bytes + kFileNameOffset, kFileNameCapacity);
  return record;
}

// A missing index is an error, not an empty list, so one must exist before anything is archived;
// ClearArchive writes an empty one.
std::vector<ArchiveRecord> ReadArchiveIndex(const HomeFolder& home) {
  return ReadRecords<ArchiveRecord>(home.ArchiveIndex(), kRecordSize, DecodeArchiveRecord);
}

std::filesystem::path ArchivedDrawing(const HomeFolder& home, const ArchiveRecord& record) {
  std::string name = record.fileName;
  // Names are stored with a leading backslash, which is an ordinary character where only "/"
  // separates folders. Without this step "\3_12.vlk" would be looked up with the backslash as part
  // of its name.
  if (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
  // Keeping only the last component holds the result inside the archive folder: "../x.vlk" becomes
  // "x.vlk".
  const std::filesystem::path file = std::filesystem::u8path(name).filename();
  if (!HasNoNul(name) || file.empty() || file == "." || file == "..") {
    std::replace(name.begin(), name.end(), '\0', '?');
    throw FileFormatError("Указатель архива «" + home.ArchiveIndex().u8string() +
                          "» повреждён: имя файла «" + name + "» не называет файл в папке архива.");
  }
  return home.ArchiveDir() / file;
}

// The index is emptied first, so a crash in between never leaves it naming
// deleted drawings.
void ClearArchive(const HomeFolder& home) {
  std::error_code error;
  std::filesystem::create_directories(home.ArchiveDir(), error);
  ReplaceRecordFile(home.ArchiveIndex(), {});
  DeleteFilesWithExtension(home.ArchiveDir(), ".vlk");
}

void ArchiveSolution(const HomeFolder& home, int section, int task, int state) {
  // The index is read before anything is copied, so a missing or damaged one stops the call with
  // the archive unchanged.
  std::vector<ArchiveRecord> records = ReadArchiveIndex(home);
  ArchiveRecord record;
  // Each value is kept in one byte, so callers must pass numbers from 0 to 255.
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  record.state = static_cast<std::uint8_t>(state);
  record.fileName = "\\" + std::to_string(section) + "_" + std::to_string(task) + ".vlk";
  // If the copy fails, the exception leaves the index as it was.
  CopyReplacing(home.SessionDrawing(), ArchivedDrawing(home, record));
  // A task archived again replaces its record in place, so the other records keep their numbers in
  // the list shown to the user.
  int position = -1;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (records[i].section == record.section && records[i].task == record.task) position = i;
  }
  if (position < 0) {
    records.push_back(record);
  } else {
    records[position] = record;
  }
  ReplaceRecordFile(home.ArchiveIndex(), EncodeAll(records));
}

// Returns the zero-based position of the task's last matching record. The result is also 0 when
// nothing matches, so it cannot tell a missing task from the first one.
int FindTaskIndex(const HomeFolder& home, int section, int task) {
  const std::vector<TaskIndexRecord> records = ReadTaskIndex(home.TaskIndex());
  int found = 0;
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (records[i].section == section && records[i].task == task) found = i;
  }
  return found;
}

void ReopenArchivedSolution(const SessionServices& services, int recordNumber) {
  const HomeFolder& home = services.home;
  // A snapshot left in the store would let undo put the previous drawing over the reopened one.
  // The store is emptied before the checks below, so it stays empty even when they throw.
  services.model.ResetUndoStore();
  const std::vector<ArchiveRecord> records = ReadArchiveIndex(home);
  // `recordNumber` counts from 0 while ArchiveListLines shows numbers from 1, so the line "3." is
  // record 2 here and the message adds the 1 back.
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
  // The copy has to come before the rebuild, which works from the session drawing.
  CopyReplacing(archived, home.SessionDrawing());
  RebuildSessionDrawing(services);
  RecordArchivedDrawingReopened(services.settings, record.section, record.task);
}

std::vector<std::string> ArchiveListLines(const HomeFolder& home) {
  std::vector<std::string> lines;
  const std::vector<ArchiveRecord> records = ReadArchiveIndex(home);
  for (std::size_t k = 0; k < records.size(); ++k) {
    lines.push_back(std::to_string(k + 1) + ". Раздел: " + std::to_string(records[k].section) +
                    "   Задача: " + std::to_string(records[k].task));
  }
  return lines;
}

void ClearSolutionImages(const HomeFolder& home) { DeleteFilesWithExtension(home.ImagesDir(), ".jpg"); }

bool ResetSessionFiles(const SessionServices& services, const std::string& storeFolder) {
  const HomeFolder& home = services.home;
  // The folders come first because the drawing and the results file are written into them.
  home.CreateFolders();
  WriteDrawingFile(home.SessionDrawing(), EmptyDrawing());
  CreateEmptyResults(home.Results());
  ClearSolutionImages(home);
  std::error_code error;
  // A lookup that fails with an error also counts as a missing answer file.
  return !std::filesystem::exists(AnswerFilePath(storeFolder), error);
}

}  // namespace epure
