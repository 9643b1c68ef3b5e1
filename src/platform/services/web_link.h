/// Tells the links that may be handed to a browser from everything else a server might send.
#pragma once

#include <algorithm>
#include <string_view>

namespace services {

/// An http or https address, in printable ASCII without blanks.
inline bool isWebLink(std::string_view url)
{
    const auto printable = [](char letter) { return letter > ' ' && letter <= '~'; };
    return (url.starts_with("http://") || url.starts_with("https://")) && !url.ends_with("://") &&
           std::ranges::all_of(url, printable);
}

}  // namespace services
