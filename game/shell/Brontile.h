#pragma once
#include <optional>
#include <string>

#include "engine/display/Text.h"

namespace tw::game {

/// A text of the text helper: made at twice its size and shown at half scale, anchored by its left edge,
/// centre or right edge at `defaultX` and centred vertically at `defaultY`.
class RetinaText : public Text {
 public:
  RetinaText(std::string text, std::string font, double size, std::string align)
      : Text(std::move(text), std::move(font), size), align(std::move(align)) {}
  /// Replaces the text (or keeps it when none is given) and restores the half scale and the anchoring.
  void updateText(std::optional<std::string> text = std::nullopt);
  void updateText(long long number) { updateText(std::to_string(number)); }
  double defaultX = 0, defaultY = 0;
  std::string align;
  /// Places the text by its anchoring rule.
  void anchor();
};

/// A wrapped text box of the text helper, shown at half scale about its centre.
class RetinaTextBox : public TextBox {
 public:
  using TextBox::TextBox;
  /// Replaces the text (or keeps it), restores the half scale and puts the centre at `defaultY`.
  void updateText(std::optional<std::string> text = std::nullopt);
  double defaultX = 0, defaultY = 0;
};

using RetinaTextPtr = std::shared_ptr<RetinaText>;
using RetinaTextBoxPtr = std::shared_ptr<RetinaTextBox>;

/// The game's one way to draw a line of text. Absent values: text "Text", x and y the content centre,
/// font "Helvetica", size 20 (made at 40), white, "center"; no group leaves it at the top level.
RetinaTextPtr newRetinaText(const std::string& text = "Text", std::optional<double> x = std::nullopt,
                            std::optional<double> y = std::nullopt, const std::string& font = "Helvetica",
                            std::optional<double> size = std::nullopt, int red = 255, int green = 255,
                            int blue = 255, const std::string& align = "center", Group* group = nullptr);

/// A wrapped text box, WIDTH x HEIGHT before the half scale, its top at TOP.
RetinaTextBoxPtr newText(const std::string& text, std::optional<double> left, std::optional<double> top,
                         double width, double height, const std::string& font = "Helvetica",
                         std::optional<double> size = std::nullopt, int red = 255, int green = 255,
                         int blue = 255, Group* group = nullptr);

}  // namespace tw::game
