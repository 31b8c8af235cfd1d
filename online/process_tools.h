#pragma once
class Program;

// Tick of 时钟_新优化: trims the working set of every process.
void MemoryTrimTick(Program& prog);
