/*
 * Builds, as strings, the HTML pieces the report's pages are put together from, and the relative
 * names under which pages and pictures lie in the report folder. A page is PageStart, its body and
 * PageEnd, with the shared style embedded in its head. Names count from 1 while rows and attempts
 * count from 0, so a link and the code that writes its target must pass the same index.
 */
#include "cli/report/report_html.h"

#include <algorithm>

#include "model/drawing_svg.h"
#include "session/records/attempt_overlay.h"

namespace epure::report {
namespace {

// Fits a window 1200 pixels wide: headings and free texts wrap, figures do
// not, and two drawings side by side shrink together.
const char* const kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1em; color: #10205a; background: #fffbf0; }
h1 { font-size: 1.4em; } h2 { font-size: 1.15em; margin-top: 1.5em; } h3 { font-size: 1em; margin-top: 1.5em; }
table { border-collapse: collapse; background: white; }
th, td { border: 1px solid #8090b0; padding: 0.2em 0.45em; text-align: left; vertical-align: top;
         white-space: nowrap; }
th { background: #10205a; color: white; white-space: normal; }
td.n, th.n { text-align: right; }
td.group, td.name, td.label, td.text, td.condition, td.unfinished { white-space: normal; overflow-wrap: break-word; }
td.group { width: 8em; } td.name { width: 11em; }
table.class { font-size: 0.9em; }
td.text { min-width: 12em; max-width: 40em; }
table.tasks { font-size: 0.9em; }
td.condition { min-width: 20em; max-width: 40em; }
td.shared { background: #ffe0e0; color: #a01010; font-weight: bold; }
td.unfinished { color: #806000; font-style: italic; }
tr.average td { background: #eef2fa; font-style: italic; }
.right { color: #106010; font-weight: bold; } .wrong { color: #a01010; font-weight: bold; }
.abandoned { color: #806000; font-weight: bold; }
.skipped td { background: #fff0f0; }
.note { color: #a01010; }
.task { max-width: 60em; }
.correction { margin-left: 2em; padding-left: 1em; border-left: 3px solid #8090b0; }
img { border: 1px solid #8090b0; width: 545px; height: 500px; }
.pair { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-start; }
figure { margin: 0; flex: 0 1 545px; min-width: 0; }
figure img { width: 100%; height: auto; aspect-ratio: 545 / 500; box-sizing: border-box; }
figcaption { font-size: 0.9em; margin-top: 0.2em; }
ol.steps { max-width: 60em; }
li.built { color: #106010; } li.missing { color: #a01010; } li.first { font-weight: bold; }
.solution { font-weight: bold; }
)";

// The colour the solution is drawn in over an attempt.
std::string SolutionColourRule() {
  // Taken from the overlay's own constant, so the words about the solution and its lines in the
  // pictures keep one colour.
  const Colour c = kSolutionOverlayColour;
  return ".solution { color: rgb(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
         std::to_string(c.blue()) + "); }\n";
}

// A picture is copied under its own name only when that name is plain.
bool IsSafeCopyName(const std::string& name) {
  // Refusing a leading dot rules out "." and ".." as well as hidden files; a slash, a blank or a
  // letter outside ASCII fails the test below.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

}  // namespace

std::string EscapeHtml(const std::string& text) { return EscapeMarkup(text); }

// `head` follows the shared style, so its rules win over equally specific ones there. It is ready
// markup and goes in unescaped, unlike `title`.
std::string PageStart(const std::string& title, const std::string& head) {
  return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         EscapeHtml(title) + "</title>\n<style>\n" + kStyle + SolutionColourRule() + "</style>\n" + head +
         "</head>\n<body>\n<h1>" + EscapeHtml(title) + "</h1>\n";
}

std::string PageEnd() { return "</body>\n</html>\n"; }

// Cell("5", true, "shared") gets the class "n shared". `cssClass` may hold several names parted by
// blanks and is not escaped.
std::string Cell(const std::string& text, bool number, const std::string& cssClass) {
  std::string classes = number ? "n" : "";
  if (!cssClass.empty()) classes += (classes.empty() ? "" : " ") + cssClass;
  return (classes.empty() ? "<td>" : "<td class=\"" + classes + "\">") + EscapeHtml(text) + "</td>";
}

std::string AverageText(long long sum, long long count) {
  if (count <= 0) return {};
  // A grade read from a collected folder may be anything, negative too.
  const bool negative = sum < 0;
  // Negated as unsigned, since the lowest long long has no positive counterpart in its own type.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(sum) : sum;
  // Adding half the divisor rounds halves of the magnitude up, hence away from zero: sum 5 over 2
  // gives (100 + 2) / 4 = 25, shown as "2,5", and sum 1 over 20 gives (20 + 20) / 40 = 1, shown as
  // "0,1".
  const unsigned long long tenths = (magnitude * 20 + count) / (count * 2);
  // Comes before the sign is added, so a small negative mean is not shown as "-0": sum -1 over 30
  // gives (20 + 30) / 60 = 0.
  if (tenths == 0) return "0";
  return (negative ? "-" : "") + std::to_string(tenths / 10) +
         (tenths % 10 ? "," + std::to_string(tenths % 10) : "");
}

std::string StudentPageName(std::size_t row) { return "student-" + std::to_string(row + 1) + ".html"; }

// A folder per row keeps equally named pictures of two workstations apart.
std::string PictureFolder(std::size_t row) { return "images/" + std::to_string(row + 1); }

std::string OverlayPictureName(std::size_t row, std::size_t number) {
  return "solutions/" + std::to_string(row + 1) + "/attempt-" + std::to_string(number + 1) + ".png";
}

// A name that is not plain is replaced by one made from the attempt's number: `number` 2 becomes
// attempt-3.jpg.
std::string CopiedPictureName(const Attempt& attempt, std::size_t number) {
  return IsSafeCopyName(attempt.pictureName) ? attempt.pictureName
                                             : "attempt-" + std::to_string(number + 1) + ".jpg";
}

}  // namespace epure::report
