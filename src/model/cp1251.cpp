/*
 * Converts text between code page 1251 and UTF-8, with one table of 128 code points serving both
 * directions. Reading a byte from 0x80 up indexes the table directly; writing decodes one UTF-8
 * sequence and looks its code point up in a sorted copy of the same table. Bytes below 0x80 are
 * identical in both encodings and bypass the table. Malformed input never stops a conversion, it
 * only leaves question marks, so a caller that must not lose text asks the validity or
 * first-character check beforehand.
 */
#include "model/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace epure {
namespace {

// Unicode code points of the bytes 0x80..0xFF. The code page assigns every
// byte but 0x98: it reads as the replacement character U+FFFD, and no
// character is written as it (U+0098 included), so a file never gains it.
constexpr char32_t kUnassigned = 0xFFFD;
// An entry's index is its byte less 0x80, so the order of the entries is itself the data: moving
// one changes reading and writing alike.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// The lead byte carries the top bits and each following byte six more. U+2116 takes the third
// branch: 0xE0|2, 0x80|4, 0x80|0x16, giving E2 84 96.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `pos`; returns false for a malformed one.
bool NextCodePoint(std::string_view s, std::size_t& pos, char32_t& cp) {
  // The caller guarantees `pos` is inside the text. `pos` moves only on success, so after a
  // failure the caller chooses how far to skip; `cp` may then hold a partial value.
  const auto lead = static_cast<unsigned char>(s[pos]);
  int extra = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    cp = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    cp = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    cp = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // The last byte of the sequence sits at pos + extra and must exist: a three-byte sequence
  // starting at 4 in a text of 6 bytes is refused, since 4 + 2 reaches 6.
  if (extra > 0 && pos + static_cast<std::size_t>(extra) >= s.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest code point for each count of following bytes, which rejects overlong forms: C1 81
  // would decode to 0x41, below 0x80. Surrogates and values above 0x10FFFF are refused too.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  pos += extra + 1;
  return true;
}

// The byte of a character of the high half, '?' for any other; searched by
// character in a copy of the table sorted that way.
char HighHalfByte(char32_t cp) {
  // Built and sorted once, on the first call.
  static const auto byCharacter = [] {
    std::array<std::pair<char32_t, unsigned char>, kHighHalf.size()> table{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
      table[i] = {kHighHalf[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end());
    return table;
  }();
  // Must come before the search: the table does contain U+FFFD, so it would be found and written
  // as 0x98.
  if (cp == kUnassigned) return '?';
  // Byte 0 sorts before every real byte, so the search lands on the entry of `cp` itself if there
  // is one.
  const auto found =
      std::lower_bound(byCharacter.begin(), byCharacter.end(), std::pair<char32_t, unsigned char>{cp, 0});
  return found != byCharacter.end() && found->first == cp ? static_cast<char>(found->second) : '?';
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    // Plain char may be signed; without this cast a high byte would be negative and the index
    // below would be wrong.
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80]);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      out += utf8[pos++];
      continue;
    }
    char32_t cp = 0;
    if (!NextCodePoint(utf8, pos, cp)) {
      // One mark per bad byte, then decoding resumes at the next one: a text ending in E2 84 gives
      // two question marks.
      out += '?';
      ++pos;
      continue;
    }
    out += HighHalfByte(cp);
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    char32_t cp = 0;
    if (!NextCodePoint(bytes, pos, cp)) return false;
  }
  return true;
}

std::string FirstCharacterOutsideCp1251(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t start = pos;
    char32_t cp = 0;
    // Here the result is the single offending byte, so it is not valid UTF-8 itself.
    if (!NextCodePoint(utf8, pos, cp)) return std::string(utf8.substr(start, 1));
    const std::string_view character = utf8.substr(start, pos - start);
    // A character the code page holds survives the round trip unchanged; any other returns as a
    // question mark and so differs.
    if (cp >= 0x80 && Cp1251ToUtf8(Utf8ToCp1251(character)) != character) return std::string(character);
  }
  return {};
}

// The result is a view into the caller's text and must not outlive it. A text shorter than the
// mark simply compares unequal.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    text.remove_prefix(kUtf8ByteOrderMark.size());
  return text;
}

}  // namespace epure
