#pragma once
// Element names whose code page 1251 bytes are easily taken for UTF-8, as
// test cases: each with the text the windows show and the bytes a drawing
// file holds. Several byte strings are valid UTF-8 of quite another text
// ("ГЁ" is C3 A8, which UTF-8 reads as "è"; "Рђ" is D0 90, "А" in UTF-8), so
// a name can only be read right when the reader is told which of the two it
// has.
#include <ostream>
#include <string>
#include <vector>

#include "model/drawing_model.h"
#include "model/fixed4.h"
#include "support/case_names.h"

namespace epure::testing {

struct NameCase {
  std::string label;  // for the test's name
  std::string text;   // UTF-8, as the windows and the control line hold it
  std::string bytes;  // code page 1251, as the drawing stores it
};

inline void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }

inline std::string NameCaseName(const ::testing::TestParamInfo<NameCase>& info) {
  return CaseName(info.param.label);
}

// Point names: the frontal mark ", the horizontal mark ' or none.
inline const std::vector<NameCase>& PointNameCases() {
  static const std::vector<NameCase> cases = {
      {"Ge Yo bytes read as UTF-8 e grave", "ГЁ", "\xC3\xA8"},
      {"Ge Yo horizontal", "ГЁ'", "\xC3\xA8'"},
      {"Ge Yo frontal", "ГЁ\"", "\xC3\xA8\""},
      {"Er Dje frontal bytes read as UTF-8 Cyrillic A", "Рђ\"", "\xD0\x90\""},
      {"Zhe 1 horizontal bytes no UTF-8", "Ж1'",
       "\xC6"
       "1'"},
      {"Latin A1 frontal", "A1\"", "A1\""},
  };
  return cases;
}

// A line's two end names and the line's name as the control line shows it.
struct LineNameCase {
  std::string label;
  NameCase first;
  NameCase second;
  std::string Text() const { return first.text + second.text; }
  std::string Bytes() const { return first.bytes + second.bytes; }
};

inline void PrintTo(const LineNameCase& c, std::ostream* out) { *out << c.label; }

inline std::string LineNameCaseName(const ::testing::TestParamInfo<LineNameCase>& info) {
  return CaseName(info.param.label);
}

// Every line here lies in one plane: the ends carry the same mark.
inline const std::vector<LineNameCase>& LineNameCases() {
  static const std::vector<LineNameCase> cases = {
      {"Zhe1 B horizontal",
       {"", "Ж1'",
        "\xC6"
        "1'"},
       {"", "B'", "B'"}},
      {"Ge Yo De frontal", {"", "ГЁ\"", "\xC3\xA8\""}, {"", "Д\"", "\xC4\""}},
      {"Er Dje A horizontal", {"", "Рђ'", "\xD0\x90'"}, {"", "A'", "A'"}},
      {"A Ge Yo the short end first", {"", "A'", "A'"}, {"", "ГЁ'", "\xC3\xA8'"}},
      {"Zhe1 Ge Yo frontal",
       {"", "Ж1\"",
        "\xC6"
        "1\""},
       {"", "ГЁ\"", "\xC3\xA8\""}},
  };
  return cases;
}

// The case's line on the drawing, in one plane: its first end at (100, row),
// its second at (200, row + 50), both given as condition points by their bytes.
inline void AddNamedLine(DrawingModel& model, const LineNameCase& c, int row) {
  const ElementName first = ElementName::FromBytes(c.first.bytes);
  const ElementName second = ElementName::FromBytes(c.second.bytes);
  model.AddPoint(true, first, ToFixed(100), ToFixed(row), ToFixed(105), ToFixed(row));
  model.AddPoint(true, second, ToFixed(200), ToFixed(row + 50), ToFixed(205), ToFixed(row + 50));
  model.AddLine(first, second, true, ToFixed(100), ToFixed(row), ToFixed(200), ToFixed(row + 50), 0, 1);
}

}  // namespace epure::testing
