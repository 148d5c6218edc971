#pragma once
// A real preference store in a temporary folder, installed as the run's store for one test and
// replaced by the previous one afterwards.
#include "platform/prefs/PrefFolder.h"
#include "platform/prefs/Prefs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hf::test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = prefs::OpenInFolder(dir.path());
        ASSERT_TRUE(opened.store) << opened.error;
        previous_ = Prefs::Use(std::move(opened.store));
    }
    void TearDown() override { Prefs::Use(std::move(previous_)); }
    PrefStore& store() { return Prefs::Store(); }
    // Closes the store and opens the file again, as the next run would.
    void Reopen() {
        Prefs::Use(nullptr);
        auto opened = prefs::OpenInFolder(dir.path());
        ASSERT_TRUE(opened.store) << opened.error;
        Prefs::Use(std::move(opened.store));
    }

    TempDir dir;

private:
    std::unique_ptr<PrefStore> previous_;
};

}  // namespace hf::test
