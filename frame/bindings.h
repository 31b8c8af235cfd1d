#pragma once
class Program;

// Binds every handler of every window template before the first window loads.
void BindAllHandlers(Program& prog);
