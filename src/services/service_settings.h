#pragma once

#include <string>

// Where the game's server is, and the key it shares with it. The application sets both at launch.
namespace kelvario::ServiceSettings {

// Scheme and host, without a closing slash. Empty when the game runs without a service: every request then fails.
const std::string& Origin();
void SetOrigin(std::string origin);
// Whether the game runs with a service at all; whether that can be reached is the network component's business.
bool IsConfigured();

// The base of the table store's files, with a closing slash.
std::string TableStoreUrl();

// Never log it.
const std::string& PayloadKey();
void SetPayloadKey(std::string key);

}  // namespace kelvario::ServiceSettings
