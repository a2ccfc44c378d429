#include "platform/NativeCipher.h"

#include "engine/jni/JniHelper.h"
#include "platform/Aes128.h"
#include "platform/Base64.h"
#include "platform/JavaBridgeConfig.h"

#include <cstring>
#include <vector>

#ifndef QEN_CIPHER_KEY
#error "QEN_CIPHER_KEY (32 hex digits) comes from the build settings"
#endif

using engine::JniHelper;

namespace {

static_assert(sizeof(QEN_CIPHER_KEY) == 33, "QEN_CIPHER_KEY must be 32 hex digits");

constexpr std::uint8_t hexDigit(char c)
{
    return static_cast<std::uint8_t>(c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10);
}

// The key is kept as two halves that only give the key together: the masked bytes are worked
// out at compile time, so the key itself is never a constant of the library.
constexpr std::uint8_t kMask[16] = {0x5a, 0xc3, 0x17, 0x9e, 0x60, 0x2b, 0xf4, 0x81,
                                    0x3d, 0xa6, 0x48, 0xe9, 0x72, 0x0f, 0xbc, 0xd5};

struct MaskedKey {
    std::uint8_t bytes[16];
    constexpr explicit MaskedKey(const char* hex) : bytes()
    {
        for (int i = 0; i < 16; ++i)
            bytes[i] = static_cast<std::uint8_t>(((hexDigit(hex[2 * i]) << 4) | hexDigit(hex[2 * i + 1])) ^ kMask[i]);
    }
};
constexpr MaskedKey kMaskedKey(QEN_CIPHER_KEY);

jstring JNICALL nativeEncode(JNIEnv* env, jclass, jobject, jstring text)
{
    const std::array<std::uint8_t, 16> key = getKey();
    return charToJstring(env, AES_128_ECB_PKCS5Padding_Encrypt(JniHelper::jstringToUtf8(env, text), key.data()));
}

jstring JNICALL nativeDecode(JNIEnv* env, jclass, jobject, jstring text)
{
    const std::array<std::uint8_t, 16> key = getKey();
    return charToJstring(env, AES_128_ECB_PKCS5Padding_Decrypt(JniHelper::jstringToUtf8(env, text), key.data()));
}

} // namespace

std::array<std::uint8_t, 16> getKey()
{
    std::array<std::uint8_t, 16> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Read through volatile so the two halves are joined here, at run time.
        const volatile std::uint8_t& mask = kMask[i];
        key[i] = static_cast<std::uint8_t>(kMaskedKey.bytes[i] ^ mask);
    }
    return key;
}

std::string AES_128_ECB_PKCS5Padding_Encrypt(const std::string& text, const std::uint8_t* key)
{
    const std::size_t length = std::strlen(text.c_str());
    const std::size_t paddedSize = (length / Aes128::kBlockSize) * Aes128::kBlockSize + Aes128::kBlockSize;
    const auto pad = static_cast<std::uint8_t>(paddedSize - length); // 1-16
    std::vector<std::uint8_t> buffer(paddedSize, pad);
    std::memcpy(buffer.data(), text.data(), length);
    const Aes128 cipher(key);
    for (std::size_t offset = 0; offset < paddedSize; offset += Aes128::kBlockSize)
        cipher.encryptBlock(&buffer[offset], &buffer[offset]);
    return b64_encode(buffer.data(), buffer.size());
}

int findPaddingIndex(const std::uint8_t* data, std::size_t length)
{
    if (!data || length == 0)
        return -1;
    const std::uint8_t pad = data[length - 1];
    if (pad < 1 || pad > Aes128::kBlockSize || pad > length)
        return -1;
    for (std::size_t i = length - pad; i < length; ++i) {
        if (data[i] != pad)
            return -1;
    }
    return static_cast<int>(length - pad);
}

std::string AES_128_ECB_PKCS5Padding_Decrypt(const std::string& base64, const std::uint8_t* key)
{
    std::vector<std::uint8_t> buffer;
    if (!b64_decode_ex(base64.data(), base64.size(), buffer))
        return {};
    if (buffer.empty() || buffer.size() % Aes128::kBlockSize != 0)
        return {};
    const Aes128 cipher(key);
    for (std::size_t offset = 0; offset < buffer.size(); offset += Aes128::kBlockSize)
        cipher.decryptBlock(&buffer[offset], &buffer[offset]);
    const int plainLength = findPaddingIndex(buffer.data(), buffer.size());
    if (plainLength < 0)
        return {};
    std::string plain(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(plainLength));
    return plain.substr(0, std::strlen(plain.c_str()));
}

jstring charToJstring(JNIEnv* env, const std::string& text)
{
    if (!env)
        return nullptr;
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor =
        stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jbyteArray bytes = constructor ? env->NewByteArray(static_cast<jsize>(text.size())) : nullptr;
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    jstring made = nullptr;
    if (charset) {
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<const jbyte*>(text.data()));
        made = static_cast<jstring>(env->NewObject(stringClass, constructor, bytes, charset));
    }
    if (JniHelper::clearPendingException(env) && made) {
        env->DeleteLocalRef(made);
        made = nullptr;
    }
    for (jobject local : {static_cast<jobject>(charset), static_cast<jobject>(bytes), static_cast<jobject>(stringClass)}) {
        if (local)
            env->DeleteLocalRef(local);
    }
    return made;
}

int register_ndk_load(JNIEnv* env)
{
    static const JNINativeMethod natives[] = {
        {const_cast<char*>("encode"), const_cast<char*>("(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;"),
         reinterpret_cast<void*>(&nativeEncode)},
        {const_cast<char*>("decode"), const_cast<char*>("(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/String;"),
         reinterpret_cast<void*>(&nativeDecode)},
    };
    return JniHelper::registerNatives(env, JavaBridgeConfig::current().cipherClass, natives, 2);
}
