#pragma once

#include <string>

namespace spellspin::server {

// A file of the database opened only to be synced to the disk on demand,
// beside the database library's own handles.
class FileSync {
public:
    // Throws DatabaseError when the file cannot be opened.
    explicit FileSync(const std::string& path);
    ~FileSync();
    FileSync(const FileSync&) = delete;
    FileSync& operator=(const FileSync&) = delete;

    // Writes the file's changed data to the disk. A disk that fails it
    // fails the database library's own sync as well, which reports it.
    void Sync();

private:
    int fd_;
};

}  // namespace spellspin::server
