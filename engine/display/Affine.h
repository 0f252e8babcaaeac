#pragma once
#include <cmath>

namespace tw {

/// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Screen y points down, angles turn clockwise.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Translate, then rotate by DEGREES clockwise, then scale: how an object's frame sits in its parent's.
  static Affine local(double x, double y, double degrees, double sx, double sy) {
    double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  /// This map applied after OTHER.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  /// The inverse map; false when it has none (a zero scale).
  bool invert(Affine& out) const {
    double det = a * d - b * c;
    if (std::fabs(det) < 1e-12) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
};

}  // namespace tw
