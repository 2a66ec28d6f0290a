#pragma once
// The browser's C library has no renameat2. Its file system is the page's own and runs on one
// thread, so a rename that must not replace a file can check first and then rename.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
inline int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath, unsigned flags) {
    struct stat there {};
    if ((flags & RENAME_NOREPLACE) && fstatat(newDir, newPath, &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return renameat(oldDir, oldPath, newDir, newPath);
}
#endif
