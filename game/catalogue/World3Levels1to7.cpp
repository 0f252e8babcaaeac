// World 3 levels 1 to 7: the red balls and a red exit join the other two colours, with up to three exits a
// board. The field is 380 x 290 inside a rim along x +-190 and y +-145; the pictures follow the world's own
// numbering, not the level's. Each of these boards makes an exit's label just before the exit.
#include <algorithm>
#include <cmath>

#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {
namespace {

// A bar of THICKNESS whose upper face runs from A to B (A left of B), listed clockwise on screen.
WallShape slant(BoardPoint a, BoardPoint b, double thickness) {
  return {{a, b, {b.x, b.y + thickness}, {a.x, a.y + thickness}}};
}

// Rim pieces: wedges along a stretch of the rim line bulging outwards to DEPTH beyond it.
WallShape topRim(double from, double to, double apex) {
  return {{{from, -145}, {(from + to) / 2, apex}, {to, -145}}};
}
WallShape bottomRim(double from, double to, double apex) {
  return {{{to, 145}, {(from + to) / 2, apex}, {from, 145}}};
}
WallShape leftRim(double from, double to, double apex) {
  return {{{-190, to}, {apex, (from + to) / 2}, {-190, from}}};
}
WallShape rightRim(double from, double to, double apex) {
  return {{{190, from}, {apex, (from + to) / 2}, {190, to}}};
}

// A tooth 16 wide and 8 deep standing on the rim line at (X, Y), pointing into the field.
WallShape tooth(double x, double y) {
  if (std::fabs(x) >= 190) {
    const double in = x < 0 ? 8 : -8;
    return wedge({x, y - 8}, {x + in, y}, {x, y + 8});
  }
  const double in = y < 0 ? 8 : -8;
  return wedge({x - 8, y}, {x, y + in}, {x + 8, y});
}

// A short bar 20 long and 8 thick centred on (X, Y), at right angles to slanted bars that fall to the right
// (LANES 1) or rise to the right (LANES -1).
WallShape crossBar(double x, double y, double lanes) {
  const double dir = -lanes;  // the bar's own slant: 1 falling to the right
  const double ux = 7.07, uy = 7.07 * dir, vx = 2.83, vy = -2.83 * dir;
  WallShape w{{{x - ux + vx, y - uy + vy},
               {x + ux + vx, y + uy + vy},
               {x + ux - vx, y + uy - vy},
               {x - ux - vx, y - uy - vy}}};
  if (dir < 0) std::reverse(w.points.begin(), w.points.end());
  return w;
}

// A small wedge filling the field's corner at (X, Y), SIZE along each rim.
WallShape corner(double x, double y, double size) {
  const double sx = x < 0 ? 1 : -1, sy = y < 0 ? 1 : -1;
  return wedge({x, y}, {x + sx * size, y}, {x, y + sy * size});
}

// Exits in the bottom rim, the green between two mounds on the left, the blue in the middle, the red on the
// right; a shelf with two openings drops the balls onto the mounds. No ball is spare.
const LevelBlock kWorld3Level1 = [] {
  LevelBlock b = levelBlock(3, 1, 60, {3, 3, 3});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-190, 190, -154.5),       rightRim(-145, 145, 198),
      bottomRim(24, 139.5, 154.5),     bottomRim(-139.5, -26.5, 154.5),
      leftRim(-145, 145, -199),        box(-139.5, 135, -26.5, 145),  // the left mound, in four steps
      box(-125, 125, -41, 135),        box(-110, 115, -56, 125),
      box(-95, 105, -71, 115),         box(24, 135, 139.5, 145),  // the right mound
      box(38.5, 125, 125, 135),        box(53, 115, 110, 125),
      box(68, 105, 95, 115),           box(-190, 59.5, -105.5, 69.5),  // the shelf
      box(-58.5, 59.5, 59, 69.5),      box(106.5, 59.5, 190, 69.5),
      box(-190, -115, -140, -105),     box(140, -115, 190, -105),
      box(-51, -145, -41, 2.5),        {{{-51, 2.5}, {20.5, 2.5}, {20.5, 13}, {-41, 13}, {-51, 12}}},
      box(11, -71.5, 20.5, 2.5),       box(11.5, -71.5, 142.5, -61.5),  // the red balls' box
      box(132.5, -61.5, 142.5, -11.5), box(64.5, -21.5, 132.5, -11.5),
      box(-150, -45, -140, -35),       box(160, 0, 170, 10),
      box(-130, 25, -120, 35),         box(95, 25, 105, 35),
      box(150, 35, 160, 45),           corner(-190, -145, 15),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -161, .y = 161, .label = {-144, 148}},
             {.colour = "blue", .quota = 3, .x = -5, .y = 161, .label = {24, 148}},
             {.colour = "red", .quota = 3, .x = 160, .y = 161, .label = {186, 148}}};
  b.spawns = {{.colour = "blue", .x0 = -183, .xi = 5, .y0 = -125, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = -29, .xi = 5, .y0 = -128, .i0 = 1, .i1 = 3},
              {.colour = "red", .x0 = 80, .xi = 5, .y0 = -33, .i0 = 1, .i1 = 3}};
  return b;
}();

// Green and blue leave by the top rim, red by the right rim past the spikes' corner; the red balls start in
// a corridor under the long bar and climb the left side, the blue ones on the ledges of the left rim.
const LevelBlock kWorld3Level2 = [] {
  LevelBlock b = levelBlock(3, 2, 75, {3, 6, 5});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-140, 139, -154.5),
      rightRim(-145, 25, 199),
      rightRim(75.5, 145, 196),
      bottomRim(-190, 190, 151),
      leftRim(-145, 145, -198.5),
      box(-190, -58.5, -150, -48.5),  // the left rim's ledges and their ramps
      slant({-150, -58.5}, {-120, -73.5}, 10),
      box(-190, -17.5, -150, -7.5),
      slant({-150, -17.5}, {-120, -32.5}, 10),
      box(-190, 36.5, -150, 46.5),
      slant({-150, 36.5}, {-120, 21.5}, 10),
      box(-190, 70, -150, 80),
      slant({-150, 70}, {-120, 55}, 10),
      box(-143, 107, 161.5, 117),  // the red corridor's roof
      {{{161.5, 107}, {190, 75.5}, {190, 87}, {161.5, 117}}},
      box(37.5, -95, 190, -85.5),
      slant({50, -40}, {190, 15}, 10),
      slant({110, 72}, {160, 62}, 10),  // the spikes' corner
      {{{112, 40}, {120, 40}, {118, 70}, {110, 72}}},
      box(-60, -10, -50, 0),
      box(-100, 40, -90, 50),
      box(-40, 80, -30, 90),
      box(0, 30, 10, 40),
      box(0, -125, 10, -115),
      corner(190, 145, 12),
      corner(-190, 145, 12),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -164, .y = -161, .label = {-128, -152}},
             {.colour = "blue", .quota = 5, .x = 162, .y = -161, .label = {194, -149}},
             {.colour = "red", .quota = 4, .x = 207, .y = 55, .rotation = -90, .label = {191, 83}}};
  b.spikes = {{.x = 136, .y = 54, .rotation = 45}, {.x = -174, .y = -71, .rotation = -90}};
  b.spawns = {{.colour = "blue", .x0 = -179, .xj = 5, .y0 = 1, .yi = 30, .i0 = 1, .i1 = 2, .j1 = 2},
              {.colour = "green", .x0 = 93, .xi = 5, .y0 = -62, .i0 = 1, .i1 = 3},
              {.colour = "red", .x0 = 70, .xi = 5, .y0 = 135, .i0 = 1, .i1 = 5}};
  return b;
}();

// Exits in the top rim at both ends and in the right rim low down; parallel bars rising to the right make
// diagonal lanes. Blue starts in the top left corner behind the bar that meets the top rim, green along
// the longest bar, red in the bottom left corner.
const LevelBlock kWorld3Level3 = [] {
  LevelBlock b = levelBlock(3, 3, 75, {4, 4, 3});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-140, 139, -154.5),
      rightRim(-145, 67.5, 199),
      rightRim(118.5, 145, 196),
      bottomRim(-190, 190, 153),
      leftRim(-145, 145, -199.5),
      slant({-151.5, -14}, {-103.5, -57.75}, 13),  // the bar that meets the top rim, in three lengths
      slant({-103.5, -57.75}, {-56, -101.25}, 13),
      slant({-56, -101.25}, {-8, -145}, 13),
      slant({-75, 49.5}, {-29.5, 4}, 13),  // the longest bar
      slant({-29.5, 4}, {16.5, -41.5}, 13),
      slant({16.5, -41.5}, {62, -87}, 13),
      slant({-10, 90}, {50, 30}, 13),
      slant({50, 30}, {110, -30}, 13),
      slant({60, 110}, {105, 65}, 13),
      slant({105, 65}, {150, 20}, 13),
      slant({-130, 100}, {-80, 50}, 13),
      slant({120, 10}, {165, -35}, 13),
      slant({90, -80}, {120, -110}, 13),
      slant({0, 30}, {30, 0}, 13),
      slant({-120, 20}, {-100, 0}, 13),
      slant({-50, 100}, {-30, 80}, 13),
      crossBar(-60, -40, -1),
      crossBar(20, 70, -1),
      crossBar(150, 70, -1),
      tooth(-190, -40),
      tooth(-190, 0),
      tooth(-190, 40),
      tooth(190, -100),
      tooth(190, -40),
      tooth(190, 10),
      tooth(-100, -145),
      tooth(-40, -145),
      corner(-190, 145, 12),
      corner(190, 145, 12),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -164, .y = -161, .label = {-135, -150}},
             {.colour = "blue", .quota = 3, .x = 162, .y = -161, .label = {192, -150}},
             {.colour = "red", .quota = 3, .x = 206, .y = 96, .rotation = -90, .label = {192, 64}}};
  b.spawns = {
      {.colour = "blue", .x0 = -183, .xj = 5, .y0 = -112, .yi = 10, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 2},
      {.colour = "green", .x0 = 46, .xi = 5, .y0 = -46, .yi = -5, .i0 = 1, .i1 = 4},
      {.colour = "red", .x0 = -185, .xi = 5, .y0 = 110, .yi = -5, .i0 = 1, .i1 = 3}};
  return b;
}();

// The same lanes falling to the right, the exits in the bottom rim and high in the right rim. Blue starts
// beside the foot of the bar that meets the bottom rim, green above the longest bar, red in the bottom left
// corner, which only the left column leaves.
const LevelBlock kWorld3Level4 = [] {
  LevelBlock b = levelBlock(3, 4, 90, {4, 4, 3});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-190, 190, -154.5),
      bottomRim(-139.5, 139.5, 154.5),
      rightRim(-145, -118, 196),
      rightRim(-67.5, 145, 199.5),
      leftRim(-145, 145, -199),
      {{{-151, 13.5}, {-10, 142}, {-10, 145}, {-151, 26.5}}},  // the bar that meets the bottom rim
      slant({-75.5, -49.5}, {-27.5, -6.33}, 13),               // the longest bar
      slant({-27.5, -6.33}, {20.5, 36.83}, 13),
      slant({20.5, 36.83}, {68.5, 80}, 13),
      slant({0, -90}, {50, -45}, 13),
      slant({50, -45}, {100, 0}, 13),
      slant({90, -120}, {150, -60}, 13),
      slant({-130, -100}, {-80, -50}, 13),
      slant({120, -10}, {165, 35}, 13),
      slant({-110, -20}, {-90, 0}, 13),
      slant({100, 60}, {130, 90}, 13),
      slant({-60, 40}, {-40, 60}, 13),
      slant({30, -130}, {60, -100}, 13),
      slant({140, 80}, {165, 105}, 13),
      slant({-30, -65}, {-10, -45}, 13),
      crossBar(-60, 90, 1),
      crossBar(0, 100, 1),
      crossBar(150, -20, 1),
      crossBar(40, -20, 1),
      tooth(-190, -80),
      tooth(-190, 0),
      tooth(-190, 80),
      tooth(190, -30),
      tooth(190, 20),
      tooth(190, 80),
      tooth(-100, 145),
      tooth(-60, 145),
      tooth(190, 125),
      corner(-190, -145, 12),
      corner(190, -145, 12),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -161, .y = 161, .label = {-130, 150}},
             {.colour = "blue", .quota = 3, .x = 162, .y = 161, .label = {195, 150}},
             {.colour = "red", .quota = 3, .x = 207, .y = -92, .rotation = -90, .label = {196, -60}}};
  b.spawns = {{.colour = "blue", .x0 = -26, .xi = 5, .y0 = 108, .yi = 5, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 1, .xi = 5, .y0 = -20, .yi = 5, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -86, .xi = 5, .y0 = 110, .yi = 5, .i0 = 1, .i1 = 3}};
  return b;
}();

// Long bars split the board into corridors that snake down to the exits in the left rim, the bottom rim and
// the right rim; the red balls start in a room under the lowest bar, where the platform slides above them.
const LevelBlock kWorld3Level5 = [] {
  LevelBlock b = levelBlock(3, 5, 90, {4, 5, 5});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-190, 190, -154.5),      rightRim(-145, -23.5, 199),
      rightRim(27.5, 145, 196),       bottomRim(23.5, 190, 150),
      bottomRim(-190, -27, 154),      leftRim(81.5, 145, -196),
      leftRim(-145, 30.5, -200),      box(-151, -113, 4, -103),
      box(-5, -103, 4.5, -33.5),      box(-190, -73, -40, -63.5),
      box(-190, 21, -125, 30.5),      box(-150.5, -33.5, 190, -23.5),
      box(-101.5, 21.5, 150.5, 30.5), box(-150, 72, 150.5, 81.5),
      box(143, -145, 153, -65.5),  // the green balls' box, open above at its left
      box(89, -120, 143, -110),       box(36, -110, 46, -65.5),
      box(36, -75.5, 143, -65.5),     box(-151, 81.5, -141, 145),  // the red balls' room
      box(-37, 100, -27.5, 145),      box(60, 105, 70, 115),
      box(100, 40, 110, 50),          box(120, 100, 130, 110),
      corner(190, -145, 12),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -206, .y = 58, .rotation = -90, .label = {-194, 86}},
             {.colour = "blue", .quota = 5, .x = -5, .y = 161, .label = {30, 150}},
             {.colour = "red", .quota = 5, .x = 207, .y = 6, .rotation = -90, .label = {195, 37}}};
  b.spikes = {{.x = -170, .y = 134, .rotation = -90}};
  b.movers = {{.x = -116, .y = 114, .step = 0.9, .travel = 50}};
  b.spawns = {{.colour = "blue", .x0 = -130, .xi = 5, .y0 = -125, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 50, .xi = 5, .y0 = -90, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -130, .xi = 5, .y0 = 130, .i0 = 1, .i1 = 5}};
  return b;
}();

// No blue: green leaves by the left rim, red by the right rim at the end of a corridor along the bottom and
// right rims. The walls nest around the green balls' cup, so they climb out and wind round to the left.
const LevelBlock kWorld3Level6 = [] {
  LevelBlock b = levelBlock(3, 6, 75, {6, 0, 5});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-190, 190, -154),
      rightRim(-145, -131.5, 196),
      rightRim(-80.5, 145, 198.5),
      bottomRim(-190, 190, 150.5),
      leftRim(102, 145, -196),
      leftRim(-145, 51, -200),
      box(153, -145, 162.5, 116.5),  // the corridor to exit 2
      box(-95, 107, 162.5, 116.5),
      box(-21, -17, -11, 41.5),  // the green balls' cup
      box(44, -17, 54, 41.5),
      box(-11, 31.5, 44, 41.5),
      box(-146.5, -100, -136, 30),
      box(-96, -45.5, -86, 81),
      box(-60, -20, -50.5, 40),
      box(79, -45.5, 88.5, 40),
      box(115.5, -100, 125.5, 70.5),
      box(-136, -8, -86, 2),
      box(-96, -55, 88.5, -45.5),
      box(-96, 70.5, 125.5, 81),
      box(-40, -110, -30, -100),
      box(40, -110, 50, -100),
      box(0, 85, 10, 95),
      corner(-190, -145, 12),
      corner(190, 145, 12),
      tooth(-100, -145),
      tooth(0, -145),
      tooth(100, -145),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = -206, .y = 78, .rotation = -90, .label = {-200, 110}},
             {.colour = "red", .quota = 5, .x = 207, .y = -104, .rotation = 90, .label = {188, -140}}};
  b.spikes = {{.x = -116, .y = -18, .rotation = -90}};
  b.spawns = {{.colour = "green", .x0 = -5, .xj = 5, .y0 = 1, .yi = 10, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 3},
              {.colour = "red", .x0 = -32, .xi = 10, .y0 = -65, .i0 = 1, .i1 = 5}};
  return b;
}();

// Two red exits: one in the bottom rim, one in the right rim behind the gate, where the upright platform
// opens the upper or the lower part of the gap in the upright wall in turn. Green climbs from the bottom
// left to the left rim; one red row starts in the box under the top rim, the other along the long bar.
const LevelBlock kWorld3Level7 = [] {
  LevelBlock b = levelBlock(3, 7, 90, {4, 0, 9});
  b.labelBeforeExit = true;
  b.walls = {
      topRim(-190, 190, -154.5),     rightRim(-145, -23, 198.5),
      rightRim(27.5, 145, 196),      bottomRim(24.5, 190, 150),
      bottomRim(-190, -26.5, 153.5), leftRim(102, 145, -196),
      leftRim(-145, 50.5, -200),     box(-144.5, -33, 157, -23.5),
      box(158, -145, 167.5, -65.5),  // the upright wall and its gate
      box(158, 39.5, 167.5, 145),    box(168, -32.5, 190, -23),
      box(-146, -109, 56.5, -99),  // the second red row's box
      box(-146, -99, -136, -64),     box(46.5, -99, 56.5, -64),
      box(-136, -74, 9, -64),        box(-190, 102, -150, 112),
      box(-100, 45, -90, 55),        box(-40, 60, -30, 70),
      box(30, 60, 40, 70),           box(90, 45, 100, 55),
      box(-70, 100, -60, 110),       box(60, 100, 70, 110),
      box(120, 100, 130, 110),       box(-10, 100, 0, 110),
      box(80, -120, 90, -110),       box(120, -100, 130, -90),
      box(-60, 10, -50, 20),         box(40, 10, 50, 20),
      box(-150, 60, -140, 70),       box(-160, 130, -150, 145),
      box(130, 130, 145, 145),       box(-80, 130, -70, 145),
      corner(-190, -145, 12),        corner(190, -145, 12),
      corner(-190, 145, 12),         tooth(100, -145),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -206, .y = 77, .rotation = -90, .label = {-194, 39}},
             {.colour = "red", .quota = 4, .x = -5, .y = 161, .label = {20, 149}},
             {.colour = "red", .quota = 4, .x = 207, .y = 9, .rotation = -90, .label = {188, -29}}};
  b.spikes = {{.x = 179, .y = 133, .rotation = -90}};
  b.movers = {{.x = 163, .y = -40, .axis = 'y', .step = 0.8, .travel = 50, .rotation = -90}};
  b.spawns = {{.colour = "green", .x0 = -126, .xi = 5, .y0 = 134, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = 69, .xi = 38, .y0 = -45, .i1 = 3},
              {.colour = "red", .x0 = -123, .xi = 5, .y0 = -88, .i1 = 4}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world3Levels1to7() {
  return {&kWorld3Level1, &kWorld3Level2, &kWorld3Level3, &kWorld3Level4,
          &kWorld3Level5, &kWorld3Level6, &kWorld3Level7};
}

}  // namespace tw::game
