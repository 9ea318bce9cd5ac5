#pragma once

#include "app/Game.h"

/// The new text of each file of one save, in the order in which they are staged.
using SaveTexts = std::vector<std::pair<Path, std::string>>;

/// One save of the store, all or nothing: after a kill or a failed write at any moment, every file is the old one or
/// every file is the new one. A save is the life of one journal, from its making to `Commit`. Each file that changes is
/// first written and synced beside its target; then the journal names them, they are renamed into place, and the
/// journal goes. A start that finds the journal finishes its renames; a temporary that no journal names belongs to a
/// save that never began renaming, and goes.
class SaveJournal {
public:
    /// Finishes a save that the last journal left half done, or fails this one if it cannot. The journal lives in
    /// `folder`, the data folder, which the names in it are relative to. `files` are all that a save of the store may
    /// write; a journal that names any other file is not followed there.
    SaveJournal(Path folder, const std::vector<Path>& files);
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// Writes the file's new text beside it, unless the file says this already.
    void Stage(const Path& path, std::string_view text);
    /// Puts every staged file in place. If any could not be staged, none is and the old save stays; if a rename fails,
    /// the journal stays for the next save or start to finish. A failure to stage or rename is logged.
    void Commit();
    /// One whole save: a journal that stages each text in turn and commits them.
    static void Write(const Path& folder, const std::vector<Path>& files, const SaveTexts& texts);

    /// Finishes or undoes whatever save was cut short among these files. Run before anything reads them. A journal
    /// whose renames fail again is kept, with the temporaries it names.
    static void Recover(const Path& folder, const std::vector<Path>& files);

    /// For tests: asked before each change that a save makes to a file (each temporary, the journal, each rename, the
    /// journal's removal), on the thread that writes; false makes that change fail as a full disk would.
    static inline std::function<bool()> BeforeChange;

private:
    static bool RollForward(const Path& folder, const std::vector<Path>& storeFiles);

    Path _folder;
    std::vector<Path> _staged;
    bool _failed = false;
};
