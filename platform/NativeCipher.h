#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The text cipher the shell uses through the natives `encode` and `decode` of its cipher class:
// AES-128 in ECB mode with PKCS#5 padding, carried as Base64. It hides text from a casual look;
// it is not secrecy: the key sits inside the library, equal blocks give equal cipher blocks, and
// nothing authenticates the cipher text.

// The 16-byte key, assembled at run time from the build's setting QEN_CIPHER_KEY.
std::array<std::uint8_t, 16> getKey();

// Enciphers the text up to its first zero byte; returns the Base64 of the padded cipher text.
std::string AES_128_ECB_PKCS5Padding_Encrypt(const std::string& text, const std::uint8_t* key);

// Deciphers Base64 made by the function above. Returns "" for anything else: text that is not
// Base64, cipher text of no blocks or not a whole number of blocks, or wrong padding. The result
// ends at its first zero byte, as the plain text it came from did.
std::string AES_128_ECB_PKCS5Padding_Decrypt(const std::string& base64, const std::uint8_t* key);

// The length of the plain text in a deciphered buffer: `length` minus the padding count in the
// last byte. -1 when the padding is wrong: a count outside 1-16, larger than the buffer, or pad
// bytes that differ from the count.
int findPaddingIndex(const std::uint8_t* data, std::size_t length);

// A Java string made from UTF-8 bytes with the String(byte[], "UTF-8") constructor, so any bytes
// give a string (invalid sequences become U+FFFD). A local reference; null on failure.
jstring charToJstring(JNIEnv* env, const std::string& text);

// Registers `encode` and `decode`, both (Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;,
// for `JavaBridgeConfig::cipherClass`. Returns how many were registered.
int register_ndk_load(JNIEnv* env);
