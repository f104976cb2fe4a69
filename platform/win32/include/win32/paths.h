// The one boundary between the program's Windows-shaped paths and the Linux file system.
//
// Inside the program a path has drive letters and "\" separators. Drive Z: is the Linux root
// ("Z:\home\ann\beam.vlb" is "/home/ann/beam.vlb"); further drives come from the drive table, filled
// from the environment variable KRVLB_DRIVES ("C:=/tmp/c;D:=/srv/d") and by SetDriveRoot. Inside paths
// are code page 1252, native paths UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <win32/types.h>

namespace win32
{
// Maps a drive letter to a native folder; an empty root removes the drive (Z: falls back to "/").
void SetDriveRoot(char drive, const std::string& nativeRoot);
// The native folder of a drive, or empty when the drive is not mapped.
std::string GetDriveRoot(char drive);
// Forgets every mapping and reads KRVLB_DRIVES again.
void ResetDriveTable();

// Native path of an inside path: drive mapped, "\" and "/" turned into "/", "." dropped, each name exactly
// as given (two names that differ in case are two files), 1252 turned into UTF-8. A ".." means what it
// means to the kernel: after a folder it takes that folder off, after a symbolic link it is the folder
// that holds the link's target, at a drive's root it is the root; after anything else (a missing name, a
// file, a link the rule for shared folders refuses) it stays, so that the walk of the path refuses it. A
// relative path stays relative to the current folder unless a ".." follows a link. Returns false and sets the
// last error for a network path (ERROR_BAD_NETPATH) or an unmapped drive (ERROR_PATH_NOT_FOUND).
bool NativePath(std::string_view inside, std::string& native);
// Throwing-free convenience form: empty on failure.
std::string NativePath(std::string_view inside);
// The folder that ".." after a native path names, as the kernel finds it (see NativePath); false when the
// kernel finds none, or the way to it goes through a link the rule for shared folders refuses
// (FindRefusedLink, <win32/identity.h>: the ".." then stays in the path, so that the walk of the path meets
// that link).
bool ParentFolder(const std::string& native, std::string& parent);

// Inside path of a native path: an absolute path takes the drive whose root is its longest leading
// folder (Z: at the least); "/" becomes "\", UTF-8 becomes 1252.
std::string InsidePath(std::string_view native);

// The form in which a person reads a full path: the native path, in 1252 for display.
std::string DisplayPath(std::string_view inside);
// DisplayPath in at most maxLength characters where it can: the middle of a longer path gives way to
// "\x85" (the ellipsis of code page 1252) behind its start; the file name always stays whole.
std::string ShortDisplayPath(std::string_view inside, size_t maxLength);

// Converts one command-line argument: an existing absolute native path becomes its inside form, anything
// else (switches included) only changes its encoding.
std::string InsideArgument(std::string_view nativeArg);
} // namespace win32
