#pragma once
#include <string>

#include "common/StampDate.h"

namespace quandor {

// Sets a file's creation, last-write and last-access times to three local date-times.
// Note the argument order (creation, last write, last access). Returns true when the file
// was opened for writing and the platform accepted the times. Nothing is written into the
// file. `path` holds, afterwards, the text of the path that was used.
bool SetFileStamp(std::string& path, const StampDate& creation, const StampDate& lastWrite,
                  const StampDate& lastAccess);

}  // namespace quandor
