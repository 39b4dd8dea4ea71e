/*
 * Sets up a fresh headless game world for each object test and takes it down afterwards. SetUp
 * installs the headless backend and registers every embedded game picture under its name. It then
 * opens a 1024 by 768 window, resets the globals and the seven object lists, seeds the random
 * generator and turns the draw log on. TearDown sets the lists to null and collects, so the
 * objects a test made can be freed. ObjectTest resets the state before that.
 */
#include "tests/game/support/game_fixture.h"

#include "assets/game_pictures.h"
#include "common/load_time_values.h"
#include "common/update_all.h"
#include "platform/platform.h"

namespace game_testing {

void ResetGameState() {
  common::LoadTimeValues::RestoreAll();
  // The same seven lists are nulled in TearDown, so a list added here must be added there too.
  for (auto* list : {&game::gegnerlist, &game::extralist, &game::spielerlist, &game::spielerfxlist, &game::boomlist,
                     &game::typolist, &game::pfeillist})
    *list = platform::New<platform::TList>();
}

void GameTest::SetUp() {
  platform::headless::Install();
  // The tests find the player and ring drawings by these registered names, such as
  // "incbin::bilder/spieler.png".
  for (const assets::EmbeddedFile& p : assets::kGamePictures) platform::IncbinAdd(p.name, p.data, p.size);
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::AutoMidHandle(1);
  platform::SetBlend(3);
  ResetGameState();
  // Seed 1 makes each test's Rand results repeat from run to run unless the test reseeds.
  platform::SeedRnd(1);
  platform::headless::RecordDrawCalls(true);
}

void GameTest::TearDown() {
  for (auto* list : {&game::gegnerlist, &game::extralist, &game::spielerlist, &game::spielerfxlist, &game::boomlist,
                     &game::typolist, &game::pfeillist})
    *list = nullptr;
  platform::GCCollect();
}

void ObjectTest::TearDown() {
  ResetGameState();
  GameTest::TearDown();
}

// Sets the spielerx/spielery globals and the object's own x/y to the same point, because the
// update moves the globals and the tests read both.
platform::Ref<game::tspieler> GameTest::AddPlayer(float x, float y) {
  game::spielerx = x;
  game::spielery = y;
  auto player = platform::New<game::tspieler>();
  player->x = x;
  player->y = y;
  platform::ListAddLast(game::spielerlist, player);
  return player;
}

void Walk(const platform::Ref<platform::TList>& list) { common::UpdateAll(list); }

}  // namespace game_testing
