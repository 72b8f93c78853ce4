#include "cli/report_attempt.h"

#include "cli/report_html.h"

namespace epure::report {

std::string AttemptHtml(const Attempt& a, std::size_t number, std::size_t row) {
  std::string html =
      "<h3>" + std::to_string(number + 1) + ". Раздел " + std::to_string(a.section) + ", задача " +
      std::to_string(a.task) + ": " +
      (a.right ? "<span class=\"right\">правильно</span>" : "<span class=\"wrong\">неправильно</span>") +
      (a.time.empty() ? "" : " (" + EscapeHtml(a.time) + ")") + "</h3>\n";
  if (a.picture.empty())
    return html + "<p class=\"note\">Рисунок не найден: " + EscapeHtml(a.pictureName) + "</p>\n";
  const std::string src = PictureFolder(row) + "/" + CopiedPictureName(a, number);
  return html + "<p><img src=\"" + EscapeHtml(src) + "\" alt=\"Решение: раздел " + std::to_string(a.section) +
         ", задача " + std::to_string(a.task) + "\"></p>\n";
}

}  // namespace epure::report
