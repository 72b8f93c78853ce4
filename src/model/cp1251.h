#pragma once
// The one place where code page 1251 (the files' texts) meets UTF-8 (the
// program's texts).
#include <string>
#include <string_view>

namespace epure {

// Characters that code page 1251 cannot hold become '?'; the one byte it
// does not assign, 0x98, reads as U+FFFD.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

// The first character of `utf8` that code page 1251 cannot hold (as UTF-8),
// or an empty text when it holds them all.
std::string FirstCharacterOutsideCp1251(std::string_view utf8);

// Whether the bytes form valid UTF-8 (plain ASCII included).
bool IsValidUtf8(std::string_view bytes);

// The mark several editors put before UTF-8 text.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// `text` without a leading kUtf8ByteOrderMark.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace epure
