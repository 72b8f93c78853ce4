/*
 * Pairs each distinct teacher's solution with two PNG files and with the HTML that shows them.
 * DistinctSolutions decides what is drawn, and the check, the writer and the page section all
 * start from it, while PictureName gives the writer and the page the same relative path. The three
 * therefore agree only as long as the report's store tasks stay unchanged between the calls.
 */
#include "cli/report/report_space.h"

#include <system_error>
#include <vector>

#include "canvas/space_painter.h"
#include "cli/report/report_html.h"
#include "model/drawing_frame.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/records/attempt_overlay.h"
#include "tasks/task_store_layout.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

// One solution drawing of a task, and the variant folders that keep it.
struct SolutionPictures {
  // The task whose key names the files; the variants merged into this entry share its pictures.
  TaskKey first;
  std::vector<int> variants;
  // Borrowed from the report's store, so the list must not outlive the report or a change to its
  // tasks.
  const TaskSolution* solution;
};

// Drawings are compared by their encoded bytes. The task map is ordered by section, task and
// variant, so the lowest variant comes first and the list ascends. If variants 1 and 3 of a task
// match and 2 differs, the result is {1, 3} and {2}.
std::vector<SolutionPictures> DistinctSolutions(const ClassReport& report) {
  std::vector<SolutionPictures> found;
  if (!report.store) return found;
  for (const auto& [key, task] : report.store->tasks) {
    if (!task.solution) continue;
    const DrawingBytes bytes = EncodeDrawing(task.solution->drawing);
    bool known = false;
    for (SolutionPictures& seen : found) {
      // Section and task must match too: equal drawings of different tasks keep separate pictures
      // and captions.
      if (seen.first.section == key.section && seen.first.task == key.task &&
          EncodeDrawing(seen.solution->drawing) == bytes) {
        seen.variants.push_back(key.variant);
        known = true;
        break;
      }
    }
    if (!known) found.push_back({key, {key.variant}, &*task.solution});
  }
  return found;
}

// Relative to the report folder with forward slashes, since it serves both as a file path and as
// an image source. Variant 2 puts "-2" before the kind; variant 0 adds nothing.
std::string PictureName(const TaskKey& key, const char* kind) {
  return "solutions/space/" + tasks::TaskFileStem(key.section, key.task) +
         (key.variant > 0 ? "-" + std::to_string(key.variant) : "") + "-" + kind + ".png";
}

constexpr const char* kEpure = "epure";
constexpr const char* kSpace = "space";

// Variant 0 means a store without variant folders, so the caption stops at the task. Variants {1,
// 3} add ", варианты 1, 3".
std::string Caption(const SolutionPictures& pictures) {
  std::string text = "Задача " + tasks::TaskFileStem(pictures.first.section, pictures.first.task);
  if (pictures.first.variant == 0) return text;
  text += pictures.variants.size() > 1 ? ", варианты " : ", вариант ";
  for (std::size_t i = 0; i < pictures.variants.size(); ++i)
    text += (i > 0 ? ", " : "") + std::to_string(pictures.variants[i]);
  return text;
}

std::string Figure(const std::string& src, const std::string& caption) {
  return "<figure><img src=\"" + EscapeHtml(src) + "\" alt=\"" + EscapeHtml(caption) + "\"><figcaption>" +
         EscapeHtml(caption) + "</figcaption></figure>\n";
}

}  // namespace

// Encodes every solution just as the writer does, so it is true exactly when WriteSpacePictures
// has something to draw.
bool NeedsSpacePictures(const ClassReport& report) { return !DistinctSolutions(report).empty(); }

void WriteSpacePictures(const ClassReport& report, const fs::path& out) {
  for (const SolutionPictures& pictures : DistinctSolutions(report)) {
    const fs::path epure = out / fs::u8path(PictureName(pictures.first, kEpure));
    std::error_code ec;
    // A folder that is already there is no error, so repeating this for each solution does no
    // harm.
    fs::create_directories(epure.parent_path(), ec);
    if (ec) throw FileError("Не удалось создать папку " + PathText(epure.parent_path()) + ".");
    const DrawingRecord& drawing = pictures.solution->drawing;
    // Paired with an empty drawing, the overlay has only the solution's elements to show.
    WritePngFile(epure, RenderSolutionOverlay(drawing, EmptyDrawing(),
                                              TaskNumber{pictures.first.section, pictures.first.task}));
    WritePngFile(out / fs::u8path(PictureName(pictures.first, kSpace)),
                 RenderSpacePicture(drawing, SpaceView{}, QSize(kImageWidth, kImageHeight), SpaceInks{}));
  }
}

std::string SpaceSolutionsHtml(const ClassReport& report) {
  const std::vector<SolutionPictures> solutions = DistinctSolutions(report);
  if (solutions.empty()) return {};
  std::string html =
      "<h2>Решения в пространстве</h2>\n<p>Решение преподавателя: эпюр и то же в пространстве, как его "
      "показывает окно «Пространственная модель».</p>\n";
  for (const SolutionPictures& pictures : solutions) {
    const std::string caption = Caption(pictures);
    html += "<div class=\"pair\">\n" + Figure(PictureName(pictures.first, kEpure), caption + ": эпюр") +
            Figure(PictureName(pictures.first, kSpace), caption + ": в пространстве") + "</div>\n";
  }
  return html;
}

}  // namespace epure::report
