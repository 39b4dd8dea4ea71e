// Whole runs of the bomb shooter on the headless backend (support/program_run.h),
// with a few helpers for scripting its keys and counting its bullets. The
// program has no start-up presents: present k ends frame k, and a key
// scripted at present k is first seen by frame k + 1.
#pragma once

#include "tests/support/program_run.h"
#include "variants/common/program_main.h"

namespace bomb_testing {

// The bomb shooter in the folder that holds its picture files.
inline const testing_support::Program kBombShooter{.main = &variants::main};

// Holds `key` down through the frames first..last (first >= 2).
void HoldDuring(int key, int first, int last);

// Bullets fired in the frame just ended: drawn once, 30 px out.
int FreshBullets();

}  // namespace bomb_testing
