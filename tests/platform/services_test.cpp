/*
 * Checks a container that keys its services by static type, through three promises: lookup by the
 * type used when adding, refusal of a second service of that type, and the order in which services
 * are cancelled and ended. The small service types report through a greeting or through a journal
 * shared by reference, so the last test can compare calls and destructions in one list.
 */
#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/time/scheduler.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Hello() const { return "hello"; }
};
struct LoudGreeter final : Greeter {
    std::string Hello() const override { return "HELLO"; }
};

// Notes its own end and which owners it was asked to forget.
struct Work final : OwnedWork {
    Work(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    ~Work() override { journal.push_back("end " + name); }
    void CancelOwner(const OperationTarget&) override { journal.push_back("cancel " + name); }
    std::string name;
    std::vector<std::string>& journal;
};
// Wraps a Work instead of reusing it, since the container takes one service per type and the test
// needs two that are OwnedWork. Its "end other" entry comes from the inner member's destructor.
struct OtherWork final : OwnedWork {
    explicit OtherWork(std::vector<std::string>& journal) : inner("other", journal) {}
    void CancelOwner(const OperationTarget& owner) override { inner.CancelOwner(owner); }
    Work inner;
};

struct Owner final : OperationTarget {
    bool RunOperation(std::string_view) override { return false; }
    std::string DescribeTarget() const override { return "owner"; }
};

TEST(ServicesTest, AServiceIsFoundByTheTypeItWasAddedAs) {
    Services services;
    EXPECT_EQ(services.Find<Greeter>(), nullptr);
    EXPECT_THROW(services.Get<Greeter>(), std::logic_error);
    // The explicit template argument makes Greeter the key; the derived type is not registered, so
    // looking up LoudGreeter below finds nothing.
    services.Add<Greeter>(std::make_unique<LoudGreeter>());
    EXPECT_EQ(services.Get<Greeter>().Hello(), "HELLO");
    EXPECT_EQ(services.Find<LoudGreeter>(), nullptr);
}

TEST(ServicesTest, ASecondServiceOfOneTypeIsRefused) {
    Services services;
    Greeter borrowed;
    services.Use(borrowed);
    EXPECT_THROW(services.Add(std::make_unique<Greeter>()), std::logic_error);
    EXPECT_EQ(&services.Get<Greeter>(), &borrowed);
}

TEST(ServicesTest, OwnedWorkHearsOfAnOwnerEndingAndServicesEndNewestFirst) {
    std::vector<std::string> journal;
    {
        // The block ends the container before the journal is read, and the journal outlives it
        // because Work's destructor still writes there.
        Services services;
        services.Add(std::make_unique<Work>("first", journal));
        services.Add(std::make_unique<Greeter>());
        services.Add(std::make_unique<OtherWork>(journal));
        Owner owner;
        services.CancelOwner(owner);
    }
    EXPECT_THAT(journal, ElementsAre("cancel first", "cancel other", "end other", "end first"));
}

}  // namespace
}  // namespace spellspin::platform
