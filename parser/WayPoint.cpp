#include "parser/WayPoint.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {

// Records alive on threads that have ended (normally none).
std::atomic<int64_t> leftRecords{0};

class RecordPool;
// The pools of the threads alive, so that leak checks see the records of
// every thread (a deep text is parsed on a thread of its own).
std::mutex poolsMutex;
std::vector<const RecordPool*>& Pools() {
    static std::vector<const RecordPool*> pools;
    return pools;
}

// Fixed-size blocks carved from large chunks, with a free list; the chunks
// are returned when the thread ends.
class RecordPool {
public:
    RecordPool() {
        const std::lock_guard<std::mutex> lock(poolsMutex);
        Pools().push_back(this);
    }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool() {
        {
            const std::lock_guard<std::mutex> lock(poolsMutex);
            std::erase(Pools(), this);
            leftRecords.fetch_add(LiveNow(), std::memory_order_relaxed);
        }
        for (void* chunk : FChunks) ::operator delete(chunk);
    }

    // Records of this thread made so far.
    int64_t Made = 0;
    // Records of this thread alive now; other threads may read it.
    int64_t LiveNow() const { return FLive.load(std::memory_order_relaxed); }

    void* Take() {
        void* block;
        if (FFree != nullptr) {
            block = FFree;
            FFree = FFree->Next;
        } else {
            if (FUsed == kBlocksPerChunk) {
                if (FNextChunk == FChunks.size()) {
                    FChunks.reserve(FChunks.size() + 1);
                    FChunks.push_back(::operator new(kBlocksPerChunk* kBlockSize));
                }
                FCarved = static_cast<char*>(FChunks[FNextChunk++]);
                FUsed = 0;
            }
            block = FCarved + kBlockSize * FUsed++;
        }
        FLive.store(FLive.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        ++Made;
        return block;
    }

    // With no record alive, returns the chunks beyond the first few to the C
    // heap, so that one large parse does not keep its records' memory.
    void Trim() {
        if (LiveNow() != 0) return;
        for (size_t i = kRetainedChunks; i < FChunks.size(); ++i) ::operator delete(FChunks[i]);
        if (FChunks.size() > kRetainedChunks) FChunks.resize(kRetainedChunks);
        FChunks.shrink_to_fit();
        FFree = nullptr;
        FNextChunk = 0;
        FUsed = kBlocksPerChunk;
    }

    void Give(void* block) {
        FLive.store(FLive.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
        auto* freed = static_cast<FreeBlock*>(block);
        freed->Next = FFree;
        FFree = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    static constexpr size_t kBlockSize =
            (sizeof(TvnWayPoint) + alignof(TvnWayPoint) - 1) / alignof(TvnWayPoint) * alignof(TvnWayPoint);
    // Chunks stay below the size the C heap maps separately.
    static constexpr size_t kBlocksPerChunk = 1024;
    static constexpr size_t kRetainedChunks = 4;
    std::atomic<int64_t> FLive{0};
    std::vector<void*> FChunks;
    // The chunk being carved, the blocks taken from it, and the next chunk to
    // carve.
    char* FCarved = nullptr;
    size_t FUsed = kBlocksPerChunk;
    size_t FNextChunk = 0;
    FreeBlock* FFree = nullptr;
};

RecordPool& Pool() {
    thread_local RecordPool pool;
    return pool;
}

}  // namespace

void* TvnWayPoint::operator new(size_t size) {
    if (size != sizeof(TvnWayPoint)) return ::operator new(size);
    return Pool().Take();
}

void TvnWayPoint::operator delete(void* record, size_t size) noexcept {
    if (record == nullptr) return;
    if (size != sizeof(TvnWayPoint)) return ::operator delete(record);
    Pool().Give(record);
}

TvnWayPoint::TvnWayPoint(TvnWayPoint* parent) : Parent(parent) {
    if (parent != nullptr) {
        FNextSibling = parent->FFirstChild;
        parent->FFirstChild = this;
        TokenIndex = parent->TokenIndex;
    }
}

// A way can hold a record for every decision of a long text, so the subtree
// is freed without recursion: the children of each freed record join the
// front of the pending list. Records hold nothing to destroy, so the records
// below go straight back to the pool.
TvnWayPoint::~TvnWayPoint() {
    RecordPool& pool = Pool();
    TvnWayPoint* pending = FFirstChild;
    while (pending != nullptr) {
        TvnWayPoint* record = pending;
        pending = record->FNextSibling;
        if (record->FFirstChild != nullptr) {
            TvnWayPoint* last = record->FFirstChild;
            while (last->FNextSibling != nullptr) last = last->FNextSibling;
            last->FNextSibling = pending;
            pending = record->FFirstChild;
        }
        pool.Give(record);
    }
}

int64_t TvnWayPoint::GetCount() const {
    int64_t count = 0;
    std::vector<const TvnWayPoint*> pending;
    for (const TvnWayPoint* child = FFirstChild; child != nullptr; child = child->FNextSibling)
        pending.push_back(child);
    while (!pending.empty()) {
        const TvnWayPoint* record = pending.back();
        pending.pop_back();
        ++count;
        for (const TvnWayPoint* child = record->FFirstChild; child != nullptr; child = child->FNextSibling)
            pending.push_back(child);
    }
    return count;
}

int32_t TvnWayPoint::GetDepth() const {
    int32_t deepest = 0;
    std::vector<std::pair<const TvnWayPoint*, int32_t>> pending{{this, 1}};
    while (!pending.empty()) {
        auto [record, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (const TvnWayPoint* child = record->FFirstChild; child != nullptr; child = child->FNextSibling)
            pending.emplace_back(child, depth + 1);
    }
    return deepest;
}

void TvnWayPoint::RemoveFromParent() {
    if (Kept || Parent == nullptr) return;
    TvnWayPoint* record = this;
    for (;;) {
        TvnWayPoint* parent = record->Parent;
        TvnWayPoint** link = &parent->FFirstChild;
        while (*link != nullptr && *link != record) link = &(*link)->FNextSibling;
        if (*link == record) *link = record->FNextSibling;
        record->Parent = nullptr;
        record->FNextSibling = nullptr;
        delete record;
        if (parent->HasChildren() || parent->Kept || parent->Held || parent->Parent == nullptr) return;
        record = parent;
    }
}

int64_t TvnWayPoint::LiveCount() {
    const std::lock_guard<std::mutex> lock(poolsMutex);
    int64_t live = leftRecords.load(std::memory_order_relaxed);
    for (const RecordPool* pool : Pools()) live += pool->LiveNow();
    return live;
}

int64_t TvnWayPoint::MadeCount() { return Pool().Made; }

void TvnWayPoint::TrimPool() { Pool().Trim(); }
