#pragma once
// Opening a web page or a store page in the system's browser or store app.
#include <string>
#include <vector>

namespace wt {

// Hands the URL to the opener program as one argument. Only http, https
// (with a host) and market URLs are let out; anything else is refused with a
// warning. True when the opener was started; whether it managed to show the
// page is its business.
bool OpenURL(const std::string& url);

// Why OpenURL would refuse the URL, or empty when it would pass it on.
std::string UrlRefusal(const std::string& url);

// The program and leading arguments the URL is appended to; "xdg-open" by
// default. An empty list restores the default.
void SetUrlOpener(std::vector<std::string> argvPrefix);
std::vector<std::string> UrlOpener();

}  // namespace wt
