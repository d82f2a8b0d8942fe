/*
 * Holds the process's one deployment and converts deployments from and to JSON. Both directions
 * walk the same table of names and members, so what ToJson writes, FromJson can read.
 */
#include "base/deployment.h"

#include "base/json.h"

namespace tavimor {
namespace {

// A new member needs a row here; without one, FromJson refuses its name and ToJson leaves it out.
constexpr std::pair<const char*, std::string Deployment::*> kSettings[] = {
    {"mainChannelId", &Deployment::mainChannelId},
    {"subChannelId", &Deployment::subChannelId},
    {"apkType", &Deployment::apkType},
    {"gameInfoUrl", &Deployment::gameInfoUrl},
    {"defaultServer", &Deployment::defaultServer},
    {"payUrl", &Deployment::payUrl},
    {"gashPlusPayUrl", &Deployment::gashPlusPayUrl},
    {"payCheckHost", &Deployment::payCheckHost},
    {"appId", &Deployment::appId},
    {"appKey", &Deployment::appKey},
    {"privateKey", &Deployment::privateKey},
    {"paySignKey", &Deployment::paySignKey},
    {"accountPassword", &Deployment::accountPassword},
};

}  // namespace

Deployment& Deployment::Shared() {
    // Never destroyed, so it can still be read while the process exits.
    static auto& deployment = *new Deployment;
    return deployment;
}

std::optional<Deployment> Deployment::FromJson(std::string_view text, std::string& error) {
    std::optional<Json::Value> object = ParseJsonObject(text);
    if (!object) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Deployment deployment;
    for (const auto& [name, member] : kSettings) {
        if (const std::optional<std::string> value = JsonText(*object, name)) {
            deployment.*member = *value;
            // Accepted settings are removed, so whatever is left is wrong: of {"payUrl":"a","x":1}
            // only "x" remains, and the error names it. Settings not given keep their defaults.
            object->removeMember(name);
        }
    }
    if (object->empty()) return deployment;
    error = "\"" + object->getMemberNames().front() + "\" is not a setting, or its value is not a text";
    return std::nullopt;
}

// The secrets are written too, so the result must stay out of the log.
std::string Deployment::ToJson() const {
    Json::Value object;
    for (const auto& [name, member] : kSettings) object[name] = this->*member;
    return CompactJson(object);
}

}  // namespace tavimor
