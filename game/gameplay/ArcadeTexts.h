#pragma once
#include <string>

namespace tw::game {

/// The gameplay scene's words in one language.
struct ArcadeTexts {
  std::string levelWord;      ///< side bar
  std::string completedWord;  ///< completed sign
  std::string timeOutLine;    ///< retry sign, first line after a time-out
  std::string notEnoughLine;  ///< retry sign, first line when too few balls are left
  std::string tryAgainLine;   ///< retry sign, second line

  /// The words of LANGUAGE ("english", "polish", "german", "spanish", "italian"); any other value gives
  /// empty words.
  static ArcadeTexts forLanguage(const std::string& language);
};

}  // namespace tw::game
