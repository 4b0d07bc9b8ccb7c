// Accept-Encoding as clients write it: names in any case, q-values, "*",
// and entries that are malformed.
#include "server/web/content_coding.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::server {
namespace {

// One header value, the coding asked about, and the weight expected for it, where 0.0 means the
// coding must not be used.
struct WeightCase {
    const char* field;
    const char* coding;
    double weight;
};

class CodingWeightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(CodingWeightTest, ReadsTheFieldAsClientsMeanIt) {
    const WeightCase& c = GetParam();
    // Compares within a few units of the last place, since decimals such as 0.3 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(CodingWeight(c.field, c.coding), c.weight) << '"' << c.field << "\" for " << c.coding;
}

// An entry of its own beats the star wherever it stands: "*;q=0.3, gzip" gives br 0.3 but gzip
// 1.0, and "br;q=0, *" still refuses br. Identity is the one coding acceptable without being
// listed, until its own entry or a star sets it to zero. Names must match whole, so neither xgzip
// nor gzipx counts as gzip.
INSTANTIATE_TEST_SUITE_P(
    Fields, CodingWeightTest,
    ::testing::Values(WeightCase{"gzip, deflate, br", "br", 1.0}, WeightCase{"gzip, deflate, br", "gzip", 1.0},
                      WeightCase{"GZIP", "gzip", 1.0}, WeightCase{"Br;Q=0.5", "br", 0.5},
                      WeightCase{"gzip ; q=0.25 , br", "gzip", 0.25}, WeightCase{"gzip;q=0", "gzip", 0.0},
                      WeightCase{"gzip;q=0.000", "gzip", 0.0}, WeightCase{"gzip;q=1.000", "gzip", 1.0},
                      WeightCase{"br", "gzip", 0.0}, WeightCase{"", "gzip", 0.0}, WeightCase{"", "identity", 1.0},
                      WeightCase{"*", "br", 1.0}, WeightCase{"*;q=0.3, gzip", "br", 0.3},
                      WeightCase{"*;q=0.3, gzip", "gzip", 1.0}, WeightCase{"gzip, *;q=0", "br", 0.0},
                      WeightCase{"br;q=0, *", "br", 0.0}, WeightCase{"*;q=0", "identity", 0.0},
                      WeightCase{"identity;q=0, gzip", "identity", 0.0}, WeightCase{"gzip", "identity", 1.0},
                      // Malformed q-values count as absent entries.
                      WeightCase{"gzip;q=2", "gzip", 0.0}, WeightCase{"gzip;q=1.5", "gzip", 0.0},
                      WeightCase{"gzip;q=0.1234", "gzip", 0.0}, WeightCase{"gzip;q=", "gzip", 0.0},
                      WeightCase{"gzip;q=-1", "gzip", 0.0}, WeightCase{"gzip;level=9", "gzip", 0.0},
                      WeightCase{"xgzip, gzipx", "gzip", 0.0}, WeightCase{",, gzip ,", "gzip", 1.0}));

// Only what the field names counts as listed: the plain body's implicit
// welcome is no preference over a listed coding.
TEST(ListedWeightTest, IsTheOwnEntryOrTheStarOrNothing) {
    // CodingWeight gives 1.0 for this same pair; here the result is empty, which keeps "not
    // mentioned" distinct from a weight of zero.
    EXPECT_EQ(ListedWeight("gzip", "identity"), std::nullopt);
    EXPECT_EQ(ListedWeight("gzip, identity;q=0.5", "identity"), 0.5);
    // The star counts as a listing, so identity takes its 0.2 instead of being absent.
    EXPECT_EQ(ListedWeight("*;q=0.2", "identity"), 0.2);
    EXPECT_EQ(ListedWeight("gzip;q=0.7", "gzip"), 0.7);
}

}  // namespace
}  // namespace spellspin::server
