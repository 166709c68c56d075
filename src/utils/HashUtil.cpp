/*
 * Computes a SHA-256 digest with OpenSSL's one-shot call and returns it as hex; a failing call
 * ends the program.
 */
#include "utils/HashUtil.h"

#include <openssl/evp.h>

QByteArray HashUtil::sha256Hex(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        qFatal("HashUtil: SHA-256 is not available");
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
