#pragma once

#include <string>

// The file a save to path is to replace. A symbolic link (or a chain of them) is looked through:
// path becomes the file the link names, relative links read from the link's own folder, so that
// the new file goes beside that file and takes its place, and the link stays. A name that is
// missing, or a link to a missing file, is written as it stands. False, with errno set and path
// left as it was, when what is there is not a regular file: EISDIR for a folder, EINVAL for a
// FIFO, a device or a socket (which nothing may be opened on before the save is refused), ELOOP for
// links that lead round in a circle.
bool ResolveWriteTarget(std::string& path);
