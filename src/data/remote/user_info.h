#pragma once

#include "data/remote/remote_config.h"

namespace kelvario {

// What the user service knows about the player. A text that the service left out is empty.
struct UserInfo {
    std::string user_id;
    std::string user_name;
    std::string country_code;
    std::string device_model;
    std::string client_country_code;
    std::string created_time;
    std::string updated_time;
    std::string ut = "good_user";
};

// The data of a login reply.
struct LoginAPIOutput {
    std::optional<RemoteConfig> remote_config;
    std::optional<UserInfo> user;
};

KV_DECLARE_JSON_MODEL(UserInfo);
KV_DECLARE_JSON_MODEL(LoginAPIOutput);

}  // namespace kelvario
