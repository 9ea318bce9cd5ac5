#include "services/save/SaveJournal.h"

namespace {

Path JournalPath(const Path& folder) {
    return folder / "save.journal";
}

bool MayChange() {
    return !SaveJournal::BeforeChange || SaveJournal::BeforeChange();
}

/// A journal is followed only to the files of the store, whatever it has been made to say.
bool IsStoreFile(const std::vector<Path>& files, const Path& file) {
    return std::ranges::find(files, file) != files.end();
}

void RemoveTemporary(const Path& path) {
    std::error_code error;
    std::filesystem::remove(Files::TemporaryFor(path), error);
}

/// Renames in and removals are made to last before the journal that would otherwise redo them goes.
void SyncFolders(const Path& dataFolder, const std::vector<Path>& files) {
    std::set<Path> folders{dataFolder};
    for (const Path& file : files) folders.insert(file.parent_path());
    for (const Path& folder : folders) Files::SyncFolder(folder);
}

}  // namespace

SaveJournal::SaveJournal(Path folder, const std::vector<Path>& files)
    : _folder(std::move(folder)), _failed(!RollForward(_folder, files)) {}

void SaveJournal::Write(const Path& folder, const std::vector<Path>& files, const SaveTexts& texts) {
    SaveJournal save(folder, files);
    for (const auto& [path, text] : texts) save.Stage(path, text);
    save.Commit();
}

void SaveJournal::Stage(const Path& path, std::string_view text) {
    if (_failed || Files::Read(path) == text) return;
    _failed = !MayChange() || !Files::WriteBeside(path, text);
    _staged.push_back(path);
}

void SaveJournal::Commit() {
    std::vector<std::string> names;
    for (const Path& file : _staged) names.push_back(file.lexically_relative(_folder));
    if (names.empty() && !_failed) return;
    // The temporaries must last before the journal that names them.
    if (!_failed) SyncFolders(_folder, _staged);
    if (_failed || !MayChange() || !Files::Write(JournalPath(_folder), ToJson(names))) {
        for (const Path& file : _staged) RemoveTemporary(file);
        Log::Error("The game could not be saved; the last save is kept");
        return;
    }
    // The journal must last before any file changes.
    Files::SyncFolder(_folder);
    for (const Path& file : _staged) {
        if (MayChange() && Files::PutInPlace(file)) continue;
        Log::Error("The save is left half done, for the next save or start to finish");
        return;
    }
    SyncFolders(_folder, _staged);
    if (MayChange()) Files::Remove(JournalPath(_folder));
}

bool SaveJournal::RollForward(const Path& folder, const std::vector<Path>& storeFiles) {
    const std::optional<std::string> text = Files::Read(JournalPath(folder));
    if (!text) return true;
    std::vector<Path> files;
    if (const auto names = FromJson<std::vector<std::string>>(*text)) {
        for (const std::string& name : *names) {
            const Path file = folder / name;
            if (IsStoreFile(storeFiles, file) && Files::Exists(Files::TemporaryFor(file))) files.push_back(file);
        }
    } else {
        Log::Error("Cannot read {}; the save that it names is undone", JournalPath(folder).string());
    }
    for (const Path& file : files) {
        if (!Files::PutInPlace(file)) return false;
    }
    SyncFolders(folder, files);
    if (!files.empty()) Log::Warning("Finished a save that was cut short");
    return Files::Remove(JournalPath(folder));
}

void SaveJournal::Recover(const Path& folder, const std::vector<Path>& files) {
    // What cannot be finished now is kept for a later try.
    if (!RollForward(folder, files)) return;
    for (const Path& file : files) RemoveTemporary(file);
    RemoveTemporary(JournalPath(folder));
}
