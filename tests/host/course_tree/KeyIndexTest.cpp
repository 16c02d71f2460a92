#include "host/course_tree/KeyIndex.h"

#include "core/Text.h"
#include "host/course_tree/CUnitItem.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

std::shared_ptr<CourseItem> Item(const std::string& id) {
    auto item = std::make_shared<CUnitItem>();
    item->SetToolId(id);
    return item;
}

struct SameKeyCase {
    std::string listed;
    std::string looked;
};

class KeyIndexSameKeyTest : public testing::TestWithParam<SameKeyCase> {};

// The first key goes in, the second finds it and cannot go in beside it.
TEST_P(KeyIndexSameKeyTest, FindsTheKeyInAnyCaseAndRefusesASecondItem) {
    KeyIndex index;
    const auto first = Item(GetParam().listed);
    ASSERT_TRUE(index.Add(GetParam().listed, first).second);
    const KeyIndex::ItemPtr* found = index.Find(GetParam().looked);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, first);
    const auto [listed, added] = index.Add(GetParam().looked, Item(GetParam().looked));
    EXPECT_FALSE(added);
    EXPECT_EQ(*listed, first);
    EXPECT_EQ(index.Count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyIndexSameKeyTest,
                         testing::Values(SameKeyCase{"1.A.3", "1.a.3"}, SameKeyCase{"Lesson Ä", "lesson ä"},
                                         SameKeyCase{"УРОК 1", "урок 1"}, SameKeyCase{"Ωmega.É", "ωMEGA.é"},
                                         // longer than the folding buffer for ASCII keys
                                         SameKeyCase{std::string(70, 'K') + ".1",
                                                     std::string(70, 'k') + ".1"},
                                         SameKeyCase{"", ""}));

struct OtherKeyCase {
    std::string listed;
    std::string looked;
};

class KeyIndexOtherKeyTest : public testing::TestWithParam<OtherKeyCase> {};

TEST_P(KeyIndexOtherKeyTest, DoesNotFindAKeyThatOnlyLooksAlike) {
    KeyIndex index;
    index.Add(GetParam().listed, Item(GetParam().listed));
    EXPECT_EQ(index.Find(GetParam().looked), nullptr);
    EXPECT_TRUE(index.Add(GetParam().looked, Item(GetParam().looked)).second);
    EXPECT_EQ(index.Count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyIndexOtherKeyTest,
                         testing::Values(OtherKeyCase{"1.1", "1.1 "}, OtherKeyCase{"1.1", "1.10"},
                                         OtherKeyCase{"a", "á"},
                                         // bytes that are not UTF-8 stay as they are
                                         OtherKeyCase{"\xC4", "\xE4"},
                                         OtherKeyCase{std::string(70, 'k'), std::string(71, 'k')}));

// Many keys, most of them close to each other, going in without a reservation, so the table grows many times
// and probes past neighbours, with lookups between the adds (so keys that wait to be indexed are asked for)
// and afterwards: against a map under the folded keys, every key is found in any case, the first item under
// it stays, and keys never added stay absent.
TEST(KeyIndexTest, GrowsAndProbesLikeAMapOfFoldedKeys) {
    std::mt19937 random(15);
    const std::vector<std::string> letters = {"a", "A", "b", "B", "ä", "Ä", "ж", "Ж", "1", "."};
    std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 9);
    const auto randomKey = [&] {
        std::string key;
        for (size_t n = length(random); n > 0; --n) {
            key += letters[letter(random)];
        }
        return key;
    };

    KeyIndex index;
    std::map<std::string, KeyIndex::ItemPtr> reference;
    for (int step = 0; step < 20000; ++step) {
        const std::string key = randomKey();
        const auto item = Item(key);
        const auto [listed, added] = index.Add(key, item);
        const auto [slot, referenceAdded] = reference.try_emplace(core::FoldCase(key), item);
        ASSERT_EQ(added, referenceAdded) << key;
        ASSERT_EQ(*listed, slot->second) << key;
        if (step % 7 == 0) {
            const std::string looked = randomKey();
            const auto expected = reference.find(core::FoldCase(looked));
            const KeyIndex::ItemPtr* found = index.Find(looked);
            ASSERT_EQ(found != nullptr, expected != reference.end()) << looked;
            if (found != nullptr) {
                ASSERT_EQ(*found, expected->second) << looked;
            }
        }
    }
    EXPECT_EQ(index.Count(), reference.size());
    for (int step = 0; step < 20000; ++step) {
        const std::string key = randomKey();
        const auto expected = reference.find(core::FoldCase(key));
        const KeyIndex::ItemPtr* found = index.Find(key);
        if (expected == reference.end()) {
            EXPECT_EQ(found, nullptr) << key;
        } else {
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(*found, expected->second) << key;
        }
    }
}

// Course ids asked in the order they went in, as a progress file in course order asks them, then backwards
// and in other letter cases: each finds its own item, and ids between them that were never added find none.
TEST(KeyIndexTest, KeysAskedInOrderOrNotFindTheirOwnItems) {
    KeyIndex index;
    index.Reserve(600);
    std::vector<std::pair<std::string, KeyIndex::ItemPtr>> listed;
    for (int unit = 1; unit <= 20; ++unit) {
        for (int lesson = 1; lesson <= 30; ++lesson) {
            const std::string key = "U." + std::to_string(unit) + ".1." + std::to_string(lesson);
            listed.emplace_back(key, Item(key));
            ASSERT_TRUE(index.Add(key, listed.back().second).second) << key;
        }
    }
    for (const auto& [key, item] : listed) {
        const KeyIndex::ItemPtr* found = index.Find(key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(*found, item) << key;
        EXPECT_EQ(index.Find(key + ".9"), nullptr) << key;
    }
    for (auto entry = listed.rbegin(); entry != listed.rend(); ++entry) {
        const KeyIndex::ItemPtr* found = index.Find("u" + entry->first.substr(1));
        ASSERT_NE(found, nullptr) << entry->first;
        EXPECT_EQ(*found, entry->second) << entry->first;
    }
}

TEST(KeyIndexTest, AnEmptyIndexFindsNothing) {
    KeyIndex index;
    EXPECT_EQ(index.Find("1.1"), nullptr);
    index.Reserve(1000);
    EXPECT_EQ(index.Find(""), nullptr);
    EXPECT_EQ(index.Count(), 0u);
}

} // namespace
} // namespace host
