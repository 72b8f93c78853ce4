#include "tasks/refusals.h"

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

}  // namespace epure::tasks
