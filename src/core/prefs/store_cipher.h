#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel {

/// The secure file's cipher: DES in CBC mode with PKCS#7 padding, the key doubling as the IV, in Base64.
/// It keeps casual eyes out, no more; installed files depend on it.
class StoreCipher {
public:
    /// The key is the first four characters of each text as ASCII, "?" for any other; a shorter text is padded
    /// with "0".
    StoreCipher(std::string_view keyText, std::string_view stamp);

    /// Empty text stays empty both ways.
    std::string Encipher(std::string_view text) const;
    /// Throws `std::invalid_argument` when the text was not made with this key.
    std::string Decipher(std::string_view base64) const;

private:
    std::array<std::uint8_t, 8> _key;
};

} // namespace Ostrel
