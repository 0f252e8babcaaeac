// World 2, levels 9 to 15: green and blue balls. The rim's inner edges run along x = ±150 and y = ±135;
// rim pieces are wedges outside that frame, and every gap in the rim has its exit bar just beyond it.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {

namespace {

LevelBlock worldTwo(int level, int timeLimit, int green, int blue, double push = 4) {
  LevelBlock b;
  b.world = 2;
  b.level = level;
  b.timeLimit = timeLimit;
  b.balls = {green, blue, 0};
  b.pushStrength = push;
  b.picture = "art/w2 lv" + std::to_string(level);
  b.pictureWidth = 370;
  b.pictureHeight = 340;
  return b;
}

MoverSpec slider(double x, double y, char axis, double step, double travel, double rotation = 0) {
  MoverSpec m;
  m.x = x;
  m.y = y;
  m.axis = axis;
  m.step = step;
  m.travel = travel;
  m.rotation = rotation;
  return m;
}

// Three exits, two of them green on either side of the bottom-left corner. The posts on the long bar at
// y -48 and under the top rim make the blue balls weave to their exit; spikes 1 and the post beside exit 1
// close the bottom corridor from the right, so both green exits are reached down the left column.
const LevelBlock kLevel9 = [] {
  LevelBlock b = worldTwo(9, 90, 9, 5);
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
  b.exits = {shortExit("green", 4, -103, 152, 0, {-75, 135}),
             shortExit("blue", 4, -167, -78, 90, {-160, -50}),
             shortExit("green", 4, -167, 90, 90, {-155, 132})};
  b.spikes = {{-59, 113, 0, {}}};
  b.spawns = {ballRow("blue", -85, 5, 66, 1, 5), ballRow("green", 40, 5, -110, 1, 4),
              ballRow("green", -40, 5, 27, 1, 5)};
  return b;
}();

// Both exits in the left rim, split by the arrow along y -1. The green rows start top right and in the
// upper bracket and go to the lower exit; the blue row starts bottom right and goes to the upper one.
const LevelBlock kLevel10 = [] {
  LevelBlock b = worldTwo(10, 100, 7, 5);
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
  b.exits = {shortExit("green", 6, -166, 46, 90, {-155, 62}),
             shortExit("blue", 4, -166, -48, 90, {-155, -63})};
  b.spikes = {{57, -48, 0, {}}, {-75, 77, -90, {}}};
  b.spawns = {ballRow("blue", 40, 5, 120, 1, 5), ballRow("green", 40, 5, -110, 1, 4),
              ballRow("green", -90, 5, -20, 1, 3)};
  return b;
}();

// Spikes ride a platform across the middle. Exit 1 hides in a pocket reached by a zig-zag from the
// bottom-left corner; exit 2 is the top-left corner, reached up the left column past the bar at y -95.
const LevelBlock kLevel11 = [] {
  LevelBlock b = worldTwo(11, 60, 7, 4);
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
  b.exits = {shortExit("green", 6, -166, 32, -90, {-154, 62}),
             shortExit("blue", 4, -122, -151, 0, {-155, -136})};
  b.spikes = {{-39, 54, -90, {}}, {15, -116, 180, {}}};
  MoverSpec rider = slider(-39, 54, 'x', 1, 84);
  rider.spikes = 1;
  b.movers = {rider, slider(-39, 70, 'x', 1, 84)};
  b.spawns = {ballRow("blue", 86, 5, 120, 1, 4), ballRow("green", 40, 5, -115, 1, 4),
              ballRow("green", -144, 5, -23, 1, 3)};
  return b;
}();

// Nested arches over a row of slots along the bottom rim, one green ball in each. The blue balls start in
// the top strip and must reach the walled-off column along the left rim from its top, past spikes 1.
const LevelBlock kLevel12 = [] {
  LevelBlock b = worldTwo(12, 90, 5, 5);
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
  b.exits = {shortExit("green", 4, 167, 114, -90, {155, 136}),
             shortExit("blue", 4, -166, 18, 90, {-155, 55})};
  b.spikes = {{15, -118, 180, {}}, {42, 114, 0, {}}};
  b.spawns = {ballRow("blue", 90, 5, -115, 1, 5), ballRow("green", -170, 36, 123, 1, 5)};
  return b;
}();

// Exits face each other across the middle band. The blue balls start top left and go round the bar at
// y -98 and down through the middle; the green row starts along the bottom rim and climbs the zig-zag.
const LevelBlock kLevel13 = [] {
  LevelBlock b = worldTwo(13, 75, 10, 5);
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
  b.exits = {shortExit("green", 8, -166, -17, -90, {-153, 13}),
             shortExit("blue", 4, 167, -17, -90, {155, 13})};
  b.spikes = {{-138, -63, 0, {}}, {-37, -76, 0, {}}, {139, -119, 180, {}}};
  b.spawns = {ballRow("blue", -135, 5, -108, 1, 5), ballRow("green", -170, 30, 118, 1, 10)};
  return b;
}();

// Reversed push. Exit 1 at the end of the corridor between the bars at y 4 and y 45, exit 2 under the
// bar at y 89 with spikes on both sides of its post; the blue balls start in two pockets on the left.
const LevelBlock kLevel14 = [] {
  LevelBlock b = worldTwo(14, 75, 5, 6, -4);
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
  b.exits = {shortExit("green", 4, 168, 47, 90, {150, 74}), shortExit("blue", 5, 86, 151, 0, {110, 140})};
  b.spikes = {{94, 67, 0, {}}, {61, 68, 180, {}}, {129, -123, 90, {}}};
  SpawnSpec blue;
  blue.colour = "blue";
  blue.x0 = -138;
  blue.xi = 5;
  blue.y0 = -104;
  blue.yj = 40;
  blue.i0 = 1;
  blue.i1 = 3;
  blue.j0 = 0;
  blue.j1 = 1;
  b.spawns = {blue, ballRow("green", 40, 5, -120, 1, 5)};
  return b;
}();

// Reversed push. The middle of the board is closed off by the wall at y 42 and the upright at x 102, each
// with a platform sliding as a door in its opening; exit 2 lies at the end of the bottom corridor.
const LevelBlock kLevel15 = [] {
  LevelBlock b = worldTwo(15, 90, 5, 6, -4);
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
  b.exits = {shortExit("green", 4, 167, -20, -90, {154, 7}),
             shortExit("blue", 5, -166, 73, -90, {-155, 108})};
  b.spikes = {{-97, 66, 180, {}}, {129, -123, 90, {}}, {-53, 72, 270, {}}};
  b.movers = {slider(-50, 42, 'x', 1, 50), slider(102, -73, 'y', 0.9, 50, 90)};
  SpawnSpec blue;
  blue.colour = "blue";
  blue.x0 = -144;
  blue.xi = 5;
  blue.y0 = -55;
  blue.yj = 70;
  blue.i0 = 1;
  blue.i1 = 3;
  blue.j0 = 0;
  blue.j1 = 1;
  b.spawns = {blue, ballRow("green", 15, 5, -120, 1, 5)};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world2Levels9to15() {
  return {&kLevel9, &kLevel10, &kLevel11, &kLevel12, &kLevel13, &kLevel14, &kLevel15};
}

}  // namespace tw::game
