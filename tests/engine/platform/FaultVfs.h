#pragma once
// A SQLite VFS over the default one that fails the way a machine can at start: a full disk, a file
// the process may neither read nor write, a file it may only read. Tests run as root, where file
// permissions stop nothing, so the failures are made here, at the save store's open seam.
namespace ps::test {

enum class Fault {
    None,
    DiskFull,     // every write and every growth of the shared-memory file fails for want of space
    NoPermission, // the save file cannot be opened at all
    ReadOnly,     // the save file opens for reading only
};

// Registers the VFS (once) and makes the save store open its file through it.
void UseFaultVfs();
void SetFault(Fault fault);
// Back to SQLite's own VFS.
void StopFaultVfs();

} // namespace ps::test
