/*
 * Shows modal message boxes one at a time on the stage's overlay. show puts each request in order
 * and queues it; the front of queue_ is the alert on screen, and present builds its veil, panel
 * and buttons. Touches and keys both end in press, which takes the front entry off, presents the
 * next one and only then runs the callback.
 */
#include "engine/platform/Alerts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace tw {

namespace {
constexpr double kContentW = 480, kContentH = 320;
constexpr double kPanelW = 280, kPad = 14, kButtonH = 34, kGap = 8;

// Texts are made at twice their size and shown at half scale, so they stay sharp on large displays. A box
// holds at most MAXHEIGHT units of lines (the last one ends in an ellipsis when the text goes on).
TextBoxPtr wrapped(Group& parent, const std::string& text, double size, double width, double maxHeight,
                   Color c) {
  auto box = std::make_shared<TextBox>(text, Alerts::kFont, size * 2, width * 2, maxHeight * 2);
  // An empty text still takes up one line. The height is in the box's own doubled units, which is
  // why present halves height().
  double h = std::max<size_t>(1, box->lines().size()) * box->lineHeight();
  box->setSize(width * 2, h);
  box->xScale = box->yScale = 0.5;
  box->color = c;
  parent.insert(box);
  return box;
}
}  // namespace

Alerts::Alerts(Stage& stage, Listeners<KeyEvent>& keys) : stage_(stage), keys_(keys) {
  keyListener_ = keys_.add([this](const KeyEvent& e) { onKey(e); });
}

// The key listener and the button handlers hold this, so both must go with the object. Alerts
// still queued get no answer.
Alerts::~Alerts() {
  keys_.remove(keyListener_);
  if (box_) box_->removeSelf();
}

void Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                  EscapeButton escape, Callback callback) {
  if (buttons.empty()) {
    logLine("alert \"" + title + "\" has no buttons: it gets \"OK\"");
    buttons.push_back("OK");
  }
  if (buttons.size() > kMaxButtons) {
    logLine("alert \"" + title + "\" has more than three buttons: the rest are dropped");
    buttons.resize(kMaxButtons);
  }
  // Checked after the list has been filled or cut, so the index refers to the final buttons: with
  // none given, Escape on 1 is valid and means the added "OK".
  if (escape.index < 1 || escape.index > static_cast<int>(buttons.size())) {
    logLine("alert \"" + title + "\" names no button " + std::to_string(escape.index) +
            " for Escape: Escape does nothing there");
    escape.index = 0;
  }
  // The callback sits in a shared Answer, held by the queue entry and joined to the owner's
  // lifetime if there is one. press therefore tests the callback before using it.
  auto answer = std::make_shared<Answer>();
  answer->callback = std::move(callback);
  Owner owner = Owner::now();
  if (auto life = owner.lock()) life->join(answer);
  queue_.push_back({title, message, std::move(buttons), escape.index, std::move(answer), std::move(owner)});
  // A size of 1 means nothing was up before this request. Otherwise press presents it when its
  // turn comes.
  if (queue_.size() == 1) {
    present();
  } else {
    trace("alert").str("op", "queue").str("title", title).num("waiting", double(queue_.size() - 1));
  }
}

// This and the next two getters read the front entry unchecked, so call them only while an alert
// is queued.
const std::string& Alerts::title() const { return queue_.front().title; }
const std::string& Alerts::message() const { return queue_.front().message; }
const std::vector<std::string>& Alerts::buttons() const { return queue_.front().buttons; }
int Alerts::escapeButton() const { return showing() ? queue_.front().escape : 0; }

// INDEX counts from 1, as in press, while centres_ counts from 0. The arguments are left untouched
// on false.
bool Alerts::buttonCentre(int index, double& x, double& y) const {
  if (!showing() || index < 1 || index > static_cast<int>(centres_.size())) return false;
  x = centres_[index - 1].first;
  y = centres_[index - 1].second;
  return true;
}

void Alerts::present() {
  const Pending& a = queue_.front();
  trace("alert").str("op", "show").str("title", a.title).str("message", a.message).strs("buttons", a.buttons);
  // Marks when this alert came up; the buttons compare it with the arrival count at a touch's
  // start.
  arrival_ = Lifetime::arrive();
  box_ = newGroup(&stage_.overlay());
  box_->name = "alert";
  // The veil takes every touch that misses the buttons, so nothing beneath the alert hears it.
  auto veil = newRect(box_.get(), kContentW / 2, kContentH / 2, kContentW * 3, kContentH * 3);
  veil->fill = Color{0, 0, 0, 0.45};
  veil->onTouch = [](const TouchEvent&) { return true; };

  auto panel = newGroup(box_.get());
  const double inner = kPanelW - 2 * kPad;
  // The height of 10 is provisional: the real one is known only once both texts are wrapped.
  auto bg = newRect(panel.get(), 0, 0, kPanelW, 10);
  bg->fill = Color::rgb255(242, 242, 246, 0.97);
  bg->stroke = Color::rgb255(120, 120, 130);
  bg->strokeWidth = 1;
  const size_t n = a.buttons.size();
  const bool stacked = n > 2;
  // Up to two buttons share one row of 34 units; three are stacked and need 3 * 34 + 2 * 8 = 118.
  const double buttonsH = stacked ? n * kButtonH + (n - 1) * kGap : kButtonH;
  // Whatever the texts (a service's answer can be long), the panel stays on the screen.
  const double textRoom = kContentH - 2 * kGap - (kPad + kGap + kPad + buttonsH + kPad);
  // With one row of buttons textRoom is 320 - 16 - 84 = 220. The title may use a third of it and
  // the message whatever the title leaves, so the panel grows to 304 at most.
  auto titleBox = wrapped(*panel, a.title, 15, inner, textRoom / 3, Color::rgb255(20, 20, 24));
  const double titleH = titleBox->height() / 2;
  auto messageBox = wrapped(*panel, a.message, 12, inner, textRoom - titleH, Color::rgb255(50, 50, 56));
  const double messageH = messageBox->height() / 2;
  const double panelH = kPad + titleH + kGap + messageH + kPad + buttonsH + kPad;
  bg->setSize(kPanelW, panelH);
  // From here top runs down the panel, measured from its centre; each item is placed by its own
  // centre, half its height below top.
  double top = -panelH / 2 + kPad;
  titleBox->y = top + titleH / 2;
  top += titleH + kGap;
  messageBox->y = top + messageH / 2;
  top += messageH + kPad;

  panel->x = kContentW / 2;
  panel->y = kContentH / 2;
  centres_.clear();
  // The inner width is 252, so two buttons side by side are 122 wide with centres at -65 and 65.
  const double bw = stacked || n == 1 ? inner : (inner - kGap) / 2;
  for (size_t i = 0; i < n; ++i) {
    double cx = stacked || n == 1 ? 0 : (i == 0 ? -(bw + kGap) / 2 : (bw + kGap) / 2);
    double cy = top + kButtonH / 2 + (stacked ? i * (kButtonH + kGap) : 0);
    auto button = newRect(panel.get(), cx, cy, bw, kButtonH);
    button->fill = Color::rgb255(0, 122, 255);
    button->name = "alertButton" + std::to_string(i + 1);
    int index = static_cast<int>(i) + 1;
    button->onTouch = [this, index](const TouchEvent& e) {
      // A release whose touch began before the alert came up was meant for what lay beneath.
      if (e.phase == TouchEvent::Phase::Ended && e.arrivalsAtStart >= arrival_) press(index);
      return true;
    };
    auto label = std::make_shared<Text>(a.buttons[i], kFont, 26);
    label->fitBox = Box::of(*button).inset(kGap, 2);
    label->place(cx, cy, Align::Center, 0.5);
    panel->insert(label);
    // Button positions are relative to the panel; adding the panel's own gives the content
    // coordinates that buttonCentre reports.
    centres_.emplace_back(panel->x + cx, panel->y + cy);
  }
}

bool Alerts::press(int index) {
  if (!showing() || index < 1 || index > static_cast<int>(queue_.front().buttons.size())) return false;
  // The entry leaves the queue before its callback runs, so a callback may call show: the new
  // alert appears at once if nothing waits, else it queues behind the one just presented.
  Pending done = std::move(queue_.front());
  queue_.pop_front();
  trace("alert").str("op", "press").str("title", done.title).num("index", index);
  if (box_) box_->removeSelf();
  box_.reset();
  centres_.clear();
  if (!queue_.empty()) present();
  if (done.answer->callback) {
    // The owner noted when the alert was queued, not the one current at the press, is in use while
    // the callback runs.
    Lifetime::Use owner(done.owner.lock());
    auto callback = std::move(done.answer->callback);  // once
    callback(index);
  }
  return true;
}

// Acts on key down only. Return presses the first button; Escape does nothing when the stored
// index is 0.
void Alerts::onKey(const KeyEvent& e) {
  if (!e.down || !showing()) return;
  if (e.key == "Return" || e.key == "Keypad Enter")
    press(1);
  else if ((e.key == "Escape" || e.key == "AC Back") && queue_.front().escape > 0)
    press(queue_.front().escape);
}

}  // namespace tw
