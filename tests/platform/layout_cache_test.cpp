/*
 * Checks that the layout cache hands out one parsed document while a file stays the same, reads
 * the file again once it changes, and throws whenever it is broken or gone.
 */
#include "platform/screens/layout_cache.h"

#include <gtest/gtest.h>

#include "platform/screens/load_error.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

TEST(LayoutCacheTest, AFileIsParsedOnceAndReadAgainWhenItChanges) {
    test_support::TempFolder folder;
    folder.Write("A.json", R"({"objects": []})");
    LayoutCache cache;
    const nlohmann::json& first = cache.Get(folder.File("A.json"));
    // Equal addresses show that the stored document came back, not a fresh copy with the same
    // content.
    EXPECT_EQ(&cache.Get(folder.File("A.json")), &first);
    EXPECT_TRUE(first["objects"].empty());

    folder.Write("A.json", R"({"objects": [{"name": "added"}]})");
    EXPECT_EQ(cache.Get(folder.File("A.json"))["objects"][0]["name"], "added");
}

TEST(LayoutCacheTest, AFileThatBreaksOrGoesIsAnErrorEveryTime) {
    test_support::TempFolder folder;
    folder.Write("A.json", R"({"objects": []})");
    LayoutCache cache;
    cache.Get(folder.File("A.json"));
    // A good document is already cached here, so the throw shows that it is not served in place of
    // the broken file.
    folder.Write("A.json", R"({"objects": [)");
    EXPECT_THROW(cache.Get(folder.File("A.json")), LoadError);
    std::filesystem::remove(folder.File("A.json"));
    EXPECT_THROW(cache.Get(folder.File("A.json")), LoadError);
    EXPECT_THROW(cache.Get(folder.File("A.json")), LoadError);
}

}  // namespace
}  // namespace spellspin::platform
