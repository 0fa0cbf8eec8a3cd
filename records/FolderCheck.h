#pragma once
#include <string>

#include "records/FileSeam.h"

namespace mirute {

// What a try to make a record file in a folder found.
enum class FolderWrite {
    Writable,      // a file was made there (and taken away again)
    Missing,       // the folder is not there: a folder or share not made, a drive without a disk
    NotWritable,   // the folder is there, but no file can be made in it
};

struct FolderTry {
    FolderWrite result = FolderWrite::Missing;
    // The folder the record files go into, as the prefix names it.
    std::string folder;
    // A prefix that does not end with a separator: its last name begins
    // every record file's name, in the folder above it.
    bool noFinalSeparator = false;
    // The test file, when it was made but could not be taken away.
    std::string leftBehind;
};

// Makes a test file under a record folder's prefix, as a record file is
// made (through `files`), writes a line to the disk and removes it again.
// An empty prefix is the program's current folder.
FolderTry TryWritingUnder(FileSeam& files, const std::string& prefix);

}  // namespace mirute
