#include "automation/game_watch.h"

#include "frame/program.h"

void GameWatchTick(Program& prog) {}
