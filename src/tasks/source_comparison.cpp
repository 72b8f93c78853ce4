/*
 * Runs each task source again and sets the result against the files of a store, collecting the
 * differences in one list. For each source Comparison picks the variant of the folder, takes its
 * run from the shared map or makes it, and then compares drawing, condition and answer in that
 * order. Store files that cannot be read are passed over here, because the store check reports
 * them. CompareWithSources drives this and takes the list at the end.
 */
#include "tasks/source_comparison.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <tuple>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "session/path_case.h"
#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "tasks/answer_text_check.h"
#include "tasks/drawing_listing.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

std::string ModelTriple(Fixed4 x, Fixed4 y, Fixed4 z) {
  return FormatModelNumber(x) + " " + FormatModelNumber(y) + " " + FormatModelNumber(z);
}

// The last newline ends a line and opens no further one: "a\nb\n" gives two lines. Blank lines in
// between are kept, so positions in two listings stay comparable.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// "в хранилище «point A" 30 45», по файлу задачи «point A" 30 40»": the first listed element that differs.
std::string FirstDifference(const DrawingRecord& stored, const DrawingRecord& built) {
  std::vector<std::string> had = Lines(ListDrawing(stored));
  std::vector<std::string> wanted = Lines(ListDrawing(built));
  const auto shown = [](const std::vector<std::string>& lines, std::size_t at) {
    return at < lines.size() ? "«" + lines[at] + "»" : std::string("ничего");
  };
  // Runs to the longer listing's end, so an element that only one side has is found too and the
  // other side is shown as «ничего».
  for (std::size_t at = 0; at < std::max(had.size(), wanted.size()); ++at)
    if (at >= had.size() || at >= wanted.size() || had[at] != wanted[at])
      return "в хранилище " + shown(had, at) + ", по файлу задачи " + shown(wanted, at);
  return "отличаются места подписей или толщина линий";  // what the listing leaves out
}

// The first line of a condition file, as build writes it.
std::optional<std::string> StoredCondition(const std::filesystem::path& file) {
  // Binary mode keeps the '\r' of a Windows line end on every platform, and it is dropped by hand
  // below. An absent or empty file gives nullopt, while a file holding just a line end gives an
  // empty string, which is compared.
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

class Comparison {
 public:
  // The two answer files are read under separate handlers, so a fault in answers.txt does not stop
  // the comparison with answer.dat.
  Comparison(const std::filesystem::path& store, SourceRuns& runs) : store_(store), runs_(runs) {
    try {
      answers_ = ReadAnswers(AnswerFilePath(store.u8string()));
    } catch (const std::exception&) {
      answersRead_ = false;  // the store check reports the answer file
    }
    try {
      kindAnswers_ = ReadAnswerText(AnswerTextPath(store.u8string()));
    } catch (const std::exception&) {
      // the store check reports answers.txt
    }
  }

  void Compare(const VariantSource& source, int folder) {
    // Folder 0 is a store without variants, which holds variant 1.
    const int variant = folder > 0 ? VariantInFolder(source, folder) : 1;
    const TaskSource task = TaskOfVariant(source, variant);
    auto [known, fresh] = runs_.try_emplace({source.file, variant});
    if (fresh) {
      known->second = RunTask(task, RunMode::kRun);
      for (const std::string& refusal : known->second.refusals) differences_.push_back({refusal, ""});
    }
    const TaskRun& run = known->second;
    const std::string name = "задача " + TaskFileStem(task.section, task.task) + ": ";
    const std::filesystem::path drawing = ResolvePathIgnoringCase(DrawFile(store_, task.section, task.task));
    if (!std::filesystem::exists(drawing)) {
      // Without a drawing the task counts as absent, and one message says so; going on would add
      // more differences about the same task.
      differences_.push_back({source.file.string(), name + "её нет в хранилище"});
      return;
    }
    CompareDrawing(drawing, run, Place(source.file, 0), name);
    CompareCondition(task, Place(source.file, task.conditionLine), name);
    CompareAnswer(task, run, Place(source.file, task.answerLine), name);
  }

  std::vector<SourceDifference> Take() { return std::move(differences_); }

 private:
  void CompareDrawing(const std::filesystem::path& file, const TaskRun& run, const std::string& place,
                      const std::string& name) {
    try {
      const DrawingRecord stored = ReadDrawingFile(file);
      // The encoded bytes decide, so label places and line widths count as well, though the
      // listing used for the message leaves them out.
      if (EncodeDrawing(stored) != EncodeDrawing(run.taskDrawing))
        differences_.push_back(
            {place, name + "чертёж в хранилище другой: " + FirstDifference(stored, run.taskDrawing)});
    } catch (const FileError&) {
      // the store check reports the drawing
    }
  }

  void CompareCondition(const TaskSource& task, const std::string& place, const std::string& name) {
    const std::optional<std::string> stored =
        StoredCondition(ResolvePathIgnoringCase(StoryFile(store_, task.section, task.task)));
    // Compared in code page 1251, the encoding of the stored file; the stored text is turned into
    // UTF-8 only for the message.
    const std::string wanted = Utf8ToCp1251(task.condition);
    if (stored && *stored != wanted)
      differences_.push_back({place, name + "условие в хранилище другое: «" + Cp1251ToUtf8(*stored) +
                                         "», по файлу задачи «" + task.condition + "»"});
  }

  void CompareAnswer(const TaskSource& task, const TaskRun& run, const std::string& place,
                     const std::string& name) {
    // Also skips the answers.txt comparison below when the run found no answer or answer.dat could
    // not be read.
    if (!run.answerFound || !answersRead_) return;
    // Takes the first record of the task, the one that counts when a task has several.
    const auto stored = std::find_if(answers_.begin(), answers_.end(), [&](const AnswerRecord& r) {
      return r.section == task.section && r.task == task.task;
    });
    // Only chooses the wording: an answer that comes from a solution or a named point is computed,
    // any other is written in the source.
    const bool solved = task.solutionLine != 0 || !task.answerName.empty();
    if (stored == answers_.end()) {
      differences_.push_back({place, name + "в хранилище нет ответа"});
    } else if (stored->x != run.answerX || stored->y != run.answerY || stored->z != run.answerZ) {
      differences_.push_back({place, name + "в хранилище ответ " +
                                         ModelTriple(stored->x, stored->y, stored->z) +
                                         (solved ? ", а решение даёт " : ", а в файле задачи ") +
                                         ModelTriple(run.answerX, run.answerY, run.answerZ)});
    }
    // Checked even after a difference above, so one task can report both files.
    if (const auto differs = CompareKindAnswer(kindAnswers_, run, task.section, task.task))
      differences_.push_back({place, name + *differs});
  }

  std::filesystem::path store_;
  // Belongs to the caller and must outlive this object; runs added here serve the caller's later
  // comparisons.
  SourceRuns& runs_;
  std::vector<AnswerRecord> answers_;
  bool answersRead_ = true;
  KindAnswerFile kindAnswers_;
  std::vector<SourceDifference> differences_;
};

}  // namespace

std::vector<SourceDifference> CompareWithSources(const std::filesystem::path& store,
                                                 const std::vector<VariantSource>& sources, int folder,
                                                 SourceRuns& runs) {
  Comparison comparison(store, runs);
  for (const VariantSource& source : sources) {
    try {
      comparison.Compare(source, folder);
    } catch (const SourceError& error) {
      // A SourceError ends the comparison and is the whole result: if the third source throws,
      // differences found in the first two are not returned.
      return {{error.what(), ""}};
    }
  }
  return comparison.Take();
}

}  // namespace epure::tasks
