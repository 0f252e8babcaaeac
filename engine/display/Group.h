#pragma once
#include <vector>

#include "engine/display/DisplayObject.h"

namespace tw {

/// A display group: draws its children in order, the last on top.
class Group : public DisplayObject {
 public:
  Group() : DisplayObject(Kind::Group) {}
  ~Group() override;

  /// Appends CHILD on top (taking it from its former parent).
  void insert(const ObjectPtr& child);
  /// Inserts CHILD at INDEX (0: at the bottom).
  void insert(size_t index, const ObjectPtr& child);
  /// Takes CHILD out of the group; it is removed for good.
  void remove(DisplayObject* child);
  size_t numChildren() const { return children_.size(); }
  const std::vector<ObjectPtr>& children() const { return children_; }

  double width() const override;
  double height() const override;
  bool hitLocal(double lx, double ly) const override;
  /// The bounding box of the children in this group's frame; false when empty.
  bool bounds(double& x0, double& y0, double& x1, double& y1) const;

 protected:
  void onRemoved() override;

 private:
  void detach(const ObjectPtr& child);
  std::vector<ObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

/// Makes a new group, inserted into PARENT when one is given.
GroupPtr newGroup(Group* parent = nullptr);

}  // namespace tw
