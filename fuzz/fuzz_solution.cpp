// The teacher's solution beside a store: the solution drawing (the first 5800
// bytes of an input that long), its steps file (the rest, up to a NUL byte)
// and its statements file (what follows the NUL, when there is one), read as
// the program reads them, then compared with the task's given part and
// judged, its statements run on it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/solution_diagnosis.h"
#include "session/store/teacher_solution.h"
#include "tasks/solution_judge.h"

namespace {

// The given elements of `solution`: the task drawing it claims to belong to.
epure::DrawingRecord GivenPart(const epure::DrawingRecord& solution) {
  epure::DrawingRecord task = epure::EmptyDrawing();
  for (int i = 0; i < solution.pointCount; ++i)
    if (solution.points[static_cast<std::size_t>(i)].condition)
      task.points[task.pointCount++] = solution.points[static_cast<std::size_t>(i)];
  for (int i = 0; i < solution.lineCount; ++i)
    if (solution.lines[static_cast<std::size_t>(i)].condition)
      task.lines[task.lineCount++] = solution.lines[static_cast<std::size_t>(i)];
  for (int i = 0; i < solution.circleCount; ++i)
    if (solution.circles[static_cast<std::size_t>(i)].condition)
      task.circles[task.circleCount++] = solution.circles[static_cast<std::size_t>(i)];
  return task;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const std::filesystem::path store = fuzz::FuzzFolder();
  const std::filesystem::path dir = SolutionDir(store, 1);
  std::filesystem::create_directories(dir);
  const std::size_t drawingSize = size >= layout::kDrawingRecordSize ? layout::kDrawingRecordSize : 0;
  DrawingRecord task = EmptyDrawing();
  if (drawingSize) {
    fuzz::WriteInput(dir / "A6.vlk", data, drawingSize);
    try {
      task = GivenPart(ReadDrawingFile(dir / "A6.vlk"));
    } catch (const FileError&) {
    }
  } else {
    std::filesystem::remove(dir / "A6.vlk");
  }
  const std::uint8_t* tail = data + drawingSize;
  const std::size_t tailSize = size - drawingSize;
  const auto* nul = static_cast<const std::uint8_t*>(std::memchr(tail, 0, tailSize));
  const std::size_t stepsSize = nul ? static_cast<std::size_t>(nul - tail) : tailSize;
  fuzz::WriteInput(dir / "A6.txt", tail, stepsSize);
  if (nul) {
    fuzz::WriteInput(dir / "A6.stm", nul + 1, tailSize - stepsSize - 1);
  } else {
    std::filesystem::remove(dir / "A6.stm");
  }
  try {
    ReadSolutionStatements(dir / "A6.stm", "A6");
  } catch (const FileError&) {
  }
  try {
    if (auto solution = ReadTaskSolution(store, 1, 6, task)) {
      const AttemptDiagnosis diagnosis = tasks::JudgeAttempt(*solution, task);
      StepListLines(diagnosis);
      FirstMissingText(diagnosis);
      tasks::StatementMismatches(*solution);
    }
    ReadSolutionSteps(dir / "A6.txt", "A6");
  } catch (const FileError&) {
  }
  return 0;
}
