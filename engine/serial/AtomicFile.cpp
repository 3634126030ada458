/*
 * Replaces files whole through a temporary neighbour, clears out neighbours left by dead
 * processes, and reads files up to a limit. A write creates the temporary, copies the old
 * permissions, writes, flushes, closes and renames, in that order; a step that fails after the
 * creation goes through one cleanup path. The temporary's name carries the writer's process id,
 * which the removal later parses to tell whether that writer still runs.
 */
#include "engine/serial/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {
std::string Reason(int error) {
    return std::strerror(error);
}

Result<void> WriteFailure(const std::filesystem::path& path, std::string_view step, int error) {
    return Failure(fmt::format("cannot write '{}': {}: {}", path.string(), step, Reason(error)));
}

// A write may accept only part of the data: if 4096 of 10000 bytes go out, the next call starts at
// 4096 with 5904 left. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string TemporaryPrefix(const std::string& name) {
    return "." + name + ".tmp-";
}

/// The writing process of a temporary file name's "<pid>-<n>" tail; 0 when the tail is not of that form.
pid_t WriterOf(std::string_view tail) {
    // "1234-7" gives 1234; "1234-", "-7" and "12a4-7" give 0.
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 >= tail.size())
        return 0;
    long pid = 0;
    auto [end, ec] = std::from_chars(tail.data(), tail.data() + dash, pid);
    if (ec != std::errc() || end != tail.data() + dash || pid <= 0)
        return 0;
    for (char c : tail.substr(dash + 1))
        if (c < '0' || c > '9')
            return 0;
    return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t pid) {
    // EPERM: the process exists but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

/// A temporary file next to the target, created exclusively so two writers never share one.
int CreateTemporary(const std::filesystem::path& folder, const std::string& name, std::string& created) {
    // For save.json in process 1234 the first name is .save.json.tmp-1234-1. The counter grows on
    // every try, so a name left by an earlier process with the same id is stepped over.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = (folder / fmt::format("{}{}-{}", TemporaryPrefix(name), ::getpid(), ++counter)).string();
        // 0666 lets the umask decide, as for any new file; a replaced file's mode is copied below.
        int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another try; on other errors errno is left for the caller to
        // report.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

Result<void> AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<void> AtomicFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::string name = path.filename().string();
    // A path that ends in a slash has an empty file name.
    if (name.empty() || name == "." || name == "..")
        return Failure(fmt::format("cannot write '{}': no file name", path.string()));
    // The temporary must share the target's folder, because rename does not work across file
    // systems. A bare name such as save.json has no parent and uses the current folder.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";

    std::string temporary;
    int fd = CreateTemporary(folder, name, temporary);
    if (fd < 0)
        return WriteFailure(path, fmt::format("cannot create a temporary file in '{}'", folder.string()), errno);

    auto abandon = [&](std::string_view step) {
        // Saved first, since close and unlink may overwrite errno.
        int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        return WriteFailure(path, step, error);
    };

    struct stat existing {};
    // A first write has no old file, so the mode the umask gave stays.
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd, existing.st_mode & 07777) != 0)
        return abandon("cannot copy the permissions of the old file");
    if (!WriteFully(fd, bytes.data(), bytes.size()))
        return abandon("writing failed");
    // Must come before the rename: otherwise a power loss could leave the target's name on data
    // that never reached the disk.
    if (::fsync(fd) != 0)
        return abandon("flushing to disk failed");
    int closed = ::close(fd);
    // Cleared even when close failed, so abandon doesn't close the descriptor a second time.
    fd = -1;
    if (closed != 0)
        return abandon("closing failed");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return abandon("replacing the old file failed");

    // Makes the rename itself durable; the new file is already in place, so a failure here is not one.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

int AtomicFile::RemoveAbandonedTemporaries(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string prefix = TemporaryPrefix(path.filename().string());
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    int removed = 0;
    std::error_code ec;
    // With an error code the iterator doesn't throw; a folder that can't be opened yields 0
    // removed.
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // This process counts as running, so its own temporary files are left alone.
        const pid_t writer = WriterOf(std::string_view(name).substr(prefix.size()));
        std::error_code statError;
        // A link or a folder of that name is nothing this class wrote: left alone.
        if (writer == 0 || IsRunning(writer) || !fs::is_regular_file(it->symlink_status(statError)) || statError)
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

Result<AtomicFile::Contents> AtomicFile::ReadAll(const std::filesystem::path& path, size_t maxBytes) {
    Contents result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.isMissing = errno == ENOENT;
        return Failure(fmt::format("cannot read '{}': {}", path.string(), Reason(errno)), std::move(result));
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return Failure(fmt::format("cannot read '{}': it is a folder", path.string()));
    }
    // The reported size only guides the reservation; the loop below reads to the real end or the
    // limit.
    if (info.st_size > 0)
        result.bytes.reserve(std::min(static_cast<size_t>(info.st_size), maxBytes));
    uint8_t buffer[65536];
    for (;;) {
        // One byte past the limit is enough to know the file is too long.
        const size_t room = maxBytes - std::min(maxBytes, result.bytes.size());
        // With a limit of 10 and 10 bytes held, room is 0 and one byte is asked for: getting it
        // proves the file too long. A room of SIZE_MAX skips the +1, which would wrap to 0 and
        // look like the end of the file.
        ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, room == SIZE_MAX ? room : room + 1));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return Failure(fmt::format("cannot read '{}': {}", path.string(), Reason(error)));
        }
        if (got == 0)
            break;
        if (static_cast<size_t>(got) > room) {
            ::close(fd);
            // A fresh result, so the bytes read so far aren't handed out with the failure.
            Contents tooLarge;
            tooLarge.isTooLarge = true;
            return Failure(fmt::format("cannot read '{}': it is larger than {} bytes", path.string(), maxBytes),
                           std::move(tooLarge));
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return result;
}

} // namespace engine
