/*
 * Turns text into enciphered Base64 and back, under an eight-byte key that the constructor builds.
 * Both directions start a fresh chain from that key, so a call depends on no earlier one and the
 * same text gives the same result. Enciphering pads, encrypts in place and encodes; deciphering
 * takes those steps in reverse and throws where one cannot be undone.
 */
#include "core/prefs/store_cipher.h"

#include "engine/base/text.h"

#include <algorithm>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <stdexcept>
#include <vector>

namespace Ostrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Chain = struct CBC_CTX(des_ctx, DES_BLOCK_SIZE);

// The chain carries the running IV, which changes as blocks pass through it, so a message must not
// reuse the chain of another.
Chain StartChain(const std::uint8_t* key) {
    Chain chain;
    des_set_key(&chain.ctx, key);
    CBC_SET_IV(&chain, key);
    return chain;
}

Bytes FromBase64(std::string_view text) {
    // This length is an upper bound. The decoder reports the real one, to which the buffer is cut
    // below.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::size_t length = 0;
    // The final step catches text that breaks off inside a group of four characters, which the
    // update alone lets through.
    if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        throw std::invalid_argument("The text is not Base64.");
    bytes.resize(length);
    return bytes;
}

} // namespace

// The texts "ab" and "2021x" give the key "ab002021": the zeros filled in first stay wherever a
// text is short.
StoreCipher::StoreCipher(std::string_view keyText, std::string_view stamp) {
    constexpr std::size_t half = 4;
    // Four characters as ASCII: one that is not ASCII, however many bytes it takes, is one "?".
    const auto fill = [](std::string_view text, auto out) {
        for (std::size_t count = 0; count < half && !text.empty(); ++count, ++out) {
            const std::string_view character = engine::FirstCharacter(text);
            *out = character.size() == 1 && !(character[0] & 0x80) ? static_cast<std::uint8_t>(character[0]) : '?';
            text.remove_prefix(character.size());
        }
    };
    _key.fill('0');
    fill(keyText, _key.begin());
    fill(stamp, _key.begin() + half);
}

std::string StoreCipher::Encipher(std::string_view text) const {
    if (text.empty())
        return "";
    Bytes bytes(text.begin(), text.end());
    // The padding is 1 to 8 bytes, never none, so the last byte can always tell its length: 5
    // bytes gain three of value 3, and 8 bytes gain eight of value 8.
    const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.resize(bytes.size() + padding, static_cast<std::uint8_t>(padding));
    Chain chain = StartChain(_key.data());
    CBC_ENCRYPT(&chain, des_encrypt, bytes.size(), bytes.data(), bytes.data());

    std::string base64(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(base64.data(), bytes.size(), bytes.data());
    return base64;
}

std::string StoreCipher::Decipher(std::string_view base64) const {
    if (base64.empty())
        return "";
    Bytes bytes = FromBase64(base64);
    if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0)
        throw std::invalid_argument("The data is not a whole number of blocks.");
    Chain chain = StartChain(_key.data());
    CBC_DECRYPT(&chain, des_decrypt, bytes.size(), bytes.data(), bytes.data());

    const std::uint8_t padding = bytes.back();
    // The range is checked before the count, which would otherwise step back past the start of the
    // buffer.
    if (padding == 0 || padding > DES_BLOCK_SIZE || std::count(bytes.end() - padding, bytes.end(), padding) != padding)
        throw std::invalid_argument("The padding is invalid.");
    return {bytes.begin(), bytes.end() - padding};
}

} // namespace Ostrel
