/*
 * Joins refusal codes into one line of text and tells whether a new name is already held by an
 * element of the other kind.
 */
#include "tasks/refusals.h"

#include "model/elements.h"
#include "model/errors.h"

namespace epure::tasks {

std::string DescribeErrors(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) {
    if (!text.empty()) text += "; ";
    text += "ошибка " + std::to_string(code) + ": " + ErrorMessage(code);
  }
  return text;
}

std::string PointNameClash(const DrawingRecord& drawing, const ElementName& name) {
  // Only circles are looked at; a second point of that name is not reported here.
  return CircleNameFree(drawing, name) ? std::string() : "так уже названа окружность";
}

std::string CircleNameClash(const DrawingRecord& drawing, const ElementName& name) {
  return PointNameFree(drawing, name) ? std::string() : "так уже названа точка";
}

}  // namespace epure::tasks
