#include "engine/display/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/display/Fonts.h"

namespace tw {

namespace {
int pixelSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

// What reaches the fonts is UTF-8 throughout: a byte that starts no character shows as U+FFFD.
std::string asUtf8(std::string text) { return utf8::valid(text) ? text : utf8::sanitized(text); }

// The largest scale at which a text of W x H, standing by ALIGN at (X, Y), lies inside BOX.
double fittingScale(double w, double h, double x, double y, Align align, const Box& box) {
  const double roomW = align == Align::Left    ? box.right - x
                       : align == Align::Right ? x - box.left
                                               : 2 * std::min(x - box.left, box.right - x);
  const double roomH = 2 * std::min(y - box.top, box.bottom - y);
  double s = INFINITY;
  if (w > 0) s = std::min(s, roomW / w);
  if (h > 0) s = std::min(s, roomH / h);
  return std::max(s, 0.0);
}
}  // namespace

Box Box::of(const DisplayObject& o) {
  return around(o.x, o.y, o.width() * std::fabs(o.xScale), o.height() * std::fabs(o.yScale));
}

Text::Text(std::string text, std::string font, double size)
    : DisplayObject(Kind::Text), text_(asUtf8(std::move(text))), font_(std::move(font)), size_(size) {
  measure();
}

void Text::setText(const std::string& text) {
  text_ = asUtf8(text);
  measure();
}

void Text::measure() {
  auto [w, h] = Fonts::get().measure(font_, pixelSize(size_), text_);
  if (text_.empty()) h = Fonts::get().lineHeight(font_, pixelSize(size_));
  setSize(w, h);
}

void Text::place(double x0, double y0, Align align, double scale) {
  double s = scale;
  if (fitBox) {
    s = std::min(scale, fittingScale(width(), height(), x0, y0, align, *fitBox));
    if (minScale > 0 && s < minScale) {
      // Cut to what fits at the smallest scale, as wide as the box leaves room for at that scale.
      s = std::min(scale, minScale);
      const double roomUnits = fittingScale(1, 0, x0, y0, align, *fitBox);
      const std::string cut =
          Fonts::get().fitLine(font_, pixelSize(size_), text_, static_cast<int>(std::floor(roomUnits / s)));
      if (cut != text_) setText(cut);
      s = std::min(s, fittingScale(width(), height(), x0, y0, align, *fitBox));
    }
  }
  xScale = yScale = s;
  const double shownW = width() * s;
  x = align == Align::Left ? x0 + shownW / 2 : align == Align::Right ? x0 - shownW / 2 : x0;
  y = y0;
  placedX_ = x;
  placedY_ = y;
}

Box Text::shownBox() const { return Box::of(*this); }

TextBox::TextBox(std::string text, std::string font, double size, double w, double h)
    : DisplayObject(Kind::TextBox), text_(asUtf8(std::move(text))), font_(std::move(font)), size_(size) {
  setSize(w, h);
  wrap();
}

void TextBox::setText(const std::string& text) {
  text_ = asUtf8(text);
  wrap();
}

void TextBox::keepInside(const Box& box) {
  // Lines start at the box's top edge; those whose foot would pass BOX's bottom (or the box's own) go.
  const double lh = lineHeight_ * std::fabs(yScale);
  const double top = y - height() * std::fabs(yScale) / 2;
  const double room = std::min(box.bottom, top + height() * std::fabs(yScale)) - std::max(top, box.top);
  maxLines_ = lh > 0 && room > 0 ? static_cast<std::size_t>(std::floor(room / lh + 1e-9)) : 0;
  wrap();
}

void TextBox::wrap() {
  Fonts& fonts = Fonts::get();
  lineHeight_ = fonts.lineHeight(font_, pixelSize(size_));
  // Only what the box can hold is wrapped, so a long text costs no more than a short one.
  std::size_t holds =
      lineHeight_ > 0 ? static_cast<std::size_t>(std::floor(height() / lineHeight_ + 1e-9)) : 0;
  if (maxLines_) holds = std::min(holds, *maxLines_);
  lines_ = holds == 0 ? std::vector<std::string>{}
                      : fonts.wrap(font_, pixelSize(size_), text_, static_cast<int>(width()), holds);
}

}  // namespace tw
