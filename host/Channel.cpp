/*
 * Translates channels to and from text through one table, so both directions agree. The table's
 * order must follow the enumerator values: a name inserted at the wrong place would shift the
 * meaning of those after it.
 */
#include "host/Channel.h"

#include <array>

#include "host/EnumNames.h"

namespace {

// Indexed by the enumerator's value.
constexpr std::array<std::string_view, 27> Names = {
    "Null",       "vivo",         "huawei",    "huawei_o",    "huawei_blank", "test",
    "xiaomi",     "oppo",         "honor",     "honor_o",     "douyin",       "douyin_rpk",
    "vivo_rpk",   "vivo_o_rpk",   "oppo_rpk",  "oppo_o_rpk",  "xiaomi_rpk",   "xiaomi_o_rpk",
    "huawei_rpk", "huawei_o_rpk", "honor_rpk", "honor_o_rpk", "google",       "g233",
    "wx",         "ohmo",         "other"};

}  // namespace

std::optional<Channel> ChannelFromName(std::string_view name) {
  return EnumFromName<Channel>(Names, name);
}

std::string_view ChannelName(Channel channel) {
  return EnumName(Names, channel);
}

bool IsOppoFamily(Channel channel) {
  // The family's values are 7, 14 and 15, so they are compared singly and not as a range.
  return channel == Channel::oppo || channel == Channel::oppo_rpk || channel == Channel::oppo_o_rpk;
}
