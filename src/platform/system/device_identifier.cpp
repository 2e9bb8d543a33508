/*
 * Keeps one UUID in a small file and hands the same one back on later calls. The stored text is
 * read and validated first; failing that, an id remembered from an earlier unsuccessful save is
 * used, and otherwise a new one is generated. Content that did not parse is renamed out of the way
 * before the new id is saved. One mutex covers the whole sequence, so two threads asking at once
 * cannot get different ids.
 */
#include "platform/system/device_identifier.h"

#include "platform/core/data_directory.h"
#include "platform/core/log.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>
#include <uuid/uuid.h>

namespace fs = std::filesystem;

namespace wt {

namespace {

constexpr const char* kFileName = "device-id";
// A UUID is 36 characters; anything much longer is not one and need not be read whole.
constexpr size_t kMaxRead = 256;

// Not recursive, so the overload without arguments must not hold it while calling the one that
// takes a folder.
std::mutex deviceIdMutex;
// Ids that could not be saved, so the id at least holds for this run.
std::map<fs::path, std::string>& UnsavedIds() {
    // Keyed by the full file path, with the empty path standing for no folder at all. Callers hold
    // deviceIdMutex, as the map has no lock of its own.
    static std::map<fs::path, std::string> ids;
    return ids;
}

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadStart(const fs::path& file, std::string& content, std::string& error) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = std::strerror(errno);
        return ReadResult::Failed;
    }
    char buffer[kMaxRead];
    size_t total = 0;
    // read() may return fewer bytes than asked for, so it repeats until end of file or a full
    // buffer; a 300-byte file yields its first 256 and still counts as Ok.
    while (total < sizeof buffer) {
        const ssize_t n = read(fd, buffer + total, sizeof buffer - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is taken before close(), which may change errno.
            error = std::strerror(errno);
            close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    close(fd);
    content.assign(buffer, total);
    return ReadResult::Ok;
}

std::string NewDeviceId() {
    uuid_t raw;
    uuid_generate_random(raw);
    char text[37];
    uuid_unparse_lower(raw, text);
    return text;
}

// Keeps a damaged file for whoever wants to look at it, never overwriting an
// earlier one.
bool MoveAside(const fs::path& file, fs::path& aside) {
    std::error_code ec;
    // Tries device-id.bad, then device-id.bad.1 up to device-id.bad.99; with all 100 names taken
    // it gives up and the file stays where it is.
    for (int n = 0; n < 100; ++n) {
        aside = file;
        aside += n == 0 ? std::string(".bad") : ".bad." + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return !ec;
    }
    return false;
}

// Temp file then rename, so a crash leaves either the old file or the new one.
bool WriteAtomically(const fs::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Sits in the same folder because a rename cannot cross file systems; the process id keeps two
    // running copies of the game off each other's temp file.
    fs::path temp = file;
    temp += ".tmp." + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot write " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot write " + temp.string() + ": " + std::strerror(errno);
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // Flushed before the rename, or a power cut could leave the final name pointing at data that
    // never reached the disk.
    if (ok && fsync(fd) != 0) {
        error = "cannot flush " + temp.string() + ": " + std::strerror(errno);
        ok = false;
    }
    close(fd);
    if (ok) {
        fs::rename(temp, file, ec);
        if (ec) {
            error = "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

}  // namespace

bool ParseDeviceId(std::string_view text, std::string& lowercase) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return false;
    // For a saved file of 36 characters plus a newline, first is 0 and the last non-space is at
    // 35, so 35 - 0 + 1 keeps 36.
    text = text.substr(first, text.find_last_not_of(space) - first + 1);
    if (text.size() != 36) return false;
    // uuid_parse needs a terminating NUL, which a string_view does not guarantee.
    const std::string terminated(text);
    uuid_t raw;
    if (uuid_parse(terminated.c_str(), raw) != 0 || uuid_is_null(raw)) return false;
    char canonical[37];
    uuid_unparse_lower(raw, canonical);
    lowercase = canonical;
    return true;
}

std::string DeviceIdentifier(const fs::path& dataDir) {
    std::lock_guard lock(deviceIdMutex);
    const fs::path file = dataDir / kFileName;

    std::string content, error, id;
    const ReadResult read = ReadStart(file, content, error);
    if (read == ReadResult::Ok && ParseDeviceId(content, id)) return id;
    // Checked after the file, so a valid id on disk wins, and before any repair, so repeated calls
    // do not move, write or log again.
    if (auto it = UnsavedIds().find(file); it != UnsavedIds().end()) return it->second;

    id = NewDeviceId();
    bool save = true;
    if (read == ReadResult::Failed) {
        Log::Error("DeviceIdentifier: cannot read {}: {}", file.string(), error);
    } else if (read == ReadResult::Ok) {
        // The content is not logged: whatever is in there is none of the log's business.
        fs::path aside;
        if (MoveAside(file, aside)) {
            Log::Warning("DeviceIdentifier: {} line 1: not a device id; kept it as {} and made a new id", file.string(),
                         aside.string());
        } else {
            // Never overwrite what we could not keep.
            Log::Error("DeviceIdentifier: {} line 1: not a device id and cannot be moved aside; left it alone",
                       file.string());
            save = false;
        }
    }

    if (save && WriteAtomically(file, id + "\n", error)) return id;
    if (save) Log::Error("DeviceIdentifier: {}", error);
    Log::Warning("DeviceIdentifier: the new id for {} holds for this run only", file.string());
    UnsavedIds()[file] = id;
    return id;
}

std::string DeviceIdentifier() {
    std::string problem;
    const fs::path dataDir = DataDirectory(&problem);
    if (!dataDir.empty()) return DeviceIdentifier(dataDir);
    // Nowhere to keep it: not in whatever folder the game happens to run in.
    std::lock_guard lock(deviceIdMutex);
    // operator[] inserts an empty string on the first call; that marks the id as not made yet, so
    // it is generated and warned about once.
    std::string& id = UnsavedIds()[fs::path()];
    if (id.empty()) {
        id = NewDeviceId();
        Log::Warning("DeviceIdentifier: {}; the id holds for this run only", problem);
    }
    return id;
}

}  // namespace wt
