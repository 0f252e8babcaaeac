#pragma once
#include <string>

#include "engine/display/Shapes.h"
#include "engine/io/Download.h"
#include "engine/io/Xml.h"
#include "engine/scene/SceneManager.h"
#include "game/promotion/FeedFiles.h"
#include "game/shell/Brontile.h"

namespace tw::game {

/// The single-game page "games": the large picture of the game chosen in the list and, over it, the
/// info layer with its icon, title, description, download button and back button. The two pictures
/// come from the temporary folder when the icon is already there, else they are downloaded in order.
class Games : public Scene {
 public:
  static constexpr double kPictureFadeMs = 200, kLayerFadeMs = 500, kLayerDelayMs = 1000;

  GroupPtr create() override;
  void clean() override;

  // What tests read.
  int game() const { return game_; }
  const GroupPtr& infoLayer() const { return layer_; }
  bool layerShown() const { return layerShown_; }
  const ImagePtr& picture() const { return picture_; }
  const ImagePtr& icon() const { return icon_; }
  const ObjectPtr& downloadButton() const { return download_; }
  const ObjectPtr& backButton() const { return back_; }
  const RetinaTextPtr& title() const { return title_; }
  const RetinaTextBoxPtr& description() const { return description_; }

 private:
  void pictureStep(bool haveFile);
  void iconStep(bool haveFile);
  bool onPicture(const TouchEvent& e);
  std::string child(size_t n) const;

  std::shared_ptr<const XmlElement> feed_;
  const XmlElement* entry_ = nullptr;
  int game_ = 0;
  GroupPtr group_, layer_;
  ImagePtr picture_, icon_;
  ObjectPtr download_, back_;
  RetinaTextPtr title_;
  RetinaTextBoxPtr description_;
  bool layerShown_ = true;
  TweenHandle layerFade_;
};

}  // namespace tw::game
