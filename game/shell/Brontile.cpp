/*
 * Makes the game's texts at double size and shows them at half scale. The factories store a
 * default position and place the text once; later changes go through updateText, which works from
 * the stored position again.
 */
#include "game/shell/Brontile.h"

#include <algorithm>

#include "engine/platform/App.h"

namespace tw::game {

namespace {
constexpr double kHalf = 0.5;
}  // namespace

// Any align other than "left" or "right" counts as centred.
void RetinaText::anchor() {
  place(defaultX, defaultY,
        align == "left"    ? Align::Left
        : align == "right" ? Align::Right
                           : Align::Center,
        kHalf);
}

// The box and the lowest scale are kept, so later updateText calls fit the new text too. A
// minShare of 0.6 gives a lowest scale of 0.3.
RetinaText& RetinaText::fitInside(const Box& box, double minShare) {
  fitBox = box;
  minScale = kHalf * std::clamp(minShare, 0.0, 1.0);
  anchor();
  return *this;
}

RetinaTextBox& RetinaTextBox::fitInside(const Box& box) {
  keepInside(box);
  return *this;
}

void RetinaText::updateText(std::optional<std::string> t) {
  if (t) setText(*t);
  anchor();
}

// Unlike the single-line text, this leaves x as it is.
void RetinaTextBox::updateText(std::optional<std::string> t) {
  if (t) setText(*t);
  xScale = yScale = kHalf;
  y = defaultY;
}

Box contentBox(double margin) {
  const App& app = App::current();
  return Box{0, 0, app.contentWidth(), app.contentHeight()}.inset(margin, 0);
}

// A 100 by 40 picture leaves 80 by 28 for the label.
Box onButton(const DisplayObject& button) { return Box::of(button).inset(10, 6); }

RetinaTextPtr newRetinaText(const std::string& text, std::optional<double> x, std::optional<double> y,
                            const std::string& font, std::optional<double> size, int red, int green, int blue,
                            const std::string& align, Group* group) {
  App& app = App::current();
  // Size 12 is made at 24; without a size it is 40, shown as 20.
  auto t = std::make_shared<RetinaText>(text, font, size ? 2 * *size : 40, align);
  t->color = Color::rgb255(red, green, blue);
  t->defaultX = x.value_or(app.contentWidth() / 2);
  t->defaultY = y.value_or(app.contentHeight() / 2);
  t->anchor();
  (group ? *group : app.stage.topLevel()).insert(t);
  return t;
}

RetinaTextBoxPtr newText(const std::string& text, std::optional<double> left, std::optional<double> top,
                         double width, double height, const std::string& font, std::optional<double> size,
                         int red, int green, int blue, Group* group) {
  App& app = App::current();
  auto b = std::make_shared<RetinaTextBox>(text, font, size ? 2 * *size : 40, width, height);
  b->color = Color::rgb255(red, green, blue);
  b->defaultX = left.value_or(app.contentWidth() / 2);
  b->defaultY = top.value_or(app.contentHeight() / 2);
  // Scaled about its centre, which stays at left + width / 2; then the centre moves to the top.
  b->xScale = b->yScale = 0.5;
  // With left 50 and width 200 the centre is at 150.
  b->x = b->defaultX + width / 2;
  b->y = b->defaultY;
  (group ? *group : app.stage.topLevel()).insert(b);
  return b;
}

}  // namespace tw::game
