#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "services/save/SaveJournal.h"

/// Writes the save store on a thread of its own, so that no frame waits for the disk. Each save hands over its own
/// copy of every text; one that comes while another is being written takes the place of any that still waits, so the
/// files go from one whole save to the newest, and never hold a mixture of two.
class SaveWriter {
public:
    /// The longest that anything waits for the disk. A save takes a few milliseconds; a disk slower than this is hung.
    static constexpr std::chrono::seconds kLongestWait{5};

    /// For the store in `folder` that is made of `storeFiles`, as `SaveJournal::Write` takes them.
    SaveWriter(Path folder, std::vector<Path> storeFiles)
        : _queue(std::make_shared<Queue>(std::move(folder), std::move(storeFiles))) {}
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    /// Waits as `Wait` does. A save that is still not written then is left to its thread, which the end of the program
    /// may cut short: the journal keeps every file whole, and the next start finishes or undoes that save.
    ~SaveWriter();

    /// One save of the store: the new text of each file that it changes.
    void Write(SaveTexts texts);
    /// Waits until every save handed over is on disk, or has failed as the log says. False, and logged, after
    /// `kLongestWait`; then false at once until the writer gets on, logged again only for a newer save.
    bool Wait() const;

private:
    struct Queue {
        Queue(Path folder, std::vector<Path> storeFiles)
            : Folder(std::move(folder)), StoreFiles(std::move(storeFiles)) {}

        const Path Folder;
        const std::vector<Path> StoreFiles;
        std::mutex Mutex;
        std::condition_variable Changed;
        std::optional<SaveTexts> Waiting;
        /// The number of saves handed over, and that of the last written or failed; one that a newer save took the
        /// place of is done with it.
        uint64_t HandedOver = 0;
        uint64_t Done = 0;
        /// What was done when a wait last ran out, and the newest save then handed over that was logged as waiting.
        std::optional<uint64_t> StalledAt;
        uint64_t Reported = 0;
        bool Closing = false;
    };
    static void Run(std::shared_ptr<Queue> queue);

    /// Shared with the thread, which may outlive the writer.
    std::shared_ptr<Queue> _queue;
    std::thread _thread;
};
