#pragma once
// SPDX-License-Identifier: MIT
// The path rules of the system the program runs on. Core code takes the style as a parameter
// (defaulting to the native one) so both rule sets can be exercised anywhere.
namespace platform {

enum class PathStyle {
  Windows,  // drive letters, "\" between folders, "C:\" roots
  Posix,    // one tree, "/" between folders, drives are mounted volumes
};

PathStyle NativePathStyle();

// Error numbers for paths refused before the system is asked (Win32 codes or errno values).
int ErrorNoSuchDrive();   // a path that names no drive
int ErrorPathNotFound();  // a folder that is not absolute or does not exist
int ErrorInvalidName();   // a pattern holding characters no name can hold
// The system's number for a wait that ran out: a volume that did not answer in time.
int ErrorTimedOut();

}  // namespace platform
