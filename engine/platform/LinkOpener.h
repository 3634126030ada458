#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens web links in the system browser.
///
/// Only `http://` and `https://` links are accepted (scheme in any case, no spaces or control
/// characters); anything else is refused with a warning. A link is handed to `xdg-open` as its single
/// argument, without a shell, and not waited for. Until `SetLaunchEnabled(true)` (the windowed app
/// does this) links are only recorded and logged, so headless runs and tests never start a browser.
class LinkOpener {
public:
    /// True when the link was accepted (launched, or recorded when launching is off).
    static bool OpenURL(std::string_view url);
    static bool IsAllowedUrl(std::string_view url);

    static void SetLaunchEnabled(bool enabled);
    static bool IsLaunchEnabled();
    /// Every accepted link in order, launched or not.
    static const std::vector<std::string>& Opened();
    static void ClearOpened();
};

} // namespace engine
