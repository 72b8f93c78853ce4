/*
 * Builds the step-by-step replay of an attempt in two passes over the report. ReadReplays goes
 * first and hangs an AttemptReplay on the attempts whose archived drawing is still theirs;
 * ReplayHtml and ReplayAssets later only turn that stored result into markup. A replay without a
 * drawing carries just a note, while one with a drawing but no usable order still gets its steps,
 * with a note on how they were ordered. The markup and the script meet through class names and
 * data attributes, so the two must change together.
 */
#include "cli/report/report_replay.h"

#include <algorithm>
#include <system_error>

#include "cli/report/report_archive.h"
#include "cli/report/report_html.h"
#include "model/drawing_svg.h"
#include "model/file_error.h"
#include "session/records/attempt_overlay.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

// Ends a sentence the notes have begun: it starts in lower case and closes with the full stop, so
// the text before it has to end in "показаны " or similar.
constexpr const char* kDependencyRule =
    "в порядке, который допускают связи элементов: окружность после своего центра, прямая после своих точек, "
    "точка на окружности после окружности.";

// Keyed on classes, not ids, because one copy serves every replay section of the page.
constexpr const char* kStyle = R"(<style>
.replay { margin: 0.6em 0 1.2em; }
.replay-controls { display: flex; align-items: center; gap: 0.5em; margin: 0.3em 0; flex-wrap: wrap; }
.replay-slider { width: 20em; }
.replay-drawing svg { border: 1px solid #b0b0b0; max-width: 100%; height: auto; }
</style>
)";

// Each replay section drives its own drawing: step k shows the condition
// (step 0) and the first k elements the student built.
constexpr const char* kScript = R"(<script>
document.querySelectorAll('.replay').forEach(function (replay) {
  var slider = replay.querySelector('.replay-slider');
  var steps = replay.querySelectorAll('g.step');
  var caption = replay.querySelector('.replay-step');
  var layer = replay.querySelector('.replay-solution');
  function show(k) {
    k = Math.max(0, Math.min(+slider.max, k));
    slider.value = k;
    var what = caption.getAttribute('data-start');
    steps.forEach(function (g) {
      var n = +g.getAttribute('data-step');
      g.setAttribute('display', n <= k ? 'inline' : 'none');
      if (n === k && k > 0) what = g.getAttribute('data-what');
    });
    caption.textContent = 'Шаг ' + k + ' из ' + slider.max + ': ' + what;
  }
  function showLayer() {
    if (layer) replay.querySelector('g.solution').setAttribute('display', layer.checked ? 'inline' : 'none');
  }
  slider.addEventListener('input', function () { show(+slider.value); });
  replay.querySelector('.replay-back').addEventListener('click', function () { show(+slider.value - 1); });
  replay.querySelector('.replay-next').addEventListener('click', function () { show(+slider.value + 1); });
  if (layer) layer.addEventListener('change', showLayer);
  show(+slider.value);
  showLayer();
});
</script>
)";

// How far the order kept beside the drawing gives the steps; empty when it gives them all.
std::string OrderNote(const ConstructionOrder& kept, const DrawingRecord& drawing) {
  // Given elements are passed over, as they belong to the condition at step 0 and need no place in
  // the order. One built element missing from the file is enough for the note: with A, B and C
  // built and only A and C kept, B triggers it.
  for (const ElementKey& key : DependencyOrder(drawing)) {
    if (!IsGiven(drawing, key) && std::find(kept.begin(), kept.end(), key) == kept.end())
      return std::string("Элементы, которых нет в файле порядка построения, показаны после остальных ") +
             kDependencyRule;
  }
  return {};
}

// Ends in one of three states: no drawing and a note saying why; a drawing with an empty order and
// an orderNote; or a drawing with the order read from its file, where orderNote is empty if that
// order covers all built elements.
AttemptReplay ReadReplay(const Workstation& station, const Attempt& attempt) {
  AttemptReplay replay;
  const ArchivedDrawingFile archived = ReadArchivedDrawing(station, attempt);
  if (!archived.present) {
    replay.note = "Чертежа этой попытки нет в архиве рабочего места (USER_RESULT/ARCHIVE/" + archived.name +
                  "): показать ход построения нельзя.";
    return replay;
  }
  if (!archived.drawing) {
    replay.note = "Чертёж этой попытки в архиве не читается: " + archived.error;
    return replay;
  }
  // From here on the replay can be shown, so trouble with the order file changes only orderNote
  // and leaves the drawing in place.
  replay.drawing = archived.drawing;
  const fs::path orderFile = ConstructionOrderFile(archived.file);
  std::error_code ec;
  // symlink_status looks at the link itself, where status would follow it to its target. With the
  // error code overload a missing file does not throw; it is simply no link, and the read below
  // deals with it.
  if (fs::is_symlink(fs::symlink_status(orderFile, ec))) {
    replay.orderNote = "Файл порядка построения «" + orderFile.filename().u8string() +
                       "» — ссылка, её программа не читает. Шаги показаны " + kDependencyRule;
    return replay;
  }
  try {
    // Takes the path of the drawing, not of the order file. No value means that no order was kept,
    // which is told apart from a file that fails to read and throws.
    const std::optional<ConstructionOrder> order = ReadConstructionOrder(archived.file);
    if (!order) {
      replay.orderNote = std::string(
                             "Порядок построения этого чертежа не сохранён (его сохраняют только новые "
                             "версии программы). Шаги показаны ") +
                         kDependencyRule;
      return replay;
    }
    replay.order = *order;
    replay.orderNote = OrderNote(replay.order, *replay.drawing);
  } catch (const FileError& error) {
    // The order is still empty here, because the exception comes before it is assigned. The
    // leading space parts the error's own sentence from the next one.
    replay.orderNote = error.what() + std::string(" Шаги показаны ") + kDependencyRule;
  }
  return replay;
}

// The slider starts at its maximum, so the page opens on the finished drawing. Five steps give
// positions 0 to 5, where 0 is the bare condition. The caption is left empty because the script
// fills it when it first calls show.
std::string Controls(int steps, bool solution) {
  const std::string last = std::to_string(steps);
  std::string html =
      "<div class=\"replay-controls\">\n<button type=\"button\" class=\"replay-back\" title=\"Шаг "
      "назад\">◀</button>\n"
      "<input type=\"range\" class=\"replay-slider\" min=\"0\" max=\"" +
      last + "\" value=\"" + last + "\" step=\"1\" aria-label=\"Шаг построения\">\n" +
      "<button type=\"button\" class=\"replay-next\" title=\"Шаг вперёд\">▶</button>\n" +
      "<span class=\"replay-step\" data-start=\"условие задачи\"></span>\n";
  // The script takes a missing checkbox to mean that there is no solution layer, so this must
  // appear exactly when DrawingSvg is given a solution. The box starts unchecked, and the script
  // hides the layer on load to match.
  if (solution)
    html +=
        "<label><input type=\"checkbox\" class=\"replay-solution\"> <span class=\"solution\">решение "
        "преподавателя</span></label>\n";
  return html + "</div>\n";
}

}  // namespace

void ReadReplays(ClassReport& report) {
  for (Workstation& station : report.workstations) {
    for (std::size_t number = 0; number < station.attempts.size(); ++number) {
      Attempt& a = station.attempts[number];
      // Once a later attempt has replaced the archived drawing, the file shows that attempt's
      // work, so the earlier one gets no replay.
      if (ArchivedItsDrawing(a) && !ArchivedDrawingReplacedBy(station, number))
        a.replay = ReadReplay(station, a);
    }
  }
}

// Both indexes are used unchecked and must exist in the report. ReadReplays must have run before,
// or every attempt looks as if it had no replay.
std::string ReplayHtml(const ClassReport& report, std::size_t row, std::size_t number) {
  const Workstation& station = report.workstations[row];
  const Attempt& a = station.attempts[number];
  if (!a.replay) return {};
  const AttemptReplay& replay = *a.replay;
  // A comparison with the solution has named the missing drawing already.
  if (!replay.drawing) return a.comparison ? "" : "<p class=\"note\">" + EscapeHtml(replay.note) + "</p>\n";
  const TaskInfo* task = TaskOf(report, station, a);
  // Points into the report and is null when the task is unknown or has no solution; the controls
  // and the drawing below both depend on it.
  const DrawingRecord* solution = task && task->solution ? &task->solution->drawing : nullptr;
  // Default overlay colours, so that the replay uses the same palette as the overlay look.
  const OverlayLook colours;
  SvgLook look;
  look.background = colours.drawing.background;
  look.axis = colours.drawing.axis;
  look.condition = colours.drawing.condition;
  look.solution = colours.drawing.solution;
  look.overlay = colours.solution;
  // Attempt 0 becomes replay-1. The number is unique within one workstation, which is enough for a
  // page that shows a single one.
  std::string html = "<section class=\"replay\" id=\"replay-" + std::to_string(number + 1) +
                     "\">\n<p><b>Ход построения</b> (чертёж из архива)</p>\n";
  if (!replay.orderNote.empty()) html += "<p class=\"note\">" + EscapeHtml(replay.orderNote) + "</p>\n";
  html += Controls(BuiltStepCount(*replay.drawing), solution != nullptr);
  // Goes in unescaped because it is markup. The script looks inside it for the step groups and,
  // with the checkbox present, for the solution group.
  html += "<div class=\"replay-drawing\">\n" +
          DrawingSvg(*replay.drawing, replay.order, a.section, a.task, solution, look) + "\n</div>\n";
  return html + "</section>\n";
}

std::string ReplayAssets(const Workstation& station) {
  // A replay that has only a note shows no slider, so it does not call for the script.
  const bool any = std::any_of(station.attempts.begin(), station.attempts.end(),
                               [](const Attempt& a) { return a.replay && a.replay->drawing; });
  return any ? std::string(kStyle) + kScript : std::string();
}

}  // namespace epure::report
