// World 2 levels 1 to 8: the second ball colour, a green exit and a blue one on most boards, the first
// side exits of the world and its first reversed push. The field is 300 x 270 inside a rim along x +-150
// and y +-135.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {
namespace {

// Small teeth on a rim or a bar's face, 16 wide and 8 deep, pointing down or up.
WallShape toothDown(double x, double y) { return {{{x - 8, y}, {x + 8, y}, {x, y + 8}}}; }
WallShape toothUp(double x, double y) { return {{{x - 8, y}, {x, y - 8}, {x + 8, y}}}; }

// Exits at the right ends of the top and bottom rims; three bars split the board into bands that the
// posts turn into zig-zags, so each colour crosses the board and comes back along the far edge.
const LevelBlock kWorld2Level1 = [] {
  LevelBlock b = levelBlock(2, 1, 60, {4, 4, 0});
  b.walls = {
      {{{-150, -135}, {-25, -145}, {100, -135}}},
      {{{150, -145}, {159, 0}, {150, 144}}},  // its ends close both corners behind the bars
      {{{100, 135}, {-25, 144}, {-150, 135}}},
      {{{-150, 135}, {-159, 0}, {-150, -135}}},
      box(-101, -91, 150, -81),
      box(-101, -5, 150, 5),
      box(-101, 81, 150, 91),
      box(-101, -81, -91, -40),
      box(-101, 37, -91, 81),
      box(-53, -54, -43, -5),  // the upper band's posts, standing and hanging in turn
      box(-4, -81, 6, -32),
      box(42, -54, 52, -5),
      box(90, -81, 100, -32),
      box(-53, 32, -43, 81),  // the lower band's
      box(-4, 5, 6, 54),
      box(42, 32, 52, 81),
      box(90, 5, 100, 54),
      box(-150, -50, -140, -40),
      box(-150, 37, -140, 47),
      toothDown(-110, -135),
      toothDown(-30, -135),
      toothDown(50, -135),
      toothUp(-60, -91),
      toothUp(15, -91),
      toothUp(-110, 135),
      toothUp(-30, 135),
      toothUp(50, 135),
      toothDown(-60, 91),
      toothDown(15, 91),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 113, .y = -151, .label = {146, -140}},
             {.colour = "blue", .quota = 4, .x = 116, .y = 154, .label = {140, 140}}};
  b.spawns = {{.colour = "blue", .x0 = 76, .xi = 5, .y0 = -20, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 108, .xi = 5, .y0 = 50, .yj = 8, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 2}};
  return b;
}();

// Both exits in the middle of the top and bottom rims behind hooks; both colours start at the top.
const LevelBlock kWorld2Level2 = [] {
  LevelBlock b = levelBlock(2, 2, 60, {5, 5, 0});
  b.walls = {
      {{{-150, -135}, {-87.5, -144.5}, {-25, -135}}},
      {{{25, -135}, {87.5, -144.5}, {150, -135}}},
      {{{150, -135}, {158.5, 0}, {150, 135}}},
      {{{150, 135}, {87.5, 144.5}, {25, 135}}},
      {{{-25, 135}, {-87.5, 144.5}, {-150, 135}}},
      {{{-150, 135}, {-159.5, 0}, {-150, -135}}},
      box(-35, -135, -25, -85),  // the four hooks
      box(-86, -95, -35, -85),
      box(-91, -85, -81, -33),
      box(25, -135, 35, -85),
      box(35, -95, 86, -85),
      box(81, -85, 91, -33),
      box(-35, 85, -25, 135),
      box(-86, 85, -35, 95),
      box(-91, 33, -81, 85),
      box(25, 85, 35, 135),
      box(35, 85, 86, 95),
      box(81, 33, 91, 85),
      box(-150, -5, -100, 5),
      box(100, -5, 150, 5),
      box(-25, -5, 25, 5),  // the cross
      box(-5, -24, 5, -5),
      box(-5, 5, 5, 24),
      box(-50, -50, -40, -40),  // the squares about it
      box(40, -50, 50, -40),
      box(-50, 40, -40, 50),
      box(40, 40, 50, 50),
      box(-125, -65, -115, -55),
      box(115, -65, 125, -55),
      box(-125, 55, -115, 65),
      box(115, 55, 125, 65),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 0, .y = -151, .label = {20, -140}},
             {.colour = "blue", .quota = 4, .x = 0, .y = 153, .label = {20, 140}}};
  b.spawns = {{.colour = "blue", .x0 = -100, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 44, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5}};
  return b;
}();

// Exit 1 at the top of a column that opens only at its foot; the blue balls start in a bracket.
const LevelBlock kWorld2Level3 = [] {
  LevelBlock b = levelBlock(2, 3, 60, {6, 6, 0});
  b.walls = {
      {{{-100, -135}, {25, -145}, {150, -135}}},
      {{{150, -135}, {159.5, 0}, {150, 144.5}}},
      {{{100, 135}, {-25, 144.5}, {-150, 135}}},
      {{{-150, 135}, {-159, 0}, {-150, -145}}},
      box(-100, -135, -91, 96),
      box(-53, -100, 20, -90),  // the bracket
      box(-53, -90, -43, -28),
      box(-53, -28, 20, -18),
      box(21, -48, 30.5, 60),
      box(30.5, 4.5, 105, 14.5),
      box(100, -85, 150, -75),
      box(100, 51, 150, 61),
      box(-48, 38, -37.5, 135),
      box(-37.5, 94, 17, 104),
      box(40, -135, 50, -115),
      box(55, 115, 65, 135),
      box(-110, -40, -100, -30),
      box(-150, 20, -140, 30),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -126, .y = -151, .label = {-160, -140}},
             {.colour = "blue", .quota = 4, .x = 129, .y = 152, .label = {148, 142}}};
  b.spikes = {{.x = 42, .y = -8, .rotation = -90}, {.x = -26, .y = 119}};
  b.spawns = {{.colour = "blue", .x0 = -34, .xi = 5, .y0 = -52, .yj = 8, .i0 = 1, .i1 = 3, .j0 = 1, .j1 = 2},
              {.colour = "green", .x0 = 80, .xi = 5, .y0 = -100, .i0 = 1, .i1 = 6}};
  return b;
}();

// A sliding door under the top rim: the platform runs in the opening of the bar at y -90 and through the
// slot of the upright at x 30. Exit 1 sits over a column reached from a pocket under its foot.
const LevelBlock kWorld2Level4 = [] {
  LevelBlock b = levelBlock(2, 4, 90, {5, 5, 0});
  b.walls = {
      {{{-100, -135}, {25, -144.5}, {150, -135}}},
      {{{150, -135}, {159.5, 0}, {150, 144.5}}},
      {{{100, 135}, {-25, 144.5}, {-150, 135}}},
      {{{-150, 135}, {-159.5, 0}, {-150, -144.5}}},
      box(-100, -135, -91, 10),
      box(-91, -12, -40, -2),
      box(-50, -2, -40, 44),
      box(25, -135, 35, -95),  // the upright at x 30, its slot at y -95 .. -84
      box(25, -84, 35, 10),
      box(15, -12, 45, -2),
      box(-91, -95, -26, -85),
      box(86, -95, 150, -85),
      box(-50, -54, 110, -44),
      box(100, -11, 150, -1),
      box(26, 35, 150, 45),
      box(-150, 56, -100, 66),
      box(-108, 110, -98, 135),
      box(-50, 110, -40, 135),
      box(26, 110, 36, 135),
      box(89, 110, 99, 135),
      box(140, 90, 150, 100),
      box(-150, 95, -140, 105),
      box(-10, 70, 0, 80),
      box(60, 75, 70, 85),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -122, .y = -153, .label = {-92, -140}},
             {.colour = "blue", .quota = 4, .x = 115, .y = 153, .label = {150, 140}}};
  b.spikes = {{.x = -74, .y = 123, .rotation = 270}, {.x = 63, .y = 122, .rotation = 270}};
  b.movers = {{.x = 0, .y = -90, .step = 0.7, .travel = 60}};
  b.spawns = {{.colour = "blue", .x0 = -78, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 70, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5}};
  return b;
}();

// Exits at the feet of both side rims. The platform rides up and down the column by the left rim; below it
// a bar and spur close the column over exit 1's pocket, reached under the post at its end.
const LevelBlock kWorld2Level5 = [] {
  LevelBlock b = levelBlock(2, 5, 90, {5, 5, 0});
  b.walls = {
      {{{-150, -135}, {0, -144.5}, {150, -135}}},
      {{{150, -135}, {159.5, -25}, {150, 85}}},
      {{{159.5, 135}, {0, 144.5}, {-159.5, 135}}},  // runs on under both bars to close the corners
      {{{-150, 85}, {-159.5, -25}, {-150, -135}}},
      box(-100, -95, 50, -85),
      box(0, -135, 10, -120),
      box(-100, -85, -90, -55),
      box(-150, 39, -95, 49),
      {{{-150, 49}, {-125, 49}, {-150, 66}}},
      box(-105, 49, -95, 96),
      box(-50, -40, -40, 40),
      box(-100, -15, -51, -5),
      box(-10, 42, 0, 135),
      box(-50, 42, -10, 52),
      box(98, -95, 108, -14),
      box(21, -24, 98, -14),
      box(54, -13, 64, 44),
      box(64, 34, 150, 44),
      box(100, 76, 150, 85),
      {{{-50, 110}, {-45, 104}, {-40, 110}, {-40, 135}, {-50, 135}}},
      {{{-132, 135}, {-122, 125}, {-112, 135}}},
      box(25, 90, 35, 100),
      box(75, 105, 85, 115),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -167, .y = 107, .rotation = 90, .label = {-155, 135}},
             {.colour = "blue", .quota = 4, .x = 167, .y = 112, .rotation = 90, .label = {155, 135}}};
  b.spikes = {{.x = -25, .y = 123, .rotation = -90}, {.x = 139, .y = 61, .rotation = 180}};
  b.movers = {{.x = -125, .y = -90, .axis = 'y', .step = 1, .travel = 90}};
  b.spawns = {{.colour = "blue", .x0 = -78, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 78, .xi = 5, .y0 = 22, .i0 = 1, .i1 = 5}};
  return b;
}();

// The reversed push: two green exits, one in the top rim, one at the foot of the right rim. The four
// balls in the top-left corner roll without friction.
const LevelBlock kWorld2Level6 = [] {
  LevelBlock b = levelBlock(2, 6, 90, {9, 0, 0});
  b.pushStrength = -4;
  b.walls = {
      {{{-150, -135}, {-75, -145}, {0, -135}}},
      {{{50, -135}, {100, -144.5}, {150, -135}}},
      {{{150, -135}, {159.5, -25}, {150, 85}}},
      {{{159.5, 135}, {0, 144}, {-159, 135}}},  // runs on under exit 2's bar to close the corner
      {{{-150, 135}, {-159, 0}, {-150, -135}}},
      box(-105, -135, -95, -44),
      box(-95, -53, -8, -43),
      box(-13, -43, -3, -24),
      box(-58, -95, 99, -85),
      box(-10, -135, 0, -117),
      box(90, -85, 100, -45),  // the pocket of spikes 1
      box(35, -53, 90, -43),
      box(34, -43, 44, -22),
      box(-150, 34, -55, 44),
      box(-65, -10, -55, 34),
      box(-113, 85, 8, 95),
      box(-2, 50, 8, 85),
      {{{-2, 30}, {16, 22}, {34, 30}, {34, 50}, {-2, 50}}},
      box(34, 41, 90, 51),
      box(90, -15, 100, 81),
      box(120, 6, 150, 16.5),
      box(40, 110, 50, 135),
      {{{-70, 135}, {-60, 122}, {-50, 135}}},
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 16, .y = -151, .label = {0, -140}},
             {.colour = "green", .quota = 4, .x = 167, .y = 106, .rotation = -90, .label = {150, 135}}};
  b.spikes = {{.x = 79, .y = -68, .rotation = 180}, {.x = 126, .y = 28, .rotation = 90}};
  b.spawns = {{.colour = "green",
               .x0 = -140,
               .xi = 5,
               .y0 = -115,
               .yj = 8,
               .i0 = 1,
               .i1 = 2,
               .j0 = 1,
               .j1 = 2,
               .body = {.density = 1, .friction = 0, .bounce = 0.1}},
              {.colour = "green", .x0 = -82, .xi = 5, .y0 = -124, .i0 = 1, .i1 = 5}};
  return b;
}();

// Both exits in the right rim, blue at the top and green at the foot. The blue balls must go round the
// whole board, up the left side and back along the top.
const LevelBlock kWorld2Level7 = [] {
  LevelBlock b = levelBlock(2, 7, 90, {3, 6, 0});
  b.walls = {
      {{{-150, -135}, {0, -144.5}, {159.5, -135}}},  // both run on over the bars to close the corners
      {{{150, -85}, {159.5, 0}, {150, 85}}},
      {{{159.5, 135}, {0, 144.5}, {-150, 135}}},
      {{{-150, 135}, {-159.5, 0}, {-150, -135}}},
      {{{-150, -135}, {-135, -135}, {-150, -120}}},
      {{{50, 135}, {60, 125}, {70, 135}}},
      box(-113, -101, 68, -91),
      box(59, -91, 68, -54),
      box(104, -135, 114, -115),
      box(-150, -53, -8, -43),
      box(32, -53, 150, -43),
      {{{-87, -10}, {-51, -10}, {-51, 40}, {-69, 62}, {-87, 40}}},
      box(-51, 11, 31, 21),
      box(31, -53, 41, 20),
      box(90, -15, 100, 94),
      box(100, 6, 150, 16.5),
      box(44, 54, 90, 64),
      box(-150, 95, -88, 105),
      box(-48, 95, 24, 105),
      box(14, 105, 24, 135),
      box(-150, -25, -140, -15),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = 168, .y = 112, .rotation = 90, .label = {146, 140}},
             {.colour = "blue", .quota = 5, .x = 168, .y = -110, .rotation = 90, .label = {146, -140}}};
  b.spikes = {{.x = 48, .y = -70, .rotation = 180}, {.x = 125, .y = 28, .rotation = 90}};
  b.spawns = {{.colour = "blue", .x0 = 104, .xi = 5, .y0 = -10, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = -145, .xi = 5, .y0 = 125, .i0 = 1, .i1 = 3},
              {.colour = "blue", .x0 = -36, .xi = 5, .y0 = 125, .i0 = 1, .i1 = 3}};
  return b;
}();

// Exits in the middle of both side rims. Exit 2 is reached from a column walled off along the right rim;
// the bars on the left zig-zag down towards exit 1.
const LevelBlock kWorld2Level8 = [] {
  LevelBlock b = levelBlock(2, 8, 90, {4, 5, 0});
  b.walls = {
      {{{-150, -135}, {0, -144}, {150, -135}}},
      {{{150, -135}, {159.5, -79.5}, {150, -24}}},
      {{{150, 27.5}, {159.5, 81}, {150, 135}}},
      {{{150, 135}, {0, 143}, {-150, 135}}},
      {{{-150, 135}, {-160, 81}, {-150, 27}}},
      {{{-150, -24}, {-160, -79.5}, {-150, -135}}},
      {{{135, -135}, {150, -135}, {150, -120}}},  // three cut corners
      {{{150, 120}, {150, 135}, {135, 135}}},
      {{{-150, 120}, {-135, 135}, {-150, 135}}},
      toothUp(-60, 135),
      toothUp(40, 135),
      box(-150, -53, 61, -43),
      box(-112, -11, 62, -1),
      box(-112, -1, -101.5, 27),
      box(-150, 27, 32, 37),
      box(104, -96, 114, 92),
      box(-114, 82, 104, 92),
      box(-116, -97, -8, -87),
      box(-18, -87, -8, -54),
      box(35, -135, 45, -88),
      box(45, -98, 114, -88),
      box(75, 115, 85, 135),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -166, .y = 7, .rotation = -90, .label = {-155, 33}},
             {.colour = "blue", .quota = 4, .x = 168, .y = -3, .rotation = -90, .label = {155, 45}}};
  b.spikes = {{.x = -90, .y = 12}};
  b.spawns = {{.colour = "blue", .x0 = -100, .xi = 5, .y0 = -70, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 55, .xi = 5, .y0 = -120, .i0 = 1, .i1 = 4}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world2Levels1to8() {
  return {&kWorld2Level1, &kWorld2Level2, &kWorld2Level3, &kWorld2Level4,
          &kWorld2Level5, &kWorld2Level6, &kWorld2Level7, &kWorld2Level8};
}

}  // namespace tw::game
