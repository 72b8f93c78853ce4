/*
 * Turns a task source with ranges such as 1..3 and named values into concrete tasks, one per
 * variant number. RangeReader walks the lines, records where each range or use of a named value
 * stands, blanks the statements the task parser does not know, and parses one trial task to check
 * the rest. Later calls draw grid values, write them into the kept lines and pass the text to
 * ParseTaskText. Drawn values are recomputed on each call, not stored, and travel as a vector with
 * one entry per range, in the order of `ranges`.
 */
#include "tasks/variants.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "model/projection.h"
#include "session/store/store_variant.h"

namespace epure::tasks {
namespace {

constexpr std::string_view kRangeMark = "..";
// With \r counted as a blank, a file with CRLF line ends leaves no stray character on the last
// word of a line.
constexpr std::string_view kBlanks = " \t\r\v\f";
// How often a variant that repeats an earlier one is drawn again.
constexpr int kDistinctAttempts = 64;

struct Word {
  std::size_t offset = 0;
  std::string text;
};

// Each word keeps its byte offset in the line, because WithValues later replaces the text at
// exactly that place.
std::vector<Word> WordsOf(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = line.find_first_not_of(kBlanks);
  while (at != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back({at, std::string(line.substr(at, end - at))});
    at = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The `<=` keeps the empty piece after a final newline: "a\n" gives "a" and "", which JoinLines
  // turns back into "a\n". Empty text gives one empty line.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

constexpr const char* kReferenceForms =
    "ожидается {ИМЯ.x}, {ИМЯ.y}, {ИМЯ.z} или {ЗНАЧЕНИЕ} (из строки value)";

// A named value's name: a small Latin letter, then small Latin letters, digits
// or "_", and no pen style word; element names are capitals or carry a mark.
bool IsValueName(std::string_view name) {
  // Plain comparisons accept ASCII only, so the bytes of a Cyrillic letter in UTF-8 do not pass.
  // Pen style words are barred because ReadLine would otherwise take the style in a line statement
  // for a use of the value.
  const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
  if (name.empty() || !letter(name[0]) || PenStyleFromWord(name)) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// A {NAME.AXIS} or {VALUE} of a condition; `problem` is set when the braces hold something else.
struct Reference {
  std::size_t begin = 0;
  std::size_t end = 0;  // past the closing brace
  std::string name;
  char axis = 0;  // 0: a named value
  std::string problem;
};

// Collects the brace references from left to right, with offsets into `text`. Faults are recorded
// in `problem`, not thrown, so the caller decides what to do. "{A.x}" gives name "A" and axis 'x',
// "{r}" gives name "r" and axis 0, and "{R}" is a problem because a capital is no value name. A
// closing brace on its own is ignored.
std::vector<Reference> ReferencesIn(std::string_view text) {
  std::vector<Reference> references;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    Reference reference;
    reference.begin = open;
    const std::size_t close = text.find_first_of("{}", open + 1);
    // Meeting another opening brace first also means this one was never closed. The scan stops
    // here, and `end` stays 0 for such a reference.
    if (close == std::string_view::npos || text[close] == '{') {
      // What was meant to be closed: up to the next blank or brace.
      const std::size_t cut = std::min(text.find_first_of(" \t{", open + 1), text.size());
      reference.problem =
          "«" + std::string(text.substr(open, cut - open)) + "» без закрывающей «}»: " + kReferenceForms;
      references.push_back(reference);
      break;
    }
    reference.end = close + 1;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::size_t dot = inside.rfind('.');
    const std::string_view axis = dot == std::string_view::npos ? std::string_view() : inside.substr(dot + 1);
    if (dot == std::string_view::npos && IsValueName(inside)) {
      reference.name = std::string(inside);
    } else if (dot == std::string_view::npos || dot == 0 || (axis != "x" && axis != "y" && axis != "z")) {
      reference.problem = "«{" + std::string(inside) + "}»: " + kReferenceForms;
    } else {
      reference.name = std::string(inside.substr(0, dot));
      reference.axis = axis[0];
    }
    references.push_back(reference);
    open = close;
  }
  return references;
}

// The range of the named value `name`.
std::optional<std::size_t> NamedRange(const VariantSource& source, const std::string& name) {
  for (std::size_t i = 0; i < source.ranges.size(); ++i)
    if (source.ranges[i].named && source.ranges[i].label == name) return i;
  return std::nullopt;
}

// The coordinate `axis` of the point with base name `name` as the source's point statements give it.
std::optional<Fixed4> PointCoordinate(const TaskSource& task, const std::string& name, char axis) {
  for (const SourcePoint& point : task.points) {
    // A statement names a projection, so its name must be the base name plus exactly one more
    // character, the mark.
    if (point.name.size() != name.size() + 1 || point.name.compare(0, name.size(), name) != 0) continue;
    const char mark = point.name.back();
    // The first matching statement supplies x whatever its mark is; y and z need the projection
    // that carries them.
    if (axis == 'x') return point.x;
    if ((axis == 'y' && mark == kHorizontalMark) || (axis == 'z' && mark == kFrontalMark))
      return point.height;
  }
  return std::nullopt;
}

// Integer division rounds towards zero, which is too high for negative values. For -7 and step 5
// the quotient is -1, and since -5 > -7 the result becomes -2. The step must be positive.
Fixed4 FloorDiv(Fixed4 value, Fixed4 step) {
  const Fixed4 quotient = value / step;
  return quotient * step > value ? quotient - 1 : quotient;
}

// The grid values of a range: the first and how many.
struct GridSpan {
  Fixed4 firstStep = 0;
  Fixed4 count = 0;
};

// The first step is low / grid rounded up, got by negating a floor; the last is high / grid
// rounded down. With a step of 0.5, the range 1.2..2.7 has first step 3 and last step 5, so count
// 3: 1.5, 2 and 2.5. A range between two grid values, such as 1.1..1.4, gets count 0.
GridSpan GridOf(Fixed4 low, Fixed4 high) {
  const Fixed4 first = -FloorDiv(-low, kVariantGrid);
  const Fixed4 last = FloorDiv(high, kVariantGrid);
  return {first, std::max<Fixed4>(0, last - first + 1)};
}

// Needs one value for each range, since `values` is indexed by range number without a check. A
// named range is written at its uses, not at its own `value` line, which is blank by now.
std::string WithValues(const VariantSource& source, const std::vector<Fixed4>& values) {
  // Where each value goes: line, offset, length and the range it comes from.
  std::vector<ValueUse> places = source.uses;
  for (std::size_t i = 0; i < source.ranges.size(); ++i) {
    const SourceRange& range = source.ranges[i];
    if (!range.named) places.push_back({i, range.lineIndex, range.offset, range.length});
  }
  // From the last place back, so that the offsets of earlier ones on the same line stay true.
  std::sort(places.begin(), places.end(), [](const ValueUse& a, const ValueUse& b) {
    return std::tie(a.lineIndex, a.offset) > std::tie(b.lineIndex, b.offset);
  });
  std::vector<std::string> lines = source.lines;
  for (const ValueUse& place : places)
    lines[place.lineIndex].replace(place.offset, place.length, FormatModelNumber(values[place.range]));
  return JoinLines(lines);
}

class RangeReader {
 public:
  RangeReader(const std::filesystem::path& file, std::string_view text) {
    result_.file = file;
    result_.lines = SplitLines(text);
  }

  // Can run only once per reader, as the result is moved out at the end.
  VariantSource Run() {
    for (std::size_t index = 0; index < result_.lines.size(); ++index) {
      line_ = static_cast<int>(index) + 1;
      ReadLine(index);
    }
    line_ = 0;
    std::vector<Fixed4> lowest;
    for (const SourceRange& range : result_.ranges)
      lowest.push_back(GridOf(range.low, range.high).firstStep * kVariantGrid);
    // The trial task takes the lowest grid value of each range, which exists because AddRange
    // refuses ranges without one. Blanked lines are still present as empty ones, so line numbers
    // in the parser's errors match the file.
    result_.nominal = ParseTaskText(result_.file, WithValues(result_, lowest));
    CheckReferences();
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError(Place(result_.file, line_) + ": " + message);
  }

  void ReadLine(std::size_t index) {
    std::string& line = result_.lines[index];
    // The words are copies, so they stay valid when the line itself is cleared below.
    const std::vector<Word> words = WordsOf(line);
    if (words.empty() || words[0].text[0] == '#') return;
    const std::string& keyword = words[0].text;
    if (keyword == "condition") return ConditionLine(line);
    if (keyword == "variants" || keyword == "value") {
      if (keyword == "variants") Variants(words);
      if (keyword == "value") Value(index, words);
      line.clear();  // the task parser knows no such statement
      return;
    }
    // A named value is recognised only below its `value` line, because the lookup sees just the
    // ranges read so far. References in a condition may come earlier, as they are checked after
    // the last line.
    for (std::size_t at = 1; at < words.size(); ++at) {
      // `answer NAME` names a point, whatever the values are called.
      const std::optional<std::size_t> named =
          keyword == "answer" ? std::nullopt : NamedRange(result_, words[at].text);
      const bool range = words[at].text.find(kRangeMark) != std::string::npos;
      if (!named && !range) continue;
      if (!RangeAllowed(keyword, words.size(), at))
        Fail(std::string(named ? "значение" : "диапазон") + " «" + words[at].text +
             "» допускается только вместо числа в команде point и радиуса в команде circle");
      if (named)
        result_.uses.push_back({*named, index, words[at].offset, words[at].text.size()});
      else
        AddRange(index, words, at);
    }
  }

  // "value NAME LO..HI": one range for every use of NAME.
  void Value(std::size_t index, const std::vector<Word>& words) {
    if (words.size() != 3 || words[2].text.find(kRangeMark) == std::string::npos)
      Fail("ожидается value ИМЯ НИЗ..ВЕРХ");
    const std::string& name = words[1].text;
    if (!IsValueName(name))
      Fail("имя значения «" + name +
           "»: строчная латинская буква, затем строчные латинские буквы, цифры или _ "
           "(не solid, dash, dot, dashdot, dashdotdot)");
    if (NamedRange(result_, name)) Fail("значение " + name + " уже задано");
    // AddRange also gives the range a coordinate label; the next two lines overwrite it and mark
    // the range as named, which keeps WithValues from writing at this place.
    AddRange(index, words, 2);
    result_.ranges.back().label = name;
    result_.ranges.back().named = true;
  }

  // Word 0 is the keyword and word 1 the name, so numbers of a point start at word 2, with at most
  // three of them. In a circle statement word 3 is the radius, after the centre.
  static bool RangeAllowed(const std::string& keyword, std::size_t wordCount, std::size_t at) {
    if (keyword == "point") return at >= 2 && wordCount <= 5;
    return keyword == "circle" && at == 3;
  }

  void AddRange(std::size_t index, const std::vector<Word>& words, std::size_t at) {
    const std::string& text = words[at].text;
    const std::size_t mark = text.find(kRangeMark);
    const std::optional<Fixed4> low = ParseModelNumber(std::string_view(text).substr(0, mark));
    // The split is at the first mark, so "1..2..3" leaves "2..3" as the upper bound, which is not
    // a number and is refused.
    const std::optional<Fixed4> high =
        ParseModelNumber(std::string_view(text).substr(mark + kRangeMark.size()));
    if (!low || !high)
      Fail("диапазон «" + text +
           "»: ожидается НИЗ..ВЕРХ, два числа не более чем с четырьмя знаками после запятой");
    if (*low > *high) Fail("диапазон «" + text + "»: нижняя граница больше верхней");
    if (GridOf(*low, *high).count == 0) Fail("в диапазоне «" + text + "» нет ни одного значения с шагом 0,5");
    result_.ranges.push_back(
        {line_, Label(words, at), *low, *high, false, index, words[at].offset, text.size()});
  }

  // "A.x" for a coordinate of point A, "R1" for a circle's radius.
  static std::string Label(const std::vector<Word>& words, std::size_t at) {
    const std::string& name = words[1].text;
    const char mark = name.back();
    const bool marked = mark == kFrontalMark || mark == kHorizontalMark || mark == kAxisMark;
    const std::string base = marked ? name.substr(0, name.size() - 1) : name;
    if (words[0].text == "circle") return base;
    // A name without a mark takes its axes by position: words 2, 3 and 4 are x, y and z. With a
    // mark, word 3 is the height of that projection, so the next line picks y for a horizontal
    // one.
    char axis = "xyz"[std::min<std::size_t>(at - 2, 2)];
    if (marked && at == 3) axis = mark == kHorizontalMark ? 'y' : 'z';
    return base + "." + axis;
  }

  void Variants(const std::vector<Word>& words) {
    if (result_.variantsLine != 0)
      Fail("число вариантов уже задано в строке " + std::to_string(result_.variantsLine));
    if (words.size() != 2) Fail("ожидается variants N");
    const std::string& word = words[1].text;
    // At most three digits get through, so std::stoi below can neither fail nor overflow.
    if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos ||
        (word.size() > 1 && word[0] == '0'))
      Fail("число вариантов: «" + word + "» не целое число без ведущих нулей");
    const int count = std::stoi(word);
    if (count < 1 || count > kMaxVariants)
      Fail("число вариантов " + word + " вне пределов 1.." + std::to_string(kMaxVariants));
    result_.variants = count;
    result_.variantsLine = line_;
  }

  void ConditionLine(const std::string& line) {
    for (const Reference& reference : ReferencesIn(line)) {
      if (!reference.problem.empty()) Fail(reference.problem);
      references_.push_back({line_, reference});
    }
  }

  // Runs after the trial parse, since a coordinate may come from any point statement, even one
  // below the condition. Restoring `line_` makes the error name the line of the reference.
  void CheckReferences() {
    for (const auto& [line, reference] : references_) {
      line_ = line;
      if (reference.axis == 0) {
        if (!NamedRange(result_, reference.name))
          Fail("{" + reference.name + "}: значение " + reference.name + " не задано строкой value");
        continue;
      }
      if (!PointCoordinate(result_.nominal, reference.name, reference.axis))
        Fail("{" + reference.name + "." + reference.axis + "}: координата " + reference.axis + " точки " +
             reference.name + " не задана командой point");
    }
  }

  VariantSource result_;
  std::vector<std::pair<int, Reference>> references_;
  int line_ = 0;
};

// The index of the range is part of the draw, so moving a range to another position in the source
// changes the values drawn for it.
std::vector<Fixed4> DrawValues(const VariantSource& source, int variant, int attempt) {
  std::vector<Fixed4> values;
  for (std::size_t place = 0; place < source.ranges.size(); ++place) {
    const SourceRange& range = source.ranges[place];
    values.push_back(RangeValue(source.nominal.section, source.nominal.task, variant, static_cast<int>(place),
                                attempt, range.low, range.high));
  }
  return values;
}

}  // namespace

// Advances `state` and returns a scrambled copy of it. The unsigned arithmetic wraps by
// definition, so results agree across platforms; changing a constant or shift would change the
// variants drawn.
std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Folds the five numbers into the state one after another, so their order matters: section 1, task
// 2 differs from section 2, task 1. The remainder then picks a grid step. For 1..3 with a step of
// 0.5, first is 2 and count 5; a remainder of 3 gives step 5, that is 2.5.
Fixed4 RangeValue(int section, int task, int variant, int place, int attempt, Fixed4 low, Fixed4 high) {
  std::uint64_t state = 0;
  std::uint64_t mixed = 0;
  for (const int part : {section, task, variant, place, attempt}) {
    state ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(part));
    mixed = SplitMix64(state);
    state = mixed;
  }
  const GridSpan grid = GridOf(low, high);
  if (grid.count == 0) return low;
  return (grid.firstStep + static_cast<Fixed4>(mixed % static_cast<std::uint64_t>(grid.count))) *
         kVariantGrid;
}

VariantSource ReadVariantSource(const std::filesystem::path& file) {
  return ParseVariantText(file, ReadSourceText(file));
}

VariantSource ParseVariantText(const std::filesystem::path& file, std::string_view text) {
  return RangeReader(file, text).Run();
}

// One variant with a range still counts, because its value has to be drawn.
bool HasVariants(const VariantSource& source) { return source.variants > 1 || !source.ranges.empty(); }

// Folders count from 1 and reuse the variants in turn: with three variants, folder 4 gets variant
// 1 again.
int VariantInFolder(const VariantSource& source, int folder) { return (folder - 1) % source.variants + 1; }

// Redraws all variants from 1 up to the wanted one, because whether a draw is a repeat depends on
// those before it. `variant` must be at least 1; a lower number gives an empty vector.
std::vector<Fixed4> VariantValues(const VariantSource& source, int variant) {
  std::vector<std::vector<Fixed4>> earlier;
  for (int v = 1; v <= variant; ++v) {
    std::vector<Fixed4> values = DrawValues(source, v, 0);
    // Attempt 0 is the draw above, so there are at most 64 draws. After that a repeat is accepted,
    // which must happen when the ranges have fewer combinations than there are variants.
    for (int attempt = 1;
         attempt < kDistinctAttempts && std::find(earlier.begin(), earlier.end(), values) != earlier.end();
         ++attempt)
      values = DrawValues(source, v, attempt);
    earlier.push_back(std::move(values));
  }
  return earlier.empty() ? std::vector<Fixed4>() : earlier.back();
}

// The numbers go in before parsing and the condition is filled in afterwards, because {A.x} reads
// the coordinate from this variant's parsed points. That also works for a coordinate written as a
// fixed number.
TaskSource TaskOfVariant(const VariantSource& source, int variant) {
  const std::vector<Fixed4> values = VariantValues(source, variant);
  TaskSource task = ParseTaskText(source.file, WithValues(source, values));
  std::string condition;
  std::size_t copied = 0;
  for (const Reference& reference : ReferencesIn(task.condition)) {
    const std::optional<std::size_t> named = NamedRange(source, reference.name);
    const std::optional<Fixed4> value = reference.axis == 0
                                            ? (named ? std::optional<Fixed4>(values[*named]) : std::nullopt)
                                            : PointCoordinate(task, reference.name, reference.axis);
    if (!value) continue;  // checked when the source was read
    // Offsets refer to the unchanged task.condition, and `copied` marks how much of it has been
    // taken over. With r = 2.5, "radius {r} mm" becomes "radius 2,5 mm".
    condition += task.condition.substr(copied, reference.begin - copied) + FormatModelNumber(*value);
    copied = reference.end;
  }
  task.condition = condition + task.condition.substr(copied);
  return task;
}

// Gives text such as "A.x=2,5" for each range in order, with the separator between entries; it
// stops at the shorter of the two lists.
std::string DescribeVariant(const VariantSource& source, const std::vector<Fixed4>& values,
                            std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < source.ranges.size() && i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += source.ranges[i].label + "=" + FormatModelNumber(values[i]);
  }
  return text;
}

}  // namespace epure::tasks
