#pragma once

namespace kelvario {

struct SdkPlatforms;

// Plugs in the stand-ins of the analytics, attribution, social-network and crash-reporting SDKs. Each call to one
// becomes a line of the analytics journal.
void AddJournalSdks(SdkPlatforms& sdks);

}  // namespace kelvario
