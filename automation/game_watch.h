#pragma once
class Program;

// Tick of 时钟_角色: finds the running game and binds it.
void GameWatchTick(Program& prog);
