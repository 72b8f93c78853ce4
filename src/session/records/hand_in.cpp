/*
 * Copies a session's files to a share and writes a manifest with the size and checksum of what was
 * copied. HandIn::Run finds the session's folder from the settings, lists the home files in a
 * fixed order, passes them one by one to Copy, then writes the manifest and deletes files on the
 * share that have no home counterpart. The map handed_ links one Run to the next and lets Copy
 * skip unchanged files; it describes a single target folder. ParseManifest reads back what
 * ManifestText writes, so the two must change together.
 */
#include "session/records/hand_in.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"
#include "model/temporary_files.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"

namespace epure {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUserResult = "USER_RESULT";
constexpr const char* kManifestHeading = "Epure hand-in";
constexpr const char* kTimeKey = "Time=";
constexpr const char* kFileKey = "File=";
// The files of USER_RESULT a hand-in never carries: the drawing being
// worked on and its construction order, the undo store, the lock of the
// running session and the log.
constexpr const char* kKeptHome[] = {"sesion.vlk", "sesion.order", "session.lock", "epure.log"};
constexpr const char* kKeptHomeFolder = "UNDO";
// Read the largest files whole: a hand-in copies records and pictures, not more.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// The cast to unsigned char is required: std::tolower is undefined for negative values, which the
// bytes of Cyrillic UTF-8 text can be where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool KeptHome(const std::string& name) {
  return std::any_of(std::begin(kKeptHome), std::end(kKeptHome),
                     [&](const char* kept) { return Lower(name) == kept; });
}

// Handed in last, in this order: a reader that sees the results sees their
// pictures, and the settings never count more attempts than the results hold.
int WriteOrder(const std::string& relative) {
  const std::string lower = Lower(relative);
  // A path with a '/' lies in a subfolder, so even a result.dat further down ranks 0; the two
  // special names count at the top level alone.
  if (lower.find('/') != std::string::npos) return 0;
  if (lower == "result.dat") return 2;
  if (lower == "velkar.ini") return 3;
  return 1;
}

// The files to hand in, relative to USER_RESULT, in the order they are written.
std::vector<std::string> FilesToHandIn(const fs::path& userResult) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(userResult, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().u8string();
    if (it->is_directory(ec)) {
      // Only a folder directly under USER_RESULT is passed over; one of the same name deeper down
      // is still walked.
      if (it.depth() == 0 && Lower(name) == Lower(kKeptHomeFolder)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || IsWriterTemporary(it->path())) continue;
    if (it.depth() == 0 && KeptHome(name)) continue;
    // The generic form has '/' on every platform, which WriteOrder looks for and the manifest
    // promises.
    files.push_back(it->path().lexically_relative(userResult).generic_u8string());
  }
  if (ec) throw FileError("Не удалось прочитать папку " + PathText(userResult) + ".");
  // Pairs compare rank first, path second: IMAGES/a.jpg (0), notes.txt (1), result.dat (2),
  // velkar.ini (3).
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    return std::make_pair(WriteOrder(a), a) < std::make_pair(WriteOrder(b), b);
  });
  return files;
}

// "9:05:00" → "09-05-00".
std::string BeginPart(const std::string& begin) {
  std::string part;
  std::stringstream in(begin);
  for (std::string field; std::getline(in, field, ':');)
    part += (part.empty() ? "" : "-") + std::string(field.size() == 1 ? "0" : "") + field;
  return part;
}

// A stray continuation byte (0x80 to 0xBF) counts as one byte long, which lets SafeNamePart
// recognise and replace it.
std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Sixteen digits, padded with zeros, and the closing null fill the 17 characters; ParseManifest
// refuses a checksum of any other length.
std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Paths are gathered first and deleted afterwards, so the walk never runs over a folder that is
// changing. Errors are ignored, and emptied folders stay.
void RemoveFilesNotHanded(const fs::path& userResult, const std::set<std::string>& handed) {
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::recursive_directory_iterator it(userResult, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) &&
        !handed.count(it->path().lexically_relative(userResult).generic_u8string()))
      stale.push_back(it->path());
  for (const fs::path& file : stale) fs::remove(file, ec);
}

}  // namespace

// Counts characters but copies bytes: "a/b c" with a limit of 3 gives "a_b". An empty text becomes
// "_", so a folder name never has an empty part.
std::string SafeNamePart(const std::string& text, std::size_t maxCharacters) {
  std::string safe;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size() && characters < maxCharacters; ++characters) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = std::min(Utf8Length(lead), text.size() - at);
    if (length > 1) {
      safe.append(text, at, length);
    } else {
      // A byte of 0x80 or more gets here only as a stray continuation byte or as a lead byte whose
      // sequence is cut off by the end of the text.
      const bool refused = lead < 0x20 || lead == 0x7F || lead >= 0x80 ||
                           std::string("<>:\"/\\|?* ").find(static_cast<char>(lead)) != std::string::npos;
      safe += refused ? '_' : static_cast<char>(lead);
    }
    at += length;
  }
  return safe.empty() ? "_" : safe;
}

// Workstation "12", surname "Иванов" and begin "9:05:00" give "12-Иванов-09-05-00".
std::string HandInFolderName(const std::string& workstation, const std::string& surname,
                             const std::string& begin) {
  return SafeNamePart(workstation, kHandInSurnameCharacters) + "-" +
         SafeNamePart(surname, kHandInSurnameCharacters) + "-" +
         SafeNamePart(BeginPart(begin), kHandInSurnameCharacters);
}

std::optional<fs::path> HandInFolder(const SettingsStore& settings, const fs::path& share) {
  const SessionReport session = ReadSessionReport(settings);
  const Student student = ReadStudent(settings);
  if (session.date.empty() || session.begin.empty() || student.surname.empty()) return std::nullopt;
  return share / fs::u8path(SafeNamePart(session.date, kHandInSurnameCharacters)) /
         fs::u8path(HandInFolderName(ReadWorkstationNumber(settings), student.surname, session.begin));
}

// The xor comes before the multiplication, and the product wraps modulo 2^64. No bytes at all give
// the starting value.
std::uint64_t HandInChecksum(const std::uint8_t* data, std::size_t size) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ULL;
  return hash;
}

// An empty file is listed as "File=0 cbf29ce484222325 USER_RESULT/name". The path stands last
// because it may contain blanks.
std::string ManifestText(const HandInManifest& manifest) {
  std::string text = std::string(kManifestHeading) + "\n" + kTimeKey + manifest.time + "\n";
  for (const HandInFile& file : manifest.files)
    text += kFileKey + std::to_string(file.size) + " " + Hex(file.checksum) + " " + file.path + "\n";
  return text;
}

HandInManifest ParseManifest(const std::string& text, const std::string& source) {
  const auto refuse = [&](const std::string& why) {
    return FileError("Файл сдачи " + source + " повреждён: " + why + ".");
  };
  std::stringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kManifestHeading) throw refuse("нет заголовка");
  HandInManifest manifest;
  bool timed = false;
  while (std::getline(in, line)) {
    // rfind with position 0 tests only whether the line starts with the key.
    if (line.rfind(kTimeKey, 0) == 0) {
      manifest.time = line.substr(std::string(kTimeKey).size());
      timed = true;
      continue;
    }
    if (line.rfind(kFileKey, 0) != 0) throw refuse("неизвестная строка");
    std::stringstream fields(line.substr(std::string(kFileKey).size()));
    std::string size, checksum;
    HandInFile file;
    fields >> size >> checksum;
    std::getline(fields >> std::ws, file.path);
    // Nineteen digits always fit 64 bits (9999999999999999999 is below 18446744073709551615) while
    // twenty may not, so std::stoull below cannot throw for range.
    if (size.empty() || size.size() > 19 || size.find_first_not_of("0123456789") != std::string::npos ||
        checksum.size() != 16 || checksum.find_first_not_of("0123456789abcdef") != std::string::npos ||
        file.path.empty())
      throw refuse("строка файла не читается");
    file.size = std::stoull(size);
    file.checksum = std::stoull(checksum, nullptr, 16);
    manifest.files.push_back(std::move(file));
  }
  if (!timed) throw refuse("нет времени сдачи");
  return manifest;
}

HandInFile HandIn::Copy(const fs::path& source, const fs::path& folder, const std::string& relative,
                        bool wholeRecords) {
  std::error_code ec;
  const fs::path target = folder / fs::u8path(relative);
  // Size and time are taken before the bytes are read, so a write that comes later shows as a
  // difference at the next hand-in.
  const std::uint64_t size = fs::file_size(source, ec);
  const fs::file_time_type modified = fs::last_write_time(source, ec);
  if (ec) throw FileError("Не удалось прочитать файл " + PathText(source) + ".");
  const auto handed = handed_.find(relative);
  // The copy on the share must still exist with the remembered size; one that was deleted or cut
  // short there is written again even if the source never changed.
  const bool targetWhole =
      handed != handed_.end() && fs::file_size(target, ec) == handed->second.file.size && !ec;
  if (targetWhole && handed->second.size == size && handed->second.modified == modified)
    return handed->second.file;

  std::vector<std::uint8_t> bytes = ReadFileBytes(source, std::min<std::uint64_t>(size, kLargestFile));
  // An attempt being recorded while the hand-in reads: its record waits for the next hand-in.
  if (wholeRecords) bytes.resize(bytes.size() - bytes.size() % result_layout::kRecordSize);
  // Size and checksum describe the bytes handed in, after any cut to whole records, not the source
  // file.
  HandInFile file{"USER_RESULT/" + relative, bytes.size(), HandInChecksum(bytes.data(), bytes.size())};
  // A source with a new time but the same content causes no write to the share.
  if (!targetWhole || handed->second.file.checksum != file.checksum ||
      handed->second.file.size != file.size) {
    fs::create_directories(target.parent_path(), ec);
    ReplaceFile(target, bytes.data(), bytes.size());
  }
  // Two sizes are kept: the source's, for the quick test above, and the copy's inside `file`. They
  // differ when an unfinished record was cut off.
  handed_[relative] = {size, modified, file};
  return file;
}

std::optional<fs::path> HandIn::Run(const fs::path& share, const std::string& time) {
  std::error_code ec;
  if (!fs::is_directory(share, ec)) throw FileError("Папка сдачи " + PathText(share) + " не найдена.");
  const std::optional<fs::path> folder = HandInFolder(IniSettings(home_.Settings()), share);
  if (!folder) return std::nullopt;
  // A new registration leads to another folder, where nothing has been handed in yet, so what was
  // remembered for the old one must go.
  if (*folder != folder_) {
    folder_ = *folder;
    handed_.clear();
  }
  const fs::path userResult = *folder / kUserResult;
  fs::create_directories(userResult, ec);
  if (ec) throw FileError("Не удалось создать папку " + PathText(userResult) + ".");

  HandInManifest manifest{time, {}};
  std::set<std::string> present;
  for (const std::string& relative : FilesToHandIn(home_.UserResult())) {
    const fs::path source = home_.UserResult() / fs::u8path(relative);
    manifest.files.push_back(Copy(source, userResult, relative, Lower(relative) == "result.dat"));
    present.insert(relative);
  }
  // Forgets files that have left the home folder; erase returns the next iterator, so the loop
  // goes on correctly.
  for (auto it = handed_.begin(); it != handed_.end();)
    it = present.count(it->first) ? std::next(it) : handed_.erase(it);
  const std::string text = ManifestText(manifest);
  ReplaceFile(*folder / kHandInManifest, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // Comes after the new manifest: deleting earlier would leave the old manifest listing files that
  // are gone.
  RemoveFilesNotHanded(userResult, present);
  return folder;
}

}  // namespace epure
