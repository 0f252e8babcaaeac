#pragma once
#include <string>
#include <vector>

#include "engine/display/Group.h"

namespace tw {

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

 private:
  void measure();
  std::string text_, font_;
  double size_;
};

/// A box of wrapped text, WIDTH x HEIGHT units, its lines starting at the box's top-left corner.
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

 private:
  void wrap();
  std::string text_, font_;
  double size_;
  std::vector<std::string> lines_;
  double lineHeight_ = 0;
};

using TextPtr = std::shared_ptr<Text>;
using TextBoxPtr = std::shared_ptr<TextBox>;

}  // namespace tw
