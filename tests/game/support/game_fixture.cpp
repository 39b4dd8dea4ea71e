#include "support/game_fixture.h"

#include "game_pictures.h"
#include "gameobject.h"
#include "platform.h"

namespace game_testing {
namespace {

// The globals as the program was loaded, taken before any test runs.
struct StartValues {
  int pause = game::pause;
  int levelziel = game::levelziel;
  float hard = game::hard;
  float combo = game::combo;
  int maxcombo = game::maxcombo;
  float maxscore = game::maxscore;
  float anzeigealpha = game::anzeigealpha;
  int pol = game::pol;
  float spielerx = game::spielerx;
  float spielery = game::spielery;
  float spielerspx = game::spielerspx;
  float spielerspy = game::spielerspy;
  float spielerboomx = game::spielerboomx;
  float spielerboomy = game::spielerboomy;
  float stelle = game::stelle;
  int farb = game::farb;
};
const StartValues kStart;

}  // namespace

void ResetGameState() {
  game::pause = kStart.pause;
  game::levelziel = kStart.levelziel;
  game::hard = kStart.hard;
  game::combo = kStart.combo;
  game::maxcombo = kStart.maxcombo;
  game::maxscore = kStart.maxscore;
  game::anzeigealpha = kStart.anzeigealpha;
  game::pol = kStart.pol;
  game::spielerx = kStart.spielerx;
  game::spielery = kStart.spielery;
  game::spielerspx = kStart.spielerspx;
  game::spielerspy = kStart.spielerspy;
  game::spielerboomx = kStart.spielerboomx;
  game::spielerboomy = kStart.spielerboomy;
  game::stelle = kStart.stelle;
  game::farb = kStart.farb;
  for (auto* list : {&game::gegnerlist, &game::extralist, &game::spielerlist, &game::spielerfxlist, &game::boomlist,
                     &game::typolist, &game::pfeillist})
    *list = platform::New<platform::TList>();
}

void GameTest::SetUp() {
  platform::headless::Install();
  for (const assets::EmbeddedFile& p : assets::kGamePictures) platform::IncbinAdd(p.name, p.data, p.size);
  platform::Graphics(1024, 768, 0, 60, 0);
  platform::AutoMidHandle(1);
  platform::SetBlend(3);
  ResetGameState();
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

platform::Ref<game::tspieler> GameTest::AddPlayer(float x, float y) {
  game::spielerx = x;
  game::spielery = y;
  auto player = platform::New<game::tspieler>();
  player->x = x;
  player->y = y;
  platform::ListAddLast(game::spielerlist, player);
  return player;
}

std::vector<platform::DrawCall> GameTest::Calls(platform::DrawCall::Kind kind) const {
  std::vector<platform::DrawCall> out;
  for (const auto& c : platform::headless::DrawCalls())
    if (c.kind == kind) out.push_back(c);
  return out;
}

std::vector<platform::DrawCall> GameTest::Pictures(const std::string& source) const {
  std::vector<platform::DrawCall> out;
  for (const auto& c : platform::headless::DrawCalls())
    if (c.kind == platform::DrawCall::Kind::Image && c.what == source) out.push_back(c);
  return out;
}

void Walk(const platform::Ref<platform::TList>& list) {
  for (tgameobject* o : platform::Each<tgameobject>(list)) o->update();
}

platform::DrawState DrawingStateNow() {
  platform::DrawLine(-1000, -1000, -1000, -1000, 0);
  const platform::DrawLog& log = platform::headless::DrawCalls();
  if (log.empty()) {
    ADD_FAILURE() << "the draw log is off";
    return {};
  }
  return log.back().state;
}

}  // namespace game_testing
