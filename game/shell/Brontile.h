#pragma once
#include <optional>
#include <string>

#include "engine/display/Text.h"

namespace tw::game {

/// A text of the text helper: made at twice its size and shown at half scale, anchored by its left edge,
/// centre or right edge at `defaultX` and centred vertically at `defaultY`; smaller where its place is
/// too narrow for it (fitInside).
class RetinaText : public Text {
 public:
  RetinaText(std::string text, std::string font, double size, std::string align)
      : Text(std::move(text), std::move(font), size), align(std::move(align)) {}
  /// Replaces the text (or keeps it when none is given) and restores the half scale and the anchoring.
  void updateText(std::optional<std::string> text = std::nullopt);
  void updateText(long long number) { updateText(std::to_string(number)); }
  double defaultX = 0, defaultY = 0;
  std::string align;
  /// Places the text by its anchoring rule, inside its fitBox when it has one.
  void anchor();
  /// Keeps the text inside BOX (its parent's units) from now on: where it would leave it at its size, it
  /// shows smaller about its anchor. With MINSHARE (0 to 1) it shrinks to no less than that share of its
  /// size and is cut with an ellipsis past it, as a text from outside may need.
  RetinaText& fitInside(const Box& box, double minShare = 0);
};

/// A wrapped text box of the text helper, shown at half scale about its centre.
class RetinaTextBox : public TextBox {
 public:
  using TextBox::TextBox;
  /// Replaces the text (or keeps it), restores the half scale and puts the centre at `defaultY`.
  void updateText(std::optional<std::string> text = std::nullopt);
  double defaultX = 0, defaultY = 0;
  /// Shows only the lines that lie inside BOX (its parent's units), the last one ending in an ellipsis
  /// when the text goes on.
  RetinaTextBox& fitInside(const Box& box);
};

using RetinaTextPtr = std::shared_ptr<RetinaText>;
using RetinaTextBoxPtr = std::shared_ptr<RetinaTextBox>;

/// The screen (the content area) less MARGIN at its left and right edges: the place of a text on no picture
/// of its own. (A line's height holds room above and below its letters, so the top and bottom stay whole.)
Box contentBox(double margin = 4);

/// The room for a label on one of the game's button pictures: the picture less its rim and lip.
Box onButton(const DisplayObject& button);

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
