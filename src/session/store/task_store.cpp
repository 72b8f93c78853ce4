/*
 * Builds the task index from the drawing files in the store's section folders and runs the session
 * from it: it picks or refuses a task, loads its drawing and tells which sections are still open.
 * BuildTaskIndex writes the listing as found and SortTaskIndex then rewrites it in order. A task
 * is known by its zero-based position in that sorted file, and GivenTasks, SolvedTasks and
 * ChosenTaskIndex hold such positions, so they lose their meaning if the index changes under them.
 * StartTask and ConditionOfTask pass each record through CheckTaskInStore before opening the files
 * it points to.
 */
#include "session/store/task_store.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/construction_order.h"
#include "model/cp1251.h"
#include "model/file_error.h"
#include "session/path_case.h"
#include "session/path_check.h"
#include "session/record_text.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/session_drawing.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"

namespace epure {

using namespace task_index_layout;

// Section numbers run from 1 to kSectionCount here and are passed as they are to the functions
// that count results, so both layouts must end at the same section.
static_assert(result_layout::kLastSection == kSectionCount);

namespace {

constexpr char kSectionLetters[] = "ABCDE";
constexpr char kDrawingExtension[] = ".vlk";
constexpr char kConditionExtension[] = ".txt";
// Nine digits at most: 999999999 still fits an int, so toInt in TaskNumberOf cannot overflow.
constexpr int kMaxTaskDigits = 9;

std::filesystem::path SectionFolder(const std::string& dataPath, const char* store, int section) {
  return std::filesystem::u8path(dataPath) / store / ("Razdel_" + std::to_string(section));
}

// The folder as stored in the index: found ignoring case, with a trailing separator.
std::string IndexedFolder(const std::string& dataPath, const char* store, int section) {
  if (const std::string problem = DataPathProblem(dataPath); !problem.empty()) throw FileError(problem);
  // Joining an empty name adds the trailing separator. ConditionFile and DrawingFile append the
  // file name straight to this text and depend on it.
  std::string folder = (ResolvePathIgnoringCase(SectionFolder(dataPath, store, section)) / "").u8string();
  // The capacity counts code page 1251 bytes, where a Cyrillic letter takes one byte instead of
  // two. A data path of 78 characters plus "/STORY_files/Razdel_1/", which is 22, fills exactly
  // 100.
  if (Utf8ToCp1251(folder).size() > kDirectoryCapacity) {
    throw FileError("Путь к базе задач «" + dataPath +
                    "» слишком длинный: указатель задач вмещает путь не длиннее " +
                    std::to_string(kMaxDataPathLength) +
                    " символов. Перенесите базу задач в папку с более коротким путём.");
  }
  return folder;
}

bool HasDrawingExtension(const std::filesystem::path& file) {
  return QString::fromStdString(file.extension().u8string())
             .compare(kDrawingExtension, Qt::CaseInsensitive) == 0;
}

// The task number of a drawing file named letter + decimal number + ".vlk".
int TaskNumberOf(const std::filesystem::path& file) {
  const QString stem = QString::fromStdString(file.stem().u8string());
  const QString digits = stem.mid(1);
  // The size test comes first, so at(0) is not reached on an empty stem.
  bool valid = stem.size() > 1 && stem.at(0).isLetter() && digits.size() <= kMaxTaskDigits;
  // Compared with '0' and '9' because QChar::isDigit would also accept the digits of other
  // scripts.
  for (const QChar c : digits) valid = valid && c >= '0' && c <= '9';
  if (!valid) {
    throw ConversionError(
        "Файл чертежа «" + file.u8string() +
        "» назван неверно: имя должно состоять из буквы раздела, номера задачи и расширения "
        ".vlk (например, B7.vlk).");
  }
  return digits.toInt();
}

// The name is rebuilt from the numbers, not remembered from the listing: section 2, task 7 gives
// "B7.vlk" or "B7.txt".
std::string TaskFileName(const TaskIndexRecord& record, const char* extension) {
  return std::string(1, SectionLetter(record.section)) + std::to_string(record.task) + extension;
}

int SectionRecordCount(const std::vector<TaskIndexRecord>& records, int section) {
  int count = 0;
  for (const auto& r : records) count += r.section == section;
  return count;
}

// What the store's drawing files give, in the order the file system lists them.
struct StoreListing {
  std::vector<TaskIndexRecord> records;
  std::array<std::uint8_t, kSectionCount> counts{};
};

StoreListing ListStore(const std::string& dataPath) {
  StoreListing listing;
  for (int section = 1; section <= kSectionCount; ++section) {
    const std::string conditionDir = IndexedFolder(dataPath, "STORY_files", section);
    const std::string drawingDir = IndexedFolder(dataPath, "DRAW_files", section);
    std::error_code error;
    // A folder that cannot be opened sets `error` at once and leaves the section with no records.
    // A misnamed drawing file, by contrast, makes TaskNumberOf throw and ends the whole listing.
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(drawingDir), error), end;
         !error && it != end; it.increment(error)) {
      if (it->is_directory(error) || !HasDrawingExtension(it->path())) continue;
      TaskIndexRecord record;
      record.section = static_cast<std::uint8_t>(section);
      // The index keeps the task in one byte, so the number is reduced modulo 256: 300 is stored
      // as 44.
      record.task = static_cast<std::uint8_t>(TaskNumberOf(it->path()) % 256);
      record.conditionDir = conditionDir;
      record.drawingDir = drawingDir;
      listing.records.push_back(record);
      ++listing.counts[section - 1];
    }
  }
  return listing;
}

// By section, then task number; task numbers beyond their section's count are left out.
std::vector<TaskIndexRecord> SortedTaskRecords(const std::vector<TaskIndexRecord>& records) {
  // The count is taken before anything is dropped: tasks 1, 2 and 4 count three, so 1 to 3 are
  // looked for and 4 is left out. Run this once on a fresh listing, since a second pass can drop
  // more: 1, 3 and 4 give 1 and 3, and those two give only 1.
  std::vector<TaskIndexRecord> sorted;
  for (int section = 1; section <= kSectionCount; ++section) {
    const int count = SectionRecordCount(records, section);
    for (int task = 1; task <= count; ++task) {
      for (const auto& record : records) {
        if (record.section == section && record.task == task) sorted.push_back(record);
      }
    }
  }
  return sorted;
}

bool SameRecords(const std::vector<TaskIndexRecord>& a, const std::vector<TaskIndexRecord>& b) {
  // With both end iterators given, lists of different length compare unequal instead of being read
  // past the shorter end. The order of the records counts too.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const TaskIndexRecord& x, const TaskIndexRecord& y) {
                      return x.section == y.section && x.task == y.task && x.conditionDir == y.conditionDir &&
                             x.drawingDir == y.drawingDir;
                    });
}

}  // namespace

char SectionLetter(int section) {
  return section >= 1 && section <= kSectionCount ? kSectionLetters[section - 1] : '?';
}

const std::string& SectionTitle(int section) {
  // Static storage keeps the returned reference valid after the call. Slot 0 answers for a section
  // outside 1 .. kSectionCount.
  static const std::array<std::string, kSectionCount + 1> titles = {
      "",
      "Основные свойства проекций",
      "Принадлежность точки поверхности",
      "Взаимное пересечение поверхностей",
      "Пересечение прямой линии и поверхности",
      "Комплексные задачи повышенной сложности"};
  return titles[section >= 1 && section <= kSectionCount ? section : 0];
}

TaskIndexBytes EncodeTaskIndexRecord(const TaskIndexRecord& record) {
  // Zeroed first, so a byte that nothing below fills is 0 in the file and not leftover memory.
  TaskIndexBytes bytes{};
  bytes[kSectionOffset] = record.section;
  bytes[kTaskOffset] = record.task;
  PackRecordText(&bytes[kConditionDirOffset], kDirectoryCapacity, record.conditionDir);
  PackRecordText(&bytes[kDrawingDirOffset], kDirectoryCapacity, record.drawingDir);
  return bytes;
}

// The caller must supply kRecordSize readable bytes, as no length is checked here.
TaskIndexRecord DecodeTaskIndexRecord(const std::uint8_t* bytes) {
  TaskIndexRecord record;
  record.section = bytes[kSectionOffset];
  record.task = bytes[kTaskOffset];
  record.conditionDir = UnpackRecordText(bytes + kConditionDirOffset, kDirectoryCapacity);
  record.drawingDir = UnpackRecordText(bytes + kDrawingDirOffset, kDirectoryCapacity);
  return record;
}

std::vector<TaskIndexRecord> ReadTaskIndex(const std::filesystem::path& file) {
  return ReadRecords<TaskIndexRecord>(file, kRecordSize, DecodeTaskIndexRecord);
}

void WriteTaskIndex(const std::filesystem::path& file, const std::vector<TaskIndexRecord>& records) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(records.size() * kRecordSize);
  for (const auto& record : records) {
    const TaskIndexBytes one = EncodeTaskIndexRecord(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  ReplaceRecordFile(file, bytes);
}

TaskIndexRecord ReadTaskIndexRecord(const std::filesystem::path& file, int index) {
  const std::vector<TaskIndexRecord> records = ReadTaskIndex(file);
  if (index < 0 || index >= static_cast<int>(records.size())) {
    // `index` counts from 0, but the message counts from 1, like the lines of TaskListLines.
    throw FileFormatError("В указателе задач «" + ShownName(file) + "» нет задачи с номером " +
                          std::to_string(index + 1) + ".");
  }
  return records[index];
}

std::filesystem::path ConditionFile(const TaskIndexRecord& record) {
  return ResolvePathIgnoringCase(
      std::filesystem::u8path(record.conditionDir + TaskFileName(record, kConditionExtension)));
}

std::filesystem::path DrawingFile(const TaskIndexRecord& record) {
  return ResolvePathIgnoringCase(
      std::filesystem::u8path(record.drawingDir + TaskFileName(record, kDrawingExtension)));
}

void BuildTaskIndex(const HomeFolder& home, SharedState& state) {
  // Cleared before the listing, which may throw: a failed build then leaves zeros, not the counts
  // of an earlier store.
  state.SectionTaskCounts.fill(0);
  const StoreListing listing = ListStore(TaskStoreFolder(state));
  state.SectionTaskCounts = listing.counts;
  WriteTaskIndex(home.TaskIndex(), listing.records);
  SortTaskIndex(home);
}

int CountSectionRecords(const HomeFolder& home, int section) {
  return SectionRecordCount(ReadTaskIndex(home.TaskIndex()), section);
}

void SortTaskIndex(const HomeFolder& home) {
  // Read outside the try block, so a missing or damaged index keeps its own message and only a
  // failed write gets the one below.
  const std::vector<TaskIndexRecord> sorted = SortedTaskRecords(ReadTaskIndex(home.TaskIndex()));
  try {
    WriteTaskIndex(home.TaskIndex(), sorted);  // the one replacement helper: a temporary, then a rename
  } catch (const FileError&) {
    throw FileError("Не удаётся записать указатель задач «" + ShownName(home.TaskIndex()) + "».");
  }
}

// The store is listed and sorted the same way as in a build, then compared record by record,
// folder texts included. With variants in use `dataPath` must therefore be the folder
// TaskStoreFolder returns, not the data path above it.
bool TaskIndexMatchesStore(const HomeFolder& home, const std::string& dataPath) {
  try {
    return SameRecords(ReadTaskIndex(home.TaskIndex()), SortedTaskRecords(ListStore(dataPath).records));
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string ReadConditionText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не найден файл условия задачи «" + ShownName(file) + "».");
  std::string line;
  std::getline(in, line);
  // An empty file sets the end-of-file and fail bits but not the bad bit, so it yields an empty
  // condition and not an error.
  if (in.bad()) throw FileError("Не удаётся прочитать файл условия задачи «" + ShownName(file) + "».");
  // Binary mode keeps the carriage return of a CR LF ending, so the text is cut there. A lone
  // carriage return ends the line as well.
  const std::size_t end = line.find('\r');
  if (end != std::string::npos) line.resize(end);
  line = std::string(WithoutByteOrderMark(line));
  // Plain ASCII reads the same either way. Other text is taken for code page 1251 only when its
  // bytes do not form valid UTF-8.
  return IsValidUtf8(line) ? line : Cp1251ToUtf8(line);
}

void CheckTaskInStore(const TaskIndexRecord& record, const std::string& dataPath,
                      const std::filesystem::path& indexFile) {
  const std::filesystem::path store = std::filesystem::u8path(dataPath);
  // IndexedFolder stores folders with the case found on disk, while `dataPath` may be spelled in
  // another case. Comparing with both spellings keeps such a record acceptable.
  const std::filesystem::path storeOnDisk = ResolvePathIgnoringCase(store);
  for (const std::string* folder : {&record.conditionDir, &record.drawingDir}) {
    // An empty data path contains nothing. The NUL test stands before the path comparisons, so a
    // text with a NUL in it is not turned into a path.
    const bool inside = !dataPath.empty() && HasNoNul(*folder) &&
                        (IsInsideFolder(std::filesystem::u8path(*folder), store) ||
                         IsInsideFolder(std::filesystem::u8path(*folder), storeOnDisk));
    if (!inside) {
      std::string shown = *folder;
      // An exception's message is read as a C string, so a NUL left in the folder text would cut
      // it short.
      std::replace(shown.begin(), shown.end(), '\0', '?');
      throw FileFormatError("Указатель задач «" + ShownName(indexFile) + "» повреждён: папка «" + shown +
                            "» лежит вне базы задач «" + dataPath + "».");
    }
  }
}

std::string ConditionOfTask(const HomeFolder& home, const std::string& dataPath, int index) {
  const TaskIndexRecord record = ReadTaskIndexRecord(home.TaskIndex(), index);
  CheckTaskInStore(record, dataPath, home.TaskIndex());
  return ReadConditionText(ConditionFile(record));
}

std::vector<std::string> TaskListLines(const HomeFolder& home) {
  std::vector<std::string> lines;
  const std::vector<TaskIndexRecord> records = ReadTaskIndex(home.TaskIndex());
  for (std::size_t k = 0; k < records.size(); ++k) {
    lines.push_back(std::to_string(k + 1) + ".   Раздел:  " + std::to_string(records[k].section) +
                    "   Задача:  " + std::to_string(records[k].task));
  }
  return lines;
}

// Whole entries are compared, so "3/12/" holds 3 and 12 but neither 1 nor 2. Text after the last
// slash is not looked at, which is why each index has to be added together with its slash.
bool IndexListed(const std::string& list, int index) {
  std::size_t start = 0;
  for (std::size_t slash = list.find('/'); slash != std::string::npos; slash = list.find('/', start)) {
    const QString entry = QString::fromStdString(list.substr(start, slash - start));
    bool ok = false;
    // toInt returns 0 for text that is not a number. Without `ok` an empty entry would pass for
    // index 0.
    if (entry.toInt(&ok) == index && ok) return true;
    start = slash + 1;
  }
  return false;
}

std::mt19937& TaskRandom() {
  // One generator serves the whole run and is seeded on first use, so later calls continue the
  // same sequence.
  static std::mt19937 random(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}

int PickTaskAutomatically(const SessionServices& services, int section, std::mt19937& random) {
  SharedState& state = services.state;
  // Offsets come from the index itself: tasks beyond a section's count are
  // not in it, so the numbers of drawing files found would point too far.
  const std::vector<TaskIndexRecord> records = ReadTaskIndex(services.home.TaskIndex());
  int offset = 0;
  // Works only on a sorted index, where each section is one unbroken block. With 3 and 4 records
  // in sections 1 and 2, section 3 starts at offset 7.
  for (int s = 1; s < section; ++s) offset += SectionRecordCount(records, s);
  const int count = SectionRecordCount(records, section);
  // Has to precede the distribution, whose upper bound would otherwise be -1, below its lower
  // bound.
  if (count == 0) return -1;
  std::uniform_int_distribution<int> draw(0, count - 1);
  for (int attempt = 0; attempt < kAutomaticDraws; ++attempt) {
    const int index = offset + draw(random);
    if (!IndexListed(state.GivenTasks, index)) {
      // The task counts as given from here on, before StartTask opens its files, so one that fails
      // to load is not drawn again.
      state.GivenTasks += std::to_string(index) + "/";
      return index;
    }
  }
  services.errors.ShowError(refusal::kSectionExhausted);
  return -1;
}

void StartTask(const SessionServices& services, int index) {
  const TaskIndexRecord record = ReadTaskIndexRecord(services.home.TaskIndex(), index);
  CheckTaskInStore(record, TaskStoreFolder(services.state), services.home.TaskIndex());
  const std::filesystem::path drawingFile = DrawingFile(record);
  std::error_code error;
  if (!std::filesystem::exists(drawingFile, error)) {
    throw FileError("Не найден файл чертежа задачи «" + ShownName(drawingFile) + "».");
  }
  const DrawingRecord drawing = ReadDrawingFile(drawingFile);
  // All reading from the store is done by now: the record, its folders and the whole drawing. A
  // faulty task throws above this line and leaves the current task and the session drawing as they
  // were, so keep new checks above it.
  WriteCurrentTask(services.settings, record.section, record.task, index);
  RecordFreshTaskStart(services.settings);
  EmptyDrawingFile(services.home.SessionDrawing());
  RemoveConstructionOrder(services.home.SessionDrawing());
  RedrawSessionDrawing(services, drawing);
}

StartResult StartChosenTask(const SessionServices& services, int choice, std::mt19937& random) {
  SharedState& state = services.state;
  // Happens before the choice is examined, so the undo store is reset even when the task is then
  // refused.
  services.model.ResetUndoStore();
  int index = choice;
  if (state.AutomaticMode) {
    // Tested separately because PickTaskAutomatically returns -1 both for an empty section and for
    // one with nothing left to give.
    if (CountSectionRecords(services.home, choice) == 0) return StartResult::SectionEmpty;
    index = PickTaskAutomatically(services, choice, random);
    if (index < 0) return StartResult::Refused;
  } else {
    if (IndexListed(state.SolvedTasks, index)) {
      services.errors.ShowError(refusal::kTaskAlreadySolved);
      return StartResult::Refused;
    }
    state.ChosenTaskIndex = index;
  }
  StartTask(services, index);
  // Reached only when StartTask returns. If it throws, both flags keep their earlier values.
  state.TaskStarted = true;
  state.SnapshotPending = false;
  return StartResult::Started;
}

std::string SectionAttemptFlags(const HomeFolder& home) {
  const std::vector<ResultRecord> results = ReadWholeResults(home.Results()).records;
  std::string flags;
  for (int section = 1; section <= kSectionCount; ++section) {
    // Character section - 1 belongs to the section; EvaluateSections reads the string by that
    // position.
    flags += CountAttempts(results, section) >= kSectionAttemptLimit ? '1' : '0';
  }
  return flags;
}

bool IsSectionComplete(const HomeFolder& home, int required, int section) {
  // A requirement of 0 is met without any result, so EvaluateSections offers no section the
  // programme asks nothing from.
  return CountRightResults(ReadWholeResults(home.Results()).records, section) >= required;
}

SectionChoice EvaluateSections(const HomeFolder& home, const SharedState& state) {
  const std::string flags = SectionAttemptFlags(home);
  SectionChoice choice;
  // Starts true and is cleared by the first open section, after which it cannot become true again.
  choice.exhausted = true;
  for (int section = 1; section <= kSectionCount; ++section) {
    const bool open =
        flags[section - 1] == '0' && !IsSectionComplete(home, state.ProgrammeCounts[section - 1], section);
    choice.enabled[section - 1] = open;
    // With no section left to choose the session is over, also when some
    // sections are closed by attempts and the others by completion.
    choice.exhausted = choice.exhausted && !open;
  }
  return choice;
}

}  // namespace epure
