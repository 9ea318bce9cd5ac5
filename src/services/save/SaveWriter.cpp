#include "services/save/SaveWriter.h"

SaveWriter::~SaveWriter() {
    if (!_thread.joinable()) return;
    const bool written = Wait();
    {
        const std::lock_guard lock(_queue->Mutex);
        _queue->Closing = true;
    }
    _queue->Changed.notify_all();
    written ? _thread.join() : _thread.detach();
}

void SaveWriter::Write(SaveTexts texts) {
    {
        const std::lock_guard lock(_queue->Mutex);
        _queue->Waiting = std::move(texts);
        ++_queue->HandedOver;
    }
    _queue->Changed.notify_all();
    if (!_thread.joinable()) _thread = std::thread(Run, _queue);
}

bool SaveWriter::Wait() const {
    std::unique_lock lock(_queue->Mutex);
    const auto written = [&] { return _queue->Done == _queue->HandedOver; };
    // A disk that has let one wait run out, and written nothing since, is not waited for again.
    const bool stalled = _queue->StalledAt == _queue->Done;
    if (written() || (!stalled && _queue->Changed.wait_for(lock, kLongestWait, written))) return true;
    _queue->StalledAt = _queue->Done;
    // Each save that the game goes on without, and that may yet be lost, is logged once.
    if (std::exchange(_queue->Reported, _queue->HandedOver) == _queue->HandedOver) return false;
    Log::Error("The disk has not finished saving the game in {} s; the game goes on without waiting",
               kLongestWait.count());
    return false;
}

void SaveWriter::Run(std::shared_ptr<Queue> queue) {
    std::unique_lock lock(queue->Mutex);
    while (true) {
        queue->Changed.wait(lock, [&] { return queue->Waiting || queue->Closing; });
        if (!queue->Waiting) return;
        const SaveTexts texts = std::move(*queue->Waiting);
        queue->Waiting.reset();
        const uint64_t number = queue->HandedOver;
        lock.unlock();
        SaveJournal::Write(queue->Folder, queue->StoreFiles, texts);
        lock.lock();
        queue->Done = number;
        queue->Changed.notify_all();
    }
}
