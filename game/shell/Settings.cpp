/*
 * Holds the settings table in memory and decides what may enter it. Tables start as a copy of one
 * shared set of defaults, and set() refuses whatever the one-line file couldn't carry. Because a
 * file holds only text, numericKeys() names the entries that parseSettings passes through
 * readNumber after a load, while num() does the same on demand for any other text. The key
 * builders levelKey() and scoreKey() serve both the defaults and that list, so the two agree.
 */
#include "game/shell/Settings.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace tw::game {

std::string Value::textForm() const { return isNumber_ ? std::to_string(number_) : text_; }

// Kind counts as well as content: the number 5 and the text "5" differ. A table read back from a
// file can thus differ from the one saved, since currentScore returns as the text "0".
bool Value::operator==(const Value& other) const {
  if (isNumber_ != other.isNumber_) return false;
  return isNumber_ ? number_ == other.number_ : text_ == other.text_;
}

std::optional<long long> readNumber(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };

  // Checked by hand: from_chars alone would also take "inf", "nan" and "0x1p3".
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no "+"; it is applied again at the very
  // end. A second sign, as in "+-3", then fails for want of digits.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissa = i;
  int digits = 0;
  // Where the first significant digit stands, to tell an overflow from an underflow below.
  long long wholeDigits = 0, fractionZeros = 0;
  bool significant = false;
  // Leading zeros don't count: "0012.5" gives wholeDigits 2, and "0.05" gives fractionZeros 1.
  for (; digit(i); ++i, ++digits) {
    significant = significant || text[i] != '0';
    if (significant) ++wholeDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; digit(i); ++i, ++digits) {
      if (!significant && text[i] == '0') ++fractionZeros;
      significant = significant || text[i] != '0';
    }
  }
  // "5." and ".5" pass, but a lone ".", a lone sign or blank text has no digit and stops here.
  if (digits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool down = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) down = text[i++] == '-';
    if (!digit(i)) return std::nullopt;
    // Capped at each step so that a long row of exponent digits can't overflow the long long.
    for (; digit(i); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
    if (down) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  auto [end, ec] = std::from_chars(text.data() + mantissa, text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same error, so the decimal point's place
    // decides. "1e999" gives 1 + 999 = 1000, too large; "0.001e-400" gives -400 - 2 = -402, too
    // small.
    const long long magnitude = wholeDigits > 0 ? wholeDigits + exponent : exponent - fractionZeros;
    if (magnitude > 0) return std::nullopt;  // beyond any double: not finite
    value = 0;                               // below the smallest double: as good as nothing
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  // Compared before the cast, since converting a double outside the range of long long is
  // undefined.
  const long long whole =
      value >= static_cast<double>(kNumberLimit) ? kNumberLimit : static_cast<long long>(value);
  return negative ? -whole : whole;
}

namespace {

Variables::Map buildDefaults() {
  Variables::Map m;
  m["changeEffect"] = "crossfade";
  m["whatScreen"] = "menu";
  m["rateTheGame"] = 0;
  m["music"] = "on";
  m["whatMusic"] = "";
  m["language"] = "none";
  m["ads"] = "yes";
  m["tutorial1"] = 1;
  m["tutorial2"] = 0;
  m["tutorial3"] = 0;
  m["world"] = 0;
  m["level"] = 0;
  // Numbers here, texts after a load: nothing reads them before the gameplay scene sets them again.
  m["currentScore"] = 0;
  m["currentTime"] = 0;
  m["timeLimit"] = 0;
  m["w1_completed"] = "no";
  m["w2_completed"] = "no";
  for (int w = 1; w <= Variables::kWorlds; ++w) {
    for (int l = 1; l <= Variables::kLevelsPerWorld; ++l) {
      // The first level of each world starts as "none", the other fourteen as "locked".
      m[Variables::levelKey(w, l)] = l == 1 ? "none" : "locked";
      m[Variables::scoreKey(w, l)] = 0;
    }
  }
  return m;
}

const Variables::Map& defaultMap() {
  // Built on first use, then only copied from, so a change to one table never reaches another.
  static const Variables::Map m = buildDefaults();
  return m;
}

}  // namespace

Variables::Variables() : entries_(defaultMap()) {}

Variables Variables::empty() { return Variables(Empty{}); }

const Variables& Variables::defaults() {
  static const Variables d;
  return d;
}

void Variables::reset() { entries_ = defaultMap(); }

bool Variables::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

// The pointer leads into the table itself: don't keep it past an erase of that key or a reset.
const Value* Variables::get(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string Variables::str(std::string_view key) const {
  const Value* v = get(key);
  return v ? v->textForm() : std::string();
}

long long Variables::num(std::string_view key, long long fallback) const {
  const Value* v = get(key);
  if (!v) return fallback;
  if (v->isNumber()) return v->number();
  // The text "12" gives 12, while "on" gives the fallback, just as an absent key does.
  return readNumber(v->text()).value_or(fallback);
}

bool Variables::set(std::string_view key, Value value) {
  // A number needs no check of its own, as its digits and sign can't contain a separator.
  if (!isStorableKey(key) || (value.isText() && !isStorableText(value.text()))) {
    auto shown = [](std::string_view s) {
      return escapeControlBytes(s.size() > 40 ? s.substr(0, utf8::floorBoundary(s, 40)) : s) +
             (s.size() > 40 ? "..." : "");
    };
    logLine("settings: refused to store \"" + shown(key) + "\" = \"" + shown(value.textForm()) +
            "\": keys and texts may not be empty keys, longer than " + std::to_string(kMaxTextBytes) +
            " bytes or hold \"=\", \",\", line breaks or NUL bytes");
    return false;
  }
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second = std::move(value);
  } else {
    // Only a new key costs a string; lookups compare the view directly through std::less<>.
    entries_.emplace(std::string(key), std::move(value));
  }
  return true;
}

bool Variables::erase(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

std::string Variables::levelKey(int world, int level) {
  // Appended piecewise: GCC 12 warns falsely (-Wrestrict) on a chain of "literal" + string at -O2.
  std::string key = "w";
  key += std::to_string(world);
  key += "_lv";
  key += std::to_string(level);
  return key;
}

std::string Variables::scoreKey(int world, int level) { return levelKey(world, level) + "_score"; }

const std::vector<std::string>& Variables::numericKeys() {
  // Six fixed keys plus 4 * 15 scores make 66. Level states stay out, being texts such as
  // "locked"; a key listed here loses its entry on load when its text is no number.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"rateTheGame", "tutorial1", "tutorial2", "tutorial3", "world", "level"};
    for (int w = 1; w <= kWorlds; ++w) {
      for (int l = 1; l <= kLevelsPerWorld; ++l) k.push_back(scoreKey(w, l));
    }
    return k;
  }();
  return keys;
}

bool Variables::isNumericKey(std::string_view key) {
  static const std::set<std::string, std::less<>> keys(numericKeys().begin(), numericKeys().end());
  return keys.find(key) != keys.end();
}

bool Variables::isStorableText(std::string_view text) {
  // A NUL byte marks a damaged file when read back, so none may be written.
  static constexpr std::string_view kSeparators("=,\r\n\0", 5);
  // The limit is inclusive, and empty text passes; only keys must be non-empty.
  return text.size() <= kMaxTextBytes && text.find_first_of(kSeparators) == std::string_view::npos;
}

bool Variables::isStorableKey(std::string_view key) { return !key.empty() && isStorableText(key); }

}  // namespace tw::game
