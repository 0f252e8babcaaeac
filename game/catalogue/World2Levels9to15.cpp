// World 2, levels 9 to 15: green and blue balls. The rim's inner edges run along x = ±150 and y = ±135;
// rim pieces are wedges outside that frame, and every gap in the rim has its exit bar just beyond it.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {

namespace {

// Three exits, two of them green on either side of the bottom-left corner. The posts on the long bar at
// y -48 and under the top rim make the blue balls weave to their exit; spikes 1 and the post beside exit 1
// close the bottom corridor from the right, so both green exits are reached down the left column.
const LevelBlock kLevel9 = [] {
  LevelBlock b = levelBlock(2, 9, 90, {9, 5, 0});
  b.walls = {
      {{{-150, -135}, {-75, -144.5}, {0, -135}}},  // top rim
      {{{0, -135}, {75, -144.5}, {150, -135}}},
      {{{150, -135}, {158.5, -67.5}, {150, 0}}},  // right rim
      {{{150, 0}, {158.5, 67.5}, {150, 135}}},
      {{{150, 135}, {34, 144}, {-82, 135}}},                   // bottom rim, right of exit 1
      {{{-150, -105}, {-159.5, -120}, {-150, -135}}},          // left rim, above exit 2
      {{{-150, 67}, {-159, 6.5}, {-150, -54}}},                // left rim, between exits 2 and 3
      {{{-150, 118}, {-132, 135}, {-146, 144}, {-159, 127}}},  // the cut corner
      box(-82, 105, -70, 135),                                 // post beside exit 1, against spikes 1
      box(-150, -53, -60, -43),
      box(-60, -53, 61, -43),
      box(-112, -75, -102, -53),
      box(-24, -75, -14, -53),
      box(-68, -135, -58, -118),
      box(25, -135, 35, -118),
      box(25, -100, 108, -90),
      box(103, -90, 113, -45),
      box(-107, -1, -97, 92),  // the U
      box(97, -1, 107, 92),
      box(-97, 82, 97, 92),
      box(-97, 40, 60, 50),  // the hook inside it
      box(50, -1, 60, 40),
      box(-54, -1, 50, 9),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -103, .y = 152, .label = {-75, 135}},
             {.colour = "blue", .quota = 4, .x = -167, .y = -78, .rotation = 90, .label = {-160, -50}},
             {.colour = "green", .quota = 4, .x = -167, .y = 90, .rotation = 90, .label = {-155, 132}}};
  b.spikes = {{.x = -59, .y = 113}};
  b.spawns = {{.colour = "blue", .x0 = -85, .xi = 5, .y0 = 66, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 40, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = -40, .xi = 5, .y0 = 27, .i0 = 1, .i1 = 5}};
  return b;
}();

// Both exits in the left rim, split by the arrow along y -1. The green rows start top right and in the
// upper bracket and go to the lower exit; the blue row starts bottom right and goes to the upper one.
const LevelBlock kLevel10 = [] {
  LevelBlock b = levelBlock(2, 10, 100, {7, 5, 0});
  b.walls = {
      {{{-150, -135}, {0, -143.5}, {150, -135}}},    // top rim
      {{{150, -135}, {158.5, 0}, {150, 135}}},       // right rim
      {{{150, 135}, {0, 144.5}, {-150, 135}}},       // bottom rim
      {{{-150, -56}, {-159, -95.5}, {-150, -135}}},  // left rim, above exit 2
      {{{-150, 135}, {-159, 94.5}, {-150, 54}}},     // left rim, below exit 1
      box(-160, -6, -15, 4),                         // the arrow and its point
      {{{-15, -6}, {0, -1}, {-15, 4}}},
      box(-107, -99, -97, -6),  // upper bracket
      box(-97, -99, -43, -89),
      box(-48, -89, -38, -70),
      box(-107, 4, -97, 98),  // lower bracket
      box(-97, 88, -43, 98),
      box(-48, 70, -38, 88),
      box(25, -135, 35, -90),  // upper hook
      box(35, -100, 108, -90),
      box(103, -90, 113, -24),
      box(36, -34, 103, -24),
      box(36, -62, 46, -34),
      box(25, 90, 35, 135),  // lower hook
      box(35, 90, 108, 100),
      box(103, 20, 113, 90),
      box(36, 20, 103, 30),
      box(36, 30, 46, 58),
  };
  b.exits = {{.colour = "green", .quota = 6, .x = -166, .y = 46, .rotation = 90, .label = {-155, 62}},
             {.colour = "blue", .quota = 4, .x = -166, .y = -48, .rotation = 90, .label = {-155, -63}}};
  b.spikes = {{.x = 57, .y = -48}, {.x = -75, .y = 77, .rotation = -90}};
  b.spawns = {{.colour = "blue", .x0 = 40, .xi = 5, .y0 = 120, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 40, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = -90, .xi = 5, .y0 = -20, .i0 = 1, .i1 = 3}};
  return b;
}();

// Spikes ride a platform across the middle. Exit 1 hides in a pocket reached by a zig-zag from the
// bottom-left corner; exit 2 is the top-left corner, reached up the left column past the bar at y -95.
const LevelBlock kLevel11 = [] {
  LevelBlock b = levelBlock(2, 11, 60, {7, 4, 0});
  b.walls = {
      {{{-100, -135}, {25, -144.5}, {150, -135}}},  // top rim, right of exit 2
      {{{150, -135}, {159.5, 0}, {150, 135}}},      // right rim
      {{{150, 135}, {0, 144}, {-150, 135}}},        // bottom rim
      {{{-150, 4}, {-160, -144.5}, {-150, -135}}},  // left rim, closing the corner beside exit 2's bar
      {{{-150, 135}, {-159, 94.5}, {-150, 54}}},    // left rim, below exit 1
      box(-150, -6, -65, 4),                        // exit 1's pocket
      box(-75, -6, -65, 103),
      box(-150, 54, -115, 64),
      box(-110, 94, -65, 104),
      box(-102, -100, 108, -90),
      box(25, -135, 35, -100),
      box(103, -90, 113, -20),
      box(-150, -51, -24, -41),
      box(50, -50, 60, 25),
      box(60, 15, 150, 25),
      box(70, 65, 80, 135),
      box(80, 89, 116, 99),
  };
  b.exits = {{.colour = "green", .quota = 6, .x = -166, .y = 32, .rotation = -90, .label = {-154, 62}},
             {.colour = "blue", .quota = 4, .x = -122, .y = -151, .label = {-155, -136}}};
  b.spikes = {{.x = -39, .y = 54, .rotation = -90}, {.x = 15, .y = -116, .rotation = 180}};
  b.movers = {{.spikes = 1, .x = -39, .y = 54, .step = 1, .travel = 84},
              {.x = -39, .y = 70, .step = 1, .travel = 84}};
  b.spawns = {{.colour = "blue", .x0 = 86, .xi = 5, .y0 = 120, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 40, .xi = 5, .y0 = -115, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = -144, .xi = 5, .y0 = -23, .i0 = 1, .i1 = 3}};
  return b;
}();

// Nested arches over a row of slots along the bottom rim, one green ball in each. The blue balls start in
// the top strip and must reach the walled-off column along the left rim from its top, past spikes 1.
const LevelBlock kLevel12 = [] {
  LevelBlock b = levelBlock(2, 12, 90, {5, 5, 0});
  b.walls = {
      {{{-150, -135}, {0, -144}, {150, -135}}},                 // top rim
      {{{150, -135}, {159.5, -25}, {150, 85}}},                 // right rim, above exit 1
      {{{150, 135}, {159.5, 144.5}, {0, 144.5}, {-150, 135}}},  // bottom rim, closing the corner under exit 1
      {{{-150, -6}, {-159, -70.5}, {-150, -135}}},              // left rim, above exit 2
      {{{-150, 135}, {-160, 90}, {-150, 45}}},                  // left rim, below exit 2
      box(-125, -102, -115, 135),                               // the column's wall
      box(-124, -103, -42, -93),
      {{{-52, -93}, {-42, -93}, {-42, -84}}},
      box(-88, -50, 66, -40),  // arches
      box(-88, -40, -78, 38),
      box(57, -40, 67, 24),
      box(-53, -12, 30, -2),
      box(-53, -2, -43, 135),
      box(20, -2, 30, 48),
      box(30, 25, 92, 35),
      box(-89, 86, -79, 135),  // slots
      box(-18, 23, -8, 135),
      box(20, 84, 30, 135),
      box(30, 83, 66, 93),
      box(110, 72, 120, 135),
      box(25, -135, 35, -103),  // under the top rim
      box(-4, -103, 34, -93),
      box(64, -103, 150, -93),
      box(110, -50, 150, -40),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 167, .y = 114, .rotation = -90, .label = {155, 136}},
             {.colour = "blue", .quota = 4, .x = -166, .y = 18, .rotation = 90, .label = {-155, 55}}};
  b.spikes = {{.x = 15, .y = -118, .rotation = 180}, {.x = 42, .y = 114}};
  b.spawns = {{.colour = "blue", .x0 = 90, .xi = 5, .y0 = -115, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = -170, .xi = 36, .y0 = 123, .i0 = 1, .i1 = 5}};
  return b;
}();

// Exits face each other across the middle band. The blue balls start top left and go round the bar at
// y -98 and down through the middle; the green row starts along the bottom rim and climbs the zig-zag.
const LevelBlock kLevel13 = [] {
  LevelBlock b = levelBlock(2, 13, 75, {10, 5, 0});
  b.walls = {
      {{{-150, -135}, {0, -144.5}, {150, -135}}},  // top rim
      {{{-150, -45}, {-159, -90}, {-150, -135}}},  // left rim
      {{{-150, 135}, {-160, 70}, {-150, 5}}},
      {{{150, -135}, {159.5, -90}, {150, -45}}},  // right rim
      {{{150, 5}, {159, 70}, {150, 135}}},
      {{{150, 135}, {70, 143.5}, {-10, 135}}},  // bottom rim
      {{{-10, 135}, {-80, 143.5}, {-150, 135}}},
      {{{150, 115}, {150, 135}, {130, 135}}},  // the cut corner
      box(-150, 5, 110, 15),
      box(-150, -85, -58, -75),
      box(-58, -92, -48, -46),
      {{{-58, -92}, {-53, -98}, {-48, -92}}},
      box(-48, -56, -21, -46),
      box(-58, -103, 78, -93),
      box(19, -55, 150, -45),
      box(115, -103, 150, -93),
      box(-110, 50, 5, 60),
      box(44, 50, 150, 60),
      box(-150, 91, -44, 101),
      box(6, 91, 110, 101),
      box(-4, 50, 6, 135),
  };
  b.exits = {{.colour = "green", .quota = 8, .x = -166, .y = -17, .rotation = -90, .label = {-153, 13}},
             {.colour = "blue", .quota = 4, .x = 167, .y = -17, .rotation = -90, .label = {155, 13}}};
  b.spikes = {{.x = -138, .y = -63}, {.x = -37, .y = -76}, {.x = 139, .y = -119, .rotation = 180}};
  b.spawns = {{.colour = "blue", .x0 = -135, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = -170, .xi = 30, .y0 = 118, .i0 = 1, .i1 = 10}};
  return b;
}();

// Reversed push. Exit 1 at the end of the corridor between the bars at y 4 and y 45, exit 2 under the
// bar at y 89 with spikes on both sides of its post; the blue balls start in two pockets on the left.
const LevelBlock kLevel14 = [] {
  LevelBlock b = levelBlock(2, 14, 75, {5, 6, 0}, -4);
  b.walls = {
      {{{-150, -135}, {0, -144.5}, {150, -135}}},  // top rim
      {{{-150, 135}, {-159, 0}, {-150, -135}}},    // left rim
      {{{-150, 135}, {-150, 110}, {-125, 135}}},   // cut corners
      {{{150, 110}, {150, 135}, {125, 135}}},
      {{{150, -135}, {159.5, -58}, {150, 19}}},  // right rim
      {{{150, 70}, {158, 102.5}, {150, 135}}},
      {{{150, 135}, {130, 144.5}, {110, 135}}},  // bottom rim
      {{{60, 135}, {-45, 144.5}, {-150, 135}}},
      box(97, -135, 107, -44),
      box(-12, -108, 97, -98),
      box(107, -1, 150, 9),
      box(-108, -1, 54, 9),
      box(-62, 40, 109, 50),
      box(35, 84, 150, 94),
      box(72, 50, 82, 84),
      box(-150, -92, -92, -82),
      box(-97, -105, -87, -69),
      box(-150, -44, 12, -34),
      {{{12, -44}, {22, -39}, {12, -34}}},
      box(-109, -1, -99, 94),
      box(-99, 84, -10, 94),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 168, .y = 47, .rotation = 90, .label = {150, 74}},
             {.colour = "blue", .quota = 5, .x = 86, .y = 151, .label = {110, 140}}};
  b.spikes = {{.x = 94, .y = 67}, {.x = 61, .y = 68, .rotation = 180}, {.x = 129, .y = -123, .rotation = 90}};
  b.spawns = {{.colour = "blue", .x0 = -138, .xi = 5, .y0 = -104, .yj = 40, .i0 = 1, .i1 = 3, .j1 = 1},
              {.colour = "green", .x0 = 40, .xi = 5, .y0 = -120, .i0 = 1, .i1 = 5}};
  return b;
}();

// Reversed push. The middle of the board is closed off by the wall at y 42 and the upright at x 102, each
// with a platform sliding as a door in its opening; exit 2 lies at the end of the bottom corridor.
const LevelBlock kLevel15 = [] {
  LevelBlock b = levelBlock(2, 15, 90, {5, 6, 0}, -4);
  b.walls = {
      {{{-150, -135}, {0, -144.5}, {150, -135}}},   // top rim
      {{{-150, 47}, {-159.5, -44}, {-150, -135}}},  // left rim
      {{{-150, 135}, {-158, 116.5}, {-150, 98}}},
      {{{150, -135}, {158.5, -91.5}, {150, -48}}},  // right rim
      {{{150, 2}, {158, 68.5}, {150, 135}}},
      {{{150, 135}, {0, 143.5}, {-150, 135}}},  // bottom rim
      {{{150, 110}, {150, 135}, {125, 135}}},   // the cut corner
      box(-150, 37, -93, 47),                   // the wall at y 42 and its pointed block
      {{{-93, 42}, {-84, 31}, {-75, 42}, {-84, 53}}},
      box(25, 37, 107, 47),
      box(97, 2, 107, 46),  // the upright at x 102
      box(97, -135, 107, -100),
      box(-87, 47, -77, 83),
      box(-31, 47, -21, 83),
      box(-113, 84, 107, 94),
      box(-12, -108, 97, -98),
      box(-150, -44, 22, -34),
      box(-88, -90, -78, -44),  // the T
      box(-113, -95, -53, -90),
      {{{-113, -95}, {-83, -103}, {-53, -95}}},
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 167, .y = -20, .rotation = -90, .label = {154, 7}},
             {.colour = "blue", .quota = 5, .x = -166, .y = 73, .rotation = -90, .label = {-155, 108}}};
  b.spikes = {{.x = -97, .y = 66, .rotation = 180},
              {.x = 129, .y = -123, .rotation = 90},
              {.x = -53, .y = 72, .rotation = 270}};
  b.movers = {{.x = -50, .y = 42, .step = 1, .travel = 50},
              {.x = 102, .y = -73, .axis = 'y', .step = 0.9, .travel = 50, .rotation = 90}};
  b.spawns = {{.colour = "blue", .x0 = -144, .xi = 5, .y0 = -55, .yj = 70, .i0 = 1, .i1 = 3, .j1 = 1},
              {.colour = "green", .x0 = 15, .xi = 5, .y0 = -120, .i0 = 1, .i1 = 5}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world2Levels9to15() {
  return {&kLevel9, &kLevel10, &kLevel11, &kLevel12, &kLevel13, &kLevel14, &kLevel15};
}

}  // namespace tw::game
