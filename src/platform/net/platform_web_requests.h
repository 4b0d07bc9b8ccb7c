#pragma once

#include <memory>

#include "platform/net/web_requests.h"

namespace spellspin::platform {

// Requests to a real server the way this platform sends them: through curl
// on a desktop (curl_web_requests.cpp), through the browser's fetch in a
// page (backends/web/fetch_web_requests.cpp).
std::unique_ptr<WebRequests> MakePlatformWebRequests(Log& log);

}  // namespace spellspin::platform
