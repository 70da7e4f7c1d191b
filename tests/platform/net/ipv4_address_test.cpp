/*
 * Checks that Ipv4Address::Parse takes four plain decimal numbers and nothing looser. Names, short
 * forms, leading zeros, hex, surrounding spaces and trailing text all give an empty result, not an
 * exception.
 */
#include "platform/net/ipv4_address.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(Ipv4Address, OnlyStrictDottedQuadLiteralsAreRead) {
  struct Case {
    const char* text;
    std::optional<uint32_t> value;
  };
  const Case cases[] = {
      {"9.9.9.9", 0x09090909u},
      {"127.0.0.1", 0x7F000001u},
      {"0.0.0.0", 0u},
      {"255.255.255.255", 0xFFFFFFFFu},
      {"", std::nullopt},
      {"resolver.example", std::nullopt},  // never a name look-up
      {"localhost", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"256.1.1.1", std::nullopt},
      {"010.1.1.1", std::nullopt},  // no octal
      {"0x7f.0.0.1", std::nullopt},  // no hex
      {" 9.9.9.9", std::nullopt},
      {"9.9.9.9 ", std::nullopt},
      {"9.9.9.9.", std::nullopt},
      {"9.9.9.9;reboot", std::nullopt},
      {"::1", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = Ipv4Address::Parse(c.text);
    if (c.value) {
      ASSERT_TRUE(parsed.has_value()) << c.text;
      EXPECT_EQ(parsed->hostOrder, *c.value) << c.text;
      // Since accepted texts have a single spelling, ToString must give back exactly what was
      // parsed.
      EXPECT_EQ(parsed->ToString(), c.text);
    } else {
      EXPECT_FALSE(parsed.has_value()) << c.text;
    }
  }
}

}  // namespace
}  // namespace platform::net
