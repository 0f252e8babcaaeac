#pragma once
#include <array>
#include <string>

#include "engine/display/Shapes.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The end screen "endscreen", after the last level: congratulations, the maker's web address and fan
/// page, and the way back to the main menu.
class EndScreen : public Scene {
 public:
  /// The screen's words in one language; all empty for a language the game doesn't have.
  struct Texts {
    std::string title;
    std::array<std::string, 5> lines;
    std::string back;
  };
  static Texts textsFor(const std::string& language);

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  const RetinaTextPtr& title() const { return title_; }
  const RetinaTextPtr& line(int n) const { return lines_[n - 1]; }
  const RetinaTextPtr& address() const { return address_; }
  const RetinaTextPtr& backLabel() const { return backLabel_; }
  const ImagePtr& fanPage() const { return fanPage_; }
  const ImagePtr& backControl() const { return back_; }

 private:
  /// Opens URL, the address behind the label or icon called WHAT; an unset one opens nothing.
  static void open(const std::string& url, const char* what);

  std::string effect_;
  RetinaTextPtr title_, address_, backLabel_;
  std::array<RetinaTextPtr, 5> lines_;
  ImagePtr fanPage_, back_;
};

}  // namespace tw::game
