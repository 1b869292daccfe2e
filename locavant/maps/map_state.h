#pragma once
// The map's own state, kept between openings of the map form, and the item numbers of its
// label groups.
#include <string>

#include "common/types.h"

namespace locavant {

// Map types, the items of the map-type selector.
inline constexpr int kNormalMap = 0;
inline constexpr int kDemandMap = 1;
inline constexpr int kCoverageMap = 2;

// Items of the demand-node label group (the last two only when the data have names); the
// third and fifth read "Defining" for the P-center model.
inline constexpr int kDemBlank = 0;
inline constexpr int kDemAllNumbers = 1;
inline constexpr int kDemUncoveredNumbers = 2;
inline constexpr int kDemAllNames = 3;
inline constexpr int kDemUncoveredNames = 4;
// Items of the facility label group (names only with names) and of the defining-node group.
inline constexpr int kFacBlank = 0;
inline constexpr int kFacNumbers = 1;
inline constexpr int kFacNames = 2;
inline constexpr int kDefBlankOut = 0;
inline constexpr int kDefNumbers = 1;
inline constexpr int kDefNames = 2;

struct MapState {
  int Map_Type = kNormalMap;
  std::string Map_Title;  // empty: the default titles
  bool Invert_Map = false;
  int Map_X_Factor = 1;  // every plotted x is Map_X_Factor times X_COORD
  bool From_Tradeoff_Graph = false;
  // The chosen item of each label group.
  int DemNames = kDemBlank;
  int FacNames = kFacBlank;
  int ShowDefining = kDefBlankOut;
  // The chosen line of the information box (0: none).
  int Map_Solution = 0;
  // The covered demand of the chosen tradeoff solution, shown in the map title.
  suite::Extended Solution_Covered = 0;
};

}  // namespace locavant
