// Whole runs of the bomb shooter on the headless backend (support/program_run.h),
// with a few helpers for scripting its keys and reading the draw log. The
// program has no start-up presents: present k ends frame k, and a key
// scripted at present k is first seen by frame k + 1.
#pragma once

#include <string>
#include <vector>

#include "draw_log.h"
#include "support/program_run.h"

namespace bomb_testing {

// The bomb shooter in the folder that holds its picture files.
testing_support::Program BombShooter();

// Holds Escape so that the program ends after its frame `frames`.
void StopAfter(int frames);

// Holds `key` down through the frames first..last (first >= 2).
void HoldDuring(int key, int first, int last);

// Draw calls logged since the log was last cleared: pictures from one file,
// or texts.
std::vector<platform::DrawCall> Pictures(const std::string& source);
std::vector<platform::DrawCall> Texts();

// Bullets fired in the frame just ended: drawn once, 30 px out.
int FreshBullets();

}  // namespace bomb_testing
