// The values that tell kelvarion-credit from kelvarion. One build setting,
// KELVARION_CREDIT, selects the second build; everything else is shared.
#pragma once

namespace game::settings {

#ifdef KELVARION_CREDIT
inline constexpr bool kCredit = true;
#else
inline constexpr bool kCredit = false;
#endif

// The player's drift keeps this much of its velocity per frame.
inline constexpr float kDriftDamping = kCredit ? 0.993f : 0.99f;

// Where a white enemy acts on the player (strictly inside).
struct Zone {
  int left, top, right, bottom;
};
inline constexpr Zone kWhiteEnemyZone = kCredit ? Zone{0, 0, 1024, 768} : Zone{25, 25, 999, 743};
inline constexpr Zone kBlackEnemyZone = {25, 25, 999, 743};

// What a hit takes off the difficulty and the chain.
inline constexpr int kHitPenalty = kCredit ? 10 : 5;

// The spawn interval never shrinks below this.
inline constexpr int kLowestSpawnInterval = kCredit ? 60 : 120;

// The status display shows the best score only in the game.
inline constexpr bool kShowBestScore = !kCredit;

// The title screen's credit line; none in the game.
inline constexpr const char* kCreditLine = kCredit ? "Kelvarion - a game by the Kelvarion team" : nullptr;

}  // namespace game::settings
