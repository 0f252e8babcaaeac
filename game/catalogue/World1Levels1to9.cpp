// World 1, levels 1 to 9: green balls only, one exit each. The rim's inner edges run along x = ±125 and
// y = ±125; rim pieces are wedges or slabs outside that square, and every gap in the rim has its exit bar
// just beyond it.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {

namespace {

// Level 1: a single exit in the bottom rim, the long bar lying under its gap; five balls start in the top
// corridor and zig-zag down through alternating gaps in four bars.
const LevelBlock kLevel1 = [] {
  LevelBlock b = levelBlock(1, 1, 45, {5, 0, 0});
  b.walls = {
      {{{-125, -125.5}, {3, -135}, {124, -125}}},
      {{{125, -125}, {134.5, 0}, {124.5, 124}}},
      {{{23.5, 125}, {124.5, 124}, {68, 134.5}}},
      {{{-125, 124.5}, {-15, 125}, {-72.5, 134.5}}},
      {{{-125.5, -125.5}, {-125.5, 124.5}, {-134.5, -12.5}}},
      {{{-125, -79.5}, {-25.5, -79}, {-25.5, -69.5}, {-125, -69.5}}},
      {{{25, -79}, {124, -79.5}, {124.5, -69.5}, {25, -69.5}}},
      {{{-51, -31}, {48.5, -31}, {48.5, -21.5}, {-51.5, -22}}},
      {{{-125, 21}, {74.5, 22}, {74.5, 30.5}, {-125, 30.5}}},
      {{{-75, 73}, {124, 73}, {124, 82}, {-74, 81.5}}},
  };
  b.exits = {{.colour = "green",
              .quota = 5,
              .bar = ExitBar::Long,
              .x = -3,
              .y = 138,
              .rotation = 90,
              .label = {29, 132}}};
  b.spawns = {{.colour = "green", .x0 = -52, .xi = 2, .y0 = -93, .i0 = 1, .i1 = 5}};
  return b;
}();

// Level 2: both rows zig-zag through two bars each into the middle corridor, which leads left to the exit
// in the left rim; a short ledge at the right rim splits the corridor's far end.
const LevelBlock kLevel2 = [] {
  LevelBlock b = levelBlock(1, 2, 60, {6, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},      // top rim
      {{{125, -125}, {134.5, 0}, {125, 125}}},         // right rim
      {{{-125, 125}, {125, 125}, {0, 134.5}}},         // bottom rim
      {{{-125, -125}, {-125, -19.5}, {-134.5, -72}}},  // left rim above the gap
      {{{-125, 21}, {-125, 125}, {-134.5, 73}}},       // left rim below the gap
      box(-75, -79, 125, -69),
      box(-125, -29, 73.5, -19),
      box(88, -5, 123.5, 5.5),  // ledge splitting the corridor's far end, short of the bars' ends
      box(-125, 20.5, 74.5, 31),
      box(-75, 72, 125, 82),
  };
  b.exits = {{.colour = "green", .quota = 6, .x = -141, .y = -4, .rotation = 90, .label = {-145, -26}}};
  b.spawns = {{.colour = "green", .x0 = 60, .xi = 5, .y0 = 110, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 60, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 3}};
  return b;
}();

// Level 3: two rows start in cups under the top bar, the third under the bar the central post stands on;
// ledges and shelves from the side rims make the way round to the left end of the top corridor, which
// leads right to the exit in the top rim.
const LevelBlock kLevel3 = [] {
  LevelBlock b = levelBlock(1, 3, 75, {12, 0, 0});
  b.walls = {
      {{{-125, -134.5}, {40, -134.5}, {75, -125}, {-125, -125}}},  // top rim, thinning towards the gap
      box(125, -125, 133.5, -60),                                  // right rim beside the gap
      {{{125, -60}, {133.5, 32.5}, {125, 125}}},                   // right rim, lower part
      {{{-125, -125}, {-125, 125}, {-134, 0}}},                    // left rim
      {{{-125, 125}, {0, 125}, {-62.5, 134.5}}},                   // bottom rim, left half
      {{{0, 125}, {125, 125}, {62.5, 134.5}}},                     // bottom rim, right half
      box(-95, -99, 125, -89),                                     // top bar
      box(-94, -46, -34.5, -35.5),                                 // left cup: floor,
      box(-43, -80, -34.5, -46),                                   // tall inner side,
      box(-94, -60, -84.5, -46),                                   // short outer side
      box(35, -46, 94.5, -35.5),                                   // right cup: floor,
      box(35, -80, 43.5, -46),                                     // tall inner side,
      box(85, -60, 94.5, -46),                                     // short outer side
      box(-15, -14.5, 14.5, 88.5),                                 // central post
      box(-95, 89.5, 94.5, 99),                                    // bar under the post
      box(-125, -5, -70, 5),                                       // ledges
      box(70, -5, 125, 5),
      box(-125, 53.5, -60, 64),  // shelves
      box(60, 53.5, 125, 64),
  };
  b.exits = {{.colour = "green", .quota = 12, .x = 100, .y = -138, .label = {55, -132}}};
  b.spawns = {{.colour = "green", .x0 = -65, .xi = 5, .y0 = -65, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 60, .xi = 5, .y0 = -62, .i0 = 1, .i1 = 3},
              {.colour = "green", .xi = 5, .y0 = 112, .i0 = 1, .i1 = 6}};
  return b;
}();

// Level 4: four square pockets, each with an opening in its outer side towards the middle bar and a ledge
// from that side beside it; the balls start beyond the ledge. The halves meet at the left end of the middle
// bar, the quarters of each half past the ends of the central posts, and the exit opens above the bar on the
// right.
const LevelBlock kLevel4 = [] {
  LevelBlock b = levelBlock(1, 4, 75, {8, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},   // top rim
      {{{125, -125}, {134.5, -80}, {125, -35.5}}},  // right rim above the gap
      {{{125, 4.5}, {134.5, 64.75}, {125, 125}}},   // right rim below the bar
      {{{-125, 125}, {125, 125}, {0, 134.5}}},      // bottom rim
      {{{-125, -125}, {-125, 125}, {-134.5, 0}}},   // left rim
      box(-5, -125, 5, -25),                        // upper post
      box(-5, 25, 5, 125),                          // lower post
      box(-95, -5, 134.5, 4.5),                     // bar, out through the right rim
      // top-left pocket: top, bottom, inner side, outer side above the opening, ledge
      box(-105, -105, -45, -95),
      box(-105, -45, -45, -35),
      box(-55, -95, -45, -45),
      box(-105, -95, -95, -65),
      box(-95, -75, -75, -65),
      // top-right pocket
      box(45, -105, 105, -95),
      box(45, -45, 105, -35),
      box(45, -95, 55, -45),
      box(95, -95, 105, -65),
      box(75, -75, 95, -65),
      // bottom-left pocket
      box(-105, 95, -45, 105),
      box(-105, 35, -45, 45),
      box(-55, 45, -45, 95),
      box(-105, 65, -95, 95),
      box(-95, 65, -75, 75),
      // bottom-right pocket
      box(45, 95, 105, 105),
      box(45, 35, 105, 45),
      box(45, 45, 55, 95),
      box(95, 65, 105, 95),
      box(75, 65, 95, 75),
  };
  b.exits = {{.colour = "green", .quota = 8, .x = 145, .y = -19, .rotation = 90, .label = {125, -55}}};
  b.spawns = {{.colour = "green", .x0 = -74, .xi = 5, .y0 = 88, .i0 = 1, .i1 = 2},
              {.colour = "green", .x0 = 78, .xi = 5, .y0 = 87, .i0 = 1, .i1 = 2},
              {.colour = "green", .x0 = -84, .xi = 5, .y0 = -86, .i0 = 1, .i1 = 2},
              {.colour = "green", .x0 = 89, .xi = 5, .y0 = -86, .i0 = 1, .i1 = 2}};
  return b;
}();

// Level 5: a bar splits the board; the top row and the right row meet the bottom-left row past its left
// end, and all go round the T of post and bar and under the shelf to the exit in the bottom rim. Posts
// and short bars hang from the top rim between the long posts.
const LevelBlock kLevel5 = [] {
  LevelBlock b = levelBlock(1, 5, 75, {13, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},     // top rim
      {{{125.4, -125}, {134, 0}, {125.4, 125}}},      // right rim, 0.4 out: the right row reaches 6.6 into it
      {{{-125, -125}, {-125, 125}, {-134, 0}}},       // left rim
      {{{-125, 125}, {84.5, 125}, {-20.25, 134.5}}},  // bottom rim, left of the gap
      box(-95, -5, 125.4, 5),                         // splitting bar
      box(-49, -125, -39.5, -35.5),                   // long hanging posts
      box(-9.5, -125, 1, -85),
      box(77, -125, 86.5, -36.5),
      box(37, -125, 46.5, -80),  // short hanging post
      box(-21, -85, 13, -75.5),  // its neighbours' short bars
      box(30, -90, 55, -80.5),
      box(-20, -55, 20, -45.5),
      box(55, -60, 77, -50.5),
      box(30, -15, 39.5, -5),    // step on the splitting bar
      box(-49, 34, 61, 43.5),    // bar of the T
      box(-49, 43.5, -39, 125),  // post of the T
      box(25, 77.5, 125.4, 88),  // shelf over the exit
  };
  b.exits = {{.colour = "green", .quota = 13, .x = 97, .y = 142, .label = {128, 130}}};
  b.spawns = {{.colour = "green", .x0 = -79, .xi = 5, .y0 = -105, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 100, .xi = 5, .y0 = -20, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = -100, .xi = 5, .y0 = 111, .i0 = 1, .i1 = 5}};
  return b;
}();

// Level 6: symmetric about x = 0. The ledges and their hooks leave a passage in the middle that the
// platform half closes; stepped roofs shelter the exit and the bottom row, L pieces guard the corners.
const LevelBlock kLevel6 = [] {
  LevelBlock b = levelBlock(1, 6, 75, {11, 0, 0});
  b.walls = {
      {{{-125, -125}, {-70.75, -135}, {-16.5, -125}}},  // top rim, left of the gap
      {{{25, -125}, {75, -135}, {125, -125}}},          // top rim, right of the gap
      box(125, -125, 134.5, 125),                       // right rim
      {{{-125, 125}, {125, 125}, {0, 133.5}}},          // bottom rim
      {{{-125, -125}, {-125, 125}, {-135, 0}}},         // left rim
      box(-125, -15, -55.5, -5),                        // ledges and their hooks
      box(-65, -5, -55.5, 10),
      box(55.5, -15, 125, -5),
      box(55.5, -5, 65, 10),
      // L pieces, their corners towards the board's
      box(-103, -105.5, -72.5, -95.5),
      box(-103, -95.5, -93, -71.5),
      box(72.5, -105.5, 103, -95.5),
      box(93, -95.5, 103, -71.5),
      box(-103, 95.5, -72.5, 105.5),
      box(-103, 71.5, -93, 95.5),
      box(72.5, 95.5, 103, 105.5),
      box(93, 71.5, 103, 95.5),
      // roof under the exit, peak at (0, -85), feet at y -45
      box(-40.5, -55, -29, -45),
      box(-29, -65, -17.5, -55),
      box(-17.5, -75, -6, -65),
      box(-6, -85, 5.5, -75),
      box(5.5, -75, 17, -65),
      box(17, -65, 28.5, -55),
      box(28.5, -55, 40, -45),
      // roof over the bottom row, peak at (0, 42), feet at y 82
      box(-40.5, 72, -29, 82),
      box(-29, 62, -17.5, 72),
      box(-17.5, 52, -6, 62),
      box(-6, 42, 5.5, 52),
      box(5.5, 52, 17, 62),
      box(17, 62, 28.5, 72),
      box(28.5, 72, 40, 82),
  };
  b.exits = {{.colour = "green", .quota = 11, .x = 3, .y = -141, .label = {25, -134}}};
  b.movers = {{.x = -30, .y = 0, .step = 1.5, .travel = 60, .body = {.friction = 0.1, .bounce = 0.3}}};
  b.spawns = {{.colour = "green", .x0 = -110, .xi = 5, .y0 = -40, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = 112, .xi = 5, .y0 = -40, .i0 = 1, .i1 = 3},
              {.colour = "green", .xi = 5, .y0 = 115, .i0 = 1, .i1 = 5}};
  return b;
}();

// Level 7: a spiral wall winds through the left half. The top-left row runs down the outside of the
// spiral, along the bottom, up past the lower platform, through the right half and back left inside the
// spiral's top turn to the upper platform, which opens and closes the way up to the exit.
const LevelBlock kLevel7 = [] {
  LevelBlock b = levelBlock(1, 7, 60, {6, 0, 0});
  b.walls = {
      {{{-125, -125}, {-70.25, -135}, {-15.5, -125}}},  // top rim, left of the gap
      {{{35, -125}, {80, -135}, {125, -125}}},          // top rim, right of the gap
      {{{-125, -125}, {-125, 125}, {-134.5, 0}}},       // left rim
      {{{125, -125}, {134, -60}, {125, 5}}},            // right rim, upper part
      box(125, 5, 134, 125),                            // right rim beside the lower platform
      box(-125, 125, 24.5, 133.5),                      // bottom rim under the spiral
      box(24.5, 125, 125, 133.5),                       // bottom rim under the lower platform
      // the bottom-left corner, closed diagonally
      {{{-125, 45}, {-107.5, 65}, {-125, 125}}},
      {{{-107.5, 65}, {-90, 85}, {-125, 125}}},
      {{{-90, 85}, {-72.5, 105}, {-125, 125}}},
      {{{-72.5, 105}, {-55, 125}, {-125, 125}}},
      // the spiral, from the top rim inwards
      box(-25, -125, -15.5, -75),
      box(-95, -85, -15.5, -75),
      box(-95, -75, -85, 14.5),
      box(-95, 5, 24.5, 15),
      box(14.5, 15, 24.5, 95),
      box(-25, 85, 14.5, 95),
      box(-25, 55, -15.5, 85),
      box(-65, 55, -25, 65),
      box(25, 46, 75, 56),        // arm off the spiral
      box(35, -125, 45, -86),     // post right of the exit
      box(-43.5, -45, 125, -35),  // bar under the upper platform's run
  };
  b.exits = {{.colour = "green", .quota = 6, .x = 6, .y = -142, .label = {-37, -134}}};
  b.movers = {{.x = 10, .y = -80, .step = 1, .travel = 50, .body = {.friction = 0.1}},
              {.x = 50, .y = 90, .step = 1, .travel = 50, .body = {.friction = 0.1}}};
  b.spawns = {{.colour = "green", .x0 = -80, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 119, .y0 = -110}};
  return b;
}();

// Level 8: the top row comes down the right side past the hairpin that holds the second row; both pass
// the one gap of each cross bar, between the spikes on the side rims, to the exit in the bottom rim.
const LevelBlock kLevel8 = [] {
  LevelBlock b = levelBlock(1, 8, 75, {10, 0, 0});
  b.walls = {
      {{{-125.5, -125}, {0, -134.5}, {125, -125}}},    // top rim
      {{{125, -125}, {134.5, 134.5}, {125, 134.5}}},   // right rim, thickest beside the gap
      {{{-125.5, -125}, {-125.5, 125}, {-135, 0}}},    // left rim
      {{{-125.5, 125}, {84.5, 125}, {-20.5, 134.5}}},  // bottom rim, left of the gap
      box(-125.5, -90, 84.5, -80),                     // hairpin: top,
      box(75, -80, 84.5, -40.5),                       // bend,
      box(-88, -50, 75, -40.5),                        // lower arm
      box(-125.5, -10.5, -25.5, 0),                    // first cross bar
      box(25, -10.5, 125, 0),
      box(-125.5, 41.5, -75.5, 52),  // second cross bar
      box(-25, 41.5, 125, 52),
      box(-54.5, 78, -44.5, 125),  // posts on the bottom rim
      box(25, 105.5, 35, 125),
  };
  b.exits = {{.colour = "green", .quota = 8, .x = 97, .y = 146, .label = {130, 130}}};
  b.spikes = {{.x = -115, .y = 21}, {.x = 114, .y = 21, .rotation = 180}};
  b.spawns = {{.colour = "green", .x0 = -100, .xi = 5, .y0 = -110, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 20, .xi = 5, .y0 = -58, .i0 = 1, .i1 = 5}};
  return b;
}();

// Level 9: bars from the left rim leave one gap each, zig-zagging down to the exit in the bottom-left
// corner; a post walls off the channel along the right rim, which joins the top corridor, the middle of
// the board and the pocket at the bottom right.
const LevelBlock kLevel9 = [] {
  LevelBlock b = levelBlock(1, 9, 90, {13, 0, 0});
  b.walls = {
      {{{-125, -125}, {0, -134.5}, {125, -125}}},   // top rim
      {{{-125, -125}, {-125, 60}, {-135, -32.5}}},  // left rim, upper part
      box(-135, 60, -125, 134),                     // left rim beside the gap
      {{{125, -125}, {134.5, -30}, {125, 65}}},     // right rim, upper part
      box(125, 65, 134.5, 125),                     // right rim, lower part
      box(-84.5, 125, 25, 134),                     // bottom rim right of the gap
      {{{25, 125}, {125, 125}, {75, 134}}},         // bottom rim under the pocket
      box(-125, -86, 84.5, -76),
      box(-125, -36, -76, -26),
      box(-45, -36, 74.5, -26),
      box(-125, 14, -25.5, 23.5),
      box(5, 14, 74.5, 23.5),
      box(-125, 55, -75.5, 65),
      box(-45, 55, 74.5, 65),
      box(-125, 90, -25.5, 100),  // bar over the exit
      box(74.5, -85, 84.5, 23),   // post beside the channel
      box(74.5, 56, 84.5, 104.5),
      box(15, 65, 25, 125),  // left side of the pocket
  };
  b.exits = {{.colour = "green", .quota = 10, .x = -95, .y = 142, .label = {-68, 131}}};
  b.spikes = {{.x = -114, .y = -6}};
  b.spawns = {{.colour = "green", .x0 = 35, .xi = 5, .y0 = 73, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = -97, .xi = 5, .y0 = -108, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = 20, .xi = 5, .y0 = -60, .i0 = 1, .i1 = 5}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world1Levels1to9() {
  return {&kLevel1, &kLevel2, &kLevel3, &kLevel4, &kLevel5, &kLevel6, &kLevel7, &kLevel8, &kLevel9};
}

}  // namespace tw::game
