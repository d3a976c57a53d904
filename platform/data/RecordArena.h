#pragma once

#include <memory>
#include <vector>

namespace platform::data {

/// Room for records of one size, handed out in blocks and freed together:
/// the rows a long run writes into a table cost one allocation per block,
/// not one per row.
class RecordArena
{
public:
    explicit RecordArena(int recordSize = 0)
        : mRecordSize(recordSize)
    {
    }

    /// Room for one more record; it stays where it is until clear().
    [[nodiscard]] char *add()
    {
        if (mBlocks.empty() || mUsed == kRecordsPerBlock) {
            mBlocks.push_back(std::make_unique_for_overwrite<char[]>(size_t(mRecordSize) * kRecordsPerBlock));
            mUsed = 0;
        }
        return mBlocks.back().get() + size_t(mRecordSize) * mUsed++;
    }
    [[nodiscard]] int recordSize() const { return mRecordSize; }
    /// Frees every record at once; those added next have `recordSize` bytes.
    void clear(int recordSize)
    {
        mBlocks.clear();
        mUsed = 0;
        mRecordSize = recordSize;
    }

private:
    static constexpr int kRecordsPerBlock = 256;

    int mRecordSize;
    std::vector<std::unique_ptr<char[]>> mBlocks;
    int mUsed = 0;
};

} // namespace platform::data
