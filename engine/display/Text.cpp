#include "engine/display/Text.h"

#include <cmath>

#include "engine/display/Fonts.h"

namespace tw {

namespace {
int pixelSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

Text::Text(std::string text, std::string font, double size)
    : DisplayObject(Kind::Text), text_(std::move(text)), font_(std::move(font)), size_(size) {
  measure();
}

void Text::setText(const std::string& text) {
  text_ = text;
  measure();
}

void Text::measure() {
  auto [w, h] = Fonts::get().measure(font_, pixelSize(size_), text_);
  if (text_.empty()) h = Fonts::get().lineHeight(font_, pixelSize(size_));
  setSize(w, h);
}

TextBox::TextBox(std::string text, std::string font, double size, double w, double h)
    : DisplayObject(Kind::TextBox), text_(std::move(text)), font_(std::move(font)), size_(size) {
  setSize(w, h);
  wrap();
}

void TextBox::setText(const std::string& text) {
  text_ = text;
  wrap();
}

void TextBox::wrap() {
  lines_ = Fonts::get().wrap(font_, pixelSize(size_), text_, static_cast<int>(width()));
  lineHeight_ = Fonts::get().lineHeight(font_, pixelSize(size_));
}

}  // namespace tw
