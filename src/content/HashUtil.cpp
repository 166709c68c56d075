#include "content/HashUtil.h"

// The digest's own calls, not the EVP layer: EVP fetches its algorithms through OpenSSL's
// provider machinery, whose set-up pages in about 2 MB of the library for one hash. Both
// run the same code for the blocks, with the CPU's SHA instructions.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

struct HashUtil::Sha256::Context {
    Context() { SHA256_Init(&state); }
    SHA256_CTX state;
};

HashUtil::Sha256::Sha256() : _context(std::make_unique<Context>()) {}
HashUtil::Sha256::~Sha256() = default;
HashUtil::Sha256::Sha256(Sha256&&) noexcept = default;
HashUtil::Sha256& HashUtil::Sha256::operator=(Sha256&&) noexcept = default;

void HashUtil::Sha256::add(QByteArrayView part)
{
    SHA256_Update(&_context->state, part.data(), size_t(part.size()));
}

QByteArray HashUtil::Sha256::hex() const
{
    // Finished on a copy, so more may still be added.
    SHA256_CTX copy = _context->state;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_Final(digest, &copy);
    return QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH).toHex();
}
