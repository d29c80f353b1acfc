#pragma once

// Gives the heap's free pages back to the system. Memory a window freed as it went (the lists and
// rows of a history of 100,000 drawings) lies between blocks still in use, where the C library
// keeps it for the process: a window that held much of the heap calls this once it is gone.
void GiveBackFreedMemory();
