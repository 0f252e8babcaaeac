#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace tw::test {

/// Reads the JSON string that starts at the quote at AT of LINE, as a JSON parser would; none when it
/// is no valid JSON string (a raw control character, a byte of no UTF-8, a bad escape, no end). AT
/// moves past the closing quote.
inline std::optional<std::string> readJsonString(std::string_view line, std::size_t& at) {
  if (at >= line.size() || line[at] != '"') return std::nullopt;
  std::string out;
  auto hex4 = [&](std::size_t i, unsigned& v) {
    if (i + 4 > line.size()) return false;
    v = 0;
    for (std::size_t k = i; k < i + 4; ++k) {
      const char c = line[k];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return false;
      v = v * 16 + static_cast<unsigned>(d);
    }
    return true;
  };
  for (std::size_t i = at + 1; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '"') {
      at = i + 1;
      return out;
    }
    if (c < 0x20) return std::nullopt;
    if (c >= 0x80) {
      const std::size_t n = utf8::sequenceAt(line, i);
      if (!n) return std::nullopt;
      out.append(line.substr(i, n));
      i += n;
      continue;
    }
    if (c != '\\') {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (i + 1 >= line.size()) return std::nullopt;
    const char e = line[i + 1];
    i += 2;
    switch (e) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        unsigned v = 0, lo = 0;
        if (!hex4(i, v)) return std::nullopt;
        i += 4;
        if (v >= 0xD800 && v <= 0xDBFF && i + 6 <= line.size() && line[i] == '\\' && line[i + 1] == 'u' &&
            hex4(i + 2, lo) && lo >= 0xDC00 && lo <= 0xDFFF) {
          v = 0x10000 + ((v - 0xD800) << 10) + (lo - 0xDC00);
          i += 6;
        }
        utf8::append(out, v);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

/// The string value of KEY in the one-line JSON object LINE; none when absent or invalid.
inline std::optional<std::string> jsonField(std::string_view line, const std::string& key) {
  const std::string needle = "\"" + key + "\":";
  const std::size_t k = line.find(needle);
  if (k == std::string_view::npos) return std::nullopt;
  std::size_t at = k + needle.size();
  return readJsonString(line, at);
}

/// The number value of KEY in the one-line JSON object LINE (a trace line's time "t"); none when absent.
inline std::optional<double> jsonNumber(std::string_view line, const std::string& key) {
  const std::string needle = "\"" + key + "\":";
  const std::size_t k = line.find(needle);
  if (k == std::string_view::npos) return std::nullopt;
  const std::string rest(line.substr(k + needle.size()));
  char* end = nullptr;
  const double v = std::strtod(rest.c_str(), &end);
  if (end == rest.c_str()) return std::nullopt;
  return v;
}

/// The first line of TEXT (a trace) that holds PART; "" when none does.
inline std::string lineWith(std::string_view text, std::string_view part) {
  const std::size_t at = text.find(part);
  if (at == std::string_view::npos) return "";
  const std::size_t from = text.rfind('\n', at), to = text.find('\n', at);
  const std::size_t start = from == std::string_view::npos ? 0 : from + 1;
  return std::string(text.substr(start, to == std::string_view::npos ? std::string_view::npos : to - start));
}

}  // namespace tw::test
