/*
 * Decodes, checks and builds UTF-8 around one strict test, sequenceAt, which decides where a
 * character starts and how long it is. The other readers step by its result and treat a byte that
 * starts no character as a unit of one, so they agree on boundaries and always move forward in
 * malformed text.
 */
#include "engine/core/Utf8.h"

namespace tw::utf8 {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t sequenceAt(std::string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte, narrower for a few leads
  // C0 and C1 could only begin overlong forms, so they fall through to the final branch, as do
  // stray continuation bytes and F5 to FF.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // overlong
    if (c == 0xED) hi = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;  // overlong
    if (c == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // Must come before the later bytes are read: a sequence cut off by the end of S counts as none.
  if (i + n > s.size()) return 0;
  if (b(1) < lo || b(1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (!continuation(b(k))) return 0;
  return n;
}

bool valid(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequenceAt(s, i);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string sanitized(std::string_view s, bool* replaced) {
  std::string out;
  out.reserve(s.size());
  bool any = false;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = sequenceAt(s, i);
    if (n) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      // Each bad byte gets its own replacement: the cut sequence E2 82 at the end of a text
      // becomes two U+FFFD, so the output can be longer than the input.
      out.append(kReplacement);
      any = true;
      ++i;
    }
  }
  if (replaced) *replaced = any;
  return out;
}

std::size_t floorBoundary(std::string_view s, std::size_t n) {
  if (n >= s.size()) return s.size();
  // A byte that is no continuation byte starts a unit. A continuation byte lies inside a character only
  // when the nearest such byte before it, at most three back, starts a character that reaches it.
  for (std::size_t back = 1; back <= 3 && back <= n && continuation(s[n]); ++back) {
    const std::size_t k = n - back;
    if (continuation(s[k])) continue;
    // In 61 C3 A9 with N at 2, the lead C3 is one back and its character is 2 bytes long, so it
    // covers N and the cut moves to 1. In 61 A9 with N at 1, the letter doesn't reach the stray
    // byte and N stands.
    return sequenceAt(s, k) > back ? k : n;
  }
  return n;
}

std::size_t length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); i += unitAt(s, i)) ++count;
  return count;
}

std::uint32_t next(std::string_view s, std::size_t& i) {
  const std::size_t n = sequenceAt(s, i);
  if (!n) {
    ++i;
    return 0xFFFD;
  }
  const auto b = [&](std::size_t k) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]));
  };
  // The lead byte gives its low 7, 5, 4 or 3 bits and each further byte six more: E2 82 AC gives
  // 0x2, 0x82, then 0x20AC.
  std::uint32_t cp = n == 1 ? b(0) : n == 2 ? b(0) & 0x1F : n == 3 ? b(0) & 0x0F : b(0) & 0x07;
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(k) & 0x3F);
  i += n;
  return cp;
}

void append(std::string& out, std::uint32_t cp) {
  // Replaced before the length is chosen, so U+FFFD goes out through the three-byte branch.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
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

}  // namespace tw::utf8
