/*
 * Checks that key names convert both ways: each key below kKeyCount has a name that reads back as
 * that same key, while unknown, empty or wrongly cased names give no key.
 */
#include <gtest/gtest.h>

#include "platform/input/keys.h"

using namespace wt;

TEST(Keys, EveryKeyNameReadsBackAsItsKey) {
    for (size_t i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const auto name = KeyName(key);
        // ASSERT ends the test at the first key named "?".
        ASSERT_NE(name, "?");
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
}

TEST(Keys, NamesAreExactAndCaseSensitive) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {"Escape", Key::Escape}, {"T", Key::T},        {"Space", Key::Space}, {"UpArrow", Key::UpArrow},
        {"Alpha0", Key::Alpha0}, {"F12", Key::F12},    {"t", std::nullopt},   {"escape", std::nullopt},
        {"", std::nullopt},      {"Up", std::nullopt}, {"F13", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
}
