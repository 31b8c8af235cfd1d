#pragma once
class Program;

// Reads the network adapter's MAC address into macAddress.
void ReadMacAddress(Program& prog);
