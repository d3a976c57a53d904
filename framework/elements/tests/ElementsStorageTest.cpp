#include "framework/elements/Elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

/// A named entity carrying `N` bytes of its own, filled with one mark.
template <std::size_t N> class TSized : public TNameEntity
{
public:
    explicit TSized(unsigned char mark) { mBytes.fill(mark); }
    [[nodiscard]] bool Intact(unsigned char mark) const
    {
        return std::all_of(mBytes.cbegin(), mBytes.cend(), [mark](unsigned char b) { return b == mark; });
    }

private:
    std::array<unsigned char, N> mBytes;
};

/// An element of one of several sizes: around a size step, around the
/// largest kept size and past it.
struct TLive
{
    std::unique_ptr<TElement> element;
    int shape;
    unsigned char mark;
};

TElement *Make(int shape, unsigned char mark)
{
    switch (shape) {
    case 0: return new TSized<1>(mark);
    case 1: return new TSized<15>(mark);
    case 2: return new TSized<16>(mark);
    case 3: return new TSized<17>(mark);
    case 4: return new TSized<880>(mark);
    case 5: return new TSized<1024>(mark);
    default: return new TSized<4000>(mark);
    }
}

bool Intact(const TLive &live)
{
    const TElement *e = live.element.get();
    switch (live.shape) {
    case 0: return static_cast<const TSized<1> *>(e)->Intact(live.mark);
    case 1: return static_cast<const TSized<15> *>(e)->Intact(live.mark);
    case 2: return static_cast<const TSized<16> *>(e)->Intact(live.mark);
    case 3: return static_cast<const TSized<17> *>(e)->Intact(live.mark);
    case 4: return static_cast<const TSized<880> *>(e)->Intact(live.mark);
    case 5: return static_cast<const TSized<1024> *>(e)->Intact(live.mark);
    default: return static_cast<const TSized<4000> *>(e)->Intact(live.mark);
    }
}

constexpr int Shapes = 7;

/// Makes `count` elements of shapes taken in turn, each named and marked by its number.
void MakeMany(std::vector<TLive> &live, int count, int start)
{
    for (int i = 0; i < count; ++i) {
        const int shape = (start + i) % Shapes;
        const auto mark = static_cast<unsigned char>(start + i);
        TElement *element = Make(shape, mark);
        element->SetName(QString::number(start + i));
        live.push_back({std::unique_ptr<TElement>(element), shape, mark});
    }
}

void ExpectAllIntact(const std::vector<TLive> &live, int start)
{
    for (std::size_t i = 0; i < live.size(); ++i) {
        ASSERT_TRUE(Intact(live[i])) << "element " << i;
        ASSERT_EQ(live[i].element->GetName(), QString::number(start + int(i)));
    }
}

// Storage given again must be whole for its new element and held by no
// other living one, whatever sizes were freed before, in any order, and more
// of one size than is kept.
TEST(ElementStorage, ElementsMadeAfterOthersAreFreedHoldTheirOwnWholeStorage)
{
    std::mt19937 random(7);
    std::vector<TLive> live;
    MakeMany(live, 7 * 5000, 0);
    ExpectAllIntact(live, 0);

    // Every other one freed, in random order, then refilled while the rest live.
    std::vector<TLive> kept;
    std::vector<TLive> freed;
    for (std::size_t i = 0; i < live.size(); ++i)
        (i % 2 ? freed : kept).push_back(std::move(live[i]));
    std::shuffle(freed.begin(), freed.end(), random);
    freed.clear();

    std::vector<TLive> again;
    MakeMany(again, 7 * 3000, 100000);
    ExpectAllIntact(again, 100000);
    for (const TLive &k : kept)
        ASSERT_TRUE(Intact(k)) << "a living element's storage was handed out again";

    // All at once, then as many again: every one comes from kept storage or new.
    kept.clear();
    again.clear();
    MakeMany(again, 7 * 6000, 200000);
    ExpectAllIntact(again, 200000);
}

TEST(ElementStorage, AContainerFreeingItsChildrenLeavesTheirStorageForTheNextTree)
{
    for (int round = 0; round < 3; ++round) {
        auto root = std::make_unique<TOwnerEntity>();
        for (int i = 0; i < 300; ++i) {
            auto *child = new TOwnerEntity;
            child->SetName(QStringLiteral("c%1").arg(i));
            root->SetNextElement(child);
            child->SetNextElement(new TNameElement);
        }
        ASSERT_EQ(root->GetWholeCount(), 600);
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(root->GetElement(i)->GetName(), QStringLiteral("c%1").arg(i));
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Kept storage must not hide a use after free from the address sanitizer.
TEST(ElementStorage, FreedStorageStaysPoisonedUntilGivenAgain)
{
    auto *element = new TSized<40>(1);
    void *storage = element;
    delete element;
    EXPECT_TRUE(__asan_address_is_poisoned(storage));
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char *>(storage) + 40));

    auto *next = new TSized<40>(2);
    EXPECT_FALSE(__asan_region_is_poisoned(next, sizeof(*next)));
    EXPECT_TRUE(next->Intact(2));
    delete next;
}
#endif

} // namespace
