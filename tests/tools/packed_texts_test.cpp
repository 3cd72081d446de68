// Texts kept packed in blocks: every text comes back as it was added, in
// any order of reading, across block borders, empty and longer than a
// block; and the texts of a log take a fraction of their plain size.

#include "tools/PackedTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace z51::tools {
namespace {

TEST(PackedTexts, EveryTextComesBackInAnyOrder) {
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i) {
        texts.push_back("Lat=055.7" + std::to_string(i % 977) + ", Lon=037.6" + std::to_string(i % 613) +
                        ", C0=" + std::to_string(i) + (i % 7 == 0 ? ", Сработал таймер 0" : ""));
    }
    texts[100] = "";                                                // empty
    texts[5000] = std::string(PackedTexts::kBlockBytes + 10, 'x');  // longer than a block
    texts[5001] = "";                                               // right after it
    PackedTexts packed;
    for (const std::string& t : texts) packed.Add(t);
    ASSERT_EQ(packed.Count(), texts.size());

    std::vector<std::size_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(51));
    order.resize(2000);
    for (std::size_t id : {std::size_t{99}, std::size_t{100}, std::size_t{4999}, std::size_t{5000}, std::size_t{5001}})
        order.push_back(id);
    for (std::size_t id : order) ASSERT_EQ(packed.Get(id), texts[id]) << "text " << id;
    for (std::size_t id = 0; id < texts.size(); ++id) ASSERT_EQ(packed.Get(id), texts[id]) << "text " << id;
    EXPECT_EQ(packed.Get(texts.size()), "") << "no such text";

    packed.Clear();
    EXPECT_EQ(packed.Count(), 0u);
    packed.Add("again");
    EXPECT_EQ(packed.Get(0), "again");
}

TEST(PackedTexts, ALogsTextsTakeAFractionOfTheirSize) {
    PackedTexts packed;
    std::size_t plain = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string rest = "Lat=055.7" + std::to_string(5000 + i % 4999) + ", Lon=037.6" +
                                 std::to_string(1000 + i % 8999) + ", TC=00" + std::to_string(1000 + i) +
                                 ", SQ=19, SC=08, DI=01, DO=01, A0=12000, A1=11900, A2=500, A3=0, A12=0, A13=0, "
                                 "A14=0, A15=3300, C0=" +
                                 std::to_string(i) + ", C1=2, Сработал циклический таймер 0";
        plain += rest.size();
        packed.Add(rest);
    }
    EXPECT_LT(packed.Bytes(), plain / 3) << packed.Bytes() << " bytes for " << plain;
}

}  // namespace
}  // namespace z51::tools
