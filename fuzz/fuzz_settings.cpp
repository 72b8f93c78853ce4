// The settings file USER_RESULT/velkar.ini: every key the program reads, with
// the conversions of colours and times, and a write into the file as found,
// all on the file's bytes in memory.
#include <QTime>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/colour.h"
#include "model/file_error.h"
#include "session/records/session_report.h"
#include "session/run/session_clock.h"
#include "session/run/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  // In memory: the reader and the writer are the file's own, only the bytes stay off the disk.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  IniSettings settings(bytes);
  try {
    IsUsableBasePath(ReadBasePath(settings));
    LoadWorkSettings(settings);
    ReadWorkstationNumber(settings);
    ReadShowHint(settings);
    settings.ReadInteger("Hint", "Kol", 0);
    for (const char* key : {"Fon", "Line", "Uslovie", "Reshenie"}) {
      try {
        ColourFromText(settings.ReadString("Color", key, "clWhite"));
      } catch (const ConversionError&) {
      }
    }
    for (const char* key : {"Begin", "End"}) ParseTimeOfDay(settings.ReadString("Clock", key, "Нет"));
    for (const char* key : {"Pr1", "Pr2", "Pr3", "Pr4", "Pr5"}) settings.ReadString("Test", key, "0");
    ReadSessionReport(settings);
    RecordTestedAttempt(settings, 4, 2, 7);
    WriteCurrentTask(settings, 1, 2, 3);
    settings.Read("Today", "Num");
  } catch (const FileError&) {
  }
  return 0;
}
