// The teacher's solution beside a store: the solution drawing (the first 5800
// bytes of an input that long) and its steps file (the rest), read as the
// program reads them, then compared with the task's given part and diagnosed.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/solution_diagnosis.h"
#include "session/store/teacher_solution.h"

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
  fuzz::WriteInput(dir / "A6.txt", data + drawingSize, size - drawingSize);
  try {
    if (const auto solution = ReadTaskSolution(store, 1, 6, task)) {
      const AttemptDiagnosis diagnosis = DiagnoseAttempt(solution->drawing, solution->steps, task);
      StepListLines(diagnosis);
      FirstMissingText(diagnosis);
    }
    ReadSolutionSteps(dir / "A6.txt", "A6");
  } catch (const FileError&) {
  }
  return 0;
}
