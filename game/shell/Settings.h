#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::game {

/// One entry of the settings table: a text or a whole number.
class Value {
 public:
  /// The empty text.
  Value() = default;
  Value(const char* text) : text_(text) {}
  Value(std::string text) : text_(std::move(text)) {}
  Value(std::string_view text) : text_(text) {}
  Value(int number) : number_(number), isNumber_(true) {}
  Value(long number) : number_(number), isNumber_(true) {}
  Value(long long number) : number_(number), isNumber_(true) {}
  /// Flags are no settings: "on"/"off" or "yes"/"no" are texts, counters numbers.
  Value(bool) = delete;

  bool isNumber() const { return isNumber_; }
  bool isText() const { return !isNumber_; }
  /// The number; 0 for a text.
  long long number() const { return isNumber_ ? number_ : 0; }
  /// The text; empty for a number (see textForm for what the file holds).
  const std::string& text() const { return text_; }
  /// What the file holds: a text as it is, a number as plain decimal digits.
  std::string textForm() const;

  bool operator==(const Value& other) const;

 private:
  std::string text_;
  long long number_ = 0;
  bool isNumber_ = false;
};

/// The whole number that TEXT stands for, when it reads as a finite decimal number: blanks around,
/// an optional sign, digits with an optional fraction and exponent ("1.5", "1e3", " 7 ", "+3").
/// Values are whole numbers, so a fraction is dropped toward zero ("1.5" is 1, "-2.7" is -2), and
/// a magnitude beyond kNumberLimit is clamped to it; either way the number written back as plain
/// digits reads again as itself. Nothing for text that is no decimal number at all, hexadecimal,
/// "nan" and "inf" included, or whose value is not finite as a double ("1e999").
std::optional<long long> readNumber(std::string_view text);

/// 2^53: beyond it a double no longer holds every whole number, and it leaves sums of scores room.
inline constexpr long long kNumberLimit = 9007199254740992LL;

/// The settings table `variables`: preferences, progress and what one screen hands to the next,
/// by key. A new table holds the defaults.
class Variables {
 public:
  using Map = std::map<std::string, Value, std::less<>>;

  /// The 137 defaults.
  Variables();
  /// A table with no entries (what a load starts from).
  static Variables empty();
  /// The defaults, built once.
  static const Variables& defaults();

  /// Back to a fresh copy of the defaults; writes nothing.
  void reset();

  bool has(std::string_view key) const;
  /// The entry, or null when the key is absent.
  const Value* get(std::string_view key) const;
  /// The text form of the entry ("" when absent); a number comes as its digits.
  std::string str(std::string_view key) const;
  /// The entry as a number; a text that reads as a number counts; FALLBACK otherwise.
  long long num(std::string_view key, long long fallback = 0) const;

  /// Stores VALUE under KEY. Refused (logged, table unchanged, false) for an empty key or when
  /// the key or a text holds "=", ",", a line break or a NUL byte, which the one-line file can't
  /// carry, or is longer than kMaxTextBytes.
  bool set(std::string_view key, Value value);
  /// Removes the entry; false when it was absent.
  bool erase(std::string_view key);

  std::size_t size() const { return entries_.size(); }
  const Map& entries() const { return entries_; }
  bool operator==(const Variables& other) const { return entries_ == other.entries_; }

  /// Level state key: "w2_lv7" for world 2, level 7.
  static std::string levelKey(int world, int level);
  /// Best score key: "w2_lv7_score" for world 2, level 7.
  static std::string scoreKey(int world, int level);
  /// The 66 keys that a load turns back into numbers.
  static const std::vector<std::string>& numericKeys();
  static bool isNumericKey(std::string_view key);

  static constexpr int kWorlds = 4;           ///< worlds with keys (the fourth is stored only)
  static constexpr int kLevelsPerWorld = 15;  ///< levels of each world
  static constexpr std::size_t kDefaultCount = 137;

  /// True when KEY or TEXT could be written to the file and read back unchanged.
  static bool isStorableKey(std::string_view key);
  static bool isStorableText(std::string_view text);
  /// Longest key or text kept: no value of the game comes near, and all the default keys at this
  /// length still fit the settings file's size cap.
  static constexpr std::size_t kMaxTextBytes = 4096;

 private:
  struct Empty {};
  explicit Variables(Empty) {}
  /// For the file reader, whose pieces can't hold a separator by construction.
  void put(std::string key, Value value) { entries_.insert_or_assign(std::move(key), std::move(value)); }
  friend Variables parseSettings(std::string_view fileText);

  Map entries_;
};

}  // namespace tw::game
