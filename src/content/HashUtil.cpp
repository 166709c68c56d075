#include "content/HashUtil.h"

#include <openssl/evp.h>

namespace {
[[noreturn]] void unavailable()
{
    qFatal("HashUtil: SHA-256 is not available");
}
} // namespace

struct HashUtil::Sha256::Context {
    Context() : md(EVP_MD_CTX_new())
    {
        if (!md || EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1)
            unavailable();
    }
    ~Context() { EVP_MD_CTX_free(md); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    EVP_MD_CTX* md;
};

HashUtil::Sha256::Sha256() : _context(std::make_unique<Context>()) {}
HashUtil::Sha256::~Sha256() = default;
HashUtil::Sha256::Sha256(Sha256&&) noexcept = default;
HashUtil::Sha256& HashUtil::Sha256::operator=(Sha256&&) noexcept = default;

void HashUtil::Sha256::add(QByteArrayView part)
{
    if (EVP_DigestUpdate(_context->md, part.data(), size_t(part.size())) != 1)
        unavailable();
}

QByteArray HashUtil::Sha256::hex() const
{
    // Finished on a copy, so more may still be added.
    Context copy;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_MD_CTX_copy_ex(copy.md, _context->md) != 1 || EVP_DigestFinal_ex(copy.md, digest, &length) != 1)
        unavailable();
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
