#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Particle-designer property lists built in code.
struct ParticlePlist {
    // Keys with number values (written as <real>) and with text values, in this order.
    std::vector<std::pair<std::string, double>> numbers;
    std::vector<std::pair<std::string, std::string>> texts;

    ParticlePlist& set(const std::string& key, double value);
    ParticlePlist& setText(const std::string& key, const std::string& value);
    // The property-list document.
    std::string text() const;
};

// Gzip-compressed bytes (deflate at the default level).
std::string gzipBytes(const std::string& bytes);
// Base64 text of bytes, wrapped at `lineLength` characters (0: one line).
std::string base64Text(const std::string& bytes, std::size_t lineLength = 0);
// What a "textureImageData" entry holds: Base64 of the gzip-compressed image file bytes.
std::string embeddedImageData(const std::string& imageFileBytes);

} // namespace testsupport
