#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace tw {

/// A rectangle in a group's units: where a text must stay (its sign, card, button or the screen).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  /// The rectangle W x H centred on (X, Y).
  static Box around(double x, double y, double w, double h) {
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  }
  /// The rectangle OBJECT covers in its parent's units, rotation aside.
  static Box of(const DisplayObject& object);
  /// The box smaller by DX at the left and right and by DY at the top and bottom.
  Box inset(double dx, double dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
  /// The box moved by (DX, DY).
  Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  /// True when OTHER lies inside, give or take SLACK.
  bool holds(const Box& other, double slack = 0) const {
    return other.left >= left - slack && other.right <= right + slack && other.top >= top - slack &&
           other.bottom <= bottom + slack;
  }
};

/// Which part of a text stands at its anchor's x.
enum class Align { Left, Center, Right };

/// One line of text, centred on its position; size in pixels of the font as created.
class Text : public DisplayObject {
 public:
  Text(std::string text, std::string font, double size);
  const std::string& text() const { return text_; }
  /// Replaces the text and measures it again.
  void setText(const std::string& text);
  const std::string& font() const { return font_; }
  double size() const { return size_; }
  Color color{1, 1, 1, 1};

  /// Where the text must stay, in its parent's units, as it stands where place() put it; a text moved
  /// since (a slide) takes its place along. None: anywhere.
  std::optional<Box> fitBox;
  /// With a fitBox: the smallest scale the text may shrink to; a text that does not fit even so is cut,
  /// with an ellipsis, to what does. 0: it shrinks as far as it must and is never cut.
  double minScale = 0;
  /// Stands the text with its left edge, centre or right edge (ALIGN) at X and its centre at Y, shown at
  /// SCALE; where it would leave fitBox so, it shows smaller about that same point until it fits.
  void place(double x, double y, Align align, double scale);
  /// The box the text covers as shown, in its parent's units (unrotated).
  Box shownBox() const;
  /// fitBox where the text stands now.
  std::optional<Box> fitBoxHere() const {
    if (!fitBox) return std::nullopt;
    return fitBox->moved(x - placedX_, y - placedY_);
  }

 private:
  void measure();
  std::string text_, font_;
  double size_;
  double placedX_ = 0, placedY_ = 0;
};

/// A box of wrapped text, WIDTH x HEIGHT units, its lines starting at the box's top-left corner. It shows
/// as many lines as it holds; a text that needs more ends its last line with an ellipsis.
class TextBox : public DisplayObject {
 public:
  TextBox(std::string text, std::string font, double size, double w, double h);
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  const std::string& font() const { return font_; }
  double size() const { return size_; }
  const std::vector<std::string>& lines() const { return lines_; }
  double lineHeight() const { return lineHeight_; }
  Color color{1, 1, 1, 1};

  /// Shows only the lines that lie inside BOX (in its parent's units) where the box stands now; the text
  /// is wrapped again, and again at each setText.
  void keepInside(const Box& box);

 private:
  void wrap();
  std::string text_, font_;
  double size_;
  std::vector<std::string> lines_;
  double lineHeight_ = 0;
  std::optional<std::size_t> maxLines_;
};

using TextPtr = std::shared_ptr<Text>;
using TextBoxPtr = std::shared_ptr<TextBox>;

}  // namespace tw
