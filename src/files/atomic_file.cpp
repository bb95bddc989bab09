#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/error.h"
#include "files/code_page.h"

namespace bravik {

namespace fs = std::filesystem;

namespace {

std::optional<std::size_t> g_failAfter;

[[noreturn]] void Fail(int err, const std::string& tmp, const std::string& path) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    throw BravikError("Cannot write " + path + ": " + std::strerror(err), path);
}

// The file a write to `path` lands in: symbolic links followed, also a
// dangling one (the write creates the file it points to).
std::string FollowLinks(const std::string& path) {
    fs::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p.string();
        const fs::path next = fs::read_symlink(p);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    Fail(ELOOP, {}, path);
}

// Permissions of the written file: those of the file it replaces, or what a
// newly created file gets under the process's umask.
mode_t TargetMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a folder that cannot be opened or
// flushed (some file systems refuse) does not undo a write that succeeded.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path Folder(const fs::path& target) { return target.parent_path().empty() ? fs::path(".") : target.parent_path(); }

// A hidden sibling named after the target; long names are shortened so that
// the temporary name stays within the file system's limit.
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string().substr(0, 200) + "."; }

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporary files of `target` that a killed write left behind.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    const auto now = fs::file_time_type::clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(Folder(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name, prefix) || !it->is_regular_file(ec)) continue;
        const auto modified = fs::last_write_time(it->path(), ec);
        if (!ec && now - modified > std::chrono::seconds(kStaleTemporarySeconds)) fs::remove(it->path(), ec);
    }
}

// Writes and flushes the temporary file of `target`; returns its name.
std::string WriteTemporary(const std::string& path, const std::string& target, std::string_view bytes) {
    // Replacing a file is writing it: refuse one the user may not write.
    if (::access(target.c_str(), F_OK) == 0 && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(errno, {}, path);
    RemoveStaleTemporaries(target);

    std::string tmp = (Folder(target) / TemporaryPrefix(target)).string() + "XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) Fail(errno, {}, path);
    ::fchmod(fd, TargetMode(target));

    std::size_t written = 0;
    while (written < bytes.size()) {
        std::size_t chunk = bytes.size() - written;
        if (g_failAfter) {
            if (written >= *g_failAfter) {
                ::close(fd);
                Fail(ENOSPC, tmp, path);
            }
            chunk = std::min(chunk, *g_failAfter - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            Fail(err, tmp, path);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        Fail(err, tmp, path);
    }
    if (::close(fd) != 0) Fail(errno, tmp, path);
    return tmp;
}

}  // namespace

void InjectWriteFailureAfter(std::optional<std::size_t> bytes) { g_failAfter = bytes; }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileSet one;
    one.Stage(path, bytes);
    one.CommitAll();
}

AtomicFileSet::~AtomicFileSet() { Discard(); }

void AtomicFileSet::Discard() {
    for (const Staged& s : staged_) ::unlink(s.temporary.c_str());
    staged_.clear();
}

void AtomicFileSet::Stage(const std::string& path, std::string_view bytes) {
    try {
        const std::string target = FollowLinks(path);
        staged_.push_back({path, target, WriteTemporary(path, target, bytes)});
    } catch (...) {
        Discard();
        throw;
    }
}

void AtomicFileSet::CommitAll() {
    // Renames do not fail for want of space; one that fails leaves the
    // files renamed before it in place and drops the rest.
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        if (std::rename(staged_[i].temporary.c_str(), staged_[i].target.c_str()) != 0) {
            const int err = errno;
            const std::string path = staged_[i].path;
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
            Discard();
            Fail(err, {}, path);
        }
        SyncFolder(Folder(staged_[i].target));
    }
    staged_.clear();
}

void TextFileWriter::Line(std::string_view utf8) {
    bytes_ += ToWindows1252(utf8);
    bytes_ += "\r\n";
}

void TextFileWriter::Raw(std::string_view utf8) { bytes_ += ToWindows1252(utf8); }

}  // namespace bravik
