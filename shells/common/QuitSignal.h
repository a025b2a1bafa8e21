#pragma once
// Ctrl+C and a polite kill end the run the normal way (the store is flushed on the way out)
// instead of dropping whatever was not saved yet.
namespace ps::shell {

void InstallQuitSignals();
bool QuitSignalled();

} // namespace ps::shell
