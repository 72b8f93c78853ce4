#pragma once
// The archive of wrongly answered drawings (USER_RESULT/ARCHIVE with its
// 19-byte index records), the attempt pictures, and the per-session files
// reset when a session's main window is created.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/home.h"
#include "session/session_services.h"

namespace epure {

namespace archive_layout {
constexpr std::size_t kSectionOffset = 0;
constexpr std::size_t kTaskOffset = 1;
constexpr std::size_t kStateOffset = 2;
constexpr std::size_t kFileNameOffset = 3;
constexpr std::size_t kFileNameCapacity = 15;
constexpr std::size_t kRecordSize = kFileNameOffset + 1 + kFileNameCapacity;
static_assert(kRecordSize == 19);
}  // namespace archive_layout

struct ArchiveRecord {
  std::uint8_t section = 0;
  std::uint8_t task = 0;
  std::uint8_t state = 0;
  std::string fileName;  // "\2_7.vlk": the stored form, with its leading backslash
};

using ArchiveBytes = std::array<std::uint8_t, archive_layout::kRecordSize>;

ArchiveBytes EncodeArchiveRecord(const ArchiveRecord& record);
ArchiveRecord DecodeArchiveRecord(const std::uint8_t* bytes);

// Why a whole record cannot have been written by the program (a section or
// task out of range, a state other than 0, a file name other than
// "\section_task.vlk"), in words; empty when it can.
std::string ArchiveRecordFault(const std::uint8_t* bytes);

// Throws FileError when the index is missing, FileFormatError when truncated
// or when a record has a fault.
std::vector<ArchiveRecord> ReadArchiveIndex(const HomeFolder& home);

// The archive index as it can be used. An index that is missing or damaged is
// rebuilt from the archived drawings in the folder, whose names give section
// and task: the records it still holds whole come first, in their order, then
// every other drawing by section and task, so no archived solution is lost.
// The rebuilt index is written back (throws FileError when it cannot be), and
// `damage` says what happened; it is empty when the index was sound.
struct UsableArchiveIndex {
  std::vector<ArchiveRecord> records;
  std::string damage;
};
UsableArchiveIndex ReadArchiveIndexRebuilding(const HomeFolder& home);

// "2_7.vlk": the name an archived drawing of that task has in the archive.
std::string ArchivedFileName(int section, int task);

// The archived drawing a record names.
std::filesystem::path ArchivedDrawing(const HomeFolder& home, const ArchiveRecord& record);

// Deletes every drawing in the archive and recreates its index empty.
void ClearArchive(const HomeFolder& home);

// Copies the session drawing to the archive as section_task.vlk and records
// it; a task archived before keeps its one record, rewritten in place.
// Throws FileError when the copy fails (the index is then left unchanged).
// A damaged index is rebuilt first (ReadArchiveIndexRebuilding); the return
// value then says so, and is empty otherwise.
std::string ArchiveSolution(const HomeFolder& home, int section, int task, int state);

// The index in the task index of the last record with this section and
// task, or 0 when there is none.
int FindTaskIndex(const HomeFolder& home, int section, int task);

// Makes archive record `recordNumber` the session drawing again, writes
// Today for its task, makes it the chosen task and redraws it.
void ReopenArchivedSolution(const SessionServices& services, int recordNumber);

// One line per archive record: "1. Раздел: 2   Задача: 7".
std::vector<std::string> ArchiveListLines(const std::vector<ArchiveRecord>& records);
std::vector<std::string> ArchiveListLines(const HomeFolder& home);

// Deletes every *.jpg in USER_RESULT/IMAGES.
void ClearSolutionImages(const HomeFolder& home);

// Empties the session drawing and the results file and deletes the attempt
// pictures. Returns true when the answer file of the store in `storeFolder`
// (TaskStoreFolder) is missing.
bool ResetSessionFiles(const SessionServices& services, const std::string& storeFolder);

}  // namespace epure
