#pragma once
// The settings file USER_RESULT/velkar.ini and the small operations that wrap
// the keys several windows share. Every access opens and releases the file;
// nothing is cached.
#include <filesystem>
#include <optional>
#include <string>

#include "model/colour.h"
#include "model/drawing_model.h"
#include "model/settings_store.h"
#include "model/shared_state.h"
#include "session/run/settings_profile.h"

namespace epure {

// A Windows private profile: values are raw text to the end of the line (no
// escapes, no lists), section and key names match without regard to case, the
// first section and key of a name count, and a value in double quotes loses
// them. The file is code page 1251; one that is valid UTF-8 is read as UTF-8.
// A write changes only the line of its key (or adds it at the end of its
// section, or a new section at the end of the file), keeps every other line,
// comment, quote and line ending, saves the file in code page 1251 and
// replaces it through a temporary beside it.
class IniSettings : public SettingsStore {
 public:
  explicit IniSettings(std::filesystem::path file);
  // The same file held in `bytes`, which must outlive the settings and which
  // only they change: the bytes are parsed once, reads are answered from
  // them, and every write puts the file's new bytes there (and reads them
  // back, as the file's next access would). For whoever drives the reader
  // and writer in memory (the fuzz target); the program never does.
  explicit IniSettings(std::string& bytes);

  std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
  // Throws FileError when the file cannot be written.
  void Write(const std::string& section, const std::string& key, const std::string& value) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string* memory_ = nullptr;  // null when the settings are a file
  SettingsProfile parsed_;         // `memory_` parsed; unused for a file
};

// The stored path of the task store, or kNoBasePath.
inline constexpr const char* kNoBasePath = "Error";
std::string ReadBasePath(const SettingsStore& settings);
void WriteBasePath(SettingsStore& settings, const std::string& path);
// A stored path is used when it is not the marker, is longer than 2
// characters and names an existing folder.
bool IsUsableBasePath(const std::string& path);

// Work/Computer and Work/Time, 0 when absent.
struct WorkSettings {
  int computer = 0;
  int minutes = 0;
};
WorkSettings LoadWorkSettings(const SettingsStore& settings);
// Writes each of the two keys only when its stored value differs.
void SaveWorkSettings(SettingsStore& settings, int computer, int minutes);

// Work/Computer as text of at most 5 characters.
std::string ReadWorkstationNumber(const SettingsStore& settings);

// Work/HandIn: the class's shared folder the session is handed in to, or
// std::nullopt when the key is absent or empty (no hand-in).
std::optional<std::filesystem::path> ReadHandInShare(const SettingsStore& settings);

// Work/Time as the teacher typed it (the setup window keeps the text).
void WriteSessionMinutesText(SettingsStore& settings, const std::string& text);

// Test/Pr<section>: how many tasks of the section the test programme takes,
// as text ("0" when absent).
std::string ReadProgrammeCount(const SettingsStore& settings, int section);
void WriteProgrammeCount(SettingsStore& settings, int section, const std::string& text);

// The task on the drawing as stored (Today/Razdel, Today/Task, Today/Num),
// 0 for each key that is absent.
struct CurrentTask {
  int section = 0;
  int task = 0;
  int index = 0;
};
CurrentTask ReadCurrentTask(const SettingsStore& settings);
// The number the redraw paints: Today/Razdel and Today/Task, 1 when absent.
TaskNumber ReadDrawingTaskNumber(const SettingsStore& settings);

// Clock/Begin and Clock/End as stored, std::nullopt when absent.
std::optional<std::string> ReadClockBegin(const SettingsStore& settings);
std::optional<std::string> ReadClockEnd(const SettingsStore& settings);

// Hint/Kol: the number of hint pages, 0 when absent.
int ReadHintPageCount(const SettingsStore& settings);
void WriteHintPageCount(SettingsStore& settings, int count);

// User/Name and User/Group: who registered last, empty when absent.
struct Student {
  std::string surname;
  std::string group;
};
Student ReadStudent(const SettingsStore& settings);
// Writes User/Name and User/Group, in that order.
void WriteStudent(SettingsStore& settings, const Student& student);

// The four drawing colours of the settings file into `state`, where the
// redraw takes them. Throws ConversionError naming the key.
void LoadDrawingColours(const SettingsStore& settings, SharedState& state);

// Whether the hints window opens when a session begins (Hint/ShowHint = 1, the default).
bool ReadShowHint(const SettingsStore& settings);
void WriteShowHint(SettingsStore& settings, int value);

// Whether the teacher lets a wrong verdict name the first step of the
// teacher's solution the attempt lacks (Test/Explain = 1; off when absent).
bool ReadExplainMistakes(const SettingsStore& settings);
// Whether the student may save the drawing as a PDF from the main window's
// menu (Test/Export = 1; off when absent).
bool ReadDrawingExportAllowed(const SettingsStore& settings);

// Whether the main window offers the space model of the drawing (off only
// with Test/Space = 0, for a test where the teacher wants the epure alone).
bool ReadSpaceModelOffered(const SettingsStore& settings);

// The task on the drawing: Today/Razdel, Today/Task, Today/Num, in that order.
void WriteCurrentTask(SettingsStore& settings, int section, int task, int index);

// The four colours of the drawing area, section Color: Fon, Line, Uslovie,
// Reshenie; white, red, black and blue when absent.
struct DrawingColours {
  Colour background = colours::kWhite;
  Colour axis = colours::kRed;
  Colour condition = colours::kBlack;
  Colour solution = colours::kBlue;
};
// Throws ConversionError naming the key when a value is no colour.
DrawingColours ReadDrawingColours(const SettingsStore& settings);
// Color/Uslovie alone (the colour of the texts stamped on a picture), with the
// same default and error.
Colour ReadConditionColour(const SettingsStore& settings);
// Writes the four keys in that order, each a standard name or "$00BBGGRR".
void WriteDrawingColours(SettingsStore& settings, const DrawingColours& colours);

}  // namespace epure
