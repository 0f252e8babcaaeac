// Every level block as data: what the catalogue gives for its level, and the rules its world's boards keep.
// One row a level, one row of rules a world; the notes of the catalogue that hold for a few levels only
// follow as tables of their own, then the real physics' first two seconds of every board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/gameplay/LevelBlock.h"
#include "tests/game/ArcadeFixture.h"
#include "tests/game/LevelChecks.h"

namespace tw::test::levelchecks {
namespace {

using namespace tools;
using game::findLevelBlock;

// clang-format off
const WorldRules kWorldRules[] = {
    // World 1 gives no width for its gaps; its rim pieces lie within half a unit of the rim lines, so one
    // may close up to half a unit of a gap; its bars may lie up to three ball radii out, its spikes reach
    // 4.5 into a wall (1-13).
    {.world = 1, .gapMin = 2 * kBallRadius, .gapMax = 1e9, .gapSlack = 0.5, .barBeyond = 3 * kBallRadius,
     .spikesStandOff = 0, .spikesIntoWall = 4.5 + 1e-9, .platformIntoWall = 1e-9, .platformPastRim = 1e-9,
     .rimSlack = 0.5, .wholeBallsInRim = true, .passage = 9},
    // Gaps 49.5 to 51.5 wide; spikes stand within a unit of a wall; a platform may pass under a unit into
    // a wall at an end of its travel.
    {.world = 2, .gapMin = 49.5 - 1e-9, .gapMax = 51.5 + 1e-9, .gapSlack = 0, .barBeyond = 2 * kBallRadius,
     .spikesStandOff = 1 + 1e-9, .spikesIntoWall = 2, .platformIntoWall = 1 + 1e-9, .platformPastRim = 1e-9,
     .rimSlack = 0, .wholeBallsInRim = true, .passage = 9},
    // Gaps 48.5 to 52 wide; the overshoot of a last step may carry a platform that starts against the rim
    // up to 1 into it.
    {.world = 3, .gapMin = 48.5 - 1e-6, .gapMax = 52, .gapSlack = 0, .barBeyond = 2 * kBallRadius,
     .spikesStandOff = 1 + 1e-9, .spikesIntoWall = 2, .platformIntoWall = 1 + 1e-9, .platformPastRim = 1 + 1e-9,
     .rimSlack = 0, .wholeBallsInRim = true, .passage = 8},
};
// clang-format on

BoardPoint at(double x, double y) { return {x, y}; }
// Ball i of a row along x. Where the range of i starts at 1, the first ball lies one step past x0:
// 1-1's row(-52, 2, -93, i) for i from 1 to 5 gives x -50, -48, -46, -44 and -42. Where it starts
// at 0, as for the red balls of 3-9, the first ball lies on x0 itself: -180, then -145, -110 and
// -75.
BoardPoint row(double x0, double dx, double y, int i) { return {x0 + dx * i, y}; }

// Per level: world, level, board picture, time limit, green, blue and red balls, push; exits (colour,
// quota, bar x, y, rotation, label, gap from, to, and the long bar where it is one); spikes (x, y,
// rotation, friction when not 0.3); movers (riding spikes, x, y, axis, step, travel, rotation, turning
// point, friction and bounce when not 0.3 and 0.2); spawns (colour, i and j ranges, position of ball i, j,
// friction when not 0.2); walls (shapes, with 3, 4 and 5 points, x from, to, y from, to); then how many
// balls start in a wall and how deep, and true where each exit's label is made just before the exit.
const std::vector<Level>& levelTable() {
  // clang-format off
  static const std::vector<Level> table = {
      {1, 1, 1, 45, {5, 0, 0}, 4,
       {{"green", 5, -3, 138, 90, {29, 132}, -15, 23.5, ExitBar::Long}},
       {},
       {},
       {{"green", 1, 5, 0, 0, [](int i, int) { return row(-52, 2, -93, i); }}},
       {10, 5, 5, 0, -134.5, 134.5, -135, 134.5},
       0, 0},
      {1, 2, 2, 60, {6, 0, 0}, 4,
       {{"green", 6, -141, -4, 90, {-145, -26}, -19.5, 21}},
       {},
       {},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(60, 5, 110, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(60, 5, -110, i); }}},
       {10, 5, 5, 0, -134.5, 134.5, -134.5, 134.5},
       0, 0},
      {1, 3, 3, 75, {12, 0, 0}, 4,
       {{"green", 12, 100, -138, 0, {55, -132}, 75, 125}},
       {},
       {},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(-65, 5, -65, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(60, 5, -62, i); }},
        {"green", 1, 6, 0, 0, [](int i, int) { return row(0, 5, 112, i); }}},
       {19, 4, 15, 0, -134, 133.5, -134.5, 134.5},
       0, 0},
      {1, 4, 4, 75, {8, 0, 0}, 4,
       {{"green", 8, 145, -19, 90, {125, -55}, -35.5, -5}},
       {},
       {},
       {{"green", 1, 2, 0, 0, [](int i, int) { return row(-74, 5, 88, i); }},
        {"green", 1, 2, 0, 0, [](int i, int) { return row(78, 5, 87, i); }},
        {"green", 1, 2, 0, 0, [](int i, int) { return row(-84, 5, -86, i); }},
        {"green", 1, 2, 0, 0, [](int i, int) { return row(89, 5, -86, i); }}},
       {28, 5, 23, 0, -134.5, 134.5, -134.5, 134.5},
       2, 7},
      {1, 5, 5, 75, {13, 0, 0}, 4,
       {{"green", 13, 97, 142, 0, {128, 130}, 84.5, 125}},
       {},
       {},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(-79, 5, -105, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(100, 5, -20, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-100, 5, 111, i); }}},
       {17, 4, 13, 0, -134, 134, -134.5, 134.5},
       2, 6.6},
      {1, 6, 6, 75, {11, 0, 0}, 4,
       {{"green", 11, 3, -141, 0, {25, -134}, -16.5, 25}},
       {},
       {{0, -30, 0, 'x', 1.5, 60, 0, 30, 0.1, 0.3}},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(-110, 5, -40, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(112, 5, -40, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(0, 5, 115, i); }}},
       {31, 4, 27, 0, -135, 134.5, -135, 133.5},
       2, 7},
      {1, 7, 7, 60, {6, 0, 0}, 4,
       {{"green", 6, 6, -142, 0, {-37, -134}, -15.5, 35}},
       {},
       {{0, 10, -80, 'x', 1, 50, 0, 60, 0.1, 0.2}, {0, 50, 90, 'x', 1, 50, 0, 100, 0.1, 0.2}},
       {{"green", 1, 5, 0, 0, [](int i, int) { return row(-80, 5, -110, i); }},
        {"green", 0, 0, 0, 0, [](int, int) { return BoardPoint{119, -110}; }}},
       {22, 8, 14, 0, -134.5, 134, -135, 133.5},
       1, 1},
      {1, 8, 8, 75, {10, 0, 0}, 4,
       {{"green", 8, 97, 146, 0, {130, 130}, 84.5, 125}},
       {{-115, 21, 0}, {114, 21, 180}},
       {},
       {{"green", 1, 5, 0, 0, [](int i, int) { return row(-100, 5, -110, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(20, 5, -58, i); }}},
       {13, 4, 9, 0, -135, 134.5, -134.5, 134.5},
       0, 0},
      {1, 9, 9, 90, {13, 0, 0}, 4,
       {{"green", 10, -95, 142, 0, {-68, 131}, -125, -84.5}},
       {{-114, -6, 0}},
       {},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(35, 5, 73, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-97, 5, -108, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(20, 5, -60, i); }}},
       {18, 4, 14, 0, -135, 134.5, -134.5, 134},
       0, 0},
      {1, 10, 10, 75, {12, 0, 0}, 4,
       {{"green", 5, 97, 146, 0, {130, 130}, 84.5, 125}, {"green", 5, -92, 144, 0, {-66, 130}, -125, -84.5}},
       {},
       {},
       {{"green", 1, 6, 0, 0, [](int i, int) { return row(-100, 5, -110, i); }},
        {"green", 1, 6, 0, 0, [](int i, int) { return row(60, 5, -110, i); }}},
       {19, 4, 15, 0, -135, 134.5, -134.5, 134.5},
       0, 0},
      {1, 11, 11, 60, {12, 0, 0}, 4,
       {{"green", 5, -13, 140, 0, {-5, 130}, -54, -6}, {"green", 5, -105, 141, 0, {-75, 130}, -125, -65.5}},
       {},
       {{0, -90, 30, 'x', 1, 50, 0, -40, 0.1, 0.3}},
       {{"green", 1, 4, 0, 0, [](int i, int) { return row(-100, 5, -110, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(60, 5, -110, i); }},
        {"green", 1, 2, 0, 0, [](int i, int) { return row(-60, 5, -55, i); }},
        {"green", 1, 2, 0, 0, [](int i, int) { return row(46, 5, -55, i); }}},
       {21, 4, 17, 0, -134, 134.5, -135, 134.5},
       0, 0},
      {1, 12, 12, 75, {12, 0, 0}, 4,
       {{"green", 5, -143, -93, 90, {-135, -68}, -125, -74}, {"green", 5, -95, 141, 0, {-72, 134}, -125, -85}},
       {{-114, 51, 0}, {115, -15, 180}},
       {},
       {{"green", 1, 2, 1, 4, [](int i, int j) { return at(-10 + 5 * i, -20 + 8 * j); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(16, 5, 53, i); }}},
       {20, 4, 16, 0, -135, 134.5, -135, 134.5},
       2, 4},
      {1, 13, 13, 90, {12, 0, 0}, 4,
       {{"green", 5, 44, -142, 0, {68, -130}, 24, 65}, {"green", 5, -92, 144, 0, {-80, 130}, -125, -85}},
       {{107, -114, 90}, {107, -64, 180}},
       {},
       {{"green", 1, 2, 1, 3, [](int i, int j) { return at(-118 + 5 * j, -6 * i); }},
        {"green", 1, 2, 1, 3, [](int i, int j) { return at(88 + 5 * j, -13 - 5 * i); }}},
       {28, 5, 23, 0, -134.5, 134, -134.5, 134.5},
       0, 0},
      {1, 14, 14, 75, {12, 0, 0}, 4,
       {{"green", 5, 6, 142, 0, {32, 130}, -15.5, 25}, {"green", 5, -92, 144, 0, {-76, 132}, -125, -85}},
       {{-4, -18, 270}, {115, -16, 180, 0.1}},
       {{0, 0, -42, 'x', 1, 50, 0, 50}},
       {{"green", 1, 6, 0, 0, [](int i, int) { return row(-110, 5, -60, i); }},
        {"green", 1, 2, 1, 3, [](int i, int j) { return at(30 + 5 * i, -90 - 5 * j); }}},
       {22, 5, 17, 0, -134.5, 134.5, -135, 134.5},
       0, 0},
      {1, 15, 15, 75, {14, 0, 0}, 4,
       {{"green", 6, 143, -21, 90, {124, -52}, -46, -5}, {"green", 6, -2, 143, 0, {24, 130}, -15.5, 27}},
       {{-60, -44, 270}, {114, 20, 180}},
       {{0, -100, -62, 'x', 0.9, 30, 0, -69.4}, {0, -10, 40, 'x', 1, 30, 0, 20}},
       {{"green", 1, 3, 0, 0, [](int i, int) { return row(-110, 5, -110, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(75, 5, -110, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-100, 5, 120, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(95, 4, 120, i); }}},
       {19, 6, 13, 0, -134.5, 134.5, -134.5, 134.5},
       6, 2},
      {2, 1, 1, 60, {4, 4, 0}, 4,
       {{"green", 4, 113, -151, 0, {146, -140}, 100, 150}, {"blue", 4, 116, 154, 0, {140, 140}, 100, 150}},
       {},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return at(76 + 5 * i, -20); }, 0.2},
        {"green", 1, 2, 1, 2, [](int i, int j) { return at(108 + 5 * i, 50 + 8 * j); }, 0.2}},
       {29, 14, 15, 0, -159, 159, -145, 144},
       0, 0},
      {2, 2, 2, 60, {5, 5, 0}, 4,
       {{"green", 4, 0, -151, 0, {20, -140}, -25, 25}, {"blue", 4, 0, 153, 0, {20, 140}, -25, 25}},
       {},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(44 + 5 * i, -108); }, 0.2}},
       {31, 6, 25, 0, -159.5, 158.5, -144.5, 144.5},
       0, 0},
      {2, 3, 3, 60, {6, 6, 0}, 4,
       {{"green", 4, -126, -151, 0, {-160, -140}, -150, -100}, {"blue", 4, 129, 152, 0, {148, 142}, 100, 150}},
       {{42, -8, -90}, {-26, 119, 0}},
       {},
       {{"blue", 1, 3, 1, 2, [](int i, int j) { return at(-34 + 5 * i, -52 + 8 * j); }, 0.2},
        {"green", 1, 6, 0, 0, [](int i, int) { return at(80 + 5 * i, -100); }, 0.2}},
       {18, 4, 14, 0, -159, 159.5, -145, 144.5},
       0, 0},
      {2, 4, 4, 90, {5, 5, 0}, 4,
       {{"green", 4, -122, -153, 0, {-92, -140}, -150, -100}, {"blue", 4, 115, 153, 0, {150, 140}, 100, 150}},
       {{-74, 123, 270}, {63, 122, 270}},
       {{0, 0, -90, 'x', 0.7, 60, 0, 60.2}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -108); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(70 + 5 * i, -108); }, 0.2}},
       {24, 4, 20, 0, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {2, 5, 5, 90, {5, 5, 0}, 4,
       {{"green", 4, -167, 107, 90, {-155, 135}, 85, 135}, {"blue", 4, 167, 112, 90, {155, 135}, 85, 135}},
       {{-25, 123, -90}, {139, 61, 180}},
       {{0, -125, -90, 'y', 1, 90, 0, 0}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-78 + 5 * i, -110); }, 0.2},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(78 + 5 * i, 22); }, 0.2}},
       {23, 6, 16, 1, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {2, 6, 6, 90, {9, 0, 0}, -4,
       {{"green", 4, 16, -151, 0, {0, -140}, 0, 50}, {"green", 4, 167, 106, -90, {150, 135}, 85, 135}},
       {{79, -68, 180}, {126, 28, 90}},
       {},
       {{"green", 1, 2, 1, 2, [](int i, int j) { return at(-140 + 5 * i, -115 + 8 * j); }, 0},
        {"green", 1, 5, 0, 0, [](int i, int) { return at(-82 + 5 * i, -124); }, 0.2}},
       {23, 6, 16, 1, -159, 159.5, -145, 144},
       0, 0},
      {2, 7, 7, 90, {3, 6, 0}, 4,
       {{"green", 3, 168, 112, 90, {146, 140}, 85, 135}, {"blue", 5, 168, -110, 90, {146, -140}, -135, -85}},
       {{48, -70, 180}, {125, 28, 90}},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return at(104 + 5 * i, -10); }, 0.2},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(-145 + 5 * i, 125); }, 0.2},
        {"blue", 1, 3, 0, 0, [](int i, int) { return at(-36 + 5 * i, 125); }, 0.2}},
       {21, 6, 14, 1, -159.5, 159.5, -144.5, 144.5},
       0, 0},
      {2, 8, 8, 90, {4, 5, 0}, 4,
       {{"green", 4, -166, 7, -90, {-155, 33}, -24, 27}, {"blue", 4, 168, -3, -90, {155, 45}, -24, 27.5}},
       {{-90, 12, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-100 + 5 * i, -70); }, 0.2},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(55 + 5 * i, -120); }, 0.2}},
       {22, 11, 11, 0, -160, 159.5, -144, 143},
       0, 0},

      {2, 9, 9, 90, {9, 5, 0}, 4,
       {{"green", 4, -103, 152, 0, {-75, 135}, -132, -82},
        {"blue", 4, -167, -78, 90, {-160, -50}, -105, -54},
        {"green", 4, -167, 90, 90, {-155, 132}, 67, 118}},
       {{-59, 113, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-85, 5, 66, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-40, 5, 27, i); }}},
       {23, 7, 16, 0, -159.5, 158.5, -144.5, 144},
       0, 0},
      {2, 10, 10, 100, {7, 5, 0}, 4,
       {{"green", 6, -166, 46, 90, {-155, 62}, 4, 54},
        {"blue", 4, -166, -48, 90, {-155, -63}, -56, -6}},
       {{57, -48, 0}, {-75, 77, -90}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(40, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -110, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-90, 5, -20, i); }}},
       {23, 6, 17, 0, -160, 158.5, -143.5, 144.5},
       0, 0},
      {2, 11, 11, 60, {7, 4, 0}, 4,
       {{"green", 6, -166, 32, -90, {-154, 62}, 4, 54},
        {"blue", 4, -122, -151, 0, {-155, -136}, -150, -100}},
       {{-39, 54, -90}, {15, -116, 180}},
       {{1, -39, 54, 'x', 1, 84, 0, 45}, {0, -39, 70, 'x', 1, 84, 0, 45}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(86, 5, 120, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(40, 5, -115, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-144, 5, -23, i); }}},
       {17, 5, 12, 0, -160, 159.5, -144.5, 144},
       0, 0},
      {2, 12, 12, 90, {5, 5, 0}, 4,
       {{"green", 4, 167, 114, -90, {155, 136}, 85, 135},
        {"blue", 4, -166, 18, 90, {-155, 55}, -6, 45}},
       {{15, -118, 180}, {42, 114, 0}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(90, 5, -115, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-170, 36, 123, i); }}},
       {24, 5, 19, 0, -160, 159.5, -144, 144.5},
       0, 0},
      {2, 13, 13, 75, {10, 5, 0}, 4,
       {{"green", 8, -166, -17, -90, {-153, 13}, -45, 5},
        {"blue", 4, 167, -17, -90, {155, 13}, -45, 5}},
       {{-138, -63, 0}, {-37, -76, 0}, {139, -119, 180}},
       {},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(-135, 5, -108, i); }},
        {"green", 1, 10, 0, 0, [](int i, int) { return row(-170, 30, 118, i); }}},
       {21, 9, 12, 0, -160, 159.5, -144.5, 143.5},
       1, 3},
      {2, 14, 14, 75, {5, 6, 0}, -4,
       {{"green", 4, 168, 47, 90, {150, 74}, 19, 70},
        {"blue", 5, 86, 151, 0, {110, 140}, 60, 110}},
       {{94, 67, 0}, {61, 68, 180}, {129, -123, 90}},
       {},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-138.0 + 5 * i, -104.0 + 40 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(40, 5, -120, i); }}},
       {21, 9, 12, 0, -159, 159.5, -144.5, 144.5},
       0, 0},
      {2, 15, 15, 90, {5, 6, 0}, -4,
       {{"green", 4, 167, -20, -90, {154, 7}, -48, 2},
        {"blue", 5, -166, 73, -90, {-155, 108}, 47, 98}},
       {{-97, 66, 180}, {129, -123, 90}, {-53, 72, 270}},
       {{0, -50, 42, 'x', 1, 50, 0, 0}, {0, 102, -73, 'y', 0.9, 50, 90, -22.6}},
       {{"blue", 1, 3, 0, 1, [](int i, int j) { return BoardPoint{-144.0 + 5 * i, -55.0 + 70 * j}; }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(15, 5, -120, i); }}},
       {20, 8, 12, 0, -159.5, 158.5, -144.5, 143.5},
       0, 0},

      {3, 1, 1, 60, {3, 3, 3}, 4,
       {{"green", 3, -161, 161, 0, {-144, 148}, -190, -139.5}, {"blue", 3, -5, 161, 0, {24, 148}, -26.5, 24},
        {"red", 3, 160, 161, 0, {186, 148}, 139.5, 190}},
       {},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return at(-183 + 5 * i, -125); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(-29 + 5 * i, -128); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(80 + 5 * i, -33); }}},
       {30, 6, 23, 1, -199, 198, -154.5, 154.5}, 0, 0, true},
      {3, 2, 5, 75, {3, 6, 5}, 4,
       {{"green", 3, -164, -161, 0, {-128, -152}, -190, -140}, {"blue", 5, 162, -161, 0, {194, -149}, 139, 190},
        {"red", 4, 207, 55, -90, {191, 83}, 25, 75.5}},
       {{136, 54, 45}, {-174, -71, -90}},
       {},
       {{"blue", 1, 2, 0, 2, [](int i, int j) { return at(-179 + 5 * j, 1 + 30 * i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return at(93 + 5 * i, -62); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(70 + 5 * i, 135); }}},
       {26, 7, 19, 0, -198.5, 199, -154.5, 151}, 3, 1.5, true},
      {3, 3, 6, 75, {4, 4, 3}, 4,
       {{"green", 3, -164, -161, 0, {-135, -150}, -190, -140}, {"blue", 3, 162, -161, 0, {192, -150}, 139, 190},
        {"red", 3, 206, 96, -90, {192, 64}, 67.5, 118.5}},
       {},
       {},
       {{"blue", 1, 2, 1, 2, [](int i, int j) { return at(-183 + 5 * j, -112 + 10 * i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(46 + 5 * i, -46 - 5 * i); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(-185 + 5 * i, 110 - 5 * i); }}},
       {34, 15, 19, 0, -199.5, 199, -154.5, 153}, 0, 0, true},
      {3, 4, 7, 90, {4, 4, 3}, 4,
       {{"green", 3, -161, 161, 0, {-130, 150}, -190, -139.5}, {"blue", 3, 162, 161, 0, {195, 150}, 139.5, 190},
        {"red", 3, 207, -92, -90, {196, -60}, -118, -67.5}},
       {},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return at(-26 + 5 * i, 108 + 5 * i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(1 + 5 * i, -20 + 5 * i); }},
        {"red", 1, 3, 0, 0, [](int i, int) { return at(-86 + 5 * i, 110 + 5 * i); }}},
       {35, 16, 19, 0, -199, 199.5, -154.5, 154.5}, 0, 0, true},
      {3, 5, 8, 90, {4, 5, 5}, 4,
       {{"green", 3, -206, 58, -90, {-194, 86}, 30.5, 81.5}, {"blue", 5, -5, 161, 0, {30, 150}, -27, 23.5},
        {"red", 5, 207, 6, -90, {195, 37}, -23.5, 27.5}},
       {{-170, 134, -90}},
       {{0, -116, 114, 'x', 0.9, 50, 0, -65.6}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return at(-130 + 5 * i, -125); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return at(50 + 5 * i, -90); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(-130 + 5 * i, 130); }}},
       {24, 8, 16, 0, -200, 199, -154.5, 154}, 0, 0, true},
      {3, 6, 10, 75, {6, 0, 5}, 4,
       {{"green", 5, -206, 78, -90, {-200, 110}, 51, 102}, {"red", 5, 207, -104, 90, {188, -140}, -131.5, -80.5}},
       {{-116, -18, -90}},
       {},
       {{"green", 1, 2, 1, 3, [](int i, int j) { return at(-5 + 5 * j, 1 + 10 * i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return at(-32 + 10 * i, -65); }}},
       {27, 11, 16, 0, -200, 198.5, -154, 150.5}, 0, 0, true},
      {3, 7, 9, 90, {4, 0, 9}, 4,
       {{"green", 4, -206, 77, -90, {-194, 39}, 50.5, 102}, {"red", 4, -5, 161, 0, {20, 149}, -26.5, 24.5},
        {"red", 4, 207, 9, -90, {188, -29}, -23, 27.5}},
       {{179, 133, -90}},
       {{0, 163, -40, 'y', 0.8, 50, -90, 10.4}},
       {{"green", 1, 4, 0, 0, [](int i, int) { return at(-126 + 5 * i, 134); }},
        {"red", 0, 3, 0, 0, [](int i, int) { return at(69 + 38 * i, -45); }},
        {"red", 0, 4, 0, 0, [](int i, int) { return at(-123 + 5 * i, -88); }}},
       {36, 11, 25, 0, -200, 198.5, -154.5, 153.5}, 0, 0, true},

      {3, 8, 11, 75, {4, 4, 4}, 4,
       {{"green", 3, -206, 77, 90, {-194, 110}, 50.5, 102},
        {"blue", 3, 207, 6, -90, {195, 36}, -23.5, 28},
        {"red", 3, -3, 161, 0, {35, 150}, -27, 24.5}},
       {{-59, 84, 0}, {174, 100, -90}},
       {{0, 27, -110, 'x', 0.9, 50, 0, 77.4}, {0, -87, -110, 'x', 0.8, 50, 0, -36.6}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-185, 5, -75, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(115, 5, -128, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-185, 5, -130, i); }}},
       {32, 10, 22, 0, -199.5, 199.5, -154, 152},
       0, 0},
      {3, 9, 12, 60, {4, 4, 4}, 4,
       {{"green", 4, 207, 109, -90, {190, 86}, 95, 145},
        {"blue", 3, -206, 77, 90, {-200, 114}, 50.5, 101},
        {"red", 4, -65, -161, 0, {-100, -150}, -94, -44}},
       {{-178, 128, 0}},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-14, 15, -136, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(73, 10, -100, i); }},
        {"red", 0, 3, 0, 0, [](int i, int) { return row(-180, 35, -82, i); }}},
       {27, 9, 18, 0, -200, 199, -155, 152.5},
       2, 2},
      {3, 10, 3, 120, {5, 3, 5}, 4,
       {{"green", 4, -206, 112, 90, {-194, 152}, 94, 145},
        {"blue", 3, -5, 161, 0, {36, 152}, -26.5, 24},
        {"red", 4, 207, 104, -90, {190, 152}, 95, 145}},
       {{-120, -44, -90}, {176, -84, -90}},
       {{0, 115, -110, 'x', 0.8, 50, 0, 165.4}, {0, -16, -68, 'x', 0.9, 50, 0, 34.4}},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return row(-183, 5, -125, i); }},
        {"green", 1, 5, 0, 0, [](int i, int) { return row(-29, 5, -128, i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return row(-183, 5, 45, i); }}},
       {25, 10, 15, 0, -200, 199.5, -155, 154},
       0, 0},
      {3, 11, 4, 75, {4, 4, 4}, 4,
       {{"green", 3, -206, -19, -90, {-197, 13}, -44.5, 6},
        {"blue", 3, 83, 161, 0, {112, 148}, 57.5, 108.5},
        {"red", 3, 207, -117, 90, {194, -83}, -145, -95}},
       {{-17, -90, 180}, {180, 125, 180}},
       {{0, -165, 11, 'x', 0.8, 50, 0, -114.6}},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-128, 5, 76, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(77, 5, -54, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-90, 5, -50, i); }}},
       {23, 10, 13, 0, -199.5, 199.5, -154.5, 154.5},
       0, 0},
      {3, 12, 2, 90, {6, 3, 4}, 4,
       {{"green", 5, -206, 112, 90, {-188, 152}, 94.5, 145},
        {"blue", 3, -5, 161, 0, {31, 152}, -26.5, 24},
        {"red", 3, 206, 113, -90, {193, 152}, 95, 145}},
       {{180, -85, -180}, {-178, -3, 0}},
       {},
       {{"blue", 1, 3, 0, 0, [](int i, int) { return row(-183, 5, -125, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(-24, 5, -130, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(68, 5, 0, i); }},
        {"green", 1, 3, 0, 0, [](int i, int) { return row(116, 5, -130, i); }}},
       {28, 8, 20, 0, -200, 199.5, -154.5, 154.5},
       0, 0},
      {3, 13, 13, 75, {4, 5, 4}, 4,
       {{"green", 4, -206, -42, 90, {-195, -3}, -65, -14},
        {"blue", 4, 207, 6, -90, {194, 35}, -23.5, 28},
        {"red", 3, 163, -160, 0, {194, -147}, 139.5, 190}},
       {{85, -123, 90}},
       {{1, 85, -123, 'x', 0.8, 80, 90, 165}, {0, 86, -140, 'x', 0.8, 80, 0, 166}},
       {{"blue", 1, 5, 0, 0, [](int i, int) { return row(60, 15, 100, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(-100, 15, 50, i); }},
        {"red", 1, 4, 0, 0, [](int i, int) { return row(-100, 15, -50, i); }}},
       {31, 9, 22, 0, -199, 199, -154.5, 151},
       0, 0},
      {3, 14, 14, 90, {4, 4, 5}, 4,
       {{"green", 4, -206, -41, 90, {-194, -4}, -66, -14},
        {"blue", 3, 206, 34, -90, {194, 66}, 6.5, 57},
        {"red", 4, -1, -161, 0, {35, -150}, -24.5, 26.5}},
       {{98, 23, -180}, {160, 102, 90}},
       {},
       {{"blue", 1, 4, 0, 0, [](int i, int) { return row(-143, 5, -50, i); }},
        {"green", 1, 4, 0, 0, [](int i, int) { return row(73, 5, -54, i); }},
        {"red", 1, 5, 0, 0, [](int i, int) { return row(-180, 5, 118, i); }}},
       {33, 14, 19, 0, -199.5, 198, -154.5, 153},
       0, 0},
      {3, 15, 15, 60, {8, 8, 8}, 4,
       {{"green", 7, -22, -161, 0, {13, -153}, -48.5, 0},
        {"blue", 7, -162, 160, 0, {-132, 148}, -190, -140},
        {"red", 7, 207, 109, -90, {192, 136}, 80.5, 131}},
       {{-110, -133, 90}, {175, -100, 110}, {-18, 132, 180}},
       {},
       {{"blue", 1, 2, 0, 3, [](int i, int j) { return BoardPoint{-185.0 + 5 * i, -100.0 + 20 * j}; }},
        {"green", 1, 8, 0, 0, [](int i, int) { return row(23, 15, -128, i); }},
        {"red", 1, 4, 0, 1, [](int i, int j) { return BoardPoint{100.0 + 5 * i, -33.0 + 20 * j}; }}},
       {41, 8, 33, 0, -199, 199.5, -155, 154.5},
       0, 0},
  };
  // clang-format on
  return table;
}

// Runs the shared checks on one level at a time. Each row of the table becomes the parameter,
// SetUp pairs it with the game's own block and with its world's rules, and the test bodies hand
// the three to the helpers. The row says what is expected, the block is what the game has, and the
// rules say how far the pieces of that world may lie from their walls and gaps.
class LevelBlocks : public ::testing::TestWithParam<Level> {
 protected:
  // Runs before each test body. A fatal failure here makes gtest skip the body, so the bodies may
  // dereference block and rules without a check of their own.
  void SetUp() override {
    block = findLevelBlock(GetParam().world, GetParam().level);
    ASSERT_NE(block, nullptr) << "no block for " << GetParam().world << "-" << GetParam().level;
    // Worlds count from 1 and the array from 0, so kWorldRules has to stay in world order, with a
    // row for every world that the table names. A level of a fourth world would need its row of
    // rules before it could run here.
    rules = &kWorldRules[GetParam().world - 1];
  }
  // Borrowed from the game and never deleted here. HasARowForEveryBlockInWorldAndLevelOrder checks
  // that it is the very object the game lists, not a copy.
  const game::LevelBlock* block = nullptr;
  // Points into kWorldRules, which lives as long as the program.
  const WorldRules* rules = nullptr;
};

TEST_P(LevelBlocks, LevelValuesAreTheCatalogues) { expectLevelValues(*block, GetParam()); }
TEST_P(LevelBlocks, ExitsAreTheCataloguesJustBeyondTheirGaps) {
  // The rules go along because gap width and bar distance are judged world by world. In 2-1 the
  // green gap runs from 100 to 150, which is 50 wide and so within world 2's 49.5 to 51.5, and its
  // bar at y -151 lies past the walls' edge at y -145.
  expectExits(*block, GetParam().exits, *rules);
}
TEST_P(LevelBlocks, SpikesAreTheCataloguesAndStandAgainstAWall) {
  // How far spikes may reach into a wall differs much between worlds: 1-13 needs the 4.5 units of
  // world 1, while worlds 2 and 3 allow 2. Moving spikes in a level therefore means looking at the
  // rules of its world as well as at its row.
  expectSpikes(*block, GetParam().spikes, *rules);
}
TEST_P(LevelBlocks, MoversAreTheCataloguesAndPassAlongTheirTravel) {
  // The turning point in a row is the place really reached, not start plus travel. A mover goes in
  // whole steps and turns once the travel is covered: 1-15's first platform starts at -100 with
  // step 0.9 and travel 30, so it takes 34 steps, covers 30.6 and turns at -69.4. Changing a step
  // can therefore shift the turning point too.
  expectMovers(*block, GetParam().movers, *rules);
}
// A group runs over i and j. In 1-12 the first group has i from 1 to 2 and j from 1 to 4, which
// makes 8 balls, the first of them at (-5, -12); with the 4 of the second group that gives the 12
// green balls of the row.
TEST_P(LevelBlocks, SpawnsFollowTheirFormulasInOrder) { expectSpawns(*block, GetParam().spawns); }
// The three counts by number of points add up to the number of shapes: 2-5 has 6 + 16 + 1 = 23.
// Adding or splitting a wall changes the total and one of the other counts together.
TEST_P(LevelBlocks, WallsHaveTheCataloguesCountsAndExtent) { expectWalls(*block, GetParam().walls); }
TEST_P(LevelBlocks, BallsStartInTheOpenInsideTheRimClearOfSpikes) {
  // The whole row goes in, since the number of balls that start in a wall and their depth stand at
  // its end, apart from the spawns: 1-4 has 2 such balls, at most 7 deep, while most rows give 0
  // and 0.
  expectBallsInTheOpen(*block, GetParam(), *rules);
}
TEST_P(LevelBlocks, EveryExitCanBeReachedAndNoBallCanLeaveTheBoard) {
  // Passage is the one rule used here: 9 for worlds 1 and 2, and 8 for world 3.
  expectReachableAndClosed(*block, rules->passage);
}

// Makes every TEST_P of LevelBlocks run once per row, so 8 tests over 45 rows give 360 cases.
// levelLabel names each case after its row; gtest needs those names to be unique, so no two rows
// may share a world and level.
INSTANTIATE_TEST_SUITE_P(Catalogue, LevelBlocks, ::testing::ValuesIn(levelTable()), levelLabel);

// The table is the catalogue: a row for every block the game has, in the order the game lists them.
TEST(LevelTable, HasARowForEveryBlockInWorldAndLevelOrder) {
  const std::vector<const game::LevelBlock*> blocks = game::allLevelBlocks();
  // Both size checks are fatal because the loop below uses one index for the game's list and for
  // the table. With unequal lengths it would read past the end of the table.
  ASSERT_EQ(blocks.size(), static_cast<size_t>(game::kWorlds * game::kLevelsPerWorld));
  ASSERT_EQ(levelTable().size(), blocks.size());
  for (size_t k = 0; k < blocks.size(); ++k) {
    // Turns the place in the list back into a world and a level, both counted from 1. With 15
    // levels a world, entry 17 gives 17 / 15 + 1 = 2 and 17 % 15 + 1 = 3, so it has to be 2-3.
    const int world = static_cast<int>(k) / game::kLevelsPerWorld + 1;
    const int level = static_cast<int>(k) % game::kLevelsPerWorld + 1;
    EXPECT_EQ(blocks[k]->world, world) << "entry " << k;
    EXPECT_EQ(blocks[k]->level, level) << "entry " << k;
    // Compares addresses, not contents: the lookup by number and the full list have to lead to the
    // same object, or tests that use one and tests that use the other could be looking at
    // different blocks.
    EXPECT_EQ(findLevelBlock(world, level), blocks[k]) << world << "-" << level << " is found elsewhere";
    // The table is checked against the same computed numbers as the game's list, so a row that is
    // swapped, doubled or left out shows up here with its index.
    EXPECT_EQ(levelTable()[k].world, world) << "row " << k;
    EXPECT_EQ(levelTable()[k].level, level) << "row " << k;
  }
}

// What the catalogue says of a few spikes: how far into the wall beside them they reach.
TEST(LevelNotes, SpikesReachIntoTheirWallsAsFarAsTheCatalogueSays) {
  struct Case {
    int world, level;
    // Which spikes of the level are meant, in the order in which the block lists them.
    size_t spikes;  ///< 1-based
    // The range the depth has to fall in. Where both are equal, as in the 4.5 of 1-13, the depth
    // is pinned to that value apart from rounding.
    double least, most;
  };
  const Case cases[] = {
      {1, 8, 1, 1e-9, 1.5}, {1, 8, 2, 1e-9, 1.5}, {1, 9, 1, 1e-9, 1.5},  // touching the rim
      {1, 13, 2, 4.5, 4.5},                                              // into the bar above them
      {2, 5, 1, 0, 1},      {2, 5, 2, 0, 1},      {2, 6, 1, 0, 1},
      {2, 6, 2, 0, 1},      {2, 7, 1, 0, 1},      {2, 7, 2, 0, 1},
  };
  for (const Case& c : cases) {
    const game::LevelBlock* b = findLevelBlock(c.world, c.level);
    ASSERT_NE(b, nullptr);
    // Has to come before the lookup below: the catalogue numbers spikes from 1, so number 2 is
    // spikes[1], and a level that lost a piece fails here instead of being read out of range.
    ASSERT_LE(c.spikes, b->spikes.size()) << levelName(*b);
    const SpikesSpec& s = b->spikes[c.spikes - 1];
    // The spikes go in as a centre and a radius, so their rotation has no part in the depth; only
    // moving them or a wall changes it.
    const double depth = wallOverlap(*b, {s.x, s.y}, kSpikesRadius);
    // The 1e-9 on both sides takes up rounding. Without it a case such as 4.5 to 4.5 could fail on
    // the last bit of a double.
    EXPECT_GE(depth, c.least - 1e-9) << levelName(*b) << " spikes " << c.spikes;
    EXPECT_LE(depth, c.most + 1e-9) << levelName(*b) << " spikes " << c.spikes;
  }
}

// The balls the catalogue names as starting in a wall, how deep, and whether their centre lies inside it;
// no other ball of any level starts with its centre in a wall.
TEST(LevelNotes, BallsStartInAWallWhereTheCatalogueSaysAndNowhereElse) {
  struct Case {
    int world, level;
    // The start of the ball as its spawn formula gives it. It is compared with == further down, so
    // it has to be the exact result: 1-4's ball comes from row(89, 5, -86, i) with i = 2, which is
    // (99, -86).
    BoardPoint at;
    double depth;
    // Tells a ball whose centre is in the wall from one that merely overlaps it. Depth alone
    // doesn't show this at a glance: 1-5's ball is 6.6 deep with its centre still outside, 1-4's
    // is 7 deep with its centre inside.
    bool centreInside;
  };
  // Each point can be traced to a spawn in the table: 2-13's (10, 118) is ball 6 of row(-170, 30,
  // 118, i), and 3-9's two are i = 2 and i = 3 of row(-180, 35, -82, i). A change to one of those
  // formulas needs the same change here.
  const std::vector<Case> cases = {
      {1, 4, {99, -86}, 7, true},   {1, 5, {125, -20}, 6.6, false}, {1, 6, {127, -40}, 7, true},
      {2, 13, {10, 118}, 3, false}, {3, 9, {-110, -82}, 1, false},  {3, 9, {-75, -82}, 2, false},
  };
  for (const Case& c : cases) {
    const game::LevelBlock* b = findLevelBlock(c.world, c.level);
    ASSERT_NE(b, nullptr);
    // Measures the depth at the listed point itself, without going through the spawns; the loop
    // below is the part that looks at the balls the game really starts.
    EXPECT_NEAR(wallOverlap(*b, c.at, kBallRadius), c.depth, 1e-9)
        << levelName(*b) << " ball at (" << num(c.at.x) << ", " << num(c.at.y) << ")";
  }
  // Goes through every ball of every level, so a new level is covered without being added to the
  // cases, unless one of its balls is meant to start with its centre in a wall.
  for (const game::LevelBlock* b : game::allLevelBlocks())
    for (const SpawnSpec& s : b->spawns)
      for (const BoardPoint& p : ballStarts(s)) {
        // Larger than any distance on a board, so the first wall replaces it. A level without
        // walls would keep it and count as having no ball inside one.
        double nearest = 1e300;
        // A distance of 0 is taken to mean that the centre lies in the shape. The smallest over
        // all walls is therefore 0 as soon as one wall holds the centre, whichever it is.
        for (const game::WallShape& w : b->walls) nearest = std::min(nearest, distanceToPolygon(p, w.points));
        // Cases with centreInside false don't count as named here, because their centres are a
        // little way off the wall and nearest is above 0 for them. Comparing doubles with == works
        // since the spawn formulas use whole numbers, which a double holds exactly.
        const bool named = std::any_of(cases.begin(), cases.end(), [&](const Case& c) {
          return c.world == b->world && c.level == b->level && c.at.x == p.x && c.at.y == p.y &&
                 c.centreInside;
        });
        // Works both ways: a ball that is not named fails when its centre lies in a wall, and a
        // named ball fails when a moved wall has set its centre free.
        EXPECT_EQ(nearest == 0, named)
            << levelName(*b) << " ball at (" << num(p.x) << ", " << num(p.y) << ")";
      }
}

// Spikes that ride keep their place beside their platform: the same start on the other axis, the same
// distance all the way, since both turn after the same number of steps.
TEST(LevelNotes, RidingSpikesKeepTheirPlaceBesideThePlatform) {
  struct Case {
    int world, level;
    // The offset across the riding axis and along it. 2-11 has its spikes at (-39, 54) and its
    // platform at (-39, 70), so 0 and 16; 3-13 has (85, -123) and (86, -140), so 1 and -17.
    double dx, dy;  ///< the platform's start less the spikes'
  };
  for (const Case& c : {Case{2, 11, 0, 16}, Case{3, 13, 1, -17}}) {
    const game::LevelBlock* b = findLevelBlock(c.world, c.level);
    ASSERT_NE(b, nullptr);
    // Fatal, since the next line binds references to both entries. The order in the block matters
    // as well: the rider has to come first and the platform second.
    ASSERT_EQ(b->movers.size(), 2u) << levelName(*b);
    const MoverSpec &rider = b->movers[0], &platform = b->movers[1];
    // A mover's spikes number counts from 1, with 0 for a platform that carries none, so 1 here
    // means b->spikes[0], the piece the next two lines compare with.
    ASSERT_EQ(rider.spikes, 1) << levelName(*b);
    // The mover and its spikes each have a start of their own in the block. They have to agree, or
    // the spikes would be drawn in one place and ridden from another.
    EXPECT_DOUBLE_EQ(rider.x, b->spikes[0].x) << levelName(*b);
    EXPECT_DOUBLE_EQ(rider.y, b->spikes[0].y) << levelName(*b);
    EXPECT_DOUBLE_EQ(platform.x - rider.x, c.dx) << levelName(*b);
    EXPECT_DOUBLE_EQ(platform.y - rider.y, c.dy) << levelName(*b);
    // moverReach gives a place on the axis, so the start is taken off to get the distance covered.
    // In 2-11 both movers go from -39 to 45, which is 84; in 3-13 the rider goes from 85 to 165
    // and the platform from 86 to 166, which is 80 for each.
    EXPECT_DOUBLE_EQ(moverReach(platform) - platform.x, moverReach(rider) - rider.x) << levelName(*b);
  }
  // 2-11's platform shuttles between the uprights at x -70 and x 75, touching neither on the way.
  const tools::Polygon sweep = platformSweep(findLevelBlock(2, 11)->movers[1]);
  // Start values beyond any board, so the first corner of the sweep sets both. Reading movers[1]
  // above is covered by the checks in the loop, which end the test if the level or its second
  // mover is absent.
  double left = 1e300, right = -1e300;
  for (const BoardPoint& p : sweep) left = std::min(left, p.x), right = std::max(right, p.x);
  // The centre runs from -39 to 45 and the platform reaches 25 to each side, so it sweeps from -64
  // to 70. That leaves 6 units to the left upright and 5 to the right one, and 70 lies exactly on
  // the bound below, which is why the bounds have a tolerance.
  EXPECT_GE(left, -65 - 1e-9);
  EXPECT_LE(right, 70 + 1e-9);
  // 3-13's corridor under the top gap is closed below by the bar at y -100: no ball gets under the spikes.
  EXPECT_FALSE(Reach(*findLevelBlock(3, 13), kBallRadius - 0.1).reaches({125, -107}));
}

// The gate of 3-7 is the only way from the field to exit 3: at its start it closes the upper part of the
// upright's gap and leaves the lower open, at its farthest the other way round, but for less than a ball.
TEST(LevelNotes, TheGateOfLevel3_7OpensOnePartOfTheGapAtATime) {
  const game::LevelBlock* b = findLevelBlock(3, 7);
  ASSERT_NE(b, nullptr);
  // y grows downwards on the board, so the upper end of the gap has the smaller y. The extreme
  // start values also show a piece that was not found: they would fail the two checks after the
  // loop.
  double gapTop = -1e300, gapBottom = 1e300;  // the upright's lower end above, its upper end below
  for (const game::WallShape& w : b->walls) {
    double left = 1e300, top = 1e300, bottom = -1e300;
    for (const BoardPoint& p : w.points)
      left = std::min(left, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    // Picks the two pieces of the upright by their left edge at exactly 158. Moving the upright
    // sideways means changing this number, or no piece is found.
    if (left != 158) continue;
    // Tells the piece above the gap from the one below it. Its bottom is where the gap starts; the
    // other piece's top is where the gap ends.
    if (top < -100)
      gapTop = bottom;
    else
      gapBottom = top;
  }
  // Pins the gap to 105 units before anything is worked out from it. Fatal, because the openings
  // below would mean nothing with other ends.
  ASSERT_DOUBLE_EQ(gapTop, -65.5);
  ASSERT_DOUBLE_EQ(gapBottom, 39.5);
  const MoverSpec& gate = b->movers.at(0);
  const double half = 25;  // an upright platform: 50 tall
  struct Case {
    double centre;
    bool upperOpen, lowerOpen;
  };
  for (const Case& c : {Case{gate.y, false, true}, Case{moverReach(gate), true, false}}) {
    // What the gate leaves free above and below itself. At its start, centre -40, it covers -65 to
    // -15 and leaves 0.5 above and 54.5 below. At its farthest, centre 10.4, it covers -14.6 to
    // 35.4 and leaves 50.9 above and 4.1 below.
    const double upper = (c.centre - half) - gapTop, lower = gapBottom - (c.centre + half);
    // Open means at least one ball's diameter, so a small slit counts as closed. Comparing with
    // the expected flag fails both when a part that should be open is shut and the other way
    // round.
    EXPECT_EQ(upper >= 2 * kBallRadius, c.upperOpen) << "gate at " << c.centre << ": upper part " << upper;
    EXPECT_EQ(lower >= 2 * kBallRadius, c.lowerOpen) << "gate at " << c.centre << ": lower part " << lower;
  }
  // Pins the slit that remains at the far end. It depends on the step as well as the travel: 50 in
  // steps of 0.8 takes 63 steps and covers 50.4, so the gate turns at 10.4 and not at 10. Another
  // step would change the 4.1.
  EXPECT_NEAR(gapBottom - (moverReach(gate) + half), 4.1, 1e-9);
}

// 3-15's V runs from the top corners: no ball passes between a corner and an arm, so the balls of each
// colour reach their own exit and no other.
TEST(LevelNotes, TheVOfLevel3_15LeavesEachColourItsOwnExitAlone) {
  const game::LevelBlock* b = findLevelBlock(3, 15);
  ASSERT_NE(b, nullptr);
  // In 3-15 every colour has a single group of balls, so going through the spawns one by one is
  // the same as going through the colours.
  for (const SpawnSpec& spawn : b->spawns) {
    // A copy, so that it can be cut down to one group while the game's block keeps all of its
    // spawns for the next round and for other tests.
    game::LevelBlock one = *b;
    one.spawns = {spawn};
    // Searches from this group's balls alone. With all three groups left in, every exit would be
    // reached by some ball and the colours could not be told apart. The slightly smaller ball
    // makes the claim that the V lets none through the stricter one.
    const Reach reach(one, kBallRadius - 0.1);
    // Exits are numbered from 1 for Reach and stored from 0. The comparison asks for both halves
    // at once: the exit of the group's own colour has to be reachable, and the other two must not
    // be.
    for (int k = 1; k <= static_cast<int>(b->exits.size()); ++k)
      EXPECT_EQ(reach.reachesExit(k), b->exits[k - 1].colour == spawn.colour)
          << spawn.colour << " balls and exit " << k << " (" << b->exits[k - 1].colour << ")";
  }
}

// The short cross-bars of 3-3 and 3-4 stand at right angles to the parallel slanted bars, whose longest
// runs between the points given (within five degrees: 3-4's longest bars slant a little less than its
// others).
TEST(LevelNotes, TheShortCrossBarsOfLevels3_3And3_4StandAtRightAnglesToTheSlantedBars) {
  struct Case {
    int level;
    BoardPoint from, to;  ///< the longest slanted bar
    // How many short pieces the level has to show, so that the test can't pass by finding none.
    int crossBars;
  };
  for (const Case& c : {Case{3, {-75, 49.5}, {62, -87}, 3}, Case{4, {-75.5, -49.5}, {68.5, 80}, 4}}) {
    const game::LevelBlock* b = findLevelBlock(3, c.level);
    ASSERT_NE(b, nullptr);
    // The direction of the slanted bars and its length. For 3-3 this is (137, -136.5), for 3-4 it
    // is (144, 129.5), which is about 42 degrees instead of 45; hence the tolerance in the
    // comparison below.
    const double lx = c.to.x - c.from.x, ly = c.to.y - c.from.y, lanes = std::hypot(lx, ly);
    int found = 0;
    for (size_t i = 0; i < b->walls.size(); ++i) {
      const tools::Polygon& p = b->walls[i].points;
      // Three-sided and five-sided pieces can't be cross-bars, and the edge loop below counts on
      // exactly four corners.
      if (p.size() != 4) continue;
      // A cross-bar is a four-sided piece no edge of which is longer than 25 units; its long edges are its
      // length.
      double longest = 0, ex = 0, ey = 0;
      // Walks the four edges, the last one leading from corner 3 back to corner 0 through the % 4.
      for (size_t k = 0; k < 4; ++k) {
        const double dx = p[(k + 1) % 4].x - p[k].x, dy = p[(k + 1) % 4].y - p[k].y;
        // Keeps the direction together with the length, as the angle is taken from the same edge.
        // Of two equally long edges the first stays; opposite ones run the same line in opposite
        // directions, which makes no difference to a right angle.
        if (std::hypot(dx, dy) > longest) longest = std::hypot(dx, dy), ex = dx, ey = dy;
      }
      if (longest > 25) continue;
      // Counted before the angle is checked, so a crooked cross-bar is reported once for its angle
      // and doesn't also upset the count.
      ++found;
      // The dot product over both lengths is the cosine of the angle between the bars, 0 at a
      // right angle. Five degrees off gives sin(5°), about 0.087. In 3-4 an edge along (1, -1)
      // gives 14.5 / (1.414 * 193.7), about 0.053, and passes.
      EXPECT_NEAR((ex * lx + ey * ly) / (longest * lanes), 0, std::sin(5 * M_PI / 180))
          << "3-" << c.level << " wall " << i + 1 << " does not stand at right angles to the slanted bars";
    }
    EXPECT_EQ(found, c.crossBars) << "3-" << c.level << ": short cross-bars";
  }
}

// Every board opened in a headless game.
struct LevelStart : ArcadeFixture, ::testing::WithParamInterface<Level> {};

// Each exit lies above its label or below it, as its board makes them: on the boards that make a label
// before its exit, an exit shown when time runs out covers its label.
TEST_P(LevelStart, EachExitLiesAboveOrBelowItsLabelInTheOrderItsBoardMakesThem) {
  const Level& want = GetParam();
  game::Arcade& a = open(want.world, want.level);
  // The children stand in drawing order, later ones on top, so an object's index tells what it
  // covers.
  const std::vector<ObjectPtr>& drawn = a.boardGroup().children();
  auto place = [&](const DisplayObject* o) {
    // Looks for the very object by its address. If it is not in the group, the result is the size
    // of the list, one past the last valid index.
    return std::find_if(drawn.begin(), drawn.end(), [&](const ObjectPtr& c) { return c.get() == o; }) -
           drawn.begin();
  };
  for (int k = 1; k <= static_cast<int>(want.exits.size()); ++k) {
    const auto exit = place(a.exit(k).get()), label = place(a.exitLabel(k).get());
    // Both have to be found before their places are compared, since the index of an absent object
    // would be a number that looks like a place.
    ASSERT_LT(exit, static_cast<long>(drawn.size())) << "exit " << k;
    ASSERT_LT(label, static_cast<long>(drawn.size())) << "label " << k;
    // The two checks together ask for neighbours, not just for an order. With the exit at place
    // 12, the label has to be at 11 where labelBeforeExit is true and at 13 where it is false;
    // anywhere else one of the two fails. The flag is set for 3-1 to 3-7 and left out of the other
    // rows.
    EXPECT_EQ(label == exit - 1, want.labelBeforeExit) << want.world << "-" << want.level << " exit " << k;
    EXPECT_EQ(label == exit + 1, !want.labelBeforeExit) << want.world << "-" << want.level << " exit " << k;
  }
}

// The real physics: the starting overlaps are pushed apart into open board before the first push, and in
// the first two seconds without a tilt no ball is lost and none leaves the rim.
TEST_P(LevelStart, BallsSettleInsideTheRim) {
  const game::LevelBlock* b = findLevelBlock(GetParam().world, GetParam().level);
  ASSERT_NE(b, nullptr);
  const game::LevelWorld& w = worldOf(*b);
  const std::string name = levelName(*b);
  // The sum of the green, blue and red balls of the block, used as the expected number both right
  // after opening and at the end.
  const int made = b->balls[0] + b->balls[1] + b->balls[2];
  open(b->world, b->level);
  // Fatal, because the later count is meant to show lost balls, and that makes sense only if the
  // right number was there to begin with.
  ASSERT_EQ(balls().size(), static_cast<size_t>(made)) << name << ": balls made";
  // Gives the physics time to push overlapping balls out of walls and each other while no push has
  // moved them yet, so what is measured next comes from the settling alone.
  app->advance(140);  // before the first push
  for (const auto& ball : balls()) {
    const std::string who = name + " ball at (" + num(ball->x) + ", " + num(ball->y) + ")";
    // Up to 0.75 of overlap is accepted, as the solver may leave bodies slightly in contact. That
    // is far below the starting depths of up to 7, so a ball that stayed stuck still fails.
    EXPECT_LT(wallOverlap(*b, {ball->x, ball->y}, kBallRadius), 0.75) << who << ": still in a wall";
    // Tests the centre against the rim lines on both axes. The rim is symmetric about the origin,
    // so the absolute value covers both sides at once.
    EXPECT_TRUE(std::fabs(ball->x) < w.rimX && std::fabs(ball->y) < w.rimY) << who << ": outside the rim";
  }
  // Comes on top of the 140 above, so the board has run for 2140 in all when it is looked at
  // again, now with pushes but with no tilt from the test.
  app->advance(2000);
  // Not fatal, so that the places of the remaining balls are still checked and reported when one
  // has gone.
  EXPECT_EQ(balls().size(), static_cast<size_t>(made)) << name << ": lost balls without a tilt";
  for (const auto& ball : balls())
    EXPECT_TRUE(std::fabs(ball->x) < w.rimX && std::fabs(ball->y) < w.rimY)
        << name << " ball at (" << num(ball->x) << ", " << num(ball->y) << ") outside the rim";
}

// The prefix may be the same as for LevelBlocks, because gtest joins it with the suite's name.
// Each of the two LevelStart tests opens its own game for every row, 90 in all.
INSTANTIATE_TEST_SUITE_P(Catalogue, LevelStart, ::testing::ValuesIn(levelTable()), levelLabel);

}  // namespace
}  // namespace tw::test::levelchecks
