// World 1 levels 10 to 15: the first boards with two exits, both taking green, and two spare balls.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {
namespace {

// Two gaps in the bottom corners. The right rim reaches down past the rim line, since exit 1's bar lies far
// enough out for a ball to slip sideways between it and a rim that stopped at the line.
const LevelBlock kWorld1Level10 = [] {
  LevelBlock b = levelBlock(1, 10, 75, {12, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},
      {{{125, -125}, {134.5, 0}, {125, 131}}},
      {{{84.5, 125}, {0, 134.5}, {-84.5, 125}}},
      {{{-125, 125}, {-135, 0}, {-125, -125}}},
      box(-5, -125, 4.5, -25),
      box(-49.5, -54, -5, -44),
      box(4.5, -54, 48.5, -44),
      box(-125, -92, -39.5, -82),
      box(39, -92, 125, -82),
      box(-125, -11, -35.5, -1),
      box(35, -11, 125, -1),
      box(-86, -31.5, -76.5, -11),
      box(76, -31.5, 85.5, -11),
      box(-85, 45, 45, 55),
      box(-7, 31, 13, 45),
      box(15, 55, 25, 125),
      {{{75, 55}, {85, 55}, {84.5, 125}, {75, 125}}},  // its foot stops at exit 1's gap
      box(-125, 84, -25.5, 93.5),
      box(65, 89, 74.5, 99),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = 97, .y = 146, .label = {130, 130}},
             {.colour = "green", .quota = 5, .x = -92, .y = 144, .label = {-66, 130}}};
  b.spawns = {{.colour = "green", .x0 = -100, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 6},
              {.colour = "green", .x0 = 60, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 6}};
  return b;
}();

// Side by side in the bottom rim, split by a post whose foot reaches down between the two bars; the
// platform slides over the post's top as a lid for one exit or the other.
const LevelBlock kWorld1Level11 = [] {
  LevelBlock b = levelBlock(1, 11, 60, {12, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -135}, {125, -125}}},
      {{{125, -125}, {134.5, 0}, {125, 125}}},
      {{{125, 125}, {60, 134.5}, {-6, 125}}},
      {{{-125, 125}, {-134, 0}, {-125, -125}}},
      box(-65.5, 35, -54, 125),  // its top just under the platform's path
      {{{-65.5, 125}, {-54, 125}, {-57, 133}, {-62.5, 133}}},
      box(-125, -92, -29.5, -81.5),
      box(29.5, -92, 125, -81.5),
      box(-39.5, -81.5, -29.5, -42.5),
      box(29.5, -81.5, 39.5, -42.5),
      box(-79.5, -42.5, -9.5, -32.5),
      box(29.5, -42.5, 78.5, -32.5),
      box(-5, -125, 4.5, -105),
      box(6, 25.5, 16, 125),
      box(-14.5, 24.5, 15, 35),
      box(-54, 68.5, -38, 80),
      box(-10, 68.5, 6, 80),
      box(45, 24.5, 94.5, 34.5),
      box(100, 69, 125, 79),
      box(-125, 24.5, -115, 34.5),
      box(67, 110, 77, 125),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = -13, .y = 140, .label = {-5, 130}},
             {.colour = "green", .quota = 5, .x = -105, .y = 141, .label = {-75, 130}}};
  b.movers = {{.x = -90, .y = 30, .step = 1, .travel = 50, .body = {.friction = 0.1, .bounce = 0.3}}};
  b.spawns = {{.colour = "green", .x0 = -100, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 60, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = -60, .xi = 5, .y0 = -55, .i0 = 1, .i1 = 2},
              {.colour = "green", .x0 = 46, .xi = 5, .y0 = -55, .i0 = 1, .i1 = 2}};
  return b;
}();

// Exit 1 in the top of the left rim over a long bar, exit 2 in the bottom-left corner; the grid starts in
// a cup in the middle and the row of four beside the post on the lower bar.
const LevelBlock kWorld1Level12 = [] {
  LevelBlock b = levelBlock(1, 12, 75, {12, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -135}, {125, -125}}},
      {{{125, -125}, {134.5, 0}, {125, 125}}},
      {{{125, 125}, {20, 134.5}, {-85, 125}}},
      {{{-125, 125}, {-135, 25}, {-125, -74}}},
      {{{-125, -74}, {74.5, -74.5}, {74.5, -64}, {-125, -64}}},  // meets the rim where exit 1's gap ends
      box(-79, -94, -69.5, -74.5),
      box(22, -94, 31.5, -74.5),
      box(-34, -25, -24, 15),
      box(26, -25, 36, 15),
      box(-34, 15, 36, 25),
      box(-74, -2, -34, 8),
      box(36, -2, 125, 8),
      box(-125, 66, 74.5, 76),
      box(65, 46, 75, 66),
      box(-10, 76, 0, 94.5),
      box(98, -39, 125, -29),
      box(-125, 27, -95, 37),
      box(-31, -125, -21, -105),
      box(-58.5, 104.5, -48.5, 125),
      box(36.5, 104.5, 46.5, 125),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = -143, .y = -93, .rotation = 90, .label = {-135, -68}},
             {.colour = "green", .quota = 5, .x = -95, .y = 141, .label = {-72, 134}}};
  b.spikes = {{.x = -114, .y = 51}, {.x = 115, .y = -15, .rotation = 180}};
  b.spawns = {{.colour = "green", .x0 = -10, .xi = 5, .y0 = -20, .yj = 8, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 4},
              {.colour = "green", .x0 = 16, .xi = 5, .y0 = 53, .i0 = 1, .i1 = 4}};
  return b;
}();

// Exit 1 in the top rim, reached only up the left edge past the long top bar; exit 2 in the bottom-left
// corner at the end of the bottom corridor. Two groups start on shelves at either side.
const LevelBlock kWorld1Level13 = [] {
  LevelBlock b = levelBlock(1, 13, 90, {12, 0, 0});
  b.walls = {
      {{{-125, -125}, {-50, -134.5}, {24, -125}}},
      {{{65, -125}, {95, -134.5}, {125, -125}}},
      {{{125, -125}, {134, 0}, {125, 125}}},
      {{{125, 125}, {20, 134.5}, {-85, 125}}},
      {{{-125, 125}, {-134.5, 0}, {-125, -125}}},
      box(-99, -81.5, 125, -71.5),
      box(-74, -99.5, -64.5, -81.5),
      box(6.5, -99.5, 16.5, -81.5),
      box(-4.5, -71.5, 5, -61.5),
      box(-35, -125, -25, -105),
      box(-125, -45.5, -65.5, -35),
      box(-75, -52, -65.5, -45.5),
      box(-125, 3, -65.5, 12),
      box(-75, -4, -65.5, 3),
      box(75.5, -45, 125, -35),
      box(65, -13.5, 75, 1),
      box(-24.5, 1, 125, 11.5),
      box(-5, -28, 4.5, 1),
      box(-24.5, -37.5, 24.5, -28),
      box(-25, 11.5, -15, 51),
      box(-98.5, 51.5, 17.5, 61.5),
      box(-98.5, 38, -89, 51.5),
      box(8, 38, 17.5, 51.5),
      box(-125, 94, 57.5, 104),
      box(48, 39, 58, 94),
      box(58, 39, 92, 48.5),
      box(100, 78, 125, 88),
      box(-125, 66.5, -117, 77),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = 44, .y = -142, .label = {68, -130}},
             {.colour = "green", .quota = 5, .x = -92, .y = 144, .label = {-80, 130}}};
  b.spikes = {{.x = 107, .y = -114, .rotation = 90}, {.x = 107, .y = -64, .rotation = 180}};
  b.spawns = {
      {.colour = "green", .x0 = -118, .xj = 5, .yi = -6, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 3},
      {.colour = "green", .x0 = 88, .xj = 5, .y0 = -13, .yi = -5, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 3}};
  return b;
}();

// A spike pit in the middle under a sliding lid; exit 2 in the bottom-left corner behind a post, exit 1 in
// the bottom rim under a long bar, reached from the right.
const LevelBlock kWorld1Level14 = [] {
  LevelBlock b = levelBlock(1, 14, 75, {12, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -135}, {125, -125}}},
      {{{125, -125}, {134.5, 0}, {125, 125}}},
      {{{125, 125}, {75, 134.5}, {25, 125}}},
      {{{-15.5, 125}, {-50, 134.5}, {-85, 125}}},
      {{{-125, 125}, {-134.5, 0}, {-125, -125}}},
      box(-35.5, -7.5, 24.5, 3),
      box(-35.5, -67, -25, -7.5),
      box(15, -37, 25, -7.5),
      box(-125, -47, -35.5, -37),
      box(-80, -125, -70.5, -80.5),
      box(15, -125, 25, -75.5),
      box(25, -85.5, 74, -75.5),
      box(64, -95, 74, -85.5),
      box(-94, 45, -44.5, 55),
      box(-54, 55, -44.5, 125),
      box(-12, 45, 125, 55),
      box(-44.5, 85, 95.5, 95),
      box(-125, 2, -100, 11.5),
      box(-125, 86.5, -105, 97),
      box(95, -47.5, 125, -37.5),
      box(50, -13.5, 59.5, -5),
      box(83, 13, 93, 22.5),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = 6, .y = 142, .label = {32, 130}},
             {.colour = "green", .quota = 5, .x = -92, .y = 144, .label = {-76, 132}}};
  b.spikes = {{.x = -4, .y = -18, .rotation = 270},
              {.x = 115, .y = -16, .rotation = 180, .body = {.friction = 0.1}}};
  b.movers = {{.x = 0, .y = -42, .step = 1, .travel = 50}};
  b.spawns = {
      {.colour = "green", .x0 = -110, .xi = 5, .y0 = -60, .i0 = 1, .i1 = 6},
      {.colour = "green", .x0 = 30, .xi = 5, .y0 = -90, .yj = -5, .i0 = 1, .i1 = 2, .j0 = 1, .j1 = 3}};
  return b;
}();

// Exit 1 in the right rim, exit 2 in the bottom rim under an inverted L; two platforms gate the left edge
// and the middle. The post beside the first platform stands just clear of where it turns.
const LevelBlock kWorld1Level15 = [] {
  LevelBlock b = levelBlock(1, 15, 75, {14, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},
      {{{125, -125}, {134.5, -85}, {125, -46}}},
      {{{125, -5}, {134.5, 60}, {125, 125}}},
      {{{125, 125}, {76, 134.5}, {27, 125}}},
      {{{-15.5, 125}, {-70, 134.5}, {-125, 125}}},
      {{{-125, 125}, {-134.5, 0}, {-125, -125}}},
      box(-44, -125, -35.5, -33.5),  // clear of the first platform at its turn, x -44.4
      box(-85, -33.5, 34.5, -23.5),
      box(-125, -100, -80, -90.5),
      box(3.5, -83, 125, -73),
      box(56.5, -93, 67, -83),
      box(-45, 20, -35, 125),
      box(-95, 54, -45, 63.5),
      box(-125, 20, -75.5, 30),
      box(-125, 88, -75.5, 98),
      box(-13, 75, 36.5, 85.5),
      {{{26.5, 85.5}, {37, 85.5}, {37, 125}, {27, 125}}},  // its foot stops at exit 2's gap
      box(74.5, 75, 85, 125),
      box(45, 35, 125, 45),
  };
  b.exits = {{.colour = "green", .quota = 6, .x = 143, .y = -21, .rotation = 90, .label = {124, -52}},
             {.colour = "green", .quota = 6, .x = -2, .y = 143, .label = {24, 130}}};
  b.spikes = {{.x = -60, .y = -44, .rotation = 270}, {.x = 114, .y = 20, .rotation = 180}};
  b.movers = {{.x = -100, .y = -62, .step = 0.9, .travel = 30}, {.x = -10, .y = 40, .step = 1, .travel = 30}};
  b.spawns = {{.colour = "green", .x0 = -110, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 75, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = -100, .xi = 5, .y0 = 120, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 95, .xi = 4, .y0 = 120, .i0 = 1, .i1 = 3}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world1Levels10to15() {
  return {&kWorld1Level10, &kWorld1Level11, &kWorld1Level12,
          &kWorld1Level13, &kWorld1Level14, &kWorld1Level15};
}

}  // namespace tw::game
