/*
 * Chooses the data and content folders when `Folders` is built, and reads or replaces whole files,
 * reporting failure through the result. A write goes through `WriteBeside`, which fills and syncs
 * the temporary, and then `PutInPlace`, whose rename swaps it in. Neither syncs the folder, so a
 * caller that needs the new name to be on disk calls `SyncFolder` afterwards.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/FrameNotes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

Path UserDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    // Unset, empty and relative values all fail this test and fall through to `HOME`.
    if (data && Path(data).is_absolute()) return Path(data) / "dovorave";
    const char* const home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/dovorave";
}

Path ShippedContentFolder() {
    // A program at /opt/game/bin/run looks for /opt/game/bin/content first, then for
    // /opt/game/share/dovorave/content.
    const Path beside = Files::ProgramFolder() / "content";
    return Files::Exists(beside) ? beside : Files::ProgramFolder().parent_path() / "share/dovorave/content";
}

Path MakeTemporaryFolder() {
    // `mkdtemp` replaces the six X's inside this string, which afterwards holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "dovorave-XXXXXX";
    Check(mkdtemp(name.data()), "Cannot make a temporary data folder");
    return name;
}

/// The runtime's folders. One that is not interactive, and was given no data folder, keeps away from the user's saves.
struct Folders : System {
    Path Content = Runtime::Options().ContentFolder;
    Path Data = Runtime::Options().DataFolder;
    // Members initialise in this order, so this sees `Data` as the options gave it, before the
    // constructor fills it in. The destructor deletes by this flag, so a folder that was given is
    // kept.
    const bool Temporary = Data.empty() && !Runtime::Options().Interactive;

    Folders() {
        if (Content.empty()) Content = ShippedContentFolder();
        if (Data.empty()) Data = Temporary ? MakeTemporaryFolder() : UserDataFolder();
        Files::CreateFolder(Data);
    }
    ~Folders() override {
        if (Temporary) Files::Remove(Data);
    }
};

bool WriteAndSync(const Path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // `write` may take only part of the bytes, so each round drops what was taken. An interrupted
    // call is tried again; any other failure leaves bytes over, which makes `whole` false.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool whole = bytes.empty() && fsync(file) == 0;
    // `close` stands first so that the descriptor is released even when the write failed.
    return close(file) == 0 && whole;
}

}  // namespace

const Path& Files::DataFolder() {
    return Runtime::Get<Folders>().Data;
}

const Path& Files::ContentFolder() {
    return Runtime::Get<Folders>().Content;
}

Path Files::ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

bool Files::Exists(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> Files::Read(const Path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::FILE* const file = error ? nullptr : std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after its size was taken counts as unreadable; an empty file gives an
    // empty string.
    const bool whole = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Files::Write(const Path& path, std::string_view bytes) {
    if (!WriteBeside(path, bytes)) return false;
    if (PutInPlace(path)) return true;
    unlink(TemporaryFor(path).c_str());
    return false;
}

bool Files::WriteBeside(const Path& path, std::string_view bytes) {
    const FrameNotes::Scope note("write and sync", path.filename().string());
    if (path.has_parent_path()) CreateFolder(path.parent_path());
    const Path temporary = TemporaryFor(path);
    if (WriteAndSync(temporary, bytes)) return true;
    // Logged before the `unlink`, which could overwrite `errno`.
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

bool Files::PutInPlace(const Path& path) {
    const FrameNotes::Scope note("put in place", path.filename().string());
    const Path temporary = TemporaryFor(path);
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    return false;
}

bool Files::SyncFolder(const Path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = fsync(file) == 0;
    return close(file) == 0 && synced;
}

bool Files::CreateFolder(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

bool Files::Remove(const Path& path) {
    std::error_code error;
    // A path that does not exist is no error here, so removing it succeeds.
    std::filesystem::remove_all(path, error);
    return !error;
}

}  // namespace platform
