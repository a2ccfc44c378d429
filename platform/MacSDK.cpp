#include "platform/MacSDK.h"

#include "engine/platform/FileUtils.h"

#include <memory>

namespace {

constexpr const char* kConfigFile = "raw/default.json";

std::unique_ptr<rapidjson::Document>& document()
{
    static std::unique_ptr<rapidjson::Document> parsed;
    return parsed;
}

std::unique_ptr<rapidjson::Document> parseConfig(const std::string& text)
{
    auto parsed = std::make_unique<rapidjson::Document>();
    if (text.size() >= 3)
        parsed->Parse(text.c_str(), text.size());
    if (text.size() < 3 || parsed->HasParseError() || !parsed->IsObject())
        parsed->SetObject();
    return parsed;
}

} // namespace

const rapidjson::Value& MacSDK::getRemoteConfig(const std::string& path)
{
    if (!document())
        document() = parseConfig(engine::FileUtils::getInstance()->getStringFromFile(kConfigFile));
    const rapidjson::Value* current = document().get();
    std::size_t start = 0;
    while (!path.empty() && start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::string piece = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!current->IsObject())
            break;
        const auto member = current->FindMember(rapidjson::StringRef(piece.data(), piece.size()));
        if (member == current->MemberEnd())
            break;
        current = &member->value;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return *current;
}

void MacSDK::loadFromText(const std::string& text)
{
    document() = parseConfig(text);
}

void MacSDK::reset()
{
    document().reset();
}
