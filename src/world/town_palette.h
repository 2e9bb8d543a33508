/*
 * Fixed RGBA colours shared by the code that draws the town and the land, so that one material
 * looks the same wherever it appears. Single colours are used by name. The arrays are picked from
 * either by a fixed index or by a running number taken modulo a count written at the point of use,
 * so their order and length matter to the callers.
 */
#pragma once
// The town's colours: warm muted walls, crisp trims, two or three greens.
#include "platform/core/math.h"

namespace wt::palette {

// The set pieces pick from these by position: 1 is the depot shed, 6 the hospital wing and the
// warehouse, 8 the tower's core. Reordering the list repaints them.
inline constexpr Color kWalls[] = {{0.93f, 0.86f, 0.72f, 1}, {0.86f, 0.72f, 0.55f, 1}, {0.79f, 0.52f, 0.4f, 1},
                                   {0.67f, 0.38f, 0.31f, 1}, {0.88f, 0.72f, 0.43f, 1}, {0.67f, 0.73f, 0.6f, 1},
                                   {0.6f, 0.68f, 0.76f, 1},  {0.86f, 0.64f, 0.6f, 1},  {0.74f, 0.72f, 0.68f, 1}};
inline constexpr Color kRoofs[] = {{0.7f, 0.3f, 0.22f, 1}, {0.37f, 0.39f, 0.44f, 1}, {0.52f, 0.34f, 0.25f, 1}};
inline constexpr Color kAwnings[] = {{0.83f, 0.23f, 0.2f, 1}, {0.2f, 0.56f, 0.36f, 1}, {0.2f, 0.42f, 0.72f, 1},
                                     {0.95f, 0.74f, 0.2f, 1}};
inline constexpr Color kTrim{0.95f, 0.93f, 0.88f, 1};
inline constexpr Color kDarkTrim{0.36f, 0.36f, 0.38f, 1};
inline constexpr Color kFlatRoof{0.56f, 0.56f, 0.54f, 1};
inline constexpr Color kGlass{0.3f, 0.43f, 0.54f, 1};
inline constexpr Color kShopGlass{0.5f, 0.68f, 0.76f, 1};
inline constexpr Color kDoor{0.43f, 0.28f, 0.2f, 1};
inline constexpr Color kLawn{0.47f, 0.69f, 0.33f, 1};
inline constexpr Color kHedge{0.27f, 0.5f, 0.25f, 1};
// Trees and island shrubs index this modulo a literal 3, so a shorter list would be read past its
// end and a fourth green would not be picked there. Litter bins use entry 1.
inline constexpr Color kLeaves[] = {{0.3f, 0.58f, 0.28f, 1}, {0.22f, 0.47f, 0.24f, 1}, {0.45f, 0.66f, 0.3f, 1}};
inline constexpr Color kTrunk{0.45f, 0.32f, 0.22f, 1};
inline constexpr Color kPath{0.83f, 0.77f, 0.63f, 1};
inline constexpr Color kWater{0.3f, 0.55f, 0.75f, 1};
inline constexpr Color kFireRed{0.74f, 0.2f, 0.17f, 1};
inline constexpr Color kWhite{0.96f, 0.96f, 0.95f, 1};
inline constexpr Color kMetal{0.32f, 0.33f, 0.35f, 1};
inline constexpr Color kConcrete{0.72f, 0.71f, 0.68f, 1};
inline constexpr Color kLampLight{1.f, 0.95f, 0.75f, 1};
// Also the colour of the hospital's cross, not just of the traffic lights.
inline constexpr Color kSignalRed{0.95f, 0.15f, 0.1f, 1};
inline constexpr Color kSignalAmber{1.f, 0.7f, 0.1f, 1};
inline constexpr Color kSignalGreen{0.15f, 0.85f, 0.35f, 1};
inline constexpr Color kContainers[] = {{0.2f, 0.42f, 0.7f, 1}, {0.8f, 0.3f, 0.2f, 1}, {0.25f, 0.6f, 0.4f, 1},
                                        {0.9f, 0.62f, 0.18f, 1}, {0.55f, 0.55f, 0.58f, 1}};
inline constexpr Color kHazard{0.95f, 0.75f, 0.15f, 1};
// The land beyond the ring: verges, a patchwork of fields, hillsides, rock, the shore.
inline constexpr Color kVerge{0.49f, 0.67f, 0.35f, 1};
inline constexpr Color kFields[] = {{0.56f, 0.72f, 0.34f, 1}, {0.4f, 0.6f, 0.3f, 1}, {0.86f, 0.77f, 0.45f, 1}};
inline constexpr Color kHillside{0.36f, 0.55f, 0.3f, 1};
inline constexpr Color kHilltop{0.45f, 0.6f, 0.36f, 1};
inline constexpr Color kRock{0.56f, 0.53f, 0.47f, 1};
inline constexpr Color kSand{0.87f, 0.8f, 0.6f, 1};
inline constexpr Color kLakeBed{0.45f, 0.5f, 0.42f, 1};
// The one colour here with an alpha below 1.
inline constexpr Color kLake{0.27f, 0.55f, 0.72f, 0.85f};
inline constexpr Color kFenceWood{0.62f, 0.47f, 0.32f, 1};

}  // namespace wt::palette
