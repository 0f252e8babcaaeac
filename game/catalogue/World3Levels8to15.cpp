// World 3, levels 8 to 15: green, blue and red balls, each colour to an exit of its own. The rim's inner
// edges run along x = +-190 and y = +-145; rim pieces are wedges outside that frame, and every gap in the
// rim has its exit bar just beyond it.
#include "game/catalogue/Catalogue.h"
#include "game/gameplay/BlockParts.h"

namespace tw::game {

namespace {

// Two platforms slide in the openings of the shelf at y -110. Red falls from the top left into the middle
// and down to the corridor over the bottom strip; green comes over from the top right to the left exit;
// blue runs under the chevrons to the right exit.
const LevelBlock kLevel8 = [] {
  LevelBlock b = levelBlock(3, 8, 75, {4, 4, 4});
  b.walls = {
      wedge({-190, -145}, {0, -154}, {190, -145}),       // top rim
      wedge({190, -145}, {199.5, -84}, {190, -23.5}),    // right rim, above exit 2
      wedge({190, 28}, {199.5, 86.5}, {190, 145}),       // right rim, below it
      wedge({190, 145}, {107, 152}, {24.5, 145}),        // bottom rim, right of exit 3
      wedge({-27, 145}, {-108, 152}, {-190, 145}),       // bottom rim, left of it
      wedge({-190, 145}, {-199.5, 123.5}, {-190, 102}),  // left rim, below exit 1
      wedge({-190, 50.5}, {-199.5, -47}, {-190, -145}),  // left rim, above it
      wedge({-105, -72}, {-64, -56}, {-105, -40}),       // chevrons
      wedge({100, -37}, {56, -53}, {100, -69}),
      wedge({190, 88}, {190, 112}, {186, 100}),  // the tooth spikes 2 stand on
      box(-190, -115, -112.5, -105),             // shelves
      box(106.5, -115, 190, -105),
      box(-8, -145, 2, -62),  // the hanging post between the platforms
      box(-190, -60, -125, -50),
      box(120, -60, 190, -50),
      box(-40, -20, -30, 25),  // left zig-zag
      box(-65, 25, -30, 35),
      box(-65, 35, -55, 57),
      box(-83, 57, -55, 67),
      box(-83, 67, -71, 145),
      box(30, -20, 40, 25),  // right zig-zag
      box(30, 25, 65, 35),
      box(55, 35, 65, 57),
      box(55, 57, 157, 67),
      box(147, 67, 157, 145),
      box(-71, 102, 110.5, 112),  // over the bottom gap
      box(-190, -5, -150, 5),
      box(-140, 25, -130, 35),
      box(100, 10, 110, 20),
      box(-5, -35, 5, -25),
      box(-120, -145, -110, -130),
      box(155, -145, 165, -132),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -206, .y = 77, .rotation = 90, .label = {-194, 110}},
             {.colour = "blue", .quota = 3, .x = 207, .y = 6, .rotation = -90, .label = {195, 36}},
             {.colour = "red", .quota = 3, .x = -3, .y = 161, .label = {35, 150}}};
  b.spikes = {{.x = -59, .y = 84}, {.x = 174, .y = 100, .rotation = -90}};
  b.movers = {{.x = 27, .y = -110, .step = 0.9, .travel = 50},
              {.x = -87, .y = -110, .step = 0.8, .travel = 50}};
  b.spawns = {{.colour = "blue", .x0 = -185, .xi = 5, .y0 = -75, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 115, .xi = 5, .y0 = -128, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -185, .xi = 5, .y0 = -130, .i0 = 1, .i1 = 4}};
  return b;
}();

// Blue waits in the channel under the top rim and leaves it at the right; the red balls sit between the
// posts on the shelf and climb round the top bar's left end to the top gap. Green goes down the right
// column, round the bar at y 90 and back along the bottom to the right exit.
const LevelBlock kLevel9 = [] {
  LevelBlock b = levelBlock(3, 9, 60, {4, 4, 4});
  b.walls = {
      wedge({-190, -145}, {-142, -155}, {-94, -145}),           // top rim, left of exit 3
      wedge({-44, -145}, {73, -155}, {190, -145}),              // top rim, right of it
      wedge({190, -145}, {199, -25}, {190, 95}),                // right rim, above exit 1
      {{{190, 145}, {199, 152.5}, {-60, 152.5}, {-190, 145}}},  // bottom rim, closing the corner under exit 1
      wedge({-190, 145}, {-200, 123}, {-190, 101}),             // left rim, below exit 2
      wedge({-190, 50.5}, {-200, -47}, {-190, -145}),           // left rim, above it
      box(-103, -124, 158.5, -114),                             // the channel's floor
      box(-190, -70, -47.5, -60),                               // the shelf and its posts
      box(-165, -92, -155, -70),
      box(-135, -92, -125, -70),
      box(-104, -92, -94, -70),
      box(-70, -92, -60, -70),
      box(-47.5, -70, -37.5, -45),
      box(149, -114, 159, 50.5),  // the right column's wall
      wedge({149, 50.5}, {159, 50.5}, {154, 56}),
      box(-33, 85, 190, 95),  // over exit 1
      wedge({-33, 95}, {-23, 95}, {-33, 105}),
      box(-82, 41, -72, 145),  // the post beside exit 2
      wedge({-82, 41}, {-77, 33}, {-72, 41}),
      wedge({-190, -60}, {-170, -60}, {-190, -40}),
      box(40, -60, 100, -50),
      box(-150, 0, -100, 10),
      box(0, 20, 60, 30),
      box(100, 135, 130, 145),
      box(-140, -145, -130, -135),
      box(110, -20, 140, -10),
      box(-20, -60, -10, -20),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = 207, .y = 109, .rotation = -90, .label = {190, 86}},
             {.colour = "blue", .quota = 3, .x = -206, .y = 77, .rotation = 90, .label = {-200, 114}},
             {.colour = "red", .quota = 4, .x = -65, .y = -161, .label = {-100, -150}}};
  b.spikes = {{.x = -178, .y = 128}};
  b.spawns = {{.colour = "blue", .x0 = -14, .xi = 15, .y0 = -136, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 73, .xi = 10, .y0 = -100, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -180, .xi = 35, .y0 = -82, .i1 = 3}};
  return b;
}();

// The longest countdown: every colour reaches the bottom strip through its open right end. Red starts
// under the left bar at y 24 and leaves at the right; green and blue come down from the top past the
// platforms, along the strip's zig-zag to the left and bottom exits.
const LevelBlock kLevel10 = [] {
  LevelBlock b = levelBlock(3, 10, 120, {5, 3, 5});
  b.walls = {
      wedge({-190, -145}, {0, -155}, {190, -145}),    // top rim
      wedge({190, -145}, {199.5, -25}, {190, 95}),    // right rim, above exit 3
      wedge({190, 145}, {107, 154}, {24, 145}),       // bottom rim, right of exit 2
      wedge({-26.5, 145}, {-108, 154}, {-190, 145}),  // bottom rim, left of it
      wedge({-190, 94}, {-200, -25}, {-190, -145}),   // left rim, above exit 1
      box(-190, 62, 151.5, 72),                       // the strip's roof and its posts
      box(-151, 100, -141, 145),
      box(-96, 72, -86, 117),
      box(82, 100, 92, 145),
      box(140, 72, 150, 117),
      wedge({-151, 100}, {-146, 92}, {-141, 100}),
      wedge({82, 100}, {87, 92}, {92, 100}),
      box(-190, 19, -41.5, 29),  // bars at y 24 and the central post
      box(56.5, 19, 190, 29),
      box(0, -15, 10, 40),
      wedge({0, -15}, {5, -23}, {10, -15}),
      box(-51, -145, -41, -25),  // the hanging post
      wedge({-51, -25}, {-41, -25}, {-46, -18}),
      box(-40.5, -115, 89.5, -105),  // shelves ending where the platforms slide
      box(59, -73, 190, -63),
      box(-108, -50, -98, -38),  // spikes 1's block
      box(-190, -90, -150, -80),
      box(100, -20, 140, -10),
      box(-100, -10, -80, 0),
      wedge({-190, -80}, {-150, -80}, {-190, -70}),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -206, .y = 112, .rotation = 90, .label = {-194, 152}},
             {.colour = "blue", .quota = 3, .x = -5, .y = 161, .label = {36, 152}},
             {.colour = "red", .quota = 4, .x = 207, .y = 104, .rotation = -90, .label = {190, 152}}};
  b.spikes = {{.x = -120, .y = -44, .rotation = -90}, {.x = 176, .y = -84, .rotation = -90}};
  b.movers = {{.x = 115, .y = -110, .step = 0.8, .travel = 50},
              {.x = -16, .y = -68, .step = 0.9, .travel = 50}};
  b.spawns = {{.colour = "blue", .x0 = -183, .xi = 5, .y0 = -125, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = -29, .xi = 5, .y0 = -128, .i0 = 1, .i1 = 5},
              {.colour = "red", .x0 = -183, .xi = 5, .y0 = 45, .i0 = 1, .i1 = 5}};
  return b;
}();

// The platform slides in the floor at y 11 under the left exit. Blue leaves its channel at the right and
// drops to the bottom exit; red climbs round the bar at y -110 to the top right corner; green leaves its
// pocket to the right and runs back along y -10 to the left exit.
const LevelBlock kLevel11 = [] {
  LevelBlock b = levelBlock(3, 11, 75, {4, 4, 4});
  b.walls = {
      wedge({-190, -145}, {0, -154.5}, {190, -145}),      // top rim
      wedge({190, -95}, {199.5, 25}, {190, 145}),         // right rim, below exit 3
      wedge({190, 145}, {149, 154.5}, {108.5, 145}),      // bottom rim, right of exit 2
      wedge({57.5, 145}, {-66, 154.5}, {-190, 145}),      // bottom rim, left of it
      wedge({-190, 145}, {-199.5, 75}, {-190, 6}),        // left rim, below exit 1
      wedge({-190, -44.5}, {-199.5, -95}, {-190, -145}),  // left rim, above it
      box(-90, 6, 190, 16),                               // the floor the platform slides in
      box(-145, 51, 60, 61),                              // the blue channel
      box(-145, 93, 60, 103),
      box(-145, 61, -135, 93),
      box(-156, -115, 3, -105),  // bars holding the red balls and spikes 1
      box(-120, -76, -6.5, -66),
      box(-120, -36, -6.5, -26),
      box(-6.5, -105, 3.5, -26),
      box(59, -95, 150, -85),  // the green pocket
      box(59, -40, 150, -30),
      box(59, -85, 69, -40),
      box(120, 40, 130, 80),
      box(-60, 125, -40, 145),
      wedge({-120, -66}, {-120, -56}, {-130, -66}),
      wedge({-145, 61}, {-160, 61}, {-145, 51}),
      wedge({60, 103}, {60, 93}, {70, 98}),
      wedge({150, -85}, {150, -95}, {160, -90}),
  };
  b.exits = {{.colour = "green", .quota = 3, .x = -206, .y = -19, .rotation = -90, .label = {-197, 13}},
             {.colour = "blue", .quota = 3, .x = 83, .y = 161, .label = {112, 148}},
             {.colour = "red", .quota = 3, .x = 207, .y = -117, .rotation = 90, .label = {194, -83}}};
  b.spikes = {{.x = -17, .y = -90, .rotation = 180}, {.x = 180, .y = 125, .rotation = 180}};
  b.movers = {{.x = -165, .y = 11, .step = 0.8, .travel = 50}};
  b.spawns = {{.colour = "blue", .x0 = -128, .xi = 5, .y0 = 76, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 77, .xi = 5, .y0 = -54, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -90, .xi = 5, .y0 = -50, .i0 = 1, .i1 = 4}};
  return b;
}();

// Every colour funnels through the opening beside the red box at y 24 and along the corridor at y 45 to
// the bottom strip's open left end. Green leaves at once to the left exit, blue weaves through the posts
// to the bottom exit, red to the strip's far end.
const LevelBlock kLevel12 = [] {
  LevelBlock b = levelBlock(3, 12, 90, {6, 3, 4});
  b.walls = {
      wedge({-190, -145}, {0, -154.5}, {190, -145}),    // top rim
      wedge({190, -145}, {199.5, -25}, {190, 95}),      // right rim, above exit 3
      wedge({190, 145}, {107, 154.5}, {24, 145}),       // bottom rim, right of exit 2
      wedge({-26.5, 145}, {-108, 154.5}, {-190, 145}),  // bottom rim, left of it
      wedge({-190, 94.5}, {-200, -25}, {-190, -145}),   // left rim, above exit 1
      box(-152, 62, 190, 72),                           // the strip's roof and its posts
      box(-151, 105, -141, 145),
      box(-96, 72, -86, 112),
      box(-36.5, 105, -26.5, 145),
      box(24, 105, 34, 145),
      box(82, 72, 92, 112),
      box(140, 105, 150, 145),
      box(-190, -115, -120, -105),  // the shelves in three pieces
      box(-41, -115, 20, -105),
      box(90, -115, 190, -105),
      box(-51, -145, -41, -24.5),  // the hanging post
      box(-158, -75, -52, -65),
      box(-190, -35, -84.5, -25),
      box(-190, 19, 5.5, 29),
      box(-4, -65, 6, -5),     // the central post
      box(45, -25, 190, -15),  // the red box
      box(45, -15, 55, 29),
      box(55, 24, 148.5, 34),
      box(-130, -145, -120, -135),
      box(150, -145, 160, -135),
      wedge({-158, -65}, {-148, -65}, {-158, -55}),
      wedge({148.5, 34}, {138.5, 34}, {148.5, 24}),
      wedge({-60, -145}, {-55, -137}, {-65, -145}),
  };
  b.exits = {{.colour = "green", .quota = 5, .x = -206, .y = 112, .rotation = 90, .label = {-188, 152}},
             {.colour = "blue", .quota = 3, .x = -5, .y = 161, .label = {31, 152}},
             {.colour = "red", .quota = 3, .x = 206, .y = 113, .rotation = -90, .label = {193, 152}}};
  b.spikes = {{.x = 180, .y = -85, .rotation = -180}, {.x = -178, .y = -3}};
  b.spawns = {{.colour = "blue", .x0 = -183, .xi = 5, .y0 = -125, .i0 = 1, .i1 = 3},
              {.colour = "green", .x0 = -24, .xi = 5, .y0 = -130, .i0 = 1, .i1 = 3},
              {.colour = "red", .x0 = 68, .xi = 5, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 116, .xi = 5, .y0 = -130, .i0 = 1, .i1 = 3}};
  return b;
}();

// The platform carries spikes 1 along the corridor under the top gap. Red and green climb out of their
// cups in the frame; red goes up the right side into the corridor, green over the frame to the left
// exit; blue winds up the bars on the right to its exit.
const LevelBlock kLevel13 = [] {
  LevelBlock b = levelBlock(3, 13, 75, {4, 5, 4});
  b.walls = {
      wedge({-190, -145}, {-25, -154.5}, {139.5, -145}),  // top rim, left of exit 3
      wedge({190, -145}, {199, -84}, {190, -23.5}),       // right rim, above exit 2
      wedge({190, 28}, {199, 86.5}, {190, 145}),          // right rim, below it
      wedge({190, 145}, {0, 151}, {-190, 145}),           // bottom rim
      wedge({-190, 145}, {-199, 65}, {-190, -14}),        // left rim, below exit 1
      wedge({-190, -65}, {-199, -105}, {-190, -145}),     // left rim, above it
      box(-161, -121, 13.5, -111),                        // the frame
      box(-161, -111, -151, 112),
      box(-161, 112, 164.5, 122),
      box(-112.5, -38.5, -9, -28.5),  // the red cup
      box(-112.5, -81.5, -102.5, -38.5),
      box(-19, -81.5, -9, -38.5),
      box(-112.5, 59, -9, 69),  // the green cup
      box(-112.5, 15, -102.5, 59),
      box(-19, 15, -9, 59),
      box(30, 81, 160, 91),  // the blue balls' winding path
      box(60, 47, 190, 57),
      box(30, 13, 150, 23),
      box(61, -60, 150, -50),
      box(51, -145, 61, -50.5),  // the post and the bar under the corridor
      box(61, -105, 137.5, -95),
      box(-60, -100, -50, -90),
      box(-60, -10, -50, 0),
      box(-140, -60, -130, -50),
      box(-140, 80, -130, 90),
      box(90, -85, 100, -75),
      box(120, -30, 130, -20),
      box(-40, 85, -30, 95),
      wedge({30, 91}, {40, 91}, {30, 101}),
      wedge({150, 23}, {140, 23}, {150, 13}),
      wedge({-151, -111}, {-141, -111}, {-151, -101}),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -206, .y = -42, .rotation = 90, .label = {-195, -3}},
             {.colour = "blue", .quota = 4, .x = 207, .y = 6, .rotation = -90, .label = {194, 35}},
             {.colour = "red", .quota = 3, .x = 163, .y = -160, .label = {194, -147}}};
  b.spikes = {{.x = 85, .y = -123, .rotation = 90}};
  b.movers = {{.spikes = 1, .x = 85, .y = -123, .step = 0.8, .travel = 80, .rotation = 90},
              {.x = 86, .y = -140, .step = 0.8, .travel = 80}};
  b.spawns = {{.colour = "blue", .x0 = 60, .xi = 15, .y0 = 100, .i0 = 1, .i1 = 5},
              {.colour = "green", .x0 = -100, .xi = 15, .y0 = 50, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -100, .xi = 15, .y0 = -50, .i0 = 1, .i1 = 4}};
  return b;
}();

// Two mirrored spiral boxes under the top gap, a shaft between them. Blue and green leave their boxes
// into the shaft; green goes over the left box to the left exit, blue round the bar at y 43 and up to the
// right exit; red comes from under the bar at y 85 up the left side and the shaft to the top gap.
const LevelBlock kLevel14 = [] {
  LevelBlock b = levelBlock(3, 14, 90, {4, 4, 5});
  b.walls = {
      wedge({-190, -145}, {-107, -154.5}, {-24.5, -145}),  // top rim, left of exit 3
      wedge({26.5, -145}, {108, -154.5}, {190, -145}),     // top rim, right of it
      wedge({190, -145}, {198, -69}, {190, 6.5}),          // right rim, above exit 2
      wedge({190, 57}, {198, 101}, {190, 145}),            // right rim, below it
      wedge({190, 145}, {0, 153}, {-190, 145}),            // bottom rim
      wedge({-190, 145}, {-199.5, 65}, {-190, -14}),       // left rim, below exit 1
      wedge({-190, -66}, {-199.5, -105}, {-190, -145}),    // left rim, above it
      box(-190, -4, -20.5, 6),                             // the left box and its floor
      box(-158.5, -117.5, -30.5, -107.5),
      box(-158.5, -107.5, -148.5, -4),
      box(-30.5, -75, -20.5, -4),
      box(-130, -80, -50, -70),
      box(20, -4.5, 190, 6.5),  // the right box and its floor
      box(30, -117.5, 159, -107.5),
      box(149, -107.5, 159, -4.5),
      box(20, -75, 30, -4.5),
      box(50, -80, 130, -70),
      box(-150, 35, 117.5, 45),  // below the boxes
      box(-190, 80, 68.5, 90),
      box(121, 80, 190, 90),  // the hook round spikes 2
      box(121, 90, 131, 125),
      box(-100, 120, -90, 145),
      box(-40, 120, -30, 145),
      box(-190, -145, -180, -135),
      box(180, -145, 190, -135),
      box(40, 120, 50, 145),
      wedge({-148.5, -30}, {-138.5, -4}, {-148.5, -4}),
      wedge({149, -30}, {149, -4.5}, {139, -4.5}),
      wedge({-20.5, -75}, {-30.5, -75}, {-25.5, -83}),
      wedge({30, -75}, {20, -75}, {25, -83}),
      wedge({-150, 35}, {-140, 35}, {-150, 45}),
      wedge({68.5, 90}, {68.5, 80}, {78.5, 90}),
      wedge({121, 125}, {131, 125}, {126, 133}),
  };
  b.exits = {{.colour = "green", .quota = 4, .x = -206, .y = -41, .rotation = 90, .label = {-194, -4}},
             {.colour = "blue", .quota = 3, .x = 206, .y = 34, .rotation = -90, .label = {194, 66}},
             {.colour = "red", .quota = 4, .x = -1, .y = -161, .label = {35, -150}}};
  b.spikes = {{.x = 98, .y = 23, .rotation = -180}, {.x = 160, .y = 102, .rotation = 90}};
  b.spawns = {{.colour = "blue", .x0 = -143, .xi = 5, .y0 = -50, .i0 = 1, .i1 = 4},
              {.colour = "green", .x0 = 73, .xi = 5, .y0 = -54, .i0 = 1, .i1 = 4},
              {.colour = "red", .x0 = -180, .xi = 5, .y0 = 118, .i0 = 1, .i1 = 5}};
  return b;
}();

// A parallelogram of a V's arm, VERTICAL units thick, from (X1, Y1) to (X2, Y2) with X1 < X2.
WallShape armPiece(double x1, double y1, double x2, double y2, double thick) {
  return {{{x1, y1}, {x2, y2}, {x2, y2 + thick}, {x1, y1 + thick}}};
}

// Five 8-unit squares in an X around (X, Y), too close for a ball to pass between them.
void addCluster(std::vector<WallShape>& walls, double x, double y) {
  for (const BoardPoint d : {BoardPoint{0, 0}, {-12, -12}, {12, -12}, {-12, 12}, {12, 12}})
    walls.push_back(box(x + d.x - 4, y + d.y - 4, x + d.x + 4, y + d.y + 4));
}

// The last level: a V from the top corners splits the board into three parts, one for each colour, with
// no way between a corner and an arm. Green stays inside it and goes round the bar under the top gap;
// blue drops from its cup on the left to the bottom-left corner; red rolls off its bar on the right to
// the right exit. The post under the V's foot keeps blue and red apart.
const LevelBlock kLevel15 = [] {
  LevelBlock b = levelBlock(3, 15, 60, {8, 8, 8});
  b.walls = {
      wedge({-190, -145}, {-119, -155}, {-48.5, -145}),  // top rim, left of exit 1
      wedge({0, -145}, {95, -155}, {190, -145}),         // top rim, right of it
      wedge({190, -145}, {199.5, -32}, {190, 80.5}),     // right rim, above exit 3
      wedge({190, 131}, {196, 138}, {190, 145}),         // right rim, below it
      wedge({190, 145}, {25, 154.5}, {-140, 145}),       // bottom rim, right of exit 2
      wedge({-190, 145}, {-199, 0}, {-190, -145}),       // left rim
      wedge({190, -110}, {190, -90}, {186, -100}),       // the tooth spikes 2 stand on
      wedge({-98, -117}, {-88, -117}, {-93, -111}),      // the left post's point
      armPiece(-190, -145, -128, -83, 14),               // the V's left arm, from the top-left corner
      armPiece(-128, -83, -66, -21, 14),
      armPiece(-66, -21, -3, 42, 14),
      armPiece(3, 42, 66, -21, 14),  // and its right arm, up to the top-right corner
      armPiece(66, -21, 128, -83, 14),
      armPiece(128, -83, 190, -145, 14),
      box(-6, 42, 6, 145),  // the post under the foot
      box(-47, -116, 104, -106),
      box(-98, -145, -88, -117),
      box(2, -145, 12, -117),
      {{{48.5, -3.5}, {156.5, -3.5}, {156.5, 6.5}, {44, 6.5}}},  // under the red balls, its end under the arm
      box(-190, -28, -141.5, -18),                               // the blue cup
      box(-151.5, -38, -141.5, -28),
      box(-100, 135, -90, 145),
      box(100, 135, 110, 145),
      box(-190, 60, -180, 70),
      box(180, 30, 190, 40),
      box(-68, -145, -60, -137),
  };
  addCluster(b.walls, -100, 65);
  addCluster(b.walls, 90, 55);
  addCluster(b.walls, -9, -50);
  b.exits = {{.colour = "green", .quota = 7, .x = -22, .y = -161, .label = {13, -153}},
             {.colour = "blue", .quota = 7, .x = -162, .y = 160, .label = {-132, 148}},
             {.colour = "red", .quota = 7, .x = 207, .y = 109, .rotation = -90, .label = {192, 136}}};
  b.spikes = {{.x = -110, .y = -133, .rotation = 90},
              {.x = 175, .y = -100, .rotation = 110},
              {.x = -18, .y = 132, .rotation = 180}};
  b.spawns = {{.colour = "blue", .x0 = -185, .xi = 5, .y0 = -100, .yj = 20, .i0 = 1, .i1 = 2, .j1 = 3},
              {.colour = "green", .x0 = 23, .xi = 15, .y0 = -128, .i0 = 1, .i1 = 8},
              {.colour = "red", .x0 = 100, .xi = 5, .y0 = -33, .yj = 20, .i0 = 1, .i1 = 4, .j1 = 1}};
  return b;
}();

}  // namespace

std::vector<const LevelBlock*> world3Levels8to15() {
  return {&kLevel8, &kLevel9, &kLevel10, &kLevel11, &kLevel12, &kLevel13, &kLevel14, &kLevel15};
}

}  // namespace tw::game
