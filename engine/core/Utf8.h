#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw::utf8 {

/// The replacement character U+FFFD, which stands for whatever was no UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
/// The ellipsis U+2026 that ends a text cut to fit.
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

/// Bytes of the well-formed character that starts at byte I of S (1 to 4), or 0 when none starts there
/// (a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF or a cut sequence).
std::size_t sequenceAt(std::string_view s, std::size_t i);

/// Bytes of the unit at byte I: its character's length, or 1 for a byte that starts none. Stepping by
/// units never ends inside a character.
inline std::size_t unitAt(std::string_view s, std::size_t i) {
  const std::size_t n = sequenceAt(s, i);
  return n ? n : 1;
}

/// True when S is well-formed UTF-8 throughout.
bool valid(std::string_view s);

/// S with each byte that starts no character replaced by U+FFFD; REPLACED, when given, tells whether any was.
std::string sanitized(std::string_view s, bool* replaced = nullptr);

/// The largest offset at or below N that lies between two units of S.
std::size_t floorBoundary(std::string_view s, std::size_t n);

/// Characters in S, a byte that starts none counting as one.
std::size_t length(std::string_view s);

/// The code point at byte I (U+FFFD for a byte that starts none); I moves past it.
std::uint32_t next(std::string_view s, std::size_t& i);

/// Appends code point CP to OUT (U+FFFD for a surrogate or a value past U+10FFFF).
void append(std::string& out, std::uint32_t cp);

}  // namespace tw::utf8
